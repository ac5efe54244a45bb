// A special pack's popup.
#include "game/ui/IAPBannerUI.h"

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/StorePackItem.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

// Ties one popup to one pack type: building stores the type, and showing looks up the special row
// of the store table that carries it. Building comes first, because it makes the pack item that
// showing fills and the label that receives the countdown. Both close callbacks of the dialog lead
// to the same exit, which plays the close sound and hides the popup without destroying it.
IAPBannerUI& IAPBannerUI::Build(SceneObject& parent, StoreItemType type) {
    SceneObject& root = UiFactory::Fill(parent, "IAPBanner_" + EnumName(type));
    auto* ui = root.AddComponent<IAPBannerUI>();
    ui->UIName = "IAPBannerUI";
    ui->bannerType = type;
    Ref<IAPBannerUI> self(ui);
    auto exit = [self] {
        if (self) self->Exit();
    };
    UiDialog dialog = UiFactory::Dialog(root, {960, 620}, {0, 0}, "Special offer", exit, exit);
    ui->exitBtn = Ref<UIButton>(dialog.close);
    StorePackItem& pack = StorePackItem::Build(*dialog.panel, "Pack", {{0.5f, 1.0f}, {0, -100}, {880, 420}}, false);
    pack.discountFormat = "{0}%\nOff";
    ui->pack = Ref<StorePackItem>(&pack);
    ui->timeText = Ref<UiText>(&UiFactory::Label(*dialog.panel, "TimeText", "", 34, {{0.5f, 0.0f}, {0, 30}, {600, 50}},
                                                 TextAlign::Center, UiColors::Muted));
    // Other packs keep the label inactive, so text written to it later stays out of sight.
    ui->timeText->object().SetActive(type == StoreItemType::DailyPack);
    root.SetActive(false);
    return *ui;
}

// Without a store table or a row of this type it returns before ShowScreen, and the popup stays as
// it was.
void IAPBannerUI::Show(StoreItemUI::BuyAction buy) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* store = tables ? tables->StoreConfig() : nullptr;
    if (!store) return;
    for (const StoreConfigData& row : store->special)
        if (row.type == bannerType) {
            // Moving `buy` inside the loop is sound because the first matching row ends the
            // method.
            if (StorePackItem* item = pack.Get()) item->SetData(row, std::move(buy));
            ShowScreen();
            return;
        }
}

void IAPBannerUI::SetTimeText(const std::string& text) {
    if (UiText* t = timeText.Get()) t->text = "New pack in " + text;
}

void IAPBannerUI::Exit() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
