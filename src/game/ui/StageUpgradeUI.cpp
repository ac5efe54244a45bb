// The shop-upgrade list.
#include "game/ui/StageUpgradeUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/StageUpgradeItem.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {

// Lists the pending upgrades, sends a chosen one to the running stage and shows the piggy bank
// below the list. Build makes the screen once and leaves it hidden; SetData shows it and fills
// rows that are kept in items and reused between calls. A row's press comes back to UnlockItem,
// which checks the gold again before the stage controller takes over. RefreshUpgradeState and
// RefreshPiggyBank redraw the buttons and the bank without refilling the list.
int PiggyCapacity() {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* store = tables ? tables->StoreConfig() : nullptr;
    // The first reward of the piggy bank's store row gives the capacity. A result of 0 means that
    // the tables, the store config or the reward is absent, and callers must not divide by it.
    return store && !store->pig_bank.rewards.empty() ? store->pig_bank.rewards.front().value : 0;
}
}  // namespace

StageUpgradeUI& StageUpgradeUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "StageUpgradeUI");
    auto* ui = root.AddComponent<StageUpgradeUI>();
    ui->UIName = "StageUpgradeUI";

    Ref<StageUpgradeUI> self(ui);
    // Both callbacks close the screen, but only the second passes true, which makes Close release
    // the tutorial gate with the close button's object.
    UiDialog dialog = UiFactory::Dialog(
        root, {960, 1420}, {0, -20}, "Shop upgrades",
        [self] {
            if (self) self->Close(false);
        },
        [self] {
            if (self) self->Close(true);
        });
    ui->bgClose = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;

    // The rows scroll inside the list's window.
    UiScrollList list = UiFactory::ScrollList(panel, {{0.5f, 1.0f}, {0, -100}, {920, 1280}}, 880);
    SceneObject& content = *list.content;
    ui->scrollView = Ref<SceneObject>(list.view);
    ui->container = Ref<SceneObject>(&content);
    ui->scroll = Ref<UiScrollView>(list.scroll);
    SceneObject& empty = UiFactory::Node(panel, "Empty", {{0.5f, 1.0f}, {0, -300}, {800, 400}});
    UiFactory::Picture(empty, "Icon", "ui/icon_upgrade", {{0.5f, 1.0f}, {0, 0}, {180, 180}});
    UiFactory::Label(empty, "Text", "Every upgrade of this shop is bought.\nExpand to the next shop!", 42,
                     {{0.5f, 0.0f}, {0, 20}, {780, 160}}, TextAlign::Center, UiColors::Ink, false)
        .wordWrap = true;
    ui->emptyObj = Ref<SceneObject>(&empty);

    // The piggy bank, from stage 4 on.
    SceneObject& piggy = UiFactory::Node(panel, "Piggy", {{0.5f, 0.0f}, {0, 34}, {880, 210}});
    UiFactory::Image(piggy, "ui/row").raycastTarget = false;
    UiFactory::Picture(piggy, "Icon", "ui/icon_piggy", {{0.0f, 0.5f}, {20, 0}, {150, 150}});
    UiFactory::Label(piggy, "Title", "Piggy bank", 40, {{0.0f, 1.0f}, {190, -20}, {360, 52}}, TextAlign::Left);
    ui->piggyDiamondText = Ref<UiText>(&UiFactory::Label(
        piggy, "Amount", "0", 36, {{0.0f, 1.0f}, {190, -76}, {360, 48}}, TextAlign::Left, UiColors::Muted));
    SceneObject& bar = UiFactory::Node(piggy, "Progress", {{0.0f, 0.0f}, {190, 30}, {380, 40}});
    UiFactory::Image(bar, "ui/bar_bg").raycastTarget = false;
    UiImage& fill = UiFactory::Image(UiFactory::Fill(bar, "Fill", 6), "ui/bar_fill");
    // The filled type lets fillAmount, set in RefreshPiggyBank, decide how much of the bar is
    // drawn.
    fill.type = UiImageType::Filled;
    fill.raycastTarget = false;
    ui->progressImg = Ref<UiImage>(&fill);
    UIButton* buyButton =
        &UiFactory::MakeUIButton(piggy, "BuyBtn", "btn_orange", {{1.0f, 0.5f}, {-20, 0}, {250, 112}}, "Take", 42);
    buyButton->AddListener(GameUtilities::Guarded([self] {
        if (self) self->BuyPiggyBank();
    }));
    ui->buyPiggyBtn = Ref<UIButton>(buyButton);
    ui->piggyObj = Ref<SceneObject>(&piggy);

    root.SetActive(false);
    return *ui;
}

StageUpgradeItem& StageUpgradeUI::Row(size_t index) {
    // Rows are built on demand and each is named after its index. With two rows present, asking
    // for index 4 builds Item2, Item3 and Item4. The container must already be set, so Build has
    // to come first.
    while (items.size() <= index)
        items.emplace_back(&StageUpgradeItem::Build(*container, fmt::format("Item{}", items.size())));
    return *items[index];
}

