// The marketing screen.
#include "game/ui/MarketingUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/MerketingItemUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Lays out the products it is given as a grid of reusable entries and hands the picked one to the
// caller's callback. Each showing resizes the centre panel and the dialog first, then places and
// fills the entries row by row, and finally hides those left over from a longer list. The entries
// are made on demand and kept, so the screen has to be built before it is shown. Names come from
// the current stage and pictures from the local tables.
constexpr int kPromotionStep = 1022;
// The panel around the centre: the header and the hint above it, a margin below.
constexpr float kPanelAbove = 250.0f;
constexpr float kPanelBelow = 70.0f;

// The current stage's own name for the product comes first; the enum name is used when there is no
// stage or the stage does not list the product.
std::string ProductName(ProductType type) {
    if (const StageController* stage = StageManager::Current())
        for (const auto& p : stage->StageConfig().products)
            if (p.product == type) return p.productName;
    return EnumName(type);
}

// Gives an empty string while the tables or their pictures are not there.
std::string ProductSprite(ProductType type) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    return pictures ? pictures->GetProductSprite(type) : std::string();
}
}  // namespace

MarketingUI& MarketingUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "MarketingUI");
    auto* ui = root.AddComponent<MarketingUI>();
    ui->UIName = "MarketingUI";
    Ref<MarketingUI> self(ui);
    auto close = [self] {
        if (self) self->Close();
    };
    // Sized for one row: 250 above, 230 for the centre and 70 below make 550. Show changes the
    // height later.
    UiDialog dialog = UiFactory::Dialog(root, {940, kPanelAbove + kCenterNativeSize.y + kPanelBelow}, {0, 0},
                                        "Marketing", close, close);
    ui->closeBg = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    ui->popup = Ref<SceneObject>(dialog.panel);
    SceneObject& panel = *dialog.panel;
    UiText& hint = UiFactory::Label(panel, "Hint", kHint, 38, {{0.5f, 1.0f}, {0, -100}, {820, 120}}, TextAlign::Center,
                                    UiColors::Ink, false);
    hint.wordWrap = true;
    ui->hintText = Ref<UiText>(&hint);
    SceneObject& center = UiFactory::Node(panel, "Center", {{0.5f, 1.0f}, {0, -kPanelAbove}, kCenterNativeSize});
    UiFactory::Image(center, "ui/row").raycastTarget = false;
    ui->popupCenter = Ref<SceneObject>(&center);
    ui->productContainer = Ref<SceneObject>(&UiFactory::Fill(center, "Products"));
    root.SetActive(false);
    return *ui;
}

// Division rounded up: 7 products in 5 columns give (7 + 4) / 5 = 2 rows. A count or column number
// of zero or less gives 0.
int MarketingUI::Rows(int count, int columns) {
    if (count <= 0 || columns <= 0) return 0;
    return (count + columns - 1) / columns;
}

// Entries are added until `index` exists, so asking for one past the end makes one, and later
// calls reuse it.
MerketingItemUI& MarketingUI::Entry(size_t index) {
    while (productObj.size() <= index) productObj.emplace_back(&MerketingItemUI::Build(*productContainer, kEntrySize));
    return *productObj[index];
}

void MarketingUI::Show(const std::vector<ProductType>& products, const std::function<void(ProductType)>& callback) {
    ShowScreen();
    // Keeps the divisions below valid even if `column` is set to 0.
    const int columns = std::max(1, column);
    const int rows = Rows(static_cast<int>(products.size()), columns);
    // The centre panel is one native height per row; the dialog grows with it.
    const float centerHeight = kCenterNativeSize.y * static_cast<float>(std::max(1, rows));
    if (auto* rect = popupCenter->GetComponent<UiRect>()) rect->sizeDelta = {kCenterNativeSize.x, centerHeight};
    if (auto* rect = popup->GetComponent<UiRect>()) rect->sizeDelta.y = kPanelAbove + centerHeight + kPanelBelow;

    // Each row centred in its band of the centre panel.
    const float gap = (kCenterNativeSize.x - kEntrySize.x * static_cast<float>(columns)) / static_cast<float>(columns);
    for (size_t i = 0; i < products.size(); ++i) {
        MerketingItemUI& entry = Entry(i);
        entry.object().SetName(fmt::format("Promotion_{}", i));
        const int row = static_cast<int>(i) / columns;
        // The last row may be short: with 7 products in 5 columns, row 1 holds min(5, 7 - 5) = 2.
        const int inRow = std::min(columns, static_cast<int>(products.size()) - row * columns);
        const int col = static_cast<int>(i) % columns;
        const float rowWidth = static_cast<float>(inRow) * (kEntrySize.x + gap) - gap;
        // A row of two is 2 * 176 - 12 = 340 wide, so its entries start at x = 270 and 446; a full
        // row of five starts at 6.
        const float x = (kCenterNativeSize.x - rowWidth) / 2.0f + static_cast<float>(col) * (kEntrySize.x + gap);
        // Y runs downwards as negative values: the 20 units left over in a band are split evenly,
        // giving -10 for row 0 and -240 for row 1.
        const float y = -(kCenterNativeSize.y - kEntrySize.y) / 2.0f - kCenterNativeSize.y * static_cast<float>(row);
        if (auto* rect = entry.object().GetComponent<UiRect>()) rect->anchoredPosition = {x, y};
        entry.SetData(products[i], ProductSprite(products[i]), ProductName(products[i]), callback);
    }
    // Entries beyond this list are hidden, not destroyed, so a later, longer list can use them
    // again.
    for (size_t i = products.size(); i < productObj.size(); ++i)
        if (productObj[i]) productObj[i]->object().SetActive(false);

    if (TutorialGate::Step() == kPromotionStep) TutorialGate::Trigger(0.75f);
}

void MarketingUI::Close() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
