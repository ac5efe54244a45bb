// The boosts screen.
#include "game/ui/MerchandiseUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiVerticalLayout.h"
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
    SceneObject& view = UiFactory::Node(panel, "ScrollView", {{0.5f, 1.0f}, {0, -100}, {920, 1280}});
    auto* scroll = view.AddComponent<UiScrollView>();
    SceneObject& viewport = UiFactory::Fill(view, "Viewport");
    viewport.GetComponent<UiRect>()->SetOffsets({0, 0}, {-40, 0});  // the scrollbar's lane on the right
    viewport.AddComponent<UiMask>();
    UiFactory::Solid(viewport, Color{1, 1, 1, 0});  // empty space between rows takes drags too
    SceneObject& content = UiFactory::Node(viewport, "Content", {{0.5f, 1.0f}, {0, 0}, {880, 0}});
    auto* rows = content.AddComponent<UiVerticalLayout>();
    rows->spacing = 16.0f;
    rows->padding.top = 8.0f;
    rows->padding.bottom = 8.0f;
    rows->childAlignment = UiChildAlignment::UpperCenter;
    content.AddComponent<UiContentSizeFitter>()->verticalFit = UiFitMode::PreferredSize;
    ui->container = Ref<SceneObject>(&content);
    SceneObject& track = UiFactory::Node(view, "Scrollbar", {{1.0f, 0.5f}, {-8, 0}, {20, 0}, Vec2{1.0f, 0.5f}});
    auto* lane = track.GetComponent<UiRect>();  // the lane runs the list's whole height
    lane->anchorMin = {1.0f, 0.0f};
    lane->anchorMax = {1.0f, 1.0f};
    lane->sizeDelta = {20.0f, -20.0f};
    UiFactory::Solid(track, Color::Hex(0x5B3A29, 0.18f));
    SceneObject& handle = UiFactory::Node(track, "Handle", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    UiFactory::Solid(handle, Color::Hex(0x5B3A29, 0.7f));
    auto* scrollbar = track.AddComponent<UiScrollbar>();
    scrollbar->handle = Ref<UiRect>(handle.GetComponent<UiRect>());
    scroll->viewport = Ref<UiRect>(viewport.GetComponent<UiRect>());
    scroll->content = Ref<UiRect>(content.GetComponent<UiRect>());
    scroll->scrollbar = Ref<UiScrollbar>(scrollbar);
    ui->scrollRect = Ref<UiScrollView>(scroll);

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
