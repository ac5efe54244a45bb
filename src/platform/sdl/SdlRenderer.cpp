// Drawing the engine's commands with SDL_Renderer, SDL_image and SDL_ttf; offscreen, filled
// shapes are written straight into the surface (SpanFill) instead of as SDL's triangles.
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PixelClip.h"
#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/SpanFill.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace paw {

namespace {
// Larger surfaces are a mistake in the caller (and would not fit a texture on most GPUs).
constexpr int kLargestSide = 16384;

// Rounds to the nearest step instead of truncating, so 0.5 (127.5 after scaling) becomes 128, and
// a value just under 1 still reaches 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
// Packs a straight, not premultiplied, colour in the layout of the ARGB8888 surface that SpanFill
// writes to: opaque magenta gives 0xFFFF00FF. The layout is that of the 32-bit value, so it holds
// on either endianness.
Uint32 ToArgb(SDL_Color c) { return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b}; }

// Opaque magenta, drawn where a sprite cannot be had. Both users replace its alpha with that of
// the draw, so a faded sprite leaves an equally faded placeholder.
constexpr Color kMissingSprite{1.0f, 0.0f, 1.0f, 1.0f};

/// The texture pixels of a source rectangle given in fractions; false for the whole picture.
bool SourcePixels(SDL_Texture* texture, const Rect& source, SDL_Rect& out) {
    // An exact match with the whole picture skips the texture query, and the caller then passes
    // SDL a null source.
    if (source == Rect{0.0f, 0.0f, 1.0f, 1.0f}) return false;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    auto edge = [](float fraction, int size) {
        return static_cast<int>(std::lround(Clamp01(fraction) * static_cast<float>(size)));
    };
    int left = edge(source.x, w);
    int top = edge(source.y, h);
    // The size is the difference of two rounded edges, not a rounded size, so neighbouring cells
    // of a sheet meet without gap or overlap. In a 10 pixel wide texture, 0.25 to 0.5 covers
    // pixels 3 to 5 and 0.5 to 0.75 covers 5 to 8; rounding the first width by itself would give 3
    // and run into the second cell.
    out = {left, top, edge(source.x + source.w, w) - left, edge(source.y + source.h, h) - top};
    return true;
}
}  // namespace

std::string SdlRenderer::DefaultFontFile() { return PAW_FONT_FILE; }

// Takes ownership of the renderer and, offscreen, of the surface; a null surface is what marks a
// window renderer from here on. The caches are built on the renderer and so must go before it.
SdlRenderer::SdlRenderer(std::unique_ptr<MediaLibraries> libraries, SDL_Renderer* renderer, SDL_Surface* surface)
    : libraries_(std::move(libraries)),
      renderer_(renderer),
      surface_(surface),
      sprites_(std::make_unique<SpriteCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, DefaultFontFile())) {
    // SDL starts with blending off, and geometry without a texture uses this mode; without it a
    // translucent shape would overwrite what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The surface is made ARGB8888 without RLE, so its pixels are there to write without a lock.
    if (surface_)
        spans_ = std::make_unique<SpanFill>(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                                            surface_->pitch / 4);
}

// The order matters: the caches hold textures that belong to the renderer, and the software
// renderer draws into the surface, so textures go first, then the renderer, then the surface. The
// libraries follow when the members are destroyed.
SdlRenderer::~SdlRenderer() {
    sprites_.reset();
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The window stays the caller's: it is not destroyed here and has to outlive the renderer. The
// media libraries are loaded before the renderer is made, so a failure there leaves no SDL object
// to release.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, std::string& error, bool softwareOnly) {
    if (!window) {
        error = "no window to draw into";
        return nullptr;
    }
    auto libraries = std::make_unique<MediaLibraries>();
    if (!libraries->ok()) {
        error = libraries->error();
        return nullptr;
    }
    SDL_Renderer* renderer = softwareOnly ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        // The message is copied now because the second attempt may overwrite SDL's error text, and
        // the final error reports both.
        std::string accelerated = softwareOnly ? "not tried" : SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            error = "no renderer for the window (accelerated: " + accelerated + "; software: " + SDL_GetError() + ")";
            return nullptr;
        }
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(libraries), renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, std::string& error) {
    // Both limits are inclusive: a side of 1 or 16384 is accepted, 0 or 16385 is refused before
    // anything is allocated.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return nullptr;
    }
    auto libraries = std::make_unique<MediaLibraries>();
    if (!libraries->ok()) {
        error = libraries->error();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        // No SdlRenderer owns the surface yet, so it has to be freed by hand on this path. Once
        // the constructor below has it, the destructor does that.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(libraries), renderer, surface));
}

