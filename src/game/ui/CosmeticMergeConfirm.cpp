// The merge confirmation.
#include "game/ui/CosmeticMergeConfirm.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Asks for a yes or no before three items become one. Build lays out the tiles, refund line and
// buttons from these measures and leaves the panel hidden. Show stores the action and the refund,
// fills the parts and fits the panel's height. Confirm passes the stored refund to the action and
// Cancel drops the action; both clear the callback and hide the panel, so each question needs its
// own Show. The merge itself is the action's work.
constexpr float kPanelWidth = 960.0f;
constexpr float kPanelHeight = 1200.0f;
constexpr float kFoodTile = 220.0f;
constexpr float kResultTile = 260.0f;
/// From one tile's middle to the next in the row of three.
constexpr float kTileStep = 330.0f;
// Rows are measured down from the panel's top edge to a tile's middle: the 220 tiles here span
// -140 to -360, and the 260 result tile at -600 spans -470 to -730.
constexpr float kRowY = -250.0f;
constexpr float kResultY = -600.0f;
/// The refund's lines; the panel is this much shorter without them.
constexpr float kRefundY = -860.0f;
constexpr float kRefundHeight = 130.0f;
// At full height the tops of the bottom-anchored buttons lie at -1030, 40 below the end of the
// refund lines. At 1200 - 172 = 1028 they rise to -858, still clear of the rarity text, which ends
// at -812. Check both cases when moving anything.
constexpr float kRefundRoom = 172.0f;

// The tile step of 330 less a tile of 220 leaves a gap of 110, just enough for this label of 100
// centred at x = -165 or 165.
void PlusSign(SceneObject& panel, const char* name, float x) {
    UiFactory::Label(panel, name, "+", 90, {{0.5f, 1.0f}, {x, kRowY}, {100, 110}, Vec2{0.5f, 0.5f}});
}
}  // namespace

CosmeticMergeConfirm& CosmeticMergeConfirm::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "CosmeticMergeConfirm");
    auto* ui = root.AddComponent<CosmeticMergeConfirm>();
    ui->UIName = "CosmeticMergeConfirm";
    Ref<CosmeticMergeConfirm> self(ui);
    // One handler serves the dialog and the Cancel button, so each way of declining drops the
    // callback.
    auto cancel = [self] {
        if (self) self->Cancel();
    };
    UiDialog dialog = UiFactory::Dialog(root, {kPanelWidth, kPanelHeight}, {0, 0}, kTitle, cancel, cancel);
    dialog.close->object().SetActive(false);  // Cancel says it in words
    SceneObject& panel = *dialog.panel;

    // Tiles hang from the panel's top, so they keep their place under the title when Show shortens
    // the panel.
    auto tile = [&](const char* name, float x, float y, float size) {
        return Ref<CosmeticItemUI>(&CosmeticItemUI::Build(panel, name, {0.5f, 1.0f}, {x, y}, size));
    };
    ui->mainCosmeticItem = tile("MainItem", -kTileStep, kRowY, kFoodTile);
    PlusSign(panel, "Plus1", -kTileStep / 2);
    ui->foodCosmetic1Item = tile("FoodItem1", 0, kRowY, kFoodTile);
    PlusSign(panel, "Plus2", kTileStep / 2);
    ui->foodCosmetic2Item = tile("FoodItem2", kTileStep, kRowY, kFoodTile);

    // Halfway between the rows is -425, so the 80-high arrow spans -385 to -465 and fits between
    // the tiles.
    UiImage& arrow = UiFactory::Picture(panel, "Arrow", "ui/arrow_up",
                                        {{0.5f, 1.0f}, {0, (kRowY + kResultY) / 2}, {70, 80}, Vec2{0.5f, 0.5f}});
    arrow.flipY = true;  // pointing down, from the three to the one
    arrow.raycastTarget = false;
    ui->resultCosmeticItem = tile("ResultItem", 0, kResultY, kResultTile);
    UiText& rarity =
        UiFactory::Label(panel, "ResultRarity", "", 46,
                         {{0.5f, 1.0f}, {0, kResultY - kResultTile / 2 - 50}, {700, 64}, Vec2{0.5f, 0.5f}});
    rarity.wordWrap = false;
    ui->txtResultRarity = Ref<UiText>(&rarity);

    // Show finds this line as the parent of txtRefund and the panel as the parent of this line, so
    // neither may gain a node in between.
    SceneObject& refund =
        UiFactory::Node(panel, "Refund", {{0.5f, 1.0f}, {0, kRefundY}, {880, kRefundHeight}, Vec2{0.5f, 1.0f}});
    UiText& caption = UiFactory::Label(refund, "Caption", kRefundCaption, 34, {{0.5f, 1.0f}, {0, 0}, {880, 50}},
                                       TextAlign::Center, UiColors::Muted);
    caption.wordWrap = false;
    caption.overflow = UiTextOverflow::Shrink;
    UiFactory::Picture(refund, "DiamondIcon", "icons/Diamond", {{0.5f, 0.0f}, {-50, 40}, {60, 60}, Vec2{0.5f, 0.5f}})
        .raycastTarget = false;
    // The left pivot at -12 starts the number 8 past the icon's right edge and lets longer amounts
    // grow to the right.
    UiText& amount = UiFactory::Label(refund, "RefundText", "", 50, {{0.5f, 0.0f}, {-12, 40}, {300, 64}, Vec2{0, 0.5f}},
                                      TextAlign::Left);
    amount.wordWrap = false;
    ui->txtRefund = Ref<UiText>(&amount);

    UIButton& no = UiFactory::MakeUIButton(panel, "CancelBtn", "btn_blue",
                                           {{0.5f, 0.0f}, {-210, 110}, {360, 120}, Vec2{0.5f, 0.5f}}, "Cancel", 48);
    UIButton& yes = UiFactory::MakeUIButton(panel, "ConfirmBtn", "btn_green",
                                            {{0.5f, 0.0f}, {210, 110}, {360, 120}, Vec2{0.5f, 0.5f}}, "Merge", 48);
    ui->btnCancel = Ref<UIButton>(&no);
    ui->btnConfirm = Ref<UIButton>(&yes);
    no.AddListener(GameUtilities::Guarded(cancel));
    yes.AddListener(GameUtilities::Guarded([self] {
        if (self) self->Confirm();
    }));

    root.SetActive(false);
    return *ui;
}

