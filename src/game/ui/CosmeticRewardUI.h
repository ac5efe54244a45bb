// CosmeticRewardUI: what a suitcase gave — the suitcase springs open ("Unbox", then it bobs,
// "Unbox_Idle") while the item's card pops out ("cosmetic_reward"): its rarity box and rarity, its
// tile and its name. The button to go on comes once the suitcase is open. With reduced motion
// everything shows at its end at once.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/data/CosmeticData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CosmeticItemUI.h"
#include "game/ui/CosmeticSuitcase.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class CosmeticRewardUI final : public BaseUI {
public:
    static constexpr const char* kScreenAnimation = "cosmetic_reward";
    static constexpr const char* kButtonText = "Continue";

    Ref<UiImage> rarityBoxImg;
    Ref<UiText> rarityText, nameText;
    Ref<CosmeticItemUI> cosmeticUI;
    Ref<UiAnimation> anim;
    Ref<CosmeticSuitcase> skeleton;
    /// "CloseBtn".
    Ref<UIButton> button;

    /// Builds the screen, hidden, under `parent`.
    static CosmeticRewardUI& Build(SceneObject& parent);
    /// Shows `cosmeticData` coming out of a suitcase of `fromType` (1 wooden, 2 iron, 3 diamond).
    void Show(const CosmeticData& cosmeticData, int fromType);
    /// The suitcase skin of a suitcase kind: "Common", "Rare" or "Legend".
    static std::string SkinOf(int fromType);

private:
    /// The suitcase is open: it bobs, the button shows and the tutorial's step may show.
    void OnUnboxed(bool animate);
    void Close();
};

}  // namespace paw::game
