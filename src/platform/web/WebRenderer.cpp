// Drawing the engine's commands on the page's canvas.
#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelClip.h"
#include "platform/web/WebCanvas.h"

namespace paw {

namespace {
// Sizes beyond this are a mistake in the caller; nothing legible needs more.
constexpr int kLargestPixelSize = 1024;
// Magenta, drawn in place of a picture the page does not have.
constexpr Color kMissingSprite{1.0f, 0.0f, 1.0f, 1.0f};
// Must match both the values DrawGeometry packs for a vertex and the layout paw_draw_geometry
// reads.
constexpr int kFloatsPerVertex = 8;

// An alpha of 0.001 gives 0.255 and is skipped; 0.002 gives 0.51 and is drawn. The negated test
// also counts NaN as invisible.
bool Invisible(Color c) { return !(c.a * 255.0f >= 0.5f); }  // what would round to no alpha at all
}  // namespace

// Rounds to the nearest pixel: 0.5 gives 1, 12.4 gives 12 and 3000 gives 1024. Drawing and
// measuring both use it, so a measured text has the size it is drawn at.
int WebRenderer::PixelSize(float pixelSize) {
    if (!(pixelSize >= 0.5f)) return 0;  // also rejects NaN
    return std::min(static_cast<int>(std::lround(pixelSize)), kLargestPixelSize);
}

Vec2 WebRenderer::ScreenSize() const {
    float size[2] = {0.0f, 0.0f};
    paw_canvas_size(size);
    return {size[0], size[1]};
}

void WebRenderer::Begin(Color clear) {
    // paw_begin drops the page's clips, so the stack kept here is emptied with them; the two must
    // stay equally deep.
    clips_.clear();
    paw_begin(clear.r, clear.g, clear.b, clear.a);
}

// The page is asked once for each name. No entry is ever removed, so a name that failed stays −1
// for the life of the renderer.
int WebRenderer::SpriteId(const std::string& sprite) {
    if (auto it = ids_.find(sprite); it != ids_.end()) return it->second;
    int id = paw_sprite_id(sprite.c_str());
    if (id < 0) Log::Errorf("Sprite '{}' not found in the page's content", sprite);
    ids_[sprite] = id;
    return id;
}

void WebRenderer::Draw(const SpriteDraw& d) {
    // The negated comparisons reject NaN as well as zero and negative sizes.
    if (!(d.size.x > 0.0f) || !(d.size.y > 0.0f) || Invisible(d.color)) return;
    const int id = SpriteId(d.sprite);
    if (id < 0) {
        // The magenta box takes the sprite's place, pivot, angle and alpha, so it moves and fades
        // as the picture would; flips and source rectangle play no part.
        paw_draw_shape(0, d.position.x, d.position.y, d.size.x, d.size.y, d.pivot.x, d.pivot.y, d.angle, 0.0f,
                       kMissingSprite.r, kMissingSprite.g, kMissingSprite.b, d.color.a);
        return;
    }
    // The part drawn, clamped to the picture; nothing when it has no area.
    const float left = Clamp01(d.source.x);
    const float top = Clamp01(d.source.y);
    // The far edge is clamped, not the width: x −0.25 with w 0.5 gives left 0 and right 0.25, so a
    // width of 0.25 is drawn.
    const float right = Clamp01(d.source.x + d.source.w);
    const float bottom = Clamp01(d.source.y + d.source.h);
    if (!(right > left) || !(bottom > top)) return;
    paw_draw_sprite(id, d.position.x, d.position.y, d.size.x, d.size.y, d.pivot.x, d.pivot.y, d.angle, d.flipX ? 1 : 0,
                    d.flipY ? 1 : 0, Clamp01(d.color.r), Clamp01(d.color.g), Clamp01(d.color.b), Clamp01(d.color.a),
                    left, top, right - left, bottom - top);
}

void WebRenderer::Draw(const ShapeDraw& d) {
    if (!(d.size.x > 0.0f) || !(d.size.y > 0.0f) || Invisible(d.color)) return;
    int kind = d.kind == ShapeKind::Ellipse ? 1 : d.kind == ShapeKind::RoundedRect ? 2 : 0;
    // Corners cannot pass half the shorter side: a 100 × 20 box asking for 30 gets 10.
    const float radius = std::min(d.cornerRadius, std::min(d.size.x, d.size.y) * 0.5f);
    // A rounded rectangle with a zero, negative or NaN radius is drawn as a plain one.
    if (kind == 2 && !(radius > 0.0f)) kind = 0;
    paw_draw_shape(kind, d.position.x, d.position.y, d.size.x, d.size.y, d.pivot.x, d.pivot.y, d.angle,
                   kind == 2 ? radius : 0.0f, Clamp01(d.color.r), Clamp01(d.color.g), Clamp01(d.color.b),
                   Clamp01(d.color.a));
}

void WebRenderer::Draw(const TextDraw& d) {
    const int size = PixelSize(d.pixelSize);
    if (size == 0 || d.text.empty() || Invisible(d.color)) return;
    const int align = d.align == TextAlign::Left ? 0 : d.align == TextAlign::Right ? 2 : 1;
    paw_draw_text(d.text.c_str(), d.position.x, d.position.y, static_cast<float>(size), align, d.bold ? 1 : 0,
                  Clamp01(d.color.r), Clamp01(d.color.g), Clamp01(d.color.b), Clamp01(d.color.a));
}

void WebRenderer::DrawGeometry(const GeometryDraw& d) {
    if (d.vertices.size() < 3) return;
    int id = -1;
    bool missing = false;
    if (!d.sprite.empty()) {
        id = SpriteId(d.sprite);
        // The page takes −1 as a fill without a picture, so a missing sprite needs no other call:
        // only the vertex colours change below, each keeping its own alpha.
        missing = id < 0;
    }
    std::vector<float> packed;
    packed.reserve(d.vertices.size() * kFloatsPerVertex);
    for (const GeometryVertex& v : d.vertices) {
        Color c = missing ? Color{kMissingSprite.r, kMissingSprite.g, kMissingSprite.b, v.color.a} : v.color;
        packed.insert(packed.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, Clamp01(c.r), Clamp01(c.g),
                                     Clamp01(c.b), Clamp01(c.a)});
    }
    // Indices past the vertices would read beyond them on the other side.
    const int count = static_cast<int>(d.vertices.size());
    // With 4 vertices, indices 0 to 3 pass; a single one outside drops the whole draw, not just
    // its triangle.
    for (int index : d.indices)
        if (index < 0 || index >= count) return;
    paw_draw_geometry(id, packed.data(), count, d.indices.empty() ? nullptr : d.indices.data(),
                      static_cast<int>(d.indices.size()));
}

