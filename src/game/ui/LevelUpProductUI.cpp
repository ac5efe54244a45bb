// The level-up popup: its layout, what it shows and its button.
#include "game/ui/LevelUpProductUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"
#include "game/ui/WiggleEffect.h"

namespace paw::game {

namespace {
// Builds the popup once, then refills it from its own copy of a product record each time it is
// shown. Showing first swaps that copy for the player's current record, then writes the texts, bar
// and stars, and last sets the button, which depends on the level flag worked out along the way. A
// press passes through the tutorial gate to the current stage, which does the upgrade. The
// discounted price comes from one method, so the label and the affordability test agree.
constexpr Vec2 kSize{560, 430};

// Seconds as the popup writes them: at most two decimals, no trailing zeros ("2.7 s").
std::string Seconds(double value) {
    // Two decimals are printed first and then trimmed: 2.7 becomes "2.70" and then "2.7", while 10
    // becomes "10.00", "10." and then "10". The point stops the zero loop, so the zeros of a whole
    // number survive.
    std::string text = fmt::format("{:.2f}", std::round(value * 100.0) / 100.0);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point can only be last once both decimals are gone.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

LevelUpProductUI& LevelUpProductUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Node(parent, "LevelUpProductUI", {{0.5f, 0.5f}, {0, 0}, kSize, Vec2{0.0f, 0.5f}});
    auto* ui = root.AddComponent<LevelUpProductUI>();
    SceneObject& tailObj = UiFactory::Node(root, "Tail", {{0.0f, 0.5f}, {6, 0}, {48, 48}, Vec2{1.0f, 0.5f}});
    ui->tail = Ref<UiImage>(&UiFactory::Image(tailObj, "ui/popup_tail"));
    SceneObject& bg = UiFactory::Fill(root, "Background");
    ui->background = Ref<UiImage>(&UiFactory::Image(bg, "ui/popup"));

    SceneObject& slot = UiFactory::Node(root, "IconSlot", {{0.0f, 1.0f}, {28, -28}, {128, 128}});
    UiFactory::Image(slot, "ui/slot").raycastTarget = false;
    ui->productIcon = Ref<UiImage>(&UiFactory::Picture(slot, "Icon", "", {{0.5f, 0.5f}, {0, 0}, {104, 104}}));
    ui->levelText = Ref<UiText>(
        &UiFactory::Label(root, "LevelText", "LEVEL 1", 44, {{0.0f, 1.0f}, {176, -28}, {300, 56}}, TextAlign::Left));
    ui->nameText = Ref<UiText>(&UiFactory::Label(root, "NameText", "", 36, {{0.0f, 1.0f}, {176, -84}, {340, 48}},
                                                 TextAlign::Left, UiColors::Muted));
    ui->gemIcon = Ref<SceneObject>(
        &UiFactory::Picture(root, "GemIcon", "icons/Diamond", {{1.0f, 1.0f}, {-24, -24}, {64, 64}}).object());

    // Two rows of five star slots in one place; only one row shows at a time.
    SceneObject& starRow = UiFactory::Node(root, "Stars", {{0.0f, 1.0f}, {176, -138}, {300, 52}});
    // The modulo puts slots 0 and 5 at the same x of 26, and slots 4 and 9 at 250, so the rows
    // overlap exactly. The index order matters: ShowStars takes 0 to 4 as the first row and 5 to 9
    // as the second.
    for (int i = 0; i < 2 * kStarsPerRow; ++i) {
        float x = 26.0f + 56.0f * static_cast<float>(i % kStarsPerRow);
        UiImage& slotImage = UiFactory::Picture(starRow, fmt::format("Slot{}", i), "ui/star_off",
                                                {{0.0f, 0.5f}, {x, 0}, {48, 48}, Vec2{0.5f, 0.5f}});
        // ShowStars reaches the lit star as child 0 of its slot, so nothing may be put in the slot
        // before it.
        UiFactory::Picture(slotImage.object(), "Star", "ui/star_on", {{0.5f, 0.5f}, {0, 0}, {48, 48}});
        ui->stars.emplace_back(&slotImage.object());
    }

    SceneObject& bar = UiFactory::Node(root, "Progress", {{0.5f, 1.0f}, {0, -204}, {504, 40}});
    UiFactory::Image(bar, "ui/bar_bg").raycastTarget = false;
    UiImage& fill = UiFactory::Image(UiFactory::Fill(bar, "Fill", 6), "ui/bar_fill");
    // Show sets the progress through fillAmount, which needs the Filled type to have an effect.
    fill.type = UiImageType::Filled;
    fill.raycastTarget = false;
    ui->progress = Ref<UiImage>(&fill);

    // Sale price and making time.
    UiFactory::Picture(root, "PriceIcon", "ui/icon_coin_small", {{0.0f, 1.0f}, {40, -262}, {44, 44}});
    ui->productCostText = Ref<UiText>(
        &UiFactory::Label(root, "ProductCostText", "0", 38, {{0.0f, 1.0f}, {94, -260}, {180, 48}}, TextAlign::Left));
    UiFactory::Picture(root, "TimeIcon", "ui/icon_time", {{0.0f, 1.0f}, {290, -262}, {44, 44}});
    ui->productTimeText = Ref<UiText>(
        &UiFactory::Label(root, "ProductTimeText", "0 s", 38, {{0.0f, 1.0f}, {344, -260}, {180, 48}}, TextAlign::Left));

    // The level-up button: hold it and it repeats.
    auto* button = &UiFactory::MakeUIButton(root, "UpgradeBtn", "btn_green", {{0.5f, 0.0f}, {0, 26}, {504, 104}});
    SceneObject& btn = button->object();
    UiFactory::Label(btn, "Caption", "Level up", 40, {{0.0f, 0.5f}, {30, 2}, {220, 70}}, TextAlign::Left,
                     UiColors::Light);
    ui->coinObj = Ref<SceneObject>(
        &UiFactory::Picture(btn, "Coin", "ui/icon_coin_small", {{1.0f, 0.5f}, {-200, 2}, {48, 48}}).object());
    ui->upgradeCostText = Ref<UiText>(&UiFactory::Label(
        btn, "UpgradeCostText", "0", 42, {{1.0f, 0.5f}, {-24, 2}, {170, 70}}, TextAlign::Right, UiColors::Light));
    button->isSpamable = true;
    button->_Effect = Ref<WiggleEffect>(btn.AddComponent<WiggleEffect>());
    // The listener tests its Ref before calling, so an empty one makes the press do nothing.
    Ref<LevelUpProductUI> self(ui);
    button->AddListener([self] {
        if (self) self->LevelUp();
    });
    ui->upgradeBtn = Ref<UIButton>(button);
    root.SetActive(false);
    return *ui;
}

// The cosmetic value is a fraction: a cost of 200 with a discount of 0.1 gives 180. With no
// product shown yet the result is 0. ProductUpgradeCost comes from the local copy, so the price is
// as fresh as the last Show.
double LevelUpProductUI::LevelUpCost() const {
    if (!productData) return 0.0;
    return productData->ProductUpgradeCost *
           (1.0 - GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeItemDiscount));
}

// The object is activated even when there is no product to draw; in that case the contents stay as
// they were built.
void LevelUpProductUI::Show(const ProductData* data) {
    object().SetActive(true);
    // The record is copied, so the caller's pointer is not needed after this call. A null pointer
    // keeps the copy from the last call, which lets the popup be redrawn without naming the
    // product again.
    if (data) productData = *data;
    if (!productData) return;
    // The record may have moved on (a level-up, a shop upgrade): show the player's own.
    if (ProductData* record = StageController::PlayerProduct(productData->ProductType)) productData = *record;
    const ProductData& p = *productData;
    const StageController* stage = StageManager::Current();
    // Without a current stage the product's own level counts as the top one, so the popup shows
    // "MAX" and the button is disabled.
    const int maxProductLevel = stage ? stage->StageConfig().maxProductLevel : p.ProductLevel;

    if (UiImage* icon = productIcon.Get()) icon->sprite = LocalDataManager::ProductSprite(p.ProductType);
    if (UiText* t = levelText.Get()) t->text = fmt::format("LEVEL {}", p.ProductLevel);
    if (UiText* t = nameText.Get()) t->text = p.ProductName.empty() ? EnumName(p.ProductType) : p.ProductName;
    // The stage factors change only the displayed price and time; productData keeps its base
    // values, so repeated calls do not multiply them again.
    const double priceFactor = stage ? static_cast<double>(stage->CostFactorOf(p.ProductType)) : 1.0;
    const double timeFactor = stage ? stage->TimeFactorOf(p.ProductType) : 1.0;
    if (UiText* t = productCostText.Get()) t->text = GameUtilities::ConvertGold(p.ProductCost * priceFactor);
    if (UiText* t = productTimeText.Get()) t->text = Seconds(p.ProductTime * timeFactor) + " s";
    if (UiText* t = upgradeCostText.Get()) t->text = GameUtilities::ConvertGold(LevelUpCost());

    // Kept in a field because UpdateButtonState reads it; it has to be set before that call below.
    maxLevel = p.ProductLevel >= maxProductLevel;
    if (SceneObject* coin = coinObj.Get()) coin->SetActive(!maxLevel);
    if (UiImage* bar = progress.Get()) {
        if (maxLevel) {
            bar->fillAmount = 1.0f;
        } else {
            int band = 0;
            int gained = GameUtilities::GetProductProgressInfo(p.ProductLevel, band);
            // `band` is filled in by the call above. With 3 levels gained in a band of 10 the bar
            // stands at 0.3; a band of zero gives a full bar and avoids the division.
            bar->fillAmount = band > 0 ? static_cast<float>(gained) / static_cast<float>(band) : 1.0f;
        }
    }
    // Replaces the price written earlier, so this has to stay after it.
    if (maxLevel)
        if (UiText* t = upgradeCostText.Get()) t->text = "MAX";
    ShowStars(GameUtilities::GetProductStar(maxProductLevel - 1), GameUtilities::GetProductStar(p.ProductLevel));
    UpdateButtonState();
    if (TutorialGate::Step() == TutorialGate::kLevelUpStep) TutorialGate::Trigger(0.75f);
}

// Five lit stars still use the first row, fully lit; the sixth switches to the second. With
// `maxStars` 8 and `lit` 7, slots 5, 6 and 7 are shown, and the stars of 5 and 6 are lit. Both
// numbers count from the very first star, not from the start of the visible row.
void LevelUpProductUI::ShowStars(int maxStars, int lit) {
    const bool secondRow = lit >= 6;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        SceneObject* slot = stars[i].Get();
        if (!slot) continue;
        const bool inRow = secondRow ? i >= kStarsPerRow : i < kStarsPerRow;
        slot->SetActive(inRow && i < maxStars);
        // Set for hidden slots too, so no slot keeps a lit star from the product shown before.
        if (slot->childCount() > 0) slot->child(0)->SetActive(i < lit);
    }
}

