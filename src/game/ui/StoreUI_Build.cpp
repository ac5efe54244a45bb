// The store's layout.
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScrollView.h"
#include "game/core/GameUtilities.h"
#include "game/ui/ChestInfoUI.h"
#include "game/ui/StoreChestItem.h"
#include "game/ui/StoreMoneyItem.h"
#include "game/ui/StorePackItem.h"
#include "game/ui/StorePigBankItem.h"
#include "game/ui/StoreUI.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Creates the store's widget tree once and leaves it hidden, with empty labels for Show and the
// refreshes to fill. Build makes the dialog, the counters and the scroll list, then has each
// section method append its header and widgets to the list's content. Sections carry no offset of
// their own, so their order down the list follows the order of those calls. The widgets are stored
// in StoreUI's fields, and their positions in the vectors are the indexes later matched with table
// rows. This width is shared by the headers and sections.
constexpr float kWidth = 900.0f;

void Header(SceneObject& content, const std::string& name, const std::string& text) {
    SceneObject& header = UiFactory::Node(content, name, {{0.5f, 1.0f}, {0, 0}, {kWidth, 70}});
    UiFactory::Label(header, "Text", text, 44, {{0.5f, 0.5f}, {0, 0}, {kWidth, 64}}, TextAlign::Center);
}
}  // namespace

StoreUI& StoreUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "StoreUI");
    auto* ui = root.AddComponent<StoreUI>();
    ui->UIName = "StoreUI";
    Ref<StoreUI> self(ui);
    // Serves both the background and the close button. It captures a Ref and tests it, so a late
    // press does not reach through a bare pointer.
    auto close = [self] {
        if (self) self->Close();
    };
    UiDialog dialog = UiFactory::Dialog(root, {1000, 1740}, {0, -40}, "Store", close, close);
    ui->bgClose = Ref<Button>(dialog.background);
    ui->backBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;
    ui->BuildCounters(panel);
    UiScrollList list = UiFactory::ScrollList(panel, {{0.5f, 1.0f}, {0, -190}, {960, 1520}}, kWidth);
    ui->scrollRect = Ref<UiScrollView>(list.scroll);
    SceneObject& content = *list.content;
    ui->BuildSuitcases(content);
    ui->BuildSpecial(content);
    Header(content, "PiggyHeader", "Piggy bank");
    ui->pigBankItem =
        Ref<StorePigBankItem>(&StorePigBankItem::Build(content, "PiggyBank", {{0.5f, 1.0f}, {0, 0}, {kWidth, 230}}));
    ui->BuildBoosters(content);
    ui->BuildGems(content);
    // Built under the root and after the dialog, so the panel is no part of the scrolling content.
    ui->chestInfo = Ref<ChestInfoUI>(&ChestInfoUI::Build(root));
    // Comes after the building is done; the screen stays inactive until it is shown.
    root.SetActive(false);
    return *ui;
}

void StoreUI::BuildCounters(SceneObject& panel) {
    SceneObject& bar = UiFactory::Node(panel, "Counters", {{0.5f, 1.0f}, {0, -100}, {900, 80}});
    // Makes one counter and returns its amount label, the part RefreshCounters rewrites. Pills are
    // 270 wide and start at 10, 315 and 620, which leaves gaps of 35 and ends at 890 inside the
    // 900 bar.
    auto pill = [&](const std::string& name, const std::string& icon, float x) {
        SceneObject& p = UiFactory::Node(bar, name, {{0.0f, 0.5f}, {x, 0}, {270, 76}});
        UiFactory::Image(p, "ui/counter").raycastTarget = false;
        UiFactory::Picture(p, "Icon", icon, {{0.0f, 0.5f}, {-6, 0}, {80, 80}}).raycastTarget = false;
        return Ref<UiText>(&UiFactory::Label(p, "Amount", "0", 40, {{0.0f, 0.5f}, {80, 0}, {176, 64}},
                                             TextAlign::Center, UiColors::Light));
    };
    diamondText = pill("Diamonds", "icons/Diamond", 10);
    ironKeyText = pill("IronKeys", "icons/IronKey", 315);
    diamondKeyText = pill("DiamondKeys", "icons/DiamondKey", 620);
}

