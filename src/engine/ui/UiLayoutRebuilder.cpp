// The two layout passes and the check before a canvas walk.
#include "engine/ui/UiLayoutRebuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace paw {

namespace {
// The root of a rebuild is laid out even when it is switched off itself (a list filled before it
// is shown); below it, objects switched off are left out with their subtrees.
bool Visited(const SceneObject& object, bool root) { return (root || object.activeSelf()) && !object.IsDestroying(); }

void FitChildrenFirst(SceneObject& object, bool root) {
    if (!Visited(object, root)) return;
    for (auto& child : object.children()) FitChildrenFirst(*child, false);
    for (auto* fitter : object.GetComponents<UiContentSizeFitter>())
        if (fitter->enabled()) fitter->Fit();
}

void ArrangeParentsFirst(SceneObject& object, bool root) {
    if (!Visited(object, root)) return;
    for (auto* group : object.GetComponents<UiLayoutGroup>()) {
        if (!group->enabled()) continue;
        if (const auto* rect = object.GetComponent<UiRect>()) group->Arrange(rect->CanvasRect());
    }
    for (auto& child : object.children()) ArrangeParentsFirst(*child, false);
}

void MarkLaidOut(SceneObject& object, bool root) {
    if (!Visited(object, root)) return;
    for (auto* controller : object.GetComponents<UiLayoutController>()) controller->LaidOut();
    for (auto& child : object.children()) MarkLaidOut(*child, false);
}

bool IsIn(const SceneObject& object, const SceneObject& root) { return &object == &root || object.IsChildOf(&root); }
}  // namespace

void UiLayoutRebuilder::ForceRebuild(SceneObject& root) {
    FitChildrenFirst(root, true);
    ArrangeParentsFirst(root, true);
    MarkLaidOut(root, true);
}

void UiLayoutRebuilder::RebuildIfDirty(SceneObject& canvasRoot) {
    std::erase_if(live_, [](const Ref<UiLayoutController>& c) { return !c; });
    for (const auto& controller : live_) {
        if (IsIn(controller->object(), canvasRoot) && controller->NeedsLayout()) {
            ForceRebuild(canvasRoot);
            return;
        }
    }
}

void UiLayoutRebuilder::Register(UiLayoutController& controller) {
    if (std::none_of(live_.begin(), live_.end(),
                     [&](const Ref<UiLayoutController>& c) { return c.Get() == &controller; }))
        live_.emplace_back(&controller);
}

void UiLayoutRebuilder::Unregister(UiLayoutController& controller) {
    std::erase_if(live_, [&](const Ref<UiLayoutController>& c) { return c.Get() == &controller || !c; });
}

}  // namespace paw
