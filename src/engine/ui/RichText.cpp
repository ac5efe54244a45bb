// Rich-text markup parsing.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Decimal.h"

namespace paw {

namespace {
// Turns marked-up text into runs of one colour and size. RichText::Parse looks for brackets and
// hands plain stretches to Parser::Text and tag bodies to Parser::Tag, which pushes or pops the
// stacks whose tops style the text that follows. A tag that Tag refuses leaves the stacks as they
// were and its '<' goes out as text, so bad markup stays visible and parsing goes on.
struct NamedColor {
    const char* name;
    unsigned rgb;
};
// Names must be lower case here, since ParseColor lowers its input before comparing.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},     {"green", 0x008000},  {"blue", 0x0000FF},    {"white", 0xFFFFFF},  {"black", 0x000000},
    {"yellow", 0xFFFF00},  {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},   {"gray", 0x808080},
    {"orange", 0xFFA500},  {"purple", 0x800080}, {"brown", 0xA52A2A},   {"lime", 0x00FF00},   {"navy", 0x000080},
    {"teal", 0x008080},    {"olive", 0x808000},  {"maroon", 0x800000},  {"silver", 0xC0C0C0}, {"aqua", 0x00FFFF},
    {"fuchsia", 0xFF00FF},
};

// The whole string has to be hex digits: from_chars stops at the first other character, and the
// end check then makes "12G" a nullopt, not 0x12.
std::optional<unsigned> Hex(const std::string& digits) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> PositiveNumber(const std::string& text) {
    float value = 0.0f;
    if (!ParseDecimal(text, value) || !std::isfinite(value) || !(value > 0.0f)) return std::nullopt;
    return value;
}

std::string Unquoted(std::string value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

/// The parser's state: the runs so far and the colours and sizes open, each its own stack so that
/// a closing tag ends the innermost tag of its kind.
class Parser {
public:
    // The base style is the bottom entry of both stacks and Pop never removes it, so back() is
    // valid throughout.
    Parser(Color color, float size) : base_(color), colors_{color}, sizes_{size} {}

    void Text(std::string_view text) {
        // Neighbours of equal style are joined, so a refused '<' and the text around it come out
        // as one run.
        if (!runs_.empty() && runs_.back().color == colors_.back() && runs_.back().size == sizes_.back())
            runs_.back().text += text;
        else
            runs_.push_back({std::string(text), colors_.back(), sizes_.back()});
    }

    /// Applies a tag's body (between the brackets); false when it is not one of ours.
    bool Tag(const std::string& body) {
        if (body == "/color") return Pop(colors_);
        if (body == "/size") return Pop(sizes_);
        if (body.rfind("color=", 0) == 0) {
            auto c = RichText::ParseColor(Unquoted(body.substr(6)));
            if (!c) return false;
            // The factor is the base alpha, not that of an enclosing tag, so nested tags do not
            // fade twice: base alpha 0.5 with a tag alpha of 0.5 gives 0.25 at any depth.
            colors_.push_back({c->r, c->g, c->b, c->a * base_.a});
            return true;
        }
        if (body.rfind("size=", 0) == 0) {
            auto n = PositiveNumber(Unquoted(body.substr(5)));
            if (!n) return false;
            sizes_.push_back(*n);
            return true;
        }
        return false;
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    template <typename V>
    static bool Pop(std::vector<V>& stack) {
        if (stack.size() < 2) return false;  // nothing open: shown as written
        stack.pop_back();
        return true;
    }

    Color base_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
};
}  // namespace

std::optional<Color> RichText::ParseColor(const std::string& value) {
    if (!value.empty() && value[0] == '#') {
        std::string digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        auto v = Hex(digits);
        if (!v) return std::nullopt;
        if (digits.size() == 6) return Color::Hex(*v);
        // With eight digits the alpha is the low byte: FF000080 splits into the colour FF0000 and
        // 128 / 255, about 0.5.
        return Color::Hex(*v >> 8, static_cast<float>(*v & 0xFF) / 255.0f);
    }
    std::string lower = value;
    // Going through unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const NamedColor& n : kNamedColors)
        if (lower == n.name) return Color::Hex(n.rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color color, float size) {
    Parser parser(color, size);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) {
            parser.Text(std::string_view(text).substr(i));
            break;
        }
        if (open > i) parser.Text(std::string_view(text).substr(i, open - i));
        size_t close = text.find('>', open + 1);
        size_t nextOpen = text.find('<', open + 1);
        // A '>' belongs to this bracket only when no other '<' comes first. In "a < b <size=20>"
        // the first '<' is therefore plain text and the size tag is still found.
        if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen) &&
            parser.Tag(text.substr(open + 1, close - open - 1))) {
            i = close + 1;
        } else {
            parser.Text("<");  // not a tag of ours: shown as written
            // Only the bracket is consumed, so the rest of the refused tag is scanned again as
            // ordinary text.
            i = open + 1;
        }
    }
    return parser.Take();
}

}  // namespace paw