// Can be called by itself when the gold changes, since it reads the gold and works out the price
// anew. The level flag, however, is the one from the last Show. Gold equal to the price is enough,
// and without a GameManager the gold counts as 0.
void LevelUpProductUI::UpdateButtonState() {
    UIButton* button = upgradeBtn.Get();
    if (!button || !productData) return;
    const GameManager* gm = GameManager::Existing();
    const double gold = gm ? gm->GameDataTree().CurrentStage.Gold : 0.0;
    button->SetInteractable(!maxLevel && gold >= LevelUpCost());
}

// The tutorial's hold on the button is released before the IsShowTutorial test, so the test sees
// the state after the release. If a tutorial is still showing then, the press ends here and
// nothing is upgraded.
void LevelUpProductUI::LevelUp() {
    if (!productData) return;
    if (const UIButton* pressed = upgradeBtn.Get(); pressed && TutorialGate::Step() == TutorialGate::kLevelUpStep)
        TutorialGate::Release(&pressed->object());
    if (TutorialGate::IsShowTutorial()) return;
    // Only the product type is passed on. The local copy is not changed here; the new level
    // appears with the next Show, which reads the player's record again.
    if (StageController* stage = StageManager::Current()) stage->UpgradeProduct(productData->ProductType);
}

}  // namespace paw::game