void WebRenderer::PushClip(const Rect& screen) {
    // The new clip is worked out from the enclosing one before push_back can move the vector's
    // storage, so the pointer to back() is still good when it is read.
    clips_.push_back(PixelClip(screen, clips_.empty() ? nullptr : &clips_.back()));
    const Rect& c = clips_.back();
    paw_push_clip(c.x, c.y, c.w, c.h);
}

void WebRenderer::PopClip() {
    // A pop without a push is ignored here and never reaches the page, which keeps both stacks in
    // step.
    if (clips_.empty()) return;
    clips_.pop_back();
    paw_pop_clip();
}

Vec2 WebRenderer::MeasureText(const std::string& text, float pixelSize, bool bold) {
    const int size = PixelSize(pixelSize);
    if (size == 0 || text.empty()) return {};
    float out[2] = {0.0f, 0.0f};
    paw_measure_text(text.c_str(), static_cast<float>(size), bold ? 1 : 0, out);
    return {out[0], out[1]};
}

std::optional<Vec2> WebRenderer::SpriteSize(const std::string& sprite) {
    const int id = SpriteId(sprite);
    float size[2] = {0.0f, 0.0f};
    // The id is tested first, so −1 is not sent to the page.
    if (id < 0 || paw_sprite_size(id, size) == 0) return std::nullopt;
    // The page answers in raster pixels: a 128 × 64 picture is 64 × 32 to the engine.
    return Vec2{size[0] / kRasterScale, size[1] / kRasterScale};
}

bool WebRenderer::SavePng(const std::string& path, std::string& error) {
    error = "screenshots are taken by the browser (" + path + " is not written)";
    return false;
}

}  // namespace paw
