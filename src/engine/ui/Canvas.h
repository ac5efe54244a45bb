// Canvas: the root of a UI tree. It lays its tree out at a reference size (1080×1920 unless told
// otherwise) scaled to the screen, and draws it after the world. Between canvases, a higher
// sortOrder draws later (on top) and takes the pointer first.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace paw {

class Renderer;
class Scene;
class SceneObject;

class Canvas final : public Component {
public:
    bool enabled = true;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 scales with the screen's width, 1 with its height; values between blend the two scales
    /// logarithmically (a half way between ×0.5 and ×2 is ×1).
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;

    /// Screen pixels per reference unit on a screen of this size.
    float ScaleFor(Vec2 screen) const;
    /// The canvas's own size in reference units on that screen (the screen divided by the scale).
    Vec2 ReferenceSizeFor(Vec2 screen) const;
    /// Whether no canvas lies above this one; a nested canvas is laid out and drawn as part of its
    /// root's tree.
    bool IsRoot() const;

    /// Visits the active objects of the tree in drawing order (back to front, the canvas object
    /// first) with each one's rectangle in screen pixels. A layout that is due runs first
    /// (UiLayoutRebuilder::RebuildIfDirty).
    void Walk(Vec2 screen, const std::function<void(SceneObject&, const Rect&)>& visit) const;
    /// Draws the tree's graphics back to front.
    void Draw(Renderer& renderer) const;

    /// The enabled root canvases of active objects in drawing order: by sortOrder, then scene order.
    static std::vector<Canvas*> InDrawingOrder(const Scene& scene);
    /// The Screen size the UI is laid out for (the last frame drawn).
    static Vec2 CurrentScreen();
    /// A rectangle in reference units (y up) as screen pixels (y down).
    static Rect ToScreen(const Rect& reference, float scale, Vec2 screen);
};

}  // namespace paw
