// UiText: text laid out in its rectangle — font size in reference pixels, colour, alignment on
// both axes, word wrapping to the rectangle's width, what to do with lines that do not fit, and
// the rich-text subset of RichText.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace paw {

enum class UiVerticalAlign { Top, Middle, Bottom };
/// Lines taller than the rectangle: drawn past it (Overflow), dropped from the last one that does
/// not fit (Truncate), or the whole text made smaller until it fits (Shrink).
enum class UiTextOverflow { Overflow, Truncate, Shrink };

class UiText final : public UiGraphic {
public:
    /// The smallest fraction of fontSize that Shrink goes down to.
    static constexpr float kSmallestShrink = 0.25f;

    std::string text;
    float fontSize = 40.0f;  // reference pixels
    bool bold = false;
    TextAlign align = TextAlign::Left;
    UiVerticalAlign verticalAlign = UiVerticalAlign::Top;
    bool wordWrap = true;
    UiTextOverflow overflow = UiTextOverflow::Overflow;
    bool richText = true;

    UiText() { raycastTarget = false; }

    /// The lines as they would be drawn in `rect` (screen pixels) at `scale`. The last layout is
    /// kept and handed out again while the text, its settings, the rectangle's size, the scale
    /// and the renderer stay the same, so an unchanged text is not measured every frame.
    std::vector<TextLine> Layout(Renderer& renderer, const Rect& rect, float scale) const;
    void Draw(Renderer& renderer, const Rect& rect, float scale) const override;

private:
    /// What a layout depends on.
    struct LayoutKey {
        const Renderer* renderer = nullptr;
        std::string text;
        Vec2 size;
        float scale = 0.0f;
        float fontSize = 0.0f;
        Color color;
        bool bold = false;
        bool wordWrap = false;
        bool richText = false;
        UiTextOverflow overflow = UiTextOverflow::Overflow;
        bool operator==(const LayoutKey&) const = default;
    };

    const std::vector<TextLine>& CachedLayout(Renderer& renderer, const Rect& rect, float scale) const;
    std::vector<TextLine> ComputeLayout(Renderer& renderer, const Rect& rect, float scale) const;

    mutable LayoutKey layoutKey_;
    mutable std::vector<TextLine> layout_;
};

}  // namespace paw
