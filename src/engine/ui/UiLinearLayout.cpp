// Lists down and across.
#include "engine/ui/UiLinearLayout.h"

#include <algorithm>

#include "engine/ui/UiRect.h"

namespace paw {

namespace {
// The component of `v` along the line (main) or across it.
float& Main(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float& Cross(Vec2& v, bool vertical) { return vertical ? v.x : v.y; }
}  // namespace

void UiLinearLayout::MixSettings(size_t& hash) const {
    Mix(hash, spacing);
    // Each flag gets its own bit, so no two combinations share a number: vertical with height
    // control is 1 | 4 = 5.
    Mix(hash, static_cast<size_t>(vertical_) | static_cast<size_t>(childControlWidth) << 1 |
                  static_cast<size_t>(childControlHeight) << 2);
}

Vec2 UiLinearLayout::ChildSize(const UiRect& child, const Rect& rect) const {
    Vec2 own = SizeOf(child, rect);
    Vec2 preferred = PreferredSizeOf(child, rect);
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    // Only the axis along the line takes the preferred size; the other keeps the child's own,
    // which Arrange may then stretch.
    if (controlMain) Main(own, vertical_) = Main(preferred, vertical_);
    return own;
}

void UiLinearLayout::Arrange(const Rect& rect) {
    const std::vector<UiRect*> children = LayoutChildren();
    Vec2 inner = InnerSize(rect);
    Vec2 align = AlignmentFractions();
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float length = 0.0f;
    for (const UiRect* child : children) {
        Vec2 size = ChildSize(*child, rect);
        if (controlCross) Cross(size, vertical_) = Cross(inner, vertical_);
        sizes.push_back(size);
        length += Main(size, vertical_);
    }
    // The check matters because size() - 1 is unsigned and would wrap to a huge count for an empty
    // list.
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);

    // Free space before the first child. In a vertical list with an inner height of 300, three
    // children of 50 and spacing 10 make 170, so a middle alignment starts at 65 and the second
    // child lands at 125. When the children overflow, this goes negative for middle and lower
    // alignments.
    float along = (Main(inner, vertical_) - length) * Main(align, vertical_);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        Vec2 offset;
        Main(offset, vertical_) = along;
        Cross(offset, vertical_) = (Cross(inner, vertical_) - Cross(size, vertical_)) * Cross(align, vertical_);
        // Offsets so far are measured inside the padding, while Place counts from the group's own
        // corner, so left and top are added here.
        Place(*children[i], offset + Vec2{padding.left, padding.top}, size);
        along += Main(size, vertical_) + spacing;
    }
}

Vec2 UiLinearLayout::PreferredSize(const Rect& rect) const {
    const std::vector<UiRect*> children = LayoutChildren();
    Vec2 content;
    for (const UiRect* child : children) {
        Vec2 size = ChildSize(*child, rect);
        Main(content, vertical_) += Main(size, vertical_);
        // Lengths add up along the line, but across it the largest child decides. A vertical list
        // of 80x30 and 100x20 with spacing 10 needs 100x60 before padding. Stretching is not
        // applied here, so the group's current width does not replace the children's own.
        Cross(content, vertical_) = std::max(Cross(content, vertical_), Cross(size, vertical_));
    }
    if (!children.empty()) Main(content, vertical_) += spacing * static_cast<float>(children.size() - 1);
    return content + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace paw
