// The store: filling its sections and the suitcases' presses.
#include "game/ui/StoreUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/ChestInfoUI.h"
#include "game/ui/StoreChestItem.h"
#include "game/ui/StoreMoneyItem.h"
#include "game/ui/StorePackItem.h"
#include "game/ui/StorePigBankItem.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::game {

namespace {
// Fills the store's widgets from the store table and the save, and routes presses to the buy
// action. Show keeps that action in callback_, shows the screen and fills the sections; the
// Refresh methods later redraw single parts, reading table and save afresh. The number of widgets
// is fixed by the layout, so each section matches widgets to rows by index and hides those without
// a row. The special packs differ: what is already bought drops out, and the rest share a banner
// whose current page is kept between refreshes.
const StoreConfigDataList* StoreTable() {
    const LocalDataManager* tables = LocalDataManager::Existing();
    return tables ? tables->StoreConfig() : nullptr;
}

// Points at the manager's live data, not a copy, so a refresh after a purchase reads the new
// values. Null without a game manager.
const GameData* Save() {
    const GameManager* gm = GameManager::Existing();
    return gm ? &gm->GameDataTree() : nullptr;
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::vector<StoreConfigData> StoreUI::PacksOnSale(const std::vector<StoreConfigData>& special,
                                                  const std::vector<std::string>& bought) {
    // Settled in a pass of its own, because a daily pack may stand before the starter pack in the
    // table. If the table has no starter pack, this stays false and daily packs are held back.
    bool starterBought = false;
    for (const StoreConfigData& row : special)
        if (row.type == StoreItemType::StarterPack && Has(bought, row.product_id)) starterBought = true;
    std::vector<StoreConfigData> rows;
    for (const StoreConfigData& row : special) {
        if (Has(bought, row.product_id)) continue;
        if (row.type == StoreItemType::DailyPack && !starterBought) continue;
        rows.push_back(row);
    }
    return rows;
}

void StoreUI::Show(StoreItemUI::BuyAction callback, bool refreshPos) {
    // Stored before the sections are filled, since the refreshes hand callback_ to their widgets.
    callback_ = std::move(callback);
    // Has to precede the refreshes below, which return at once while the screen is not shown.
    ShowScreen();
    if (ChestInfoUI* info = chestInfo.Get()) info->Hide();
    const StoreConfigDataList* table = StoreTable();
    if (!table) return;
    Ref<StoreUI> self(this);
    for (size_t i = 0; i < chestItems.size(); ++i) {
        StoreChestItem* item = chestItems[i].Get();
        if (!item) continue;
        item->object().SetActive(i < table->suitcase.size());
        if (i < table->suitcase.size())
            item->SetChest(table->suitcase[i], [self](const StoreConfigData& row, bool show) {
                if (self) self->OpenChestInfo(row, show);
            });
    }
    RefreshPacks();
    if (StorePigBankItem* piggy = pigBankItem.Get()) piggy->SetData(table->pig_bank, callback_);
    for (size_t i = 0; i < boosterItems.size(); ++i)
        if (StoreItemUI* item = boosterItems[i].Get()) {
            item->object().SetActive(i < table->booster.size());
            if (i < table->booster.size()) item->SetData(table->booster[i], callback_);
        }
    RefreshMoneys();
    RefreshCounters();
    if (UiScrollView* scroll = scrollRect.Get()) {
        // The layout must be current before scrolling, as a normalized position depends on the
        // content's height.
        if (UiRect* content = scroll->content.Get()) UiLayoutRebuilder::ForceRebuild(content->object());
        if (refreshPos) scroll->SetVerticalNormalizedPosition(1.0f);
        const bool tutorial = TutorialGate::Step() == kStoreStep;
        // Written on each Show, so that scrolling locked during the tutorial step comes back on a
        // later opening.
        scroll->vertical = !tutorial;
        if (tutorial) TutorialGate::Trigger(0.75f);
    }
}

void StoreUI::RefreshChests() {
    if (!IsShown()) return;
    for (auto& chest : chestItems)
        if (StoreChestItem* item = chest.Get()) item->Refresh();
    RefreshCounters();
}

void StoreUI::RefreshPiggyBank() {
    if (!IsShown()) return;
    if (StorePigBankItem* piggy = pigBankItem.Get()) piggy->Refresh();
}

void StoreUI::RefreshMoneys() {
    if (!IsShown()) return;
    const StoreConfigDataList* table = StoreTable();
    if (!table) return;
    for (size_t i = 0; i < moneyItems.size(); ++i)
        if (StoreMoneyItem* item = moneyItems[i].Get()) {
            item->object().SetActive(i < table->gems.size());
            if (i < table->gems.size()) item->SetData(table->gems[i], callback_);
        }
    RefreshPacks();
    RefreshCounters();
}

void StoreUI::RefreshPacks() {
    if (!IsShown()) return;
    const StoreConfigDataList* table = StoreTable();
    const GameData* save = Save();
    SceneObject* special = specialObj.Get();
    if (!table || !save || !special) return;
    std::vector<StoreConfigData> rows = PacksOnSale(table->special, save->ProductBoughtIds);
    const bool any = !rows.empty();
    special->SetActive(any);
    if (SceneObject* header = specialHeader.Get()) header->SetActive(any);
    // Starts from the full height of 700 and takes off each missing part with its gap. Without the
    // double-gold pack 480 remains, without the banner 200. With both gone the sum is -20, because
    // the one gap is taken off twice; hence the clamp to zero below.
    float height = specialHeight_;
    // The double-gold pack has a widget of its own, bought at a press.
    auto x2 = std::find_if(rows.begin(), rows.end(),
                           [](const StoreConfigData& r) { return r.type == StoreItemType::x2RevenuePack; });
    // Must come before the erase, which invalidates the iterator. The rows here are local, so the
    // widget has to keep its own copy, as StorePackItem::SetData does.
    if (StorePackItem* pack = x2RevenuePack.Get()) {
        pack->object().SetActive(x2 != rows.end());
        if (x2 != rows.end()) pack->SetData(*x2, callback_);
    }
    if (x2 != rows.end())
        rows.erase(x2);
    else
        height -= kX2PackHeight + yOffset;
    // The others open their popups.
    const auto open = [](const StoreConfigData& row) {
        if (UIManager* ui = UIManager::Existing()) ui->ShowIAPBanner(row.type);
    };
    for (size_t i = 0; i < packItems.size(); ++i)
        if (StorePackItem* item = packItems[i].Get()) {
            // Each pack is hidden first; ShowPage then turns on the one for the current page.
            item->object().SetActive(false);
            if (i < rows.size()) item->SetData(rows[i], open);
        }
    // Capped by the widgets: six rows on five widgets give five pages.
    pageCount = static_cast<int>(std::min(rows.size(), packItems.size()));
    if (SceneObject* banner = bannerObj.Get()) banner->SetActive(pageCount > 0);
    if (pageCount == 0) height -= kBannerHeight + yOffset;
    if (auto* rect = special->GetComponent<UiRect>()) rect->sizeDelta.y = std::max(0.0f, height);
    // Clamps the old page to the new count. If the last of three packs was showing and one was
    // bought, index 2 becomes 1 and the label reads "2/2".
    ShowPage(page);
    if (UiScrollView* scroll = scrollRect.Get())
        if (UiRect* content = scroll->content.Get()) UiLayoutRebuilder::ForceRebuild(content->object());
}

// Stops at either end instead of wrapping round. With no pages the index returns to 0, each pack
// is hidden and the label is emptied.
void StoreUI::ShowPage(int index) {
    page = pageCount > 0 ? std::clamp(index, 0, pageCount - 1) : 0;
    for (int i = 0; i < static_cast<int>(packItems.size()); ++i)
        if (StorePackItem* item = packItems[static_cast<size_t>(i)].Get())
            item->object().SetActive(i < pageCount && i == page);
    if (UiText* t = pageText.Get()) t->text = pageCount > 0 ? fmt::format("{}/{}", page + 1, pageCount) : "";
}

// Makes no test of its own for whether the screen is shown, unlike the other refreshes.
void StoreUI::RefreshCounters() {
    const GameData* save = Save();
    if (!save) return;
    if (UiText* t = diamondText.Get()) t->text = std::to_string(save->Diamond);
    if (UiText* t = ironKeyText.Get()) t->text = std::to_string(save->IronKey);
    if (UiText* t = diamondKeyText.Get()) t->text = std::to_string(save->DiamondKey);
}

void StoreUI::OpenChestInfo(const StoreConfigData& data, bool showChestInfo) {
    // Finds the pressed suitcase by product id, as the press delivers a row and not a widget. The
    // tutorial's hold is released whether the panel opens or the purchase runs at once.
    for (auto& chest : chestItems)
        if (StoreChestItem* item = chest.Get(); item && item->data.product_id == data.product_id)
            TutorialGate::Release(&item->object());
    if (!showChestInfo) {
        // Calling an empty std::function would throw, so a press before an action is set does
        // nothing.
        if (callback_) callback_(data);
        return;
    }
    StoreItemUI::BuyAction buy = callback_;
    if (ChestInfoUI* info = chestInfo.Get()) info->Show(data, buy);
}

void StoreUI::Close() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
