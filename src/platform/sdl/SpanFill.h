// SpanFill: filled shapes written straight into 32-bit ARGB pixels, one row span at a time.
//
// The offscreen renderer used to hand each shape to SDL as a fan of triangles about its hub,
// and SDL's software renderer blends every triangle through a temporary surface of its own.
// SpanFill covers exactly the pixels those triangles cover and blends them the way that
// renderer does, so pictures stay the same while the work drops to one pass over the shape:
//
// - corners are cut to whole pixels toward zero, and a pixel is covered when its centre is
//   inside; a centre on an edge belongs to the shape only across a top or left edge;
// - a colour of full alpha replaces the pixel; any other mixes per channel as
//   (src * a >> 8) + (dst * (255 - a) >> 8), the alpha channel as if its source were 255.
//
// Outlines it cannot fill that way (a hub outside them or on a corner, corners far off the
// surface) are refused, for the caller to draw as triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace paw {

/// Pixels [x0, x1) × [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class SpanFill {
public:
    /// Rows of `stride` pixels, `width` × `height` of them drawn; the pixels stay the caller's.
    SpanFill(uint32_t* pixels, int width, int height, int stride);

    /// Limits drawing to `clip` (cut to the surface); the whole surface until told otherwise.
    void SetClip(PixelBox clip);

    /// Fills the fan of triangles joining `hub` to each neighbouring pair of `outline` (the last
    /// point to the first too) in `argb`. False, with nothing drawn, when the outline is not one
    /// this fill covers exactly; true when it was drawn (an outline of no area draws nothing).
    bool FillFan(Vec2 hub, const std::vector<Vec2>& outline, uint32_t argb);

    /// `src` (with its alpha) over `dst`, as the renderer blends them.
    static uint32_t Blend(uint32_t dst, uint32_t src);

private:
    struct Corner {
        int64_t x, y;  // pixel corners, doubled so that pixel centres fall on odd numbers
    };
    /// Where an edge crosses a row of pixel centres, and the first (entering) or the end
    /// (leaving) pixel of the shape that edge gives.
    struct Crossing {
        int row;
        double x;
        int pixel;
        bool enters;
    };
    enum class Outline { Refused, Empty, Convex, Starred };

    Outline Prepare(Vec2 hub, const std::vector<Vec2>& outline, int& orientation);
    bool Convex(int orientation) const;
    bool RoundOnce(int orientation) const;
    void FillBox(const PixelBox& box, uint32_t argb);
    bool RowRange(int& firstRow, int& endRow) const;
    template <typename OnRow>
    void WalkEdge(const Corner& a, const Corner& b, int orientation, int firstRow, int endRow, OnRow onRow) const;
    void FillConvex(int orientation, uint32_t argb);
    bool FillStarred(int orientation, uint32_t argb);
    void FillRow(int y, int x0, int x1, uint32_t argb);

    uint32_t* pixels_;
    int width_;
    int height_;
    int stride_;
    PixelBox clip_;
    // Scratch reused from shape to shape.
    std::vector<Corner> corners_;
    Corner hub_{};
    std::vector<int> left_;
    std::vector<int> right_;
    std::vector<Crossing> crossings_;
};

}  // namespace paw
