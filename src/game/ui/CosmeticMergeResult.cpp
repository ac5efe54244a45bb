// The merge result.
#include "game/ui/CosmeticMergeResult.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiRect.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameUtilities.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/CosmeticConfigData.h"
#include "game/core/config/CosmeticIncomeQuality.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/TierAbilityItemUI.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds the merge result screen once and refills it for each merge. Build lays out the tree and
// keeps Refs to the parts that change; Show writes the new item into them, hides the lines that
// have nothing to say and shortens the panel to match. The same objects serve one merge after
// another, so whatever Show leaves alone still holds the value from the item before. The shade and
// the button both end in Close, which only hides the screen, leaving it ready for the next Show.
constexpr float kPanelWidth = 900.0f;
constexpr float kPanelHeight = 1320.0f;
constexpr float kBox = 440.0f;
constexpr float kBoxY = -410.0f;
constexpr float kAbilityY = -870.0f;
constexpr float kAbilityHeight = 150.0f;
/// The refund's line: under the ability, or in its place when there is none (the panel is then
/// shorter by the ability's room).
constexpr float kRefundY = -1076.0f;
// -870 - 30 = -900. The income row above ends at -810 - 32 = -842 and the raised refund row, 64
// high, starts at -868, so the two do not touch.
constexpr float kRefundUpY = kAbilityY - 30.0f;
// -900 - (-1076) = 176. The panel loses exactly what the refund row climbs, so the gap between
// that row and the button at the panel's bottom stays the same.
constexpr float kAbilityRoom = kRefundUpY - kRefundY;
/// What the panel loses when no diamonds come back and the refund's line is left out.
constexpr float kRefundRoom = 100.0f;

// For decoration: with raycastTarget off, the picture takes no presses from what lies around or
// under it.
UiImage& Part(SceneObject& parent, const std::string& name, const std::string& sprite, const UiPlace& place) {
    UiImage& image = UiFactory::Picture(parent, name, sprite, place);
    image.raycastTarget = false;
    return image;
}

// The text never wraps; one too long for its place shrinks instead, so names and ability texts of
// any length keep to their row.
UiText& OneLine(SceneObject& parent, const char* name, const std::string& text, float fontSize, const UiPlace& place,
                TextAlign align = TextAlign::Center, Color color = UiColors::Ink) {
    UiText& label = UiFactory::Label(parent, name, text, fontSize, place, align, color);
    label.wordWrap = false;
    label.overflow = UiTextOverflow::Shrink;
    return label;
}
}  // namespace

