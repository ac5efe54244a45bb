// UI texts: the rich-text subset, wrapping, alignment and overflow.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

// Checks how rich text is split into styled runs and how a text component wraps, aligns, cuts,
// shrinks and caches its lines. The parse cases call RichText::Parse directly. The remaining tests
// share a fixture that renders the scene into a DrawLog and reads back the positioned pieces, so a
// field changed on the component shows at the next draw. Rectangles and font sizes are given in
// reference units but results are read in pixels, at half a pixel a unit.
TEST(RichTextParse, TagsBecomeRunsAndAnythingElseStaysAsWritten) {
    const Color base{1, 1, 1, 0.5f};
    const Color red{1, 0, 0, 0.5f};  // a tag's alpha is multiplied by the base alpha
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Colour and size close independently: in "<color=blue><size=10>x</color>y</size>z" the y is
    // back at the base colour but still at size 10. A valid tag left open lasts to the end of the
    // text, while a closing tag with nothing open and a tag with a bad value stay in the text as
    // characters.
    const Case cases[] = {
        {"plain", {{"plain", base, 40}}},
        {"a<color=red>b</color>c", {{"a", base, 40}, {"b", red, 40}, {"c", base, 40}}},
        {"<color=#00FF00>g</color>", {{"g", {0, 1, 0, 0.5f}, 40}}},
        {"<color=#FF000080>h", {{"h", {1, 0, 0, 128.0f / 255.0f * 0.5f}, 40}}},
        {"<color=\"Red\">q", {{"q", red, 40}}},
        {"<size=20>s</size>t", {{"s", base, 20}, {"t", base, 40}}},
        {"<color=blue><size=10>x</color>y</size>z", {{"x", {0, 0, 1, 0.5f}, 10}, {"y", base, 10}, {"z", base, 40}}},
        {"one\ntwo", {{"one\ntwo", base, 40}}},
        {"<b>bold</b>", {{"<b>bold</b>", base, 40}}},
        {"</color>x</size>", {{"</color>x</size>", base, 40}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", base, 40}}},
        {"<color=#12345>x", {{"<color=#12345>x", base, 40}}},
        {"<size=0>x<size=big>", {{"<size=0>x<size=big>", base, 40}}},
        {"2 < 3 <color=red>x", {{"2 < 3 ", base, 40}, {"x", red, 40}}},
        {"a <<color=red>b", {{"a <", base, 40}, {"b", red, 40}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, base, 40), c.runs) << c.text;
}

// Holds one text component and the log it is drawn into. A test changes the component's fields,
// calls Draw and compares the pieces.
class UiTextTest : public UiTest {
public:
    UiTextTest() {
        // 400 × 300 reference units: 200 × 150 pixels from (170, 405). Text of size 40 is 20
        // pixels: 10 pixels a character, 24 a line.
        text = Element("Text", {0, 0}, {400, 300})->AddComponent<UiText>();
        // 43 characters, so 430 pixels on one line against a width of 200. "the quick brown fox"
        // takes 190, and adding " jumps" would make 250, which forces the first break.
        text->text = "the quick brown fox jumps over the lazy dog";
    }
    // Renders the whole scene and returns the texts of that render alone. The log's measure count
    // is not reset with them: it keeps growing over renders, which the layout caching test relies
    // on.
    std::vector<TextDraw> Draw() {
        RenderSystem::Render(scene, log);
        return log.Texts();
    }
    UiText* text;
    DrawLog log;
};

TEST_F(UiTextTest, WrapsAtSpacesToTheWidthAndAlignsOnBothAxes) {
    std::vector<TextDraw> lines = Draw();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "the quick brown fox");
    EXPECT_EQ(lines[1].text, "jumps over the lazy");
    EXPECT_EQ(lines[2].text, "dog");
    // A position is the left edge of a line and its vertical middle: the first line is 24 pixels
    // tall, so it sits at 405 + 12 = 417, and the third at 405 + 48 + 12 = 465.
    EXPECT_EQ(lines[0].position, (Vec2{170, 417}));
    EXPECT_EQ(lines[2].position, (Vec2{170, 465}));
    EXPECT_EQ(lines[0].pixelSize, 20.0f);

    struct Case {
        TextAlign align;
        UiVerticalAlign vertical;
        Vec2 lastLine;  // where "dog" goes
    };
    // "dog" is 30 pixels wide, so centred it starts at 170 + (200 - 30) / 2 = 255 and
    // right-aligned at 370 - 30 = 340. The three lines are 72 pixels tall in a height of 150: the
    // middle leaves 39 above them, giving 405 + 39 + 60 = 504, and the bottom leaves 78, giving
    // 543.
    const Case cases[] = {
        {TextAlign::Center, UiVerticalAlign::Top, {255, 465}},
        {TextAlign::Right, UiVerticalAlign::Middle, {340, 504}},
        {TextAlign::Left, UiVerticalAlign::Bottom, {170, 543}},
    };
    for (const Case& c : cases) {
        text->align = c.align;
        text->verticalAlign = c.vertical;
        lines = Draw();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2].position, c.lastLine) << static_cast<int>(c.align) << static_cast<int>(c.vertical);
    }

    text->wordWrap = false;
    lines = Draw();
    ASSERT_EQ(lines.size(), 1u) << "without wrapping the line runs past the rectangle";
}

