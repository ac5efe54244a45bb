// UiLayoutGroup: base of the groups that place and size an object's children (vertical and
// horizontal lists, grids). A group counts the children that are active in themselves, have a
// UiRect and are not marked ignoreLayout by a UiLayoutElement; it anchors each at its own top-left
// corner (keeping the child's pivot) and sets its anchoredPosition and sizeDelta.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiLayoutController.h"

namespace paw {

class UiRect;

enum class UiChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Insets of a group's content from its edges, in reference units.
struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class UiLayoutGroup : public UiLayoutController {
public:
    UiPadding padding;
    /// Where the children sit in the space inside the padding when they do not fill it.
    UiChildAlignment childAlignment = UiChildAlignment::UpperLeft;

    /// Places and sizes the children inside `rect`, the group's own rectangle (reference units).
    virtual void Arrange(const Rect& rect) = 0;
    /// The size that holds the children: padding, the children and the spacing between them, as
    /// a content-size fitter reads it; `rect` is the group's rectangle now.
    virtual Vec2 PreferredSize(const Rect& rect) const = 0;

    /// The children that count, in order.
    std::vector<UiRect*> LayoutChildren() const;

protected:
    UiLayoutGroup() = default;
    size_t Signature() const override;
    /// Adds the derived group's own settings to the signature.
    virtual void MixSettings(size_t& hash) const = 0;

    /// Fractions of the free space left of (x) and above (y) the children.
    Vec2 AlignmentFractions() const;
    Vec2 InnerSize(const Rect& rect) const;
    /// Puts `child` at `offset` from the group's top-left corner (x right, y down) with `size`.
    static void Place(UiRect& child, Vec2 offset, Vec2 size);
    /// The child's size now inside the group's rectangle.
    static Vec2 SizeOf(const UiRect& child, const Rect& rect);
    /// Its UiLayoutElement's preferred size where set, else the size it has.
    static Vec2 PreferredSizeOf(const UiRect& child, const Rect& rect);
};

}  // namespace paw