void StoreUI::BuildSuitcases(SceneObject& content) {
    Header(content, "SuitcaseHeader", "Suitcases");
    SceneObject& row = UiFactory::Node(content, "Suitcases", {{0.5f, 1.0f}, {0, 0}, {kWidth, 500}});
    const char* names[] = {"TravelSuitcase", "VintageSuitcase", "LuxurySuitcase"};
    for (int i = 0; i < 3; ++i) {
        // Gives x 12, 308 and 604: with a width of 284 the gaps are 12, and the last one ends 12
        // short of the right edge.
        const float x = 12.0f + 296.0f * static_cast<float>(i);
        chestItems.emplace_back(&StoreChestItem::Build(row, names[i], {{0.0f, 1.0f}, {x, 0}, {284, 430}}));
    }
    UiText& epic = UiFactory::Label(row, "EpicLine", "", 32, {{0.5f, 0.0f}, {0, 8}, {kWidth, 50}});
    // Index 2 is the luxury suitcase, so this line relies on the loop above having added three
    // items.
    chestItems[2]->specialText = Ref<UiText>(&epic);
}

void StoreUI::BuildSpecial(SceneObject& content) {
    Header(content, "SpecialHeader", "Special packs");
    // Header returns nothing, so its node is fetched as the content's last child. Nothing may be
    // added to the content between the two lines.
    specialHeader = Ref<SceneObject>(content.child(content.childCount() - 1));
    // 200 + 20 + 480 = 700, the height with both parts present. RefreshPacks starts from this
    // value each time, so its deductions do not add up over repeated calls.
    specialHeight_ = kX2PackHeight + yOffset + kBannerHeight;
    SceneObject& special = UiFactory::Node(content, "Special", {{0.5f, 1.0f}, {0, 0}, {kWidth, specialHeight_}});
    specialObj = Ref<SceneObject>(&special);
    x2RevenuePack = Ref<StorePackItem>(
        &StorePackItem::Build(special, "X2RevenuePack", {{0.5f, 1.0f}, {0, 0}, {kWidth, kX2PackHeight}}, true));
    // Anchor and pivot are at the bottom, while the double-gold pack hangs from the top. When that
    // pack is hidden and the section shrinks from 700 to 480, the banner fills what remains
    // without being moved.
    SceneObject& banner =
        UiFactory::Node(special, "Banner", {{0.5f, 0.0f}, {0, 0}, {kWidth, kBannerHeight}, Vec2{0.5f, 0.0f}});
    bannerObj = Ref<SceneObject>(&banner);
    // The five packs lie on the same spot, and ShowPage leaves at most one active. At 410 high in
    // a 480 banner they leave 70 at the bottom for the page buttons.
    for (int i = 0; i < 5; ++i)
        packItems.emplace_back(
            &StorePackItem::Build(banner, fmt::format("Pack{}", i), {{0.5f, 1.0f}, {0, 0}, {kWidth, 410}}, true));
    Ref<StoreUI> self(this);
    // Makes a listener for a step of -1 or 1. The page is read at the press, not here, and
    // ShowPage keeps the result in range, so pressing past an end changes nothing.
    auto turn = [self](int by) {
        return [self, by] {
            if (self) self->ShowPage(self->page + by);
        };
    };
    UiFactory::MakeUIButton(banner, "PrevBtn", "btn_blue", {{0.5f, 0.0f}, {-250, 0}, {150, 60}}, "<", 40)
        .AddListener(GameUtilities::Guarded(turn(-1)));
    UiFactory::MakeUIButton(banner, "NextBtn", "btn_blue", {{0.5f, 0.0f}, {250, 0}, {150, 60}}, ">", 40)
        .AddListener(GameUtilities::Guarded(turn(1)));
    pageText = Ref<UiText>(&UiFactory::Label(banner, "Page", "", 36, {{0.5f, 0.0f}, {0, 4}, {200, 52}}));
}

void StoreUI::BuildBoosters(SceneObject& content) {
    Header(content, "BoosterHeader", "Boosters");
    SceneObject& grid = UiFactory::Node(content, "Boosters", {{0.5f, 1.0f}, {0, 0}, {kWidth, 540}});
    // Two by two: x is 10 or 460 and y is 0 or -280. Two heights of 260 and a gap of 20 make up
    // the grid's 540.
    for (int i = 0; i < 4; ++i) {
        const float x = 10.0f + 450.0f * static_cast<float>(i % 2);
        const float y = i < 2 ? 0.0f : -280.0f;
        boosterItems.emplace_back(
            &StoreItemUI::Build(grid, fmt::format("Booster{}", i), {{0.0f, 1.0f}, {x, y}, {430, 260}}));
    }
}

void StoreUI::BuildGems(SceneObject& content) {
    Header(content, "GemHeader", "Diamonds");
    SceneObject& grid = UiFactory::Node(content, "Gems", {{0.5f, 1.0f}, {0, 0}, {kWidth, 640}});
    for (int i = 0; i < 6; ++i) {
        const float x = 12.0f + 296.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? 0.0f : -330.0f;
        moneyItems.emplace_back(
            &StoreMoneyItem::Build(grid, fmt::format("Gem{}", i), {{0.0f, 1.0f}, {x, y}, {284, 310}}));
    }
}

}  // namespace paw::game
