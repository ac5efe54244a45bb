// TextLayout: styled runs broken into lines of pieces in screen pixels, wrapping at spaces to a
// width with the renderer's own measure.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace paw {

class Renderer;

/// A stretch of one line in one style.
struct TextPiece {
    std::string text;
    Color color;
    float pixelSize = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

class TextLayout {
public:
    /// Lays `runs` out at `scale` screen pixels per reference pixel. With a `wrapWidth` above 0,
    /// a line breaks at the last space that keeps it within the width; a word wider than the
    /// width gets a line of its own. Newlines always break; spaces at a wrap are dropped.
    static std::vector<TextLine> Lay(const std::vector<TextRun>& runs, float scale, float wrapWidth, Renderer& renderer,
                                     bool bold = false);
    /// Height of all lines together.
    static float Height(const std::vector<TextLine>& lines);
    /// Width of the widest line.
    static float Width(const std::vector<TextLine>& lines);
};

}  // namespace paw