// The result's own cost takes no part: costs of 30, 0 and 10 refund 40.
int32_t CosmeticMergeConfirm::RefundOf(const CosmeticData& main, const CosmeticData& food1, const CosmeticData& food2) {
    return main.TotalUpgradeCost + food1.TotalUpgradeCost + food2.TotalUpgradeCost;
}

std::string CosmeticMergeConfirm::RarityText(CosmeticRarity rarity, int32_t qualityLevel) {
    return qualityLevel > 0 ? fmt::format("{}+{}", EnumName(rarity), qualityLevel) : EnumName(rarity);
}

void CosmeticMergeConfirm::Show(const CosmeticData& main, const CosmeticData& food1, const CosmeticData& food2,
                                const CosmeticData& result, std::function<void(int32_t)> combineCallback) {
    callback = std::move(combineCallback);
    // Stored so that the amount shown and the amount Confirm hands over are the same number.
    resetValue = RefundOf(main, food1, food2);
    const std::pair<const Ref<CosmeticItemUI>*, const CosmeticData*> tiles[] = {
        {&mainCosmeticItem, &main},
        {&foodCosmetic1Item, &food1},
        {&foodCosmetic2Item, &food2},
        {&resultCosmeticItem, &result},
    };
    // These tiles only display: no action, no presses, no worn mark, but with the level shown.
    for (const auto& [tile, item] : tiles)
        if (CosmeticItemUI* t = tile->Get()) t->SetData(*item, false, nullptr, false, true);
    if (UiText* text = txtResultRarity.Get()) {
        const SpriteDataAssets* pictures = GameUtilities::Pictures();
        text->text = RarityText(result.Rarity, result.QualityLevel);
        text->color = pictures ? pictures->GetCosmeticRarityColor(result.Rarity) : UiColors::Ink;
    }
    if (UiText* text = txtRefund.Get()) {
        text->text = fmt::format("{}", resetValue);
        // Items never levelled give nothing back: a line saying "0" would only be noise.
        if (SceneObject* line = text->object().parent()) {
            // Line and height are set in both cases, because the panel is reused and the previous
            // question may have left the other layout.
            line->SetActive(resetValue > 0);
            if (SceneObject* panel = line->parent())
                if (auto* rect = panel->GetComponent<UiRect>())
                    rect->sizeDelta.y = resetValue > 0 ? kPanelHeight : kPanelHeight - kRefundRoom;
        }
    }
    ShowScreen();
}

void CosmeticMergeConfirm::Cancel() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    // Dropping the action also releases whatever it captured.
    callback = nullptr;
    Hide();
}

void CosmeticMergeConfirm::Confirm() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
    // The panel keeps nothing once answered, so a merge is asked for at most once per Show.
    std::function<void(int32_t)> merge = std::move(callback);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly.
    callback = nullptr;
    // The action runs while the panel is still up, and the panel closes after it, also when there
    // was no action.
    if (merge) merge(resetValue);
    Hide();
}

}  // namespace paw::game
