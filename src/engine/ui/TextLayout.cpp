// Breaking styled text into lines.
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace paw {

namespace {
/// Builds the lines: a word (which may span runs) is collected whole, then placed.
class LineBuilder {
public:
    // A wrapWidth of 0 or less turns wrapping off. Call Add for each run in order, then Finish
    // once, which moves the lines out.
    LineBuilder(float wrapWidth, Renderer& renderer, bool bold)
        : wrapWidth_(wrapWidth), renderer_(renderer), bold_(bold) {}

    // Cuts the run into newlines, stretches of spaces and stretches of other characters. The end
    // of a run does not place the word, so "Hel" in red followed by "lo" in blue stays one
    // unbreakable word of two pieces.
    void Add(const std::string& text, Color color, float pixelSize) {
        lastSize_ = pixelSize;
        size_t i = 0;
        while (i < text.size()) {
            char ch = text[i];
            if (ch == '\n') {
                PlaceWord();
                Break(true);
                ++i;
                continue;
            }
            size_t end = i;
            // Only ' ' separates words; a tab stays inside its word. Comparing bytes does not
            // split UTF-8 characters, whose multi-byte sequences contain neither ' ' nor '\n'.
            bool space = ch == ' ';
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
            std::string part = text.substr(i, end - i);
            if (space) {
                // A space ends the word before it, but is itself held back until the next word
                // shows whether the line goes on.
                PlaceWord();
                spaces_.push_back({part, color, pixelSize, Measure(part, pixelSize)});
            } else {
                word_.push_back({part, color, pixelSize, Measure(part, pixelSize)});
            }
            i = end;
        }
    }

    std::vector<TextLine> Finish() {
        PlaceWord();
        Break(false);
        return std::move(lines_);
    }

private:
    static float WidthOf(const std::vector<TextPiece>& pieces) {
        float w = 0.0f;
        for (auto& p : pieces) w += p.width;
        return w;
    }

    float Measure(const std::string& text, float pixelSize) { return renderer_.MeasureText(text, pixelSize, bold_).x; }

    float LineHeight(float pixelSize) {
        // A fixed letter is measured so that the height depends on the size alone, not on the
        // text; if the renderer reports none, 20 pixels give 24.
        float h = renderer_.MeasureText("A", pixelSize, bold_).y;
        return h > 0.0f ? h : pixelSize * 1.2f;
    }

    void PlaceWord() {
        if (word_.empty()) return;
        float wordWidth = WidthOf(word_);
        // With a width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // moves down and the space is dropped. An empty line takes its word whatever the width,
        // which keeps an overlong word from breaking forever.
        if (wrapWidth_ > 0.0f && !line_.pieces.empty() && line_.width + WidthOf(spaces_) + wordWidth > wrapWidth_) {
            spaces_.clear();
            Break(false);
        }
        for (auto& s : spaces_) Append(std::move(s));
        spaces_.clear();
        for (auto& p : word_) Append(std::move(p));
        word_.clear();
    }

    void Append(TextPiece piece) {
        line_.height = std::max(line_.height, LineHeight(piece.pixelSize));
        TextPiece* last = line_.pieces.empty() ? nullptr : &line_.pieces.back();
        if (last && last->color == piece.color && last->pixelSize == piece.pixelSize) {
            // The joined text is measured afresh, as its width need not equal the sum of its
            // parts; the line swaps the old width for the new.
            last->text += piece.text;
            line_.width -= last->width;
            last->width = Measure(last->text, last->pixelSize);
            line_.width += last->width;
            return;
        }
        line_.width += piece.width;
        line_.pieces.push_back(std::move(piece));
    }

    /// Ends the line. Spaces at its end are dropped; a forced break keeps an empty line.
    void Break(bool forced) {
        spaces_.clear();
        if (line_.pieces.empty()) {
            // Text with no words and no newline yields no lines at all, while "a\n" yields two,
            // the second empty and as high as the last size added.
            if (!forced && lines_.empty() && !sawBreak_) return;
            line_.height = LineHeight(lastSize_);
        }
        sawBreak_ = sawBreak_ || forced;
        lines_.push_back(std::move(line_));
        // Moving does not reset the floats, so without this the next line would start with the old
        // width and height.
        line_ = {};
    }

    float wrapWidth_;
    Renderer& renderer_;
    bool bold_;
    float lastSize_ = 0.0f;
    bool sawBreak_ = false;
    std::vector<TextPiece> word_;
    std::vector<TextPiece> spaces_;
    TextLine line_;
    std::vector<TextLine> lines_;
};
}  // namespace

std::vector<TextLine> TextLayout::Lay(const std::vector<TextRun>& runs, float scale, float wrapWidth,
                                      Renderer& renderer, bool bold) {
    LineBuilder builder(wrapWidth, renderer, bold);
    for (const TextRun& run : runs) builder.Add(run.text, run.color, run.size * scale);
    return builder.Finish();
}

float TextLayout::Height(const std::vector<TextLine>& lines) {
    float h = 0.0f;
    for (auto& l : lines) h += l.height;
    return h;
}

float TextLayout::Width(const std::vector<TextLine>& lines) {
    float w = 0.0f;
    for (auto& l : lines) w = std::max(w, l.width);
    return w;
}

}  // namespace paw