TEST_F(UiTextTest, RichRunsWrapAsWordsAndKeepTheirStyles) {
    text->object().GetComponent<UiRect>()->sizeDelta = {120, 300};  // 6 characters a line
    text->color = {1, 1, 1, 0.5f};
    // "Hello " already fills the 60 pixels, so the smaller "world" moves to the next line. The two
    // line breaks then leave one empty line before the unknown tag.
    text->text = "<color=red>Hel</color>lo <size=20>world</size>\n\n<b>";
    std::vector<TextDraw> pieces = Draw();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, "Hel");
    EXPECT_EQ(pieces[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(pieces[1].text, "lo") << "a word split by a tag does not break inside";
    EXPECT_EQ(pieces[1].position.x, pieces[0].position.x + 30);
    EXPECT_EQ(pieces[1].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(pieces[2].text, "world");
    EXPECT_EQ(pieces[2].pixelSize, 10.0f);
    EXPECT_EQ(pieces[2].position.y, 405 + 24 + 6) << "its own line, as tall as its size";
    EXPECT_EQ(pieces[3].text, "<b>") << "an unknown tag is shown as written, after an empty line";
    // The sum is the first line (24), the "world" line at half size (12), the empty line at the
    // base size (24) and half of the last line (12).
    EXPECT_EQ(pieces[3].position.y, 405 + 24 + 12 + 24 + 12);
}

TEST_F(UiTextTest, OverflowTruncatesOrShrinksToTheRectangle) {
    text->object().GetComponent<UiRect>()->sizeDelta = {400, 60};  // 30 pixels tall
    text->overflow = UiTextOverflow::Truncate;
    std::vector<TextDraw> lines = Draw();
    // One line of 24 pixels fits in 30 and two would need 48, so the lines that do not fit are
    // dropped whole.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "the quick brown fox");

    text->overflow = UiTextOverflow::Shrink;
    lines = Draw();
    // At 60 % two lines of 14.4 pixels fit in 30; at 65 % they do not.
    ASSERT_EQ(lines.size(), 2u);
    // At 60 % a character is 6 pixels wide, so the wrapping is done anew: 30 characters take 180
    // of the 200 pixels, and the first line now reaches "over".
    EXPECT_NEAR(lines[0].pixelSize, 12.0f, 1e-3f);
    EXPECT_EQ(lines[0].text, "the quick brown fox jumps over");
}

TEST_F(UiTextTest, AnUnchangedTextIsLaidOutOnce) {
    ASSERT_FALSE(Draw().empty());
    // A copy, because the next Draw replaces the texts in the log.
    const std::vector<TextDraw> first = log.Texts();
    const int measures = log.measures;
    ASSERT_GT(measures, 0);
    Draw();
    EXPECT_EQ(log.measures, measures) << "nothing changed: the last layout is drawn again";
    ASSERT_EQ(log.Texts().size(), first.size());
    EXPECT_EQ(log.Texts().back().text, first.back().text);

    // Whatever the layout depends on lays it out again; the alignment only moves the lines.
    struct Case {
        const char* label;
        std::function<void()> change;
        bool measured;
    };
    // The changes pile up in this order and none is undone, so each must differ from what the
    // earlier ones left. The colour needs a new layout because it is the base colour that parsing
    // writes into the runs; the tint does not.
    const Case cases[] = {
        {"the text", [&] { text->text = "a new text"; }, true},
        {"the font size", [&] { text->fontSize = 30; }, true},
        {"bold", [&] { text->bold = true; }, true},
        {"the rectangle's size", [&] { text->GetComponent<UiRect>()->sizeDelta.x = 300; }, true},
        {"the colour", [&] { text->color = Color::Black(); }, true},
        {"the canvas scale",
         [&] {
             // The reference now equals the 540 × 960 screen, so a unit grows from half a pixel to
             // a whole one and every measured width is out of date.
             canvas->referenceResolution = {540, 960};
         },
         true},
        {"the position", [&] { text->GetComponent<UiRect>()->anchoredPosition.y = 50; }, false},
        {"the alignment", [&] { text->align = TextAlign::Right; }, false},
        {"the tint",
         [&] {
             text->tint = {1, 1, 1, 0.5f};
         },
         false},
    };
    for (const Case& c : cases) {
        c.change();
        // Read after the change and before the draw, so that only measuring done by this draw
        // counts.
        const int before = log.measures;
        Draw();
        EXPECT_EQ(log.measures > before, c.measured) << c.label;
    }
}

}  // namespace
}  // namespace paw::test
