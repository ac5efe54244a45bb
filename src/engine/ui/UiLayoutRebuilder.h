// UiLayoutRebuilder: runs the layout of UI trees. A layout goes in two passes over a subtree:
// content-size fitters first, children before their parents (a fitted list's size comes from its
// children's), then layout groups, parents before their children (a group places and sizes its
// children inside its own rectangle). Only objects active in themselves are visited, so a tree
// may be laid out before it is shown.
//
// When layouts run: before a canvas is walked (to draw it or to hit-test it), its tree is laid out
// when any live controller under it needs a layout (marked dirty, just enabled, or its signature —
// settings, the children that count and their sizes, its own size — changed). The game calls
// ForceRebuild after it fills a list whose positions it reads at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace paw {

class SceneObject;
class UiLayoutController;

class UiLayoutRebuilder {
public:
    /// Lays `root` and everything under it out now.
    static void ForceRebuild(SceneObject& root);
    /// Lays the tree of `canvasRoot` out when a controller under it needs it; the canvas calls this
    /// before every walk.
    static void RebuildIfDirty(SceneObject& canvasRoot);

    static void Register(UiLayoutController& controller);
    static void Unregister(UiLayoutController& controller);

private:
    static inline std::vector<Ref<UiLayoutController>> live_;
};

}  // namespace paw
