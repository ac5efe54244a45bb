// Canvas: the root of a UI tree. It lays its tree out at a reference size (1080×1920 unless told
// otherwise) scaled to the screen, and draws it after the world. Between canvases, a higher
// sortOrder draws later (on top) and takes the pointer first.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace paw {

class Renderer;
class Scene;
class SceneObject;

/// Where a walk of the canvas found an object: its rectangle in screen pixels, with the Transform
/// scales of the object and its parents applied; the screen pixels per reference unit it draws at
/// (the smaller of its two axes'); the intersection of the masks at and above it, if any; and
/// whether it carries a mask itself.
struct UiPlacement {
    Rect rect;
    float scale = 1.0f;
    std::optional<Rect> clip;
    bool masks = false;
};

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    bool enabled = true;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 scales with the screen's width, 1 with its height; values between blend the two scales
    /// logarithmically (a half way between ×0.5 and ×2 is ×1).
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;
    /// Drawn and hit even while the camera's cover hides the world and the other canvases: a
    /// screen that must show over the loading screen (a question asked before the game goes on).
    bool overCover = false;

    /// Screen pixels per reference unit on a screen of this size.
    float ScaleFor(Vec2 screen) const;
    /// The canvas's own size in reference units on that screen (the screen divided by the scale).
    Vec2 ReferenceSizeFor(Vec2 screen) const;
    /// Whether no canvas lies above this one; a nested canvas is laid out and drawn as part of its
    /// root's tree.
    bool IsRoot() const;

    using Enter = std::function<void(SceneObject&, const UiPlacement&)>;
    using Leave = std::function<void(SceneObject&, const UiPlacement&)>;

    /// Visits the active objects of the tree in drawing order (back to front, the canvas object
    /// first): `enter` with each one's placement, `leave` after its children. A layout that is due
    /// runs first (UiLayoutRebuilder::RebuildIfDirty).
    ///
    /// An object's Transform local scale (its absolute value; mirroring is the image's flip)
    /// scales its rectangle about its pivot; its children are laid out in the unscaled rectangle
    /// and scaled with it, so scales multiply down the tree. The canvas object's own is not read.
    void Traverse(Vec2 screen, const Enter& enter, const Leave& leave = {}) const;
    /// Traverse, with each object's screen rectangle alone.
    void Walk(Vec2 screen, const std::function<void(SceneObject&, const Rect&)>& visit) const;
    /// Draws the tree's graphics back to front, each mask clipping its subtree.
    void Draw(Renderer& renderer) const;

    /// The enabled root canvases of active objects in drawing order: by sortOrder, then scene order.
    /// While the main camera's cover is active, only the canvases under it and those marked
    /// `overCover`.
    static std::vector<Canvas*> InDrawingOrder(const Scene& scene);
    /// The Screen size the UI is laid out for (the last frame drawn).
    static Vec2 CurrentScreen();
    /// A rectangle in reference units (y up) as screen pixels (y down).
    static Rect ToScreen(const Rect& reference, float scale, Vec2 screen);
};

}  // namespace paw
