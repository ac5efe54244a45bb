// UiGridLayout: children in cells of one size, filled row by row from the upper-left corner. The
// number of columns is fixed, or as many as fit the space inside the padding (at least one). The
// block of cells sits in that space by the child alignment.
#pragma once

#include "engine/ui/UiLayoutGroup.h"

namespace paw {

enum class UiGridConstraint { Flexible, FixedColumnCount };

class UiGridLayout final : public UiLayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    UiGridConstraint constraint = UiGridConstraint::Flexible;
    /// Columns with FixedColumnCount (at least one).
    int constraintCount = 2;

    void Arrange(const Rect& rect) override;
    Vec2 PreferredSize(const Rect& rect) const override;
    /// The columns used in `rect` (before fewer children than that leave some empty).
    int Columns(const Rect& rect) const;

protected:
    void MixSettings(size_t& hash) const override;

private:
    /// Width and height of `columns` × `rows` cells with the spacing between them.
    Vec2 BlockSize(int columns, int rows) const;
};

}  // namespace paw
