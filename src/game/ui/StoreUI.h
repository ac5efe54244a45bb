// StoreUI: the store — the three suitcases, the special packs (the double-gold pack and a paged
// banner of the others), the piggy bank, the boosters and the gem packs, in one scrolling screen
// under the player's diamonds and keys, with the suitcases' information panel.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StoreConfigData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/StoreItemUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
class UiScrollView;
}  // namespace paw

namespace paw::game {

class ChestInfoUI;
class StoreChestItem;
class StoreMoneyItem;
class StorePackItem;
class StorePigBankItem;
struct StoreConfigDataList;

class StoreUI final : public BaseUI {
public:
    /// The tutorial's steps on the travel suitcase and on the panel's open button.
    static constexpr int kStoreStep = 1015;
    static constexpr int kChestInfoStep = 1016;
    /// The double-gold pack's widget and the gap under it, by which the packs section shrinks.
    static constexpr float kX2PackHeight = 200.0f;
    static constexpr float yOffset = 20.0f;
    static constexpr float kBannerHeight = 480.0f;

    std::vector<Ref<StoreChestItem>> chestItems;
    Ref<StorePackItem> x2RevenuePack;
    std::vector<Ref<StorePackItem>> packItems;
    Ref<SceneObject> specialObj, specialHeader, bannerObj;
    Ref<UiText> pageText;
    int pageCount = 0, page = 0;
    Ref<StorePigBankItem> pigBankItem;
    std::vector<Ref<StoreItemUI>> boosterItems;
    std::vector<Ref<StoreMoneyItem>> moneyItems;
    Ref<ChestInfoUI> chestInfo;
    Ref<UiText> diamondText, ironKeyText, diamondKeyText;
    Ref<UiScrollView> scrollRect;
    Ref<Button> bgClose;
    Ref<UIButton> backBtn;

    static StoreUI& Build(SceneObject& parent);

    /// Fills every widget from the store table and shows the screen; `callback` buys an item.
    /// `refreshPos` scrolls back to the top.
    void Show(StoreItemUI::BuyAction callback, bool refreshPos);
    // Each redraws its section while the screen is shown.
    void RefreshChests();
    void RefreshPiggyBank();
    /// The gem packs, then the special packs.
    void RefreshMoneys();
    void RefreshPacks();
    /// The diamonds and keys over the list.
    void RefreshCounters();
    /// A suitcase's press: its panel, or (`showChestInfo` false) the purchase at once.
    void OpenChestInfo(const StoreConfigData& data, bool showChestInfo);
    /// Turns the banner to `index` (clamped).
    void ShowPage(int index);
    /// The special rows left to show: not bought, and the daily pack only once the starter pack is.
    static std::vector<StoreConfigData> PacksOnSale(const std::vector<StoreConfigData>& special,
                                                    const std::vector<std::string>& bought);

private:
    void BuildSuitcases(SceneObject& content);
    void BuildSpecial(SceneObject& content);
    void BuildBoosters(SceneObject& content);
    void BuildGems(SceneObject& content);
    void BuildCounters(SceneObject& panel);
    void Close();
    StoreItemUI::BuyAction callback_;
    float specialHeight_ = 0.0f;
};

}  // namespace paw::game