CosmeticMergeResult& CosmeticMergeResult::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "CosmeticMergeResult");
    auto* ui = root.AddComponent<CosmeticMergeResult>();
    ui->UIName = "CosmeticMergeResult";
    root.AddComponent<UiAnimation>();  // it fades in when shown
    Ref<CosmeticMergeResult> self(ui);
    // The shade and the button share this handler. It keeps a Ref and tests it before the call, so
    // a press that comes once the component is gone does nothing.
    auto close = [self] {
        if (self) self->Close();
    };
    SceneObject& shade = UiFactory::Fill(root, "Background");
    UiFactory::Solid(shade, UiColors::Shade);
    auto* background = shade.AddComponent<Button>();
    // The shade covers the whole screen, so a separate pressed colour would make everything flash
    // at a touch.
    background->pressedColor = background->normalColor;
    GameUtilities::AddListener(*background, close);

    SceneObject& panel = UiFactory::Node(root, "Panel", {{0.5f, 0.5f}, {0, 40}, {kPanelWidth, kPanelHeight}});
    // raycastTarget is not switched off here as it is on the header: the panel itself must stop
    // presses, or touching it would reach the shade behind and close the screen.
    UiFactory::Image(panel, "ui/panel");
    SceneObject& header = UiFactory::Node(panel, "Header", {{0.5f, 1.0f}, {0, 40}, {640, 110}});
    UiFactory::Image(header, "ui/panel_header").raycastTarget = false;
    UiFactory::Label(header, "Title", kTitle, 52, {{0.5f, 0.5f}, {0, 4}, {560, 84}}, TextAlign::Center,
                     UiColors::Light);

    ui->txtRarity =
        Ref<UiText>(&OneLine(panel, "RarityText", "", 60, {{0.5f, 1.0f}, {0, -130}, {780, 84}, Vec2{0.5f, 0.5f}}));

    SceneObject& box = UiFactory::Node(panel, "RarityBox", {{0.5f, 1.0f}, {0, kBoxY}, {kBox, kBox}, Vec2{0.5f, 0.5f}});
    // The Common frame is a starting picture; Show replaces it only when it has a sprite name for
    // the rarity.
    UiImage& frame = UiFactory::Image(box, "rarity/Common_frame");
    frame.raycastTarget = false;
    ui->imgRarityBox = Ref<UiImage>(&frame);
    ui->imgIcon = Ref<UiImage>(&Part(box, "Icon", "", {{0.5f, 0.5f}, {0, 6}, {260, 260}}));
    ui->imgQuality = Ref<UiImage>(&Part(box, "QualityImg", "", {{0.0f, 1.0f}, {66, -66}, {72, 72}, Vec2{0.5f, 0.5f}}));
    ui->imgRarityIcon =
        Ref<UiImage>(&Part(box, "RarityIcon", "", {{1.0f, 1.0f}, {-66, -66}, {72, 72}, Vec2{0.5f, 0.5f}}));
    // Under the box: the dots along the box's own bottom edge count its rarity's rank.
    SceneObject& dotRow =
        UiFactory::Node(panel, "QualityDots", {{0.5f, 1.0f}, {0, kBoxY - kBox / 2 - 30}, {160, 28}, Vec2{0.5f, 0.5f}});
    // The centres fall at (i - 1.5) * 38: -57, -19, 19 and 57, which is symmetric for four dots.
    // The 1.5 is (kQualityDots - 1) / 2, so it has to change along with the count.
    for (int i = 0; i < kQualityDots; ++i) {
        UiImage& dot = Part(dotRow, fmt::format("Dot_{}", i), "ui/round",
                            {{0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * 38, 0}, {28, 28}, Vec2{0.5f, 0.5f}});
        dot.color = UiColors::Gold;
        ui->dots.emplace_back(&dot.object());
    }
    SceneObject& level = UiFactory::Node(box, "Level", {{1.0f, 0.0f}, {-30, 80}, {120, 56}, Vec2{1.0f, 0.0f}});
    UiFactory::Image(level, "ui/counter").raycastTarget = false;
    ui->txtLevel = Ref<UiText>(
        &OneLine(level, "LevelText", "", 34, {{0.5f, 0.5f}, {0, 0}, {110, 50}}, TextAlign::Center, UiColors::Light));

    ui->txtName =
        Ref<UiText>(&OneLine(panel, "NameText", "", 52, {{0.5f, 1.0f}, {0, -730}, {780, 76}, Vec2{0.5f, 0.5f}}));

    SceneObject& revenue = UiFactory::Node(panel, "Revenue", {{0.5f, 1.0f}, {0, -810}, {780, 64}, Vec2{0.5f, 0.5f}});
    OneLine(revenue, "Caption", "Income +", 44, {{0.5f, 0.5f}, {0, 0}, {380, 60}, Vec2{1.0f, 0.5f}}, TextAlign::Right,
            UiColors::Muted);
    // Show hides the whole row, caption included, through this text's parent, so the text must
    // stay a direct child of "Revenue".
    ui->txtRevenue = Ref<UiText>(
        &OneLine(revenue, "RevenueText", "", 44, {{0.5f, 0.5f}, {4, 0}, {380, 60}, Vec2{0.0f, 0.5f}}, TextAlign::Left));

    SceneObject& ability =
        UiFactory::Node(panel, "NewAbility", {{0.5f, 1.0f}, {0, kAbilityY}, {800, kAbilityHeight}, Vec2{0.5f, 1.0f}});
    OneLine(ability, "Caption", "New ability", 36, {{0.5f, 1.0f}, {0, 0}, {800, 50}}, TextAlign::Center,
            UiColors::Muted);
    SceneObject& line = UiFactory::Node(ability, "Line", {{0.5f, 0.0f}, {0, 0}, {800, 96}});
    UiImage& lineBack = UiFactory::Image(line, "rarity/Common_row");
    lineBack.raycastTarget = false;
    // Show also finds the panel through this object's parent when it sets the height, so the block
    // must stay a direct child of "Panel".
    ui->newAbilObj = Ref<SceneObject>(&ability);
    ui->imgNewAbil = Ref<UiImage>(&lineBack);
    // Between the line art's badge on the left and its rank dots on the right.
    ui->txtNewAbil = Ref<UiText>(&OneLine(line, "AbilityText", "", 36, {{0.5f, 0.5f}, {-25, 0}, {490, 80}}));

    SceneObject& refund = UiFactory::Node(panel, "Refund", {{0.5f, 1.0f}, {0, kRefundY}, {780, 64}, Vec2{0.5f, 0.5f}});
    OneLine(refund, "Caption", "Diamonds back", 40, {{0.5f, 0.5f}, {-46, 0}, {400, 60}, Vec2{1.0f, 0.5f}},
            TextAlign::Right, UiColors::Muted);
    Part(refund, "DiamondIcon", "icons/Diamond", {{0.5f, 0.5f}, {-8, 0}, {58, 58}, Vec2{0.5f, 0.5f}});
    // The row is hidden and moved through this text's parent; putting another node between them
    // would leave the caption and the diamond behind.
    ui->txtRefund = Ref<UiText>(
        &OneLine(refund, "RefundText", "", 44, {{0.5f, 0.5f}, {30, 0}, {340, 60}, Vec2{0.0f, 0.5f}}, TextAlign::Left));

    UIButton& button = UiFactory::MakeUIButton(panel, "CloseBtn", "btn_green",
                                               {{0.5f, 0.0f}, {0, 100}, {440, 130}, Vec2{0.5f, 0.5f}}, kButtonText, 52);
    ui->closeBtn = Ref<UIButton>(&button);
    button.AddListener(GameUtilities::Guarded(close));

    root.SetActive(false);
    return *ui;
}

