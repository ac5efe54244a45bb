// Renderer: what a drawing backend offers the engine. Commands arrive in screen pixels (origin
// top-left, y down), already sorted; the backend only draws them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace paw {

enum class ShapeKind { Rect, Ellipse, RoundedRect };
enum class TextAlign { Left, Center, Right };

struct SpriteDraw {
    std::string sprite;      // name under sprites/ without ".png" (or a content path ending in ".png")
    Vec2 position;           // screen point of the pivot
    Vec2 size;               // pixels
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size from the top-left corner
    float angle = 0.0f;      // degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;
    Color color;
    /// The part of the picture drawn, in fractions of its size from its top-left corner (before
    /// flipping); the whole picture unless told otherwise.
    Rect source{0.0f, 0.0f, 1.0f, 1.0f};
};

struct ShapeDraw {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    float angle = 0.0f;
    float cornerRadius = 0.0f;  // pixels, RoundedRect only
    Color color;
};

struct TextDraw {
    std::string text;  // UTF-8; may hold several lines
    Vec2 position;     // screen point the text is aligned to (vertically centred on it)
    float pixelSize = 16.0f;
    TextAlign align = TextAlign::Center;
    Color color;
    bool bold = false;
};

struct GeometryVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // fractions of the picture from its top-left corner; unused without one
    Color color;    // multiplied into the picture's colour
};

/// Triangles, optionally textured: each three indices (or, without indices, each three vertices)
/// make one.
struct GeometryDraw {
    std::string sprite;  // as in SpriteDraw; empty draws the vertices' colours alone
    std::vector<GeometryVertex> vertices;
    std::vector<int> indices;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Drawable size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    virtual void Begin(Color clear) = 0;
    virtual void Draw(const SpriteDraw& sprite) = 0;
    virtual void Draw(const ShapeDraw& shape) = 0;
    virtual void Draw(const TextDraw& text) = 0;
    virtual void DrawGeometry(const GeometryDraw& geometry) = 0;
    /// Limits drawing to `screen` (pixels) until the matching PopClip; nested clips intersect.
    /// Begin clears every clip.
    virtual void PushClip(const Rect& screen) = 0;
    virtual void PopClip() = 0;
    /// Shows the frame (a window backend swaps; offscreen ones keep the pixels).
    virtual void Present() = 0;

    /// Width and height of text as it would be drawn.
    virtual Vec2 MeasureText(const std::string& text, float pixelSize, bool bold = false) = 0;
    /// Pixel size of a sprite; none when it cannot be loaded.
    virtual std::optional<Vec2> SpriteSize(const std::string& sprite) = 0;
    /// Writes what has been drawn since Begin as a PNG. False (with `error` set) when it cannot.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

}  // namespace paw
