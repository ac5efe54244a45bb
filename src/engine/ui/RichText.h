// RichText: the markup subset UI texts understand. `<color=name>`, `<color=#RRGGBB>` and
// `<color=#RRGGBBAA>` until `</color>`, `<size=n>` (reference pixels) until `</size>`; tags nest.
// Anything else that looks like a tag (an unknown name, a bad value, a closing tag with nothing
// open) is shown as written. Line breaks are the text's own newline characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace paw {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    float size = 0.0f;  // reference pixels
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    /// The runs of `text`, outside tags in `color` at `size`. A tag's colour takes the place of
    /// the base colour, its alpha multiplied by the base alpha so that fading reaches it.
    static std::vector<TextRun> Parse(const std::string& text, Color color, float size);
    /// A colour tag's value: a name (red, green, blue, white, black, yellow, cyan, magenta, grey,
    /// gray, orange, purple, brown, lime, navy, teal, olive, maroon, silver, aqua, fuchsia) or
    /// #RRGGBB / #RRGGBBAA.
    static std::optional<Color> ParseColor(const std::string& value);
};

}  // namespace paw