// Real pixels in both cases, not window units: a 540 wide window on a display scaled by two
// reports 1080.
Vec2 SdlRenderer::ScreenSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Starts a frame: ReadPixels is allowed again, and clips left over from an unbalanced PushClip are
// dropped in both SDL and SpanFill before anything is drawn.
void SdlRenderer::Begin(Color clear) {
    presented_ = false;
    clips_.clear();
    ApplyClip();
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Fill(const ShapeMesh& mesh, Color color) {
    size_t n = mesh.outline.size();
    // ShapeMesh::Build returns an empty outline for a zero, negative or NaN size, which ends here.
    // The negated test also turns away a NaN alpha.
    if (n < 3 || !(color.a > 0.0f)) return;
    SDL_Color c = ToSdl(color);
    if (spans_) {
        // What SDL still holds queued lands first, as it would have in its own order.
        SDL_RenderFlush(renderer_);
        // When FillFan returns false, the shape goes on to the triangle path below, so offscreen
        // drawing can use both.
        if (spans_->FillFan(mesh.centre, mesh.outline, ToArgb(c))) return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(n + 1);
    vertices.push_back({{mesh.centre.x, mesh.centre.y}, c, {0, 0}});
    for (Vec2 p : mesh.outline) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    std::vector<int> indices;
    indices.reserve(n * 3);
    // A fan around vertex 0, the centre, with the outline at 1 to n. The modulo closes it: four
    // corners give (0,1,2), (0,2,3), (0,3,4) and (0,4,1).
    for (size_t i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(1 + i));
        indices.push_back(static_cast<int>(1 + (i + 1) % n));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::Draw(const ShapeDraw& shape) { Fill(ShapeMesh::Build(shape), shape.color); }

void SdlRenderer::Draw(const SpriteDraw& d) {
    // Written as negations so that a NaN size is rejected as well.
    if (!(d.size.x > 0.0f) || !(d.size.y > 0.0f)) return;
    const SpriteCache::Sprite* sprite = sprites_->Get(d.sprite);
    if (!sprite) {
        Color placeholder = kMissingSprite;
        placeholder.a = d.color.a;
        // The box takes the sprite's own position, pivot and angle, so the placeholder covers
        // exactly the area the picture would have.
        Fill(ShapeMesh::Box(d.position, d.size, d.pivot, d.angle), placeholder);
        return;
    }
    SDL_Color c = ToSdl(d.color);
    // Tested after rounding to a byte, so an alpha such as 0.001 is skipped too.
    if (c.a == 0) return;
    // Modulation stays on the cached texture, which other draws share, so it is set on every draw,
    // even for plain white.
    SDL_SetTextureColorMod(sprite->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sprite->texture, c.a);
    // The pivot is a fraction of the size and lands on the position. With position (100,100), size
    // 40x20 and pivot (0.5,0.5), the target starts at (80,90) and turns about (20,10) within it,
    // which is (100,100) again.
    Vec2 centre{d.pivot.x * d.size.x, d.pivot.y * d.size.y};
    SDL_FRect dst{d.position.x - centre.x, d.position.y - centre.y, d.size.x, d.size.y};
    SDL_FPoint rotation{centre.x, centre.y};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect part{};
    const SDL_Rect* source = SourcePixels(sprite->texture, d.source, part) ? &part : nullptr;
    // A source narrower than a pixel can round to nothing, and then there is nothing to copy.
    if (source && (part.w <= 0 || part.h <= 0)) return;
    SDL_RenderCopyExF(renderer_, sprite->texture, source, &dst, d.angle, &rotation,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::Draw(const TextDraw& text) { texts_->Draw(text); }

void SdlRenderer::DrawGeometry(const GeometryDraw& d) {
    if (d.vertices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    bool missing = false;
    if (!d.sprite.empty()) {
        if (const SpriteCache::Sprite* sprite = sprites_->Get(d.sprite)) {
            texture = sprite->texture;
            // The vertices carry the colour; a sprite draw's modulation must not linger on the texture.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        } else {
            // Remembered instead of returning, so the geometry is still drawn, untextured and in
            // the placeholder colour, with each vertex keeping its own alpha.
            missing = true;
        }
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(d.vertices.size());
    for (const GeometryVertex& v : d.vertices) {
        Color c = v.color;
        if (missing) c = {kMissingSprite.r, kMissingSprite.g, kMissingSprite.b, v.color.a};
        vertices.push_back({{v.position.x, v.position.y}, ToSdl(c), {v.uv.x, v.uv.y}});
    }
    // Null indices make SDL take the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       d.indices.empty() ? nullptr : d.indices.data(), static_cast<int>(d.indices.size()));
}

void SdlRenderer::PushClip(const Rect& screen) {
    // The new clip is worked out from the current top, so a nested clip can shrink the area but
    // not widen it.
    clips_.push_back(PixelClip(screen, clips_.empty() ? nullptr : &clips_.back()));
    ApplyClip();
}

// Entries are already intersected, so removing the top one brings back the outer clip as it was. A
// pop without a push does nothing.
void SdlRenderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

// Hands the top of the stack to both ways of drawing; they must agree, or shapes would be cut
// differently from sprites and text.
void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (spans_) spans_->SetClip({0, 0, surface_->w, surface_->h});
        return;
    }
    const Rect& c = clips_.back();
    SDL_Rect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
    // SpanFill takes right and bottom edges instead of a size: x 10 with width 20 becomes 10 to
    // 30. It gets the rectangle before the substitution below, since that one is meant for SDL
    // alone.
    if (spans_) spans_->SetClip({r.x, r.y, r.x + r.w, r.y + r.h});
    if (r.w == 0 || r.h == 0) {
        // SDL takes an empty rectangle as no clip at all; a pixel off the screen clips everything.
        r = {-1, -1, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

// The presented mark is set for a window only, so an offscreen frame can still be read or saved
// after Present.
void SdlRenderer::Present() {
    if (surface_) {
        // The surface is the frame; there is nothing to swap, only queued commands to finish.
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
    presented_ = true;
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float pixelSize, bool bold) {
    return texts_->Measure(text, pixelSize, bold);
}

std::optional<Vec2> SdlRenderer::SpriteSize(const std::string& sprite) {
    const SpriteCache::Sprite* s = sprites_->Get(sprite);
    if (!s) return std::nullopt;
    return Vec2{s->width, s->height};
}

bool SdlRenderer::ReadPixels(PixelImage& out, std::string& error) {
    if (presented_) {
        error = "the frame has been shown already; read it before Present";
        return false;
    }
    Vec2 size = ScreenSize();
    int w = static_cast<int>(size.x);
    int h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0) {
        error = "the renderer has no pixels to read";
        return false;
    }
    out.width = w;
    out.height = h;
    // Sized before the read because SDL writes straight into it; four one-byte channels per pixel
    // make the row pitch w * 4. If the read fails, the image keeps its new size.
    out.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), {});
    // RGBA32 names the byte order in memory on either endianness, which is what Rgba holds.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlRenderer::SavePng(const std::string& path, std::string& error) {
    PixelImage image;
    if (!ReadPixels(image, error)) return false;
    // The surface borrows the pixels without copying them, so the image must live until the file
    // is written. Freeing the surface leaves them to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot wrap the frame: ") + SDL_GetError();
        return false;
    }
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// SdlWindow calls this when SDL reports a reset of the render device or its targets.
void SdlRenderer::DropTextures() {
    sprites_->Clear();
    texts_->ClearTextures();
}

size_t SdlRenderer::cachedTexts() const { return texts_->textCount(); }

}  // namespace paw
