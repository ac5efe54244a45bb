// The boosts screen.
#include "game/ui/MerchandiseUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiScrollView.h"
#include "game/audio/GameAudioManager.h"
#include "game/ui/MerchandiseItem.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

MerchandiseUI& MerchandiseUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "MerchandiseUI");
    auto* ui = root.AddComponent<MerchandiseUI>();
    ui->UIName = "MerchandiseUI";

    Ref<MerchandiseUI> self(ui);
    UiDialog dialog = UiFactory::Dialog(
        root, {960, 1420}, {0, -20}, "Boosts",
        [self] {
            if (self) self->Close(false);
        },
        [self] {
            if (self) self->Close(true);
        });
    ui->bgClose = Ref<Button>(dialog.background);
    ui->closeBtn = Ref<UIButton>(dialog.close);
    SceneObject& panel = *dialog.panel;

    // The rows scroll inside the list's window, by wheel and by drag.
    UiScrollList list = UiFactory::ScrollList(panel, {{0.5f, 1.0f}, {0, -100}, {920, 1280}}, 880);
    SceneObject& content = *list.content;
    ui->container = Ref<SceneObject>(&content);
    ui->scrollRect = Ref<UiScrollView>(list.scroll);

    // The first row is the template the others follow; it waits hidden until the list is filled.
    SceneObject& first = MerchandiseItem::BuildRow(content, "Item0");
    first.SetActive(false);
    ui->itemObj = Ref<SceneObject>(&first);

    root.SetActive(false);
    return *ui;
}

void MerchandiseUI::SetData(const std::vector<MerchandiseConfigData>& rows, const std::vector<MerchandiseData>& records,
                            const std::function<void(MerchandiseType)>& callback, bool refreshPos) {
    ShowScreen();
    items.clear();
    SceneObject* list = container.Get();
    if (!list) return;
    lastUnlock = true;  // every boost so far is bought: the next one not bought is on sale
    for (size_t i = 0; i < rows.size(); ++i) {
        const MerchandiseConfigData& row = rows[i];
        SceneObject* object =
            i < list->childCount() ? list->child(i) : &MerchandiseItem::BuildRow(*list, fmt::format("Item{}", i));
        object->SetActive(true);
        auto record = std::find_if(records.begin(), records.end(),
                                   [&row](const MerchandiseData& m) { return m.Type == row.type; });
        const MerchandiseData* owned = record != records.end() ? &*record : nullptr;
        // Boosts are bought in table order: only the first one not bought is on sale.
        canUnlock = !owned && lastUnlock;
        auto item = MerchandiseItem::Create(*object);
        item->SetData(row, owned, canUnlock, callback);
        items.push_back(std::move(item));
        if (!owned) lastUnlock = false;
    }
    for (size_t i = rows.size(); i < list->childCount(); ++i) list->child(i)->SetActive(false);
    UiLayoutRebuilder::ForceRebuild(*list);
    if (refreshPos)
        if (UiScrollView* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (TutorialGate::Step() == TutorialGate::kMerchandiseStep) TutorialGate::Trigger(0.75f);
}

void MerchandiseUI::Close(bool releaseTutorial) {
    if (const UIButton* close = closeBtn.Get(); close && releaseTutorial) TutorialGate::Release(&close->object());
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    Hide();
}

}  // namespace paw::game
