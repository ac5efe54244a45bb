// UiLinearLayout: children one after another down (vertical) or across (horizontal), with spacing
// between them. Along the line each child keeps its size, or with control of that axis takes its
// preferred size (its UiLayoutElement's); across the line it keeps its size, or with control of
// that axis stretches to the space inside the padding. Children narrower than that space sit by
// the child alignment, and so does the whole line along its axis when it is shorter than the space.
#pragma once

#include "engine/ui/UiLayoutGroup.h"

namespace paw {

class UiLinearLayout : public UiLayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Arrange(const Rect& rect) override;
    Vec2 PreferredSize(const Rect& rect) const override;

protected:
    explicit UiLinearLayout(bool vertical) : vertical_(vertical) {}
    void MixSettings(size_t& hash) const override;

private:
    /// The size the child is given, before any stretching across the line.
    Vec2 ChildSize(const UiRect& child, const Rect& rect) const;

    bool vertical_;
};

}  // namespace paw
