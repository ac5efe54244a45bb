// Convex outlines filled row by row: each edge narrows the rows it crosses, stepping its bound
// down the rows with a quotient and a remainder instead of a division per row.
#include "platform/sdl/SpanFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace paw {

namespace {
// Corners further out would overflow the renderer's own 32-bit edge sums; such shapes are
// left to it.
constexpr float kFarthest = 4096.0f;

constexpr uint32_t kLanes = 0x00FF00FFu;

struct Mix {
    uint32_t srcRb;  // red and blue of the source, already weighted by its alpha
    uint32_t srcAg;  // alpha and green likewise
    uint32_t keep;   // 255 - alpha: the weight of what is under it
};

Mix MixOf(uint32_t src) {
    uint32_t a = src >> 24;
    uint32_t rb = src & kLanes;
    uint32_t ag = ((src >> 8) & 0xFFu) | 0x00FF0000u;  // the alpha lane mixes as if its source were 255
    return {((rb * a) >> 8) & kLanes, ((ag * a) >> 8) & kLanes, 255u - a};
}

uint32_t Apply(const Mix& m, uint32_t dst) {
    uint32_t rb = (((dst & kLanes) * m.keep) >> 8) & kLanes;
    uint32_t ag = ((((dst >> 8) & kLanes) * m.keep) >> 8) & kLanes;
    return (m.srcRb + rb) | ((m.srcAg + ag) << 8);
}

/// SDL's rule for an edge from a to b of a triangle wound `clockwise` (on screen, y down).
bool TopOrLeft(int64_t ax, int64_t ay, int64_t bx, int64_t by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

int Sign(int64_t v) { return (v > 0) - (v < 0); }
}  // namespace

SpanFill::SpanFill(uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels), width_(width), height_(height), stride_(stride), clip_{0, 0, width, height} {}

void SpanFill::SetClip(PixelBox clip) {
    clip_ = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_), std::min(clip.y1, height_)};
}

uint32_t SpanFill::Blend(uint32_t dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    return Apply(MixOf(src), dst);
}

SpanFill::Outline SpanFill::Prepare(Vec2 hub, const std::vector<Vec2>& outline, int& orientation) {
    auto usable = [](Vec2 p) {
        return std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest;  // false for NaN too
    };
    // Cut toward zero as the renderer does, then doubled.
    auto corner = [](Vec2 p) { return Corner{2 * static_cast<int64_t>(p.x), 2 * static_cast<int64_t>(p.y)}; };
    if (!usable(hub)) return Outline::Refused;
    corners_.clear();
    for (Vec2 p : outline) {
        if (!usable(p)) return Outline::Refused;
        Corner c = corner(p);
        // A repeated corner makes a triangle of no area, which draws nothing.
        if (corners_.empty() || c.x != corners_.back().x || c.y != corners_.back().y) corners_.push_back(c);
    }
    while (corners_.size() > 1 && corners_.front().x == corners_.back().x && corners_.front().y == corners_.back().y)
        corners_.pop_back();
    hub_ = corner(hub);
    const Corner& h = hub_;
    size_t n = corners_.size();

    // Triangles draw only inside the box of their corners: one wholly off the clip draws nothing.
    int64_t left = h.x, right = h.x, top = h.y, bottom = h.y;
    for (const Corner& c : corners_) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    if (right / 2 <= clip_.x0 || left / 2 >= clip_.x1 || bottom / 2 <= clip_.y0 || top / 2 >= clip_.y1)
        return Outline::Empty;

    // Every triangle of the fan wound the same way (or flat) and the fan going round the hub
    // once make the outline a simple one with the hub inside: the triangles then tile it, and
    // a pixel is covered once or not at all.
    orientation = 0;
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % n];
        int side = Sign((a.x - h.x) * (b.y - h.y) - (a.y - h.y) * (b.x - h.x));
        if (side == 0) continue;
        if (orientation != 0 && side != orientation) return Outline::Refused;
        orientation = side;
    }
    if (orientation == 0) return Outline::Empty;
    if (Convex(orientation)) return Outline::Convex;
    return RoundOnce(orientation) ? Outline::Starred : Outline::Refused;
}

