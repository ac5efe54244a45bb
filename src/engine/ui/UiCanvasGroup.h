// UiCanvasGroup: settings for a whole UI subtree. Its alpha multiplies into the drawn colour of
// every graphic at and below its object (groups inside groups multiply); with blocksRaycasts off
// the subtree's graphics let the pointer through; with interactable off its buttons, toggles and
// fields take no clicks. Fades of a screen go through it, so the graphics keep their own alphas.
#pragma once

#include "engine/core/Component.h"

namespace paw {

class SceneObject;

class UiCanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    UiCanvasGroup() { ++count_; }
    ~UiCanvasGroup() override { --count_; }
    UiCanvasGroup(const UiCanvasGroup&) = delete;
    UiCanvasGroup& operator=(const UiCanvasGroup&) = delete;

    /// The product of the alphas of the groups at and above `object`.
    static float AlphaOf(const SceneObject& object);
    /// False when a group at or above `object` turns raycasts off.
    static bool BlocksRaycasts(const SceneObject& object);
    /// False when a group at or above `object` is not interactable.
    static bool Interactable(const SceneObject& object);

private:
    /// Groups in existence; while there are none, the lookups cost nothing.
    static inline int count_ = 0;
};

}  // namespace paw
