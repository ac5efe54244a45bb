// Grids of cells.
#include "engine/ui/UiGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace paw {

namespace {
// Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Needs at least one
// column, which Columns guarantees.
int RowsFor(size_t count, int columns) {
    return static_cast<int>((count + static_cast<size_t>(columns) - 1) / columns);
}
}  // namespace

void UiGridLayout::MixSettings(size_t& hash) const {
    Mix(hash, cellSize);
    Mix(hash, spacing);
    Mix(hash, static_cast<size_t>(constraint));
    Mix(hash, static_cast<size_t>(constraintCount));
}

int UiGridLayout::Columns(const Rect& rect) const {
    if (constraint == UiGridConstraint::FixedColumnCount) return std::max(1, constraintCount);
    float inner = InnerSize(rect).x;
    float step = cellSize.x + spacing.x;
    // Written as a negation so that NaN ends here too, along with a zero step that could not be
    // divided by.
    if (!(step > 0.0f)) return 1;
    // n columns have only n - 1 gaps, so one spacing is added before dividing: 320 inside, cells
    // of 100 and spacing 10 give 330 / 110 = 3. The small term keeps rounding from losing a column
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f)));
}

Vec2 UiGridLayout::BlockSize(int columns, int rows) const {
    if (columns <= 0 || rows <= 0) return {};
    return {static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
            static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void UiGridLayout::Arrange(const Rect& rect) {
    const std::vector<UiRect*> children = LayoutChildren();
    if (children.empty()) return;
    int columns = Columns(rect);
    // Two children in a four-column grid are aligned as a block two cells wide, not four.
    int used = std::min(columns, static_cast<int>(children.size()));
    Vec2 block = BlockSize(used, RowsFor(children.size(), columns));
    // Negative when the cells overflow the space; the alignment fraction then shares out the
    // overflow.
    Vec2 free = InnerSize(rect) - block;
    Vec2 align = AlignmentFractions();
    Vec2 start{padding.left + free.x * align.x, padding.top + free.y * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1.
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        Vec2 cell{static_cast<float>(column) * (cellSize.x + spacing.x),
                  static_cast<float>(row) * (cellSize.y + spacing.y)};
        Place(*children[i], start + cell, cellSize);
    }
}

Vec2 UiGridLayout::PreferredSize(const Rect& rect) const {
    size_t count = LayoutChildren().size();
    int columns = Columns(rect);
    // Unlike Arrange this counts all columns, even those left empty by few children. No children
    // means no rows, an empty block, and just the padding as the size.
    Vec2 block = BlockSize(columns, count == 0 ? 0 : RowsFor(count, columns));
    return block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace paw
