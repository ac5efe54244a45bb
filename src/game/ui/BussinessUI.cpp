// The stage popup.
#include "game/ui/BussinessUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Builds a stage's popup hidden and refills it at each showing. Build keeps references to the
// picture, the title and the product grid; Show reads the stage's table, writes these and places
// one entry per product. Entries are made when first needed, stay in the grid and are hidden when
// a later stage sells fewer products.
constexpr float kGridTop = -390.0f;
constexpr float kSlot = 160.0f;

// An entry: a slot with the product's picture as its first child, and the product's name below.
SceneObject& BuildEntry(SceneObject& parent, const std::string& name) {
    SceneObject& entry = UiFactory::Node(parent, name, {{0.5f, 1.0f}, {0, 0}, {kSlot, kSlot}, Vec2{0.5f, 1.0f}});
    UiFactory::Image(entry, "ui/slot").raycastTarget = false;
    // The picture has to stay the first child: Show reaches it with child(0), whereas the label is
    // found by its name.
    UiFactory::Picture(entry, "Icon", "", {{0.5f, 0.5f}, {0, 0}, {124, 124}, Vec2{0.5f, 0.5f}});
    UiFactory::Label(entry, "Name", "", 30,
                     {{0.5f, 0.0f}, {0, -6}, {BussinessUI::kEntryWidth - 8, 72}, Vec2{0.5f, 1.0f}}, TextAlign::Center,
                     UiColors::Ink, false)
        .wordWrap = true;
    return entry;
}
}  // namespace

BussinessUI& BussinessUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "BussinessUI");
    auto* ui = root.AddComponent<BussinessUI>();
    ui->UIName = "BussinessUI";
    Ref<BussinessUI> self(ui);

    // The handler tests its reference at each press instead of holding a bare pointer to the
    // screen.
    auto close = [self] {
        if (self) self->Close();
    };
    UiDialog dialog = UiFactory::Dialog(root, {860, 900}, {0, 0}, "", close, close, "Name", 46);
    ui->bgClose = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    ui->stageNameText = Ref<UiText>(dialog.title);
    SceneObject& panel = *dialog.panel;
    ui->stageImg = Ref<UiImage>(&UiFactory::Picture(panel, "StageIcon", "", {{0.5f, 1.0f}, {0, -90}, {220, 220}}));
    UiFactory::Label(panel, "ProductsTitle", "Sells", 38, {{0.5f, 1.0f}, {0, -320}, {600, 56}}, TextAlign::Center,
                     UiColors::Muted);
    // The grid is 4 × 190 = 760 wide and has no height of its own, since Show places the rows
    // downwards from its top edge.
    SceneObject& grid = UiFactory::Node(panel, "Products", {{0.5f, 1.0f}, {0, kGridTop}, {kPerRow * kEntryWidth, 0}});
    ui->container = Ref<SceneObject>(&grid);

    root.SetActive(false);
    return *ui;
}

// Adds entries until the index exists, so a grid child's position is also its product's index.
// Anything else put into the grid would break that match.
SceneObject& BussinessUI::Entry(size_t index) {
    SceneObject& grid = *container;
    while (grid.childCount() <= index) BuildEntry(grid, fmt::format("Entry{}", grid.childCount() + 1));
    return *grid.child(index);
}

void BussinessUI::Show(int stage) {
    LocalDataManager* tables = LocalDataManager::Existing();
    const std::optional<StageConfigData> config = tables ? tables->LoadStageConfig(stage) : std::nullopt;
    // Leaving before anything is written keeps a popup that is already open as it was.
    if (!config) return;
    stageId = stage;
    ShowScreen();
    // A config was found, so the tables are known to exist here; only the pictures may still be
    // missing.
    const SpriteDataAssets* pictures = tables->SpriteDataAssets();
    if (UiImage* icon = stageImg.Get()) icon->sprite = pictures ? pictures->GetStageIconById(stage, false) : "";
    if (UiText* name = stageNameText.Get()) name->text = config->name;
    const size_t count = config->products.size();
    for (size_t i = 0; i < count; ++i) {
        SceneObject& entry = Entry(i);
        // A reused entry may have been hidden by an earlier stage with a shorter list.
        entry.SetActive(true);
        // Rows of four, each row centred.
        const size_t row = i / kPerRow;
        const size_t inRow = std::min<size_t>(kPerRow, count - row * kPerRow);
        // With six products the second row holds min(4, 6 − 4) = 2, so its columns are −0.5 and
        // 0.5 and its entries lie at x −95 and 95, y −240. A full row runs from −285 to 285.
        const float column = static_cast<float>(i % kPerRow) - static_cast<float>(inRow - 1) / 2.0f;
        if (auto* rect = entry.GetComponent<UiRect>())
            rect->anchoredPosition = {column * kEntryWidth, -static_cast<float>(row) * kEntryHeight};
        const StageProductConfigData& product = config->products[i];
        if (auto* icon = entry.child(0)->GetComponent<UiImage>())
            icon->sprite = LocalDataManager::ProductSprite(product.product);
        if (SceneObject* name = entry.FindChild("Name")) name->GetComponent<UiText>()->text = product.productName;
    }
    for (size_t i = count; i < container->childCount(); ++i) container->child(i)->SetActive(false);
}

void BussinessUI::Close() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