void StageUpgradeUI::SetData(const std::vector<StageUpgradeConfigData>& dataList) {
    ShowScreen();
    const bool empty = dataList.empty();
    if (SceneObject* e = emptyObj.Get()) e->SetActive(empty);
    if (SceneObject* view = scrollView.Get()) view->SetActive(!empty);
    Ref<StageUpgradeUI> self(this);
    for (size_t i = 0; i < dataList.size(); ++i) {
        StageUpgradeItem& row = Row(i);
        row.object().SetActive(true);
        // Each row gets a fresh callback with its record, and the Ref is tested on the press in
        // case the screen is gone by then.
        row.SetData(dataList[i], [self](const StageUpgradeConfigData& d) {
            if (self) self->UnlockItem(d);
        });
    }
    // Rows left from a longer list are hidden, not destroyed. After five upgrades, a list of three
    // hides Item3 and Item4, which wait for the next longer list.
    for (size_t i = dataList.size(); i < items.size(); ++i)
        if (StageUpgradeItem* row = items[i].Get()) row->object().SetActive(false);
    // The layout is rebuilt only after every row has its final active state, so that hidden rows
    // are already out of the way.
    if (SceneObject* rows = container.Get()) UiLayoutRebuilder::ForceRebuild(*rows);
    Invoke("ScrollToTop", 0.25f, [self] {
        if (self && self->scroll) self->scroll->SetVerticalNormalizedPosition(1.0f);
    });
    RefreshPiggyBank();
    if (TutorialGate::Step() == TutorialGate::kUpgradeListStep) TutorialGate::Trigger(0.75f);
}

void StageUpgradeUI::RefreshUpgradeState() {
    // Hidden rows still hold the record of an earlier list, so they are skipped; SetData refreshes
    // them when they are used again.
    for (auto& row : items)
        if (StageUpgradeItem* item = row.Get(); item && item->object().activeSelf()) item->RefreshButton();
}

void StageUpgradeUI::RefreshPiggyBank() {
    const GameManager* gm = GameManager::Existing();
    SceneObject* piggy = piggyObj.Get();
    if (!gm || !piggy) return;
    const GameData& data = gm->GameDataTree();
    const bool shown = data.StageId >= kPiggyFromStage;
    piggy->SetActive(shown);
    // The list gives up 270 units of height, which covers the bank's height of 210 plus its offset
    // of 34. Change these numbers together with the Piggy node in Build. The full height returns
    // when the bank is hidden.
    if (auto* view = scrollView ? scrollView->GetComponent<UiRect>() : nullptr)
        view->sizeDelta.y = shown ? 1010.0f : 1280.0f;  // the list makes room for the bank
    if (!shown) return;
    const int capacity = PiggyCapacity();
    if (UiText* t = piggyDiamondText.Get())
        t->text =
            fmt::format("{} / {} (take from {})", data.BankPigDiamond, capacity, Constants::PIGGY_REQUIRE_DIAMOND);
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole-number division would give 0.
    // A capacity of 0 leaves the bar empty instead of dividing by it.
    if (UiImage* fill = progressImg.Get())
        fill->fillAmount = capacity > 0 ? static_cast<float>(data.BankPigDiamond) / static_cast<float>(capacity) : 0.0f;
    // The button opens at the required amount, which need not be the full capacity.
    if (UIButton* buy = buyPiggyBtn.Get())
        buy->SetInteractable(data.BankPigDiamond >= Constants::PIGGY_REQUIRE_DIAMOND);
}

void StageUpgradeUI::UnlockItem(const StageUpgradeConfigData& data) {
    StageController* stage = StageManager::Current();
    const GameManager* gm = GameManager::Existing();
    // With no running stage or no game manager the press is dropped before the sound plays.
    if (!stage || !gm) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonOpen);
    // The row's button may have been drawn before the gold moved: ask again at the price charged.
    const double discount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeShopDiscount);
    // At a cost of 1000 and a discount of 0.1 the limit is 900: 899 gold is refused and 900
    // passes. A refusal redraws the buttons, so the row that was pressed shows its present state.
    if (gm->GameDataTree().CurrentStage.Gold < data.upgradeCost * (1.0 - discount)) {
        RefreshUpgradeState();
        return;
    }
    // No gold is taken in this method. The record goes on with its listed cost, so the discount
    // used in the test above has to stay in step with what the controller charges.
    stage->UpgradeStage(data);
}

void StageUpgradeUI::BuyPiggyBank() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    GameManager* gm = GameManager::Existing();
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* store = tables ? tables->StoreConfig() : nullptr;
    // The bank is bought as a store row, the same one that PiggyCapacity reads. Without a manager
    // or a store config the press only makes its sound.
    if (gm && store) gm->BuyStoreItem(store->pig_bank, false);
}

void StageUpgradeUI::Close(bool releaseTutorial) {
    if (const UIButton* close = closeBtn.Get(); close && releaseTutorial) TutorialGate::Release(&close->object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
