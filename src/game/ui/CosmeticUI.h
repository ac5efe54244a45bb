// CosmeticUI: the collection screen. In equip mode it shows what is worn in the three slots, the
// income the worn items give and every other item; a tile opens the item's detail panel (wear or
// take off, level up, reset). In merge mode the player picks an item to keep, then two identical
// ones to merge into it; the merge is confirmed and its result shown. A statistics panel sums the
// worn items' abilities and a help panel explains merging.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/data/CosmeticData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CosmeticItemUI.h"
#include "game/ui/TierAbilityItemUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class UiScrollView;
}

namespace paw::game {

class CosmeticMergeConfirm;
class CosmeticMergeResult;

class CosmeticUI final : public BaseUI {
public:
    /// The tutorial points at the first tile, then at the detail panel's equip button.
    static constexpr int kFirstTileStep = 1019;
    static constexpr int kEquipStep = 1020;

    // --- sections ---
    Ref<SceneObject> popupObj, equipSection, aboutMergeSection, mergeSection;
    // --- the list: tiles "CosmeticItem_{i}" made from the template as needed ---
    Ref<SceneObject> container, itemObj;
    Ref<UiScrollView> scrollView;
    std::vector<Ref<CosmeticItemUI>> items;
    Ref<CosmeticItemUI> hatEquipItem, clothEquipItem, utensilEquipItem;
    Ref<UiText> incomeTotalText;
    /// The dialog's title ("Closet", "Merge") and what the list says when it has no tile.
    Ref<UiText> titleText, emptyListText;
    Ref<UIButton> mergeBtn, statInfoBtn, backBtn;
    Ref<Button> bgClose;

    // --- the detail panel ---
    Ref<SceneObject> infoObj;
    Ref<UiImage> typeIcon, cosmeticIcon, rarityIcon, rarityBox, imgQualityBox;
    Ref<UiText> nameText, rarityText, levelText, revenueText, additionRevunueText, levelUpCostText;
    std::vector<Ref<SceneObject>> dots;
    Ref<SceneObject> levelUpCoinObj;
    Ref<SceneObject> abilityObjs;
    /// Rare, Epic, Legendary, Mystic.
    std::vector<Ref<TierAbilityItemUI>> abilities;
    Ref<UIButton> equipBtn, unEquipBtn, levelUpBtn, resetBtn, closeInfoBtn;
    Ref<Button> closeInfoBg;

    // --- the merge section ---
    Ref<CosmeticItemUI> mainItem, food1Item, food2Item, combineItem;
    Ref<UiText> combineNameText, incomeText, abilityText;
    Ref<SceneObject> noAbility, rareAbility, epicAbility, legendAbility, mysticAbility;
    Ref<UIButton> combineBtn, mergeInfoBtn;

    // --- the statistics panel ---
    /// `layout` is the popup; it holds `abilityBox`: a top (the total), a middle (a line per
    /// ability, made from the `abilityItem` template) and a bottom (the button) right under it.
    Ref<SceneObject> statsInfoObj, abilityItem, abilityBoxTop, abilityBoxMiddle, abilityBoxBottom, abilityBox, layout;
    std::vector<Ref<TierAbilityItemUI>> statLines;
    Ref<UiText> totalIncomeText, noAbilityStatText;
    Vec2 itemSize{800.0f, TierAbilityItemUI::kHeight};
    float statSpacing = 12.0f;
    Ref<UIButton> closeStatInfoBtn;
    Ref<Button> closeStatInfoBg;

    // --- the merge help ---
    Ref<SceneObject> mergeInfoObj;
    Ref<UiScrollView> mergeInfoScroll;
    Ref<UIButton> closeMergeInfoBtn;
    Ref<Button> closeMergeInfoBg;

    Ref<CosmeticMergeConfirm> mergeConfirm;
    Ref<CosmeticMergeResult> mergeResult;

    // --- state ---
    bool isOnMerge = false;
    std::optional<CosmeticData> cosmeticData, mainData, food1Data, food2Data;

    /// Builds the screen, hidden, under `parent`.
    static CosmeticUI& Build(SceneObject& parent);

    /// The collection in equip mode (false) or as the merge picker (true).
    void OpenPopup(bool onMerge);
    /// A tile was pressed: its detail panel (equip mode) or it becomes the item to keep (merge).
    void OnCosmeticHandle(const CosmeticData& data);
    /// A list tile pressed in the merge section: picked as food, or given back when it was.
    void SelectFoodCosmetic(const CosmeticData& food);
    /// Asks to merge the main item and the two food items.
    void OnCombineConfirm();
    /// The item changed (a level up, a reset): the panel and its tile are redrawn from the save.
    void RefreshCosmeticInfo(const CosmeticData& data);
    void UpdateIncomeTotalText();
    void OpenStatInfo();
    void OpenMergeInfo();
    /// "+{0}%" of a fraction, rounded to a whole percent (halves to even).
    static std::string IncomePercent(double fraction);
    /// The owned items sorted for the list: level, then quality, then rarity, all descending; ties
    /// in the order they were obtained.
    static std::vector<CosmeticData> SortedItems(std::vector<CosmeticData> owned);

private:
    void BuildEquipSection(SceneObject& panel);
    void BuildMergeSections(SceneObject& panel);
    void BuildList(SceneObject& panel);
    void BuildInfoPanel(SceneObject& root);
    void BuildStatsPanel(SceneObject& root);
    void BuildMergeHelp(SceneObject& root);

    /// Shows `shown` in the list's tiles in order, each drawn by `draw`; the rest are hidden.
    void FillList(const std::vector<CosmeticData>& shown,
                  const std::function<void(CosmeticItemUI&, const CosmeticData&)>& draw);
    CosmeticItemUI& TileAt(size_t index);
    /// The list tile showing the item with `id`, or null.
    CosmeticItemUI* ListTileOf(int32_t id);
    void ShowSlot(const Ref<CosmeticItemUI>& slot, CosmeticType type);
    void ChooseMainItem(const CosmeticData& data);
    void ShowMergePreview(const CosmeticData& main);
    void RefreshCombineButton();
    void ShowInfo(const CosmeticData& data);
    void Back();
    void CloseInfo();
    void Equip(bool equip);
    void LevelUp();
    void Reset();
    /// After the player confirmed: the merge, then its result, then the picker again.
    void Combine(int32_t refund);
    /// The item with `id` as it is saved now.
    static std::optional<CosmeticData> Owned(int32_t id);
    static bool IsEquipped(int32_t id);
};

}  // namespace paw::game
