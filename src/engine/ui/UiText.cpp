// Text layout and drawing.
#include "engine/ui/UiText.h"

#include "engine/ui/RichText.h"

namespace paw {

namespace {
// Turns text into positioned lines and draws them piece by piece. Layout and Draw both go through
// CachedLayout, which calls ComputeLayout only when the stored key differs. ComputeLayout makes
// runs, has TextLayout break them into lines, then shrinks or cuts the result to fit the
// rectangle.
bool Fits(const std::vector<TextLine>& lines, const Rect& rect) {
    // A hair of slack: sums of measured widths are not exact.
    return TextLayout::Height(lines) <= rect.h + 0.01f && TextLayout::Width(lines) <= rect.w + 0.01f;
}
}  // namespace

std::vector<TextLine> UiText::Layout(Renderer& renderer, const Rect& rect, float scale) const {
    return CachedLayout(renderer, rect, scale);
}

const std::vector<TextLine>& UiText::CachedLayout(Renderer& renderer, const Rect& rect, float scale) const {
    // Only the rectangle's size is in the key, so moving a text reuses its lines. A new setting
    // that ComputeLayout reads must be added here, or old lines stay on screen.
    LayoutKey key{&renderer, text, {rect.w, rect.h}, scale, fontSize, color, bold, wordWrap, richText, overflow};
    if (!(key == layoutKey_)) {
        layout_ = ComputeLayout(renderer, rect, scale);
        layoutKey_ = std::move(key);
    }
    return layout_;
}

std::vector<TextLine> UiText::ComputeLayout(Renderer& renderer, const Rect& rect, float scale) const {
    if (text.empty()) return {};
    std::vector<TextRun> runs =
        richText ? RichText::Parse(text, color, fontSize) : std::vector<TextRun>{{text, color, fontSize}};
    float wrap = wordWrap ? rect.w : 0.0f;
    std::vector<TextLine> lines = TextLayout::Lay(runs, scale, wrap, renderer, bold);
    // The runs are laid out again at each size because wrapping changes with it. The 1e-4 lets the
    // last step, 0.25, run despite rounding; a text still too big there keeps that size.
    if (overflow == UiTextOverflow::Shrink) {
        // Steps of 5 % of the size, down to the smallest allowed.
        for (float k = 0.95f; !Fits(lines, rect) && k >= kSmallestShrink - 1e-4f; k -= 0.05f)
            lines = TextLayout::Lay(runs, scale * k, wrap, renderer, bold);
    } else if (overflow == UiTextOverflow::Truncate) {
        float height = 0.0f;
        size_t keep = 0;
        while (keep < lines.size() && height + lines[keep].height <= rect.h + 0.01f) height += lines[keep++].height;
        lines.resize(keep);
    }
    return lines;
}

void UiText::Draw(Renderer& renderer, const Rect& rect, float scale) const {
    const std::vector<TextLine>& lines = CachedLayout(renderer, rect, scale);
    if (lines.empty()) return;
    float height = TextLayout::Height(lines);
    float y = rect.y;
    // When the text is taller than the rectangle the offset is negative: Middle spills over both
    // edges, Bottom over the top.
    if (verticalAlign == UiVerticalAlign::Middle) y += (rect.h - height) * 0.5f;
    if (verticalAlign == UiVerticalAlign::Bottom) y += rect.h - height;
    for (const TextLine& line : lines) {
        float x = rect.x;
        if (align == TextAlign::Center) x += (rect.w - line.width) * 0.5f;
        if (align == TextAlign::Right) x += rect.w - line.width;
        for (const TextPiece& piece : line.pieces) {
            TextDraw d;
            d.text = piece.text;
            // Pieces of different sizes share their line's middle. Alignment is already in x, so
            // pieces are drawn left-aligned one after another.
            d.position = {x, y + line.height * 0.5f};
            d.pixelSize = piece.pixelSize;
            d.align = TextAlign::Left;
            d.color = Tinted(piece.color);
            d.bold = bold;
            renderer.Draw(d);
            x += piece.width;
        }
        y += line.height;
    }
}

}  // namespace paw