bool SpanFill::Convex(int orientation) const {
    // Every turn the same way as the fan (straight on is fine, doubling back is not), going
    // round once (the rows rise and fall only once).
    size_t n = corners_.size();
    int risesAndFalls = 0;
    int lastRise = 0;
    int firstRise = 0;
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % n];
        const Corner& c = corners_[(i + 2) % n];
        int64_t turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (Sign(turn) == -orientation) return false;
        if (turn == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) <= 0) return false;
        int rise = Sign(b.y - a.y);
        if (rise == 0) continue;
        if (firstRise == 0) firstRise = rise;
        if (lastRise != 0 && rise != lastRise) ++risesAndFalls;
        lastRise = rise;
    }
    if (lastRise != firstRise) ++risesAndFalls;
    return risesAndFalls == 2;
}

bool SpanFill::RoundOnce(int orientation) const {
    // Counts the quarter turns about the hub from corner to corner; no triangle of the fan
    // turns half way round or more, so each step passes at most two quarter lines.
    auto quarter = [&](const Corner& c) {
        int64_t x = c.x - hub_.x;
        int64_t y = c.y - hub_.y;
        if (x > 0 && y >= 0) return 0;
        if (x <= 0 && y > 0) return 1;
        if (x < 0 && y <= 0) return 2;
        return 3;
    };
    size_t n = corners_.size();
    int quarters = 0;
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % n];
        if (a.x == hub_.x && a.y == hub_.y) return false;
        int step = ((quarter(b) - quarter(a)) * orientation + 4) % 4;
        if (step == 3) return false;
        quarters += step;
    }
    return quarters == 4;
}

bool SpanFill::FillFan(Vec2 hub, const std::vector<Vec2>& outline, uint32_t argb) {
    int orientation = 0;
    Outline kind = Prepare(hub, outline, orientation);
    if (kind == Outline::Refused) return false;
    if (kind == Outline::Empty || (argb >> 24) == 0) return true;
    if (kind == Outline::Starred) return FillStarred(orientation, argb);

    if (corners_.size() == 4) {
        // A box along the axes: its corners are whole pixels, so no centre lies on its edges.
        const Corner* c = corners_.data();
        bool alongAxes = (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y) ||
                         (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x);
        if (alongAxes) {
            PixelBox box{static_cast<int>(std::min(c[0].x, c[2].x) / 2), static_cast<int>(std::min(c[0].y, c[2].y) / 2),
                         static_cast<int>(std::max(c[0].x, c[2].x) / 2),
                         static_cast<int>(std::max(c[0].y, c[2].y) / 2)};
            FillBox(box, argb);
            return true;
        }
    }
    FillConvex(orientation, argb);
    return true;
}

void SpanFill::FillBox(const PixelBox& box, uint32_t argb) {
    PixelBox b{std::max(box.x0, clip_.x0), std::max(box.y0, clip_.y0), std::min(box.x1, clip_.x1),
               std::min(box.y1, clip_.y1)};
    if (b.empty()) return;
    for (int y = b.y0; y < b.y1; ++y) FillRow(y, b.x0, b.x1, argb);
}

bool SpanFill::RowRange(int& firstRow, int& endRow) const {
    int64_t top = corners_[0].y;
    int64_t bottom = top;
    for (const Corner& c : corners_) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    firstRow = std::max(static_cast<int>(top / 2), clip_.y0);
    endRow = std::min(static_cast<int>(bottom / 2), clip_.y1);
    return firstRow < endRow && clip_.x0 < clip_.x1;
}

