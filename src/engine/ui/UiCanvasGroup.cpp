// Looking up the canvas groups above an object.
#include "engine/ui/UiCanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace paw {

// Walks from the object itself up to the root and multiplies in each group found on the way, so
// two nested groups of 0.5 give 0.25.
float UiCanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1.0f;
    // Counts groups anywhere, not only above this object; a single one makes each lookup walk.
    if (count_ == 0) return alpha;
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto* group : o->GetComponents<UiCanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool UiCanvasGroup::BlocksRaycasts(const SceneObject& object) {
    if (count_ == 0) return true;
    // The first group that says no settles it, so an inner group cannot turn raycasts back on.
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto* group : o->GetComponents<UiCanvasGroup>())
            if (!group->blocksRaycasts) return false;
    return true;
}

bool UiCanvasGroup::Interactable(const SceneObject& object) {
    if (count_ == 0) return true;
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto* group : o->GetComponents<UiCanvasGroup>())
            if (!group->interactable) return false;
    return true;
}

}  // namespace paw
