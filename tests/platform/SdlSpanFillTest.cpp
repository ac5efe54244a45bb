// The offscreen renderer's own shape fill: the pixels it covers at edges, and that it covers and
// blends exactly as SDL's software triangles do for the same fan.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/SpanFill.h"

namespace paw::test {
namespace {

// Draws the same fan twice, once with SDL's triangles and once with SpanFill, on two equally
// painted surfaces, and expects identical pixels. A fan is a hub point plus a closed outline;
// FanCases supplies the shapes, partly from ShapeMesh, and says whether the fill should accept
// each. Two further tests pin down single rules: which pixels belong to an edge, and the blend
// arithmetic against SDL's blit. SdlTarget owns the surface that both ways of drawing write to.
constexpr int kSize = 128;

/// A surface of kSize × kSize ARGB pixels under a software renderer, as the offscreen one is.
struct SdlTarget {
    // Members are initialised in the order declared, so the surface must stay above the renderer
    // that is created from it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // SDL_RenderGeometry without a texture uses the renderer's draw blend mode, which is off by
    // default; without this line translucent colours would overwrite instead of blend.
    SdlTarget() { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }
    ~SdlTarget() {
        // The renderer goes first because it still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would hold the same two pointers and free them a second time.
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;
    uint32_t* pixels() const { return static_cast<uint32_t*>(surface->pixels); }
    int stride() const { return surface->pitch / 4; }
    uint32_t* row(int y) const { return pixels() + static_cast<ptrdiff_t>(y) * stride(); }
};

/// Stripes of colour and alpha, so that blending over them shows every channel.
void Paint(const SdlTarget& t) {
    // The unsigned product wraps, which is well defined, and scatters over all four bytes. Pixel
    // (0,0) is 0xFF000000; pixel (1,0) is 37 * 0x01030507 = 0x256FBA03, and the exclusive or turns
    // that into 0xDA6FBA03.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            t.row(y)[x] = 0xFF000000u ^ (static_cast<uint32_t>(x * 37 + y * 11) * 0x01030507u);
}

std::vector<uint32_t> Pixels(const SdlTarget& t) {
    std::vector<uint32_t> out;
    // Copying row by row leaves out any padding, so two results compare index by index.
    for (int y = 0; y < kSize; ++y) out.insert(out.end(), t.row(y), t.row(y) + kSize);
    return out;
}

/// The fan drawn the way the renderer drew shapes before: triangles through SDL_RenderGeometry.
void DrawWithSdl(const SdlTarget& t, Vec2 hub, const std::vector<Vec2>& outline, uint32_t argb, const PixelBox* clip) {
    SDL_Color c{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                static_cast<Uint8>(argb >> 24)};
    // Vertex 0 is the hub and outline corner i becomes vertex 1 + i, the numbering that the
    // indices below use.
    std::vector<SDL_Vertex> vertices{{{hub.x, hub.y}, c, {0, 0}}};
    for (Vec2 p : outline) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    std::vector<int> indices;
    int n = static_cast<int>(outline.size());
    // The modulo closes the fan: with three corners the triangles are (0,1,2), (0,2,3) and
    // (0,3,1).
    for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    if (clip) {
        // x1 and y1 are exclusive, so the differences are the width and height: {17, 22, 41, 33}
        // becomes 24 by 11 at (17,22), and {20, 20, 20, 30} has width 0 and is empty.
        SDL_Rect r{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
        SDL_RenderSetClipRect(t.renderer, &r);
    }
    SDL_RenderGeometry(t.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    // SDL may queue render commands. The tests read the surface memory directly, so the queue has
    // to be drawn before this returns.
    SDL_RenderFlush(t.renderer);
}

// Only the geometry is used; the colour is handed to each way of drawing separately.
ShapeMesh Mesh(ShapeKind kind, Vec2 position, Vec2 size, float angle, float corner = 0.0f) {
    ShapeDraw d;
    d.kind = kind;
    d.position = position;
    d.size = size;
    d.angle = angle;
    d.cornerRadius = corner;
    return ShapeMesh::Build(d);
}

struct FanCase {
    std::string name;
    Vec2 hub;
    std::vector<Vec2> outline;
    bool filled;  // false: the fill refuses it and the renderer falls back to SDL's triangles
    // Upper bounds are exclusive. Cases that leave this out are clipped to the surface alone.
    PixelBox clip{0, 0, kSize, kSize};
};

std::vector<FanCase> FanCases() {
    // Fractional positions and sizes put corners between pixels, where the rounding of the two
    // fills could differ.
    ShapeMesh ellipse = Mesh(ShapeKind::Ellipse, {30.3f, 29.6f}, {41.5f, 23.2f}, 17.0f);
    ShapeMesh rounded = Mesh(ShapeKind::RoundedRect, {32.5f, 31.2f}, {40.7f, 30.1f}, -8.0f, 9.5f);
    ShapeMesh box = Mesh(ShapeKind::Rect, {20.4f, 40.8f}, {25.5f, 13.3f}, 0.0f);
    ShapeMesh bar = Mesh(ShapeKind::Rect, {32.0f, 32.0f}, {50.0f, 9.0f}, 33.0f);
    ShapeMesh corner = Mesh(ShapeKind::Rect, {3.2f, 2.7f}, {25.5f, 13.3f}, 12.0f);
    // Large and flat: corners cut to whole pixels dent its outline.
    ShapeMesh plate = Mesh(ShapeKind::Ellipse, {62.8f, 90.3f}, {73.0f, 26.0f}, 0.0f);
    // Flat, empty and off-surface fans still count as filled: accepting a fan means handling it,
    // even if no pixel changes. The refused ones are the last three, where the hub does not see
    // the whole outline or a corner lies far away.
    return {
        {"triangle", {20.0f, 20.0f}, {{10.2f, 5.7f}, {50.9f, 30.1f}, {8.4f, 44.5f}}, true},
        {"triangle wound the other way", {20.0f, 20.0f}, {{8.4f, 44.5f}, {50.9f, 30.1f}, {10.2f, 5.7f}}, true},
        {"quad along the axes", box.centre, box.outline, true},
        {"turned quad", bar.centre, bar.outline, true},
        {"ellipse", ellipse.centre, ellipse.outline, true},
        {"rounded rectangle", rounded.centre, rounded.outline, true},
        {"clipped ellipse", ellipse.centre, ellipse.outline, true, {17, 22, 41, 33}},
        {"clipped to nothing", ellipse.centre, ellipse.outline, true, {20, 20, 20, 30}},
        {"half off the top-left", corner.centre, corner.outline, true},
        {"across zero (cut toward zero)",
         {-0.4f, 10.0f},
         {{-6.7f, 0.5f}, {6.6f, 3.2f}, {5.1f, 19.8f}, {-7.9f, 16.6f}},
         true},
        {"wholly off the surface", {-40.0f, 90.0f}, {{-60.0f, 80.0f}, {-20.0f, 80.0f}, {-20.0f, 100.0f}}, true},
        {"flat: every corner on one line", {20.0f, 20.0f}, {{10.0f, 10.0f}, {30.0f, 30.0f}, {40.0f, 40.0f}}, true},
        {"thinner than a pixel",
         {30.5f, 30.5f},
         {{30.1f, 10.0f}, {30.9f, 10.0f}, {30.9f, 50.0f}, {30.1f, 50.0f}},
         true},
        {"repeated corners", {30.0f, 30.0f}, {{20.0f, 20.0f}, {20.4f, 20.2f}, {45.0f, 22.0f}, {40.0f, 44.0f}}, true},
        {"dented by the cut to pixels", plate.centre, plate.outline, true},
        {"clipped dented", plate.centre, plate.outline, true, {40, 80, 90, 99}},
        {"notched: two spans a row",
         {30.0f, 40.0f},
         {{10.0f, 10.0f},
          {25.0f, 10.0f},
          {30.0f, 30.0f},
          {35.0f, 10.0f},
          {50.0f, 10.0f},
          {50.0f, 50.0f},
          {10.0f, 50.0f}},
         true},
        {"hub that cannot see all of it",
         {30.0f, 30.0f},
         {{10.0f, 10.0f}, {50.0f, 10.0f}, {32.0f, 26.0f}, {50.0f, 50.0f}, {10.0f, 50.0f}},
         false},
        {"hub outside", {5.0f, 5.0f}, {{20.0f, 20.0f}, {50.0f, 20.0f}, {50.0f, 50.0f}, {20.0f, 50.0f}}, false},
        {"far off the surface", {30.0f, 30.0f}, {{10.0f, 10.0f}, {90000.0f, 10.0f}, {10.0f, 50.0f}}, false},
    };
}

TEST(SdlSpanFillTest, CoversAndBlendsAsSdlTrianglesDo) {
    // One opaque colour, one near half, and the alphas 1 and 254 next to the ends of the range,
    // where rounding errors or a shortcut for opaque pixels would show.
    const uint32_t colours[] = {0xFFE04040u, 0x80337799u, 0x01FFFFFFu, 0xFE102030u};
    for (const FanCase& c : FanCases()) {
        for (uint32_t colour : colours) {
            SCOPED_TRACE(c.name + " in " + std::to_string(colour >> 24) + " alpha");
            // Both surfaces are made anew for each colour, since blending depends on what is
            // underneath and a clip set on an SDL renderer stays set.
            SdlTarget expected;
            SdlTarget actual;
            Paint(expected);
            Paint(actual);
            DrawWithSdl(expected, c.hub, c.outline, colour, &c.clip);
            SpanFill fill(actual.pixels(), kSize, kSize, actual.stride());
            fill.SetClip(c.clip);
            ASSERT_EQ(fill.FillFan(c.hub, c.outline, colour), c.filled);
            if (!c.filled) {
                // The reference is a freshly painted surface, not the SDL drawing, because a
                // refusal must leave the pixels for the fallback to draw on.
                EXPECT_EQ(Pixels(actual), [&] {
                    SdlTarget untouched;
                    Paint(untouched);
                    return Pixels(untouched);
                }()) << "a refused fan draws nothing";
                continue;
            }
            std::vector<uint32_t> want = Pixels(expected);
            std::vector<uint32_t> got = Pixels(actual);
            // Counting keeps a failure to one number instead of a dump of 16384 pixels.
            int differing = 0;
            for (size_t i = 0; i < want.size(); ++i) differing += want[i] != got[i];
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(SdlSpanFillTest, CentresOnAnEdgeBelongToItsTopAndLeftEdgesOnly) {
    // Corners on whole pixels put the centres of a diagonal run exactly on the edges; the
    // slanted edge below and right keeps them out, the one above and left keeps them in.
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        std::vector<std::string> rows;
    };
    // In the first case the slanted edge is x + y = 4. Pixel (3,0) has its centre at (3.5,0.5),
    // exactly on it, and stays empty; in the second case the same centre is on the upper left edge
    // and is filled. In the third, (4.9,0.2) becomes (4,0) and (4.7,4.99) becomes (4,4), so the
    // whole grid is covered.
    const Case cases[] = {
        {"slant below and right", {{0, 0}, {4, 0}, {0, 4}}, {"###.", "##..", "#...", "...."}},
        {"slant above and left", {{4, 0}, {4, 4}, {0, 4}}, {"...#", "..##", ".###", "####"}},
        {"the corners cut toward zero",
         {{0.9f, 0.9f}, {4.9f, 0.2f}, {4.7f, 4.99f}, {0.1f, 4.5f}},
         {"####", "####", "####", "####"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> pixels(16, 0);
        SpanFill fill(pixels.data(), 4, 4, 4);
        // The hub is the mean of the corners, which lies inside a convex outline, so the fill
        // accepts it: (0,0), (4,0), (0,4) give about (1.33,1.33).
        Vec2 hub{0, 0};
        for (Vec2 p : c.outline) hub = hub + p / static_cast<float>(c.outline.size());
        ASSERT_TRUE(fill.FillFan(hub, c.outline, 0xFF000000u));
        std::vector<std::string> rows;
        for (int y = 0; y < 4; ++y) {
            std::string row;
            for (int x = 0; x < 4; ++x) row += pixels[y * 4 + x] ? '#' : '.';
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SdlSpanFillTest, BlendMatchesSdlBlitForEveryAlpha) {
    // Every source and destination channel value under every alpha, against SDL's own blit of
    // a surface with per-pixel alpha (the path its triangles took).
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    auto at = [](SDL_Surface* s, uint32_t x, uint32_t y) {
        return static_cast<uint32_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch / 4) + x;
    };
    size_t wrong = 0;
    for (uint32_t a = 0; a < 256; ++a) {
        // x drives the source and y the destination, so one pass covers all 65536 pairs of values
        // in each colour channel. The factors 3 and 7 are odd, so modulo 256 they still reach each
        // value once.
        for (uint32_t y = 0; y < 256; ++y)
            for (uint32_t x = 0; x < 256; ++x) {
                // Channels differ from each other so that a swapped lane shows.
                *at(src, x, y) = (a << 24) | (x << 16) | ((255 - x) << 8) | ((x * 7) & 255);
                *at(dst, x, y) = (y << 24) | (((y * 3) & 255) << 16) | (y << 8) | (255 - y);
            }
        // The blit overwrites its destination, so the old values are kept for Blend. The end
        // pointer is the start of row 256, one past the last; this and the index y * 256 + x rely
        // on rows without padding.
        std::vector<uint32_t> before(at(dst, 0, 0), at(dst, 0, 256));
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        // Blend takes the destination first and the source second.
        for (uint32_t y = 0; y < 256; ++y)
            for (uint32_t x = 0; x < 256; ++x)
                wrong += SpanFill::Blend(before[y * 256 + x], *at(src, x, y)) != *at(dst, x, y);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace paw::test