/// Calls onRow(y, pixel, enters) for each row in [firstRow, endRow) the edge a → b crosses:
/// `pixel` is the first pixel inside when the edge `enters` the shape (its inside lies to the
/// right along the row), else the end of the pixels inside.
template <typename OnRow>
void SpanFill::WalkEdge(const Corner& a, const Corner& b, int orientation, int firstRow, int endRow,
                        OnRow onRow) const {
    int64_t dy = b.y - a.y;
    if (dy == 0) return;  // along a row: every row the shape has lies on its inside
    int64_t dx = b.x - a.x;
    int from = std::max(static_cast<int>(std::min(a.y, b.y) / 2), firstRow);
    int to = std::min(static_cast<int>(std::max(a.y, b.y) / 2), endRow);
    if (from >= to) return;
    // A pixel centre (X, Y) is inside this edge when s * cross(b - a, centre - a) >= t; along a
    // row that bounds X by a.x ± floor(numerator / |dy|), stepped down the rows exactly.
    const int64_t s = orientation;
    int64_t t = TopOrLeft(a.x, a.y, b.x, b.y, orientation > 0) ? 0 : 1;
    int64_t depth = std::abs(dy);
    int64_t numerator = s * dx * (2 * from + 1 - a.y) - t;
    int64_t q = FloorDiv(numerator, depth);
    int64_t r = numerator - q * depth;
    int64_t step = 2 * s * dx;
    int64_t stepQ = FloorDiv(step, depth);
    int64_t stepR = step - stepQ * depth;
    bool enters = s * dy < 0;
    for (int y = from; y < to; ++y) {
        if (enters)
            onRow(y, static_cast<int>(-((1 - (a.x - q)) >> 1)), true);  // the first centre X = 2px + 1 >= a.x - q
        else
            onRow(y, static_cast<int>(((a.x + q - 1) >> 1) + 1), false);  // the last centre X <= a.x + q
        q += stepQ;
        r += stepR;
        if (r >= depth) {
            ++q;
            r -= depth;
        }
    }
}

void SpanFill::FillConvex(int orientation, uint32_t argb) {
    int firstRow = 0;
    int endRow = 0;
    if (!RowRange(firstRow, endRow)) return;
    left_.assign(static_cast<size_t>(endRow - firstRow), clip_.x0);
    right_.assign(static_cast<size_t>(endRow - firstRow), clip_.x1);
    size_t n = corners_.size();
    for (size_t i = 0; i < n; ++i) {
        WalkEdge(corners_[i], corners_[(i + 1) % n], orientation, firstRow, endRow, [&](int y, int pixel, bool enters) {
            size_t row = static_cast<size_t>(y - firstRow);
            if (enters)
                left_[row] = std::max(left_[row], pixel);
            else
                right_[row] = std::min(right_[row], pixel);
        });
    }
    for (int y = firstRow; y < endRow; ++y) {
        size_t row = static_cast<size_t>(y - firstRow);
        if (left_[row] < right_[row]) FillRow(y, left_[row], right_[row], argb);
    }
}

bool SpanFill::FillStarred(int orientation, uint32_t argb) {
    // Not convex (corners cut to pixels dent a large curve): a row may hold several spans, each
    // from an entering edge to the leaving edge after it.
    int firstRow = 0;
    int endRow = 0;
    if (!RowRange(firstRow, endRow)) return true;
    crossings_.clear();
    size_t n = corners_.size();
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % n];
        double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        WalkEdge(a, b, orientation, firstRow, endRow, [&](int y, int pixel, bool enters) {
            double x = static_cast<double>(a.x) + slope * static_cast<double>(2 * y + 1 - a.y);
            crossings_.push_back({y, x, pixel, enters});
        });
    }
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& l, const Crossing& r) { return l.row != r.row ? l.row < r.row : l.x < r.x; });
    // A simple outline alternates entering and leaving along every row; anything else is left
    // to the triangles before a pixel is written.
    for (size_t i = 0; i < crossings_.size(); i += 2) {
        if (i + 1 >= crossings_.size() || crossings_[i].row != crossings_[i + 1].row || !crossings_[i].enters ||
            crossings_[i + 1].enters)
            return false;
    }
    for (size_t i = 0; i < crossings_.size(); i += 2) {
        int x0 = std::max(crossings_[i].pixel, clip_.x0);
        int x1 = std::min(crossings_[i + 1].pixel, clip_.x1);
        if (x0 < x1) FillRow(crossings_[i].row, x0, x1, argb);
    }
    return true;
}

void SpanFill::FillRow(int y, int x0, int x1, uint32_t argb) {
    uint32_t* p = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + x0;
    int count = x1 - x0;
    if ((argb >> 24) == 255) {
        std::fill_n(p, count, argb);
        return;
    }
    Mix m = MixOf(argb);
    for (int i = 0; i < count; ++i) p[i] = Apply(m, p[i]);
}

}  // namespace paw