void CosmeticMergeResult::Show(const CosmeticData& item, int32_t refund) {
    const SpriteDataAssets* pictures = GameUtilities::Pictures();
    // Index 0 is used for the small icon, 1 for the ability's line and 2 for the box. Without the
    // picture assets the result is an empty name, which callers have to handle.
    auto raritySprite = [&](int index) {
        return pictures ? pictures->GetCosmeticRaritySprite(item.Rarity, index) : std::string();
    };
    const Color rarityColor = pictures ? pictures->GetCosmeticRarityColor(item.Rarity) : UiColors::Ink;

    if (UiImage* box = imgRarityBox.Get())
        if (std::string sprite = raritySprite(2); !sprite.empty()) box->sprite = sprite;
    if (UiText* text = txtRarity.Get()) {
        text->text = EnumName(item.Rarity);
        text->color = rarityColor;
    }
    if (UiImage* quality = imgQuality.Get()) {
        // An empty sprite name hides the picture, so no blank square is left in the box's corner.
        quality->sprite = pictures ? pictures->GetCosmeticQualitySprite(item.QualityLevel) : std::string();
        quality->object().SetActive(!quality->sprite.empty());
    }
    if (UiImage* icon = imgRarityIcon.Get()) icon->sprite = raritySprite(0);
    if (UiText* text = txtRefund.Get()) {
        // The row shows only for a refund above 0; at 0 the text still becomes "0" but is not
        // seen.
        text->text = fmt::format("{}", refund);
        if (SceneObject* row = text->object().parent()) row->SetActive(refund > 0);
    }
    // Dot i shows while i < QualityLevel: level 3 lights dots 0 to 2, level 0 lights none, and a
    // level above 4 simply lights all four.
    for (size_t i = 0; i < dots.size(); ++i) UiFactory::Show(dots[i], static_cast<int>(i) < item.QualityLevel);

    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(item.CosmeticId);
    // insert().second is true only the first time an id goes in, so merging the same missing kind
    // again logs nothing more. A kind that is found never reaches the set.
    if (!kind && reportedKinds_.insert(item.CosmeticId).second)
        Log::Warning(fmt::format("Merge result: cosmetic kind {} is not in the table; shown without name or picture",
                                 item.CosmeticId));
    if (UiText* text = txtName.Get()) text->text = kind ? kind->name : std::string();
    if (UiImage* icon = imgIcon.Get())
        icon->sprite = kind && pictures ? pictures->GetCosmeticSprite(item.CosmeticId) : std::string();
    // The level is fixed text and item.Level is not read; the income below likewise comes from the
    // base value alone.
    if (UiText* text = txtLevel.Get()) text->text = "Lv.1";

    // Null both for a kind missing from the table and for a rarity without an ability; the layout
    // below treats the two alike.
    const CosmeticAbilityConfigData* ability = kind ? kind->TierAbility(item.Rarity) : nullptr;
    UiFactory::Show(newAbilObj, ability != nullptr);
    if (ability) {
        if (UiImage* back = imgNewAbil.Get())
            if (std::string sprite = raritySprite(1); !sprite.empty()) back->sprite = sprite;
        if (UiText* text = txtNewAbil.Get()) {
            text->text = TierAbilityItemUI::AbilityText(*ability);
            text->color = rarityColor;
        }
    }
    // Done on every call, since the row may still stand where the last item put it: -1076 with an
    // ability, -900 without.
    if (UiText* text = txtRefund.Get())
        if (SceneObject* row = text->object().parent())
            if (auto* rect = row->GetComponent<UiRect>()) rect->anchoredPosition.y = ability ? kRefundY : kRefundUpY;
    // The height is worked out from kPanelHeight each time, not from the current size, so repeated
    // calls do not add up: 1320 with both lines, 1220 without a refund, 1144 without an ability,
    // 1044 with neither.
    if (SceneObject* panel = newAbilObj ? newAbilObj->parent() : nullptr)
        if (auto* rect = panel->GetComponent<UiRect>())
            rect->sizeDelta.y = kPanelHeight - (ability ? 0 : kAbilityRoom) - (refund > 0 ? 0 : kRefundRoom);

    // No income row for this rarity and quality means no line at all, rather than a caption with
    // nothing after it.
    const CosmeticIncomeQuality* income = CosmeticManager::IncomeQuality(item.Rarity, item.QualityLevel);
    if (UiText* text = txtRevenue.Get()) {
        text->text = income ? fmt::format("{}%", TierAbilityItemUI::Percent(income->base_value)) : std::string();
        if (SceneObject* row = text->object().parent()) row->SetActive(income != nullptr);
    }
    // Comes last, once the texts, pictures and panel height belong to the new item.
    ShowScreen();
}

// The sound is skipped when no audio manager exists; hiding does not depend on it.
void CosmeticMergeResult::Close() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
