// ChestInfoUI: the suitcase's information panel — its name, picture, cost (keys, diamonds or
// "Free"), the diamond suitcase's Epic count and the chance of each rarity — with the button that
// opens it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StoreConfigData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

struct CosmeticRarityRate;

class ChestInfoUI final : public Behaviour {
public:
    Ref<UiText> titleText, costText, specialText;
    Ref<UiImage> chestImg, keyIcon, diamondIcon;
    std::vector<std::string> chestSprites{"icons/reward_OpenWoodenBox", "icons/reward_OpenIronBox",
                                          "icons/reward_OpenDiamondBox"};
    /// One row per rarity (Common, Uncommon, Rare, Epic): the row and its "{0}%".
    std::vector<Ref<SceneObject>> rateRows;
    std::vector<Ref<UiText>> rateTexts;
    Ref<UIButton> openBtn, closeBtn;
    StoreConfigData data;

    /// The panel under the store's root (hidden).
    static ChestInfoUI& Build(SceneObject& parent);

    /// Shows the panel for `row`; the open button runs `open` with it.
    void Show(const StoreConfigData& row, std::function<void(const StoreConfigData&)> open);
    void Hide();
    bool IsShown() const;
    /// The chance of each rarity, in percent, from cumulative thresholds.
    static std::vector<int> RatePercents(const CosmeticRarityRate& rate);

private:
    void Open();
    std::function<void(const StoreConfigData&)> open_;
};

}  // namespace paw::game
