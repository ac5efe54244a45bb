// Text of the SDL renderer: placement by alignment, measuring, colour, the bounded cache.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/TextCache.h"

namespace paw::test {
namespace {

TextDraw Text(std::string text, Vec2 at, TextAlign align, float size = 24.0f) {
    TextDraw d;
    d.text = std::move(text);
    d.position = at;
    d.pixelSize = size;
    d.align = align;
    d.color = Color::White();
    return d;
}

TEST_F(SdlOffscreen, SdlTextInksTheBoxItMeasuresForEveryAlignment) {
    const Vec2 anchor{100, 100};
    struct Case {
        TextAlign align;
        float boxLeftFromAnchor;  // in widths of the measured box
    };
    for (Case c : {Case{TextAlign::Left, 0.0f}, Case{TextAlign::Center, -0.5f}, Case{TextAlign::Right, -1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        for (const char* text : {"Paws", "Shop\nof cats"}) {
            SCOPED_TRACE(text);
            Vec2 size = renderer->MeasureText(text, 24.0f);
            // Clears the text of the previous round, whose ink would otherwise widen the box found
            // below.
            renderer->Begin(kBackground);
            renderer->Draw(Text(text, anchor, c.align));
            InkBox ink = FindInk(Frame(), ToRgba(kBackground));
            ASSERT_FALSE(ink.empty());

            // With a measured width of 60 the box starts at x 100, 70 or 40 for left, centre and
            // right; vertically it is centred on the anchor for all three.
            float left = anchor.x + c.boxLeftFromAnchor * size.x;
            float top = anchor.y - size.y * 0.5f;
            // Glyphs sit inside their advance box, give or take a pixel of rounding, and fill most
            // of it (so the box is neither too wide nor placed elsewhere).
            EXPECT_GE(ink.left, left - 2);
            EXPECT_LE(ink.right, left + size.x + 2);
            EXPECT_GE(ink.top, top - 2);
            EXPECT_LE(ink.bottom, top + size.y + 2);
            // The bounds above would pass for a speck of ink, so these set a least size; the
            // height asks less because letters leave room above and below them within the line.
            EXPECT_GT(ink.width(), size.x * 0.8f);
            EXPECT_GT(ink.height(), size.y * 0.5f);
        }
    }
}

TEST_F(SdlOffscreen, SdlMeasureTextIsPlausibleAndStable) {
    Vec2 word = renderer->MeasureText("Paws", 24.0f);
    EXPECT_GT(word.x, 24.0f);
    EXPECT_GT(word.y, 24.0f * 0.9f);
    EXPECT_LT(word.y, 24.0f * 1.5f);

    Vec2 twice = renderer->MeasureText("Paws", 48.0f);
    // The tolerance lets a ratio from 1.75 to 2.25 pass, since glyph advances need not scale
    // exactly with the size.
    EXPECT_NEAR(twice.x / word.x, 2.0f, 0.25f);
    EXPECT_GT(renderer->MeasureText("Paws and whiskers", 24.0f).x, word.x * 2.0f);
    EXPECT_GT(renderer->MeasureText("Paws", 24.0f, true).x, word.x);

    // Lines stack; the block is as wide as its widest line.
    Vec2 two = renderer->MeasureText("Paws\nPaws and whiskers", 24.0f);
    EXPECT_EQ(two.x, renderer->MeasureText("Paws and whiskers", 24.0f).x);
    EXPECT_GT(two.y, word.y * 1.8f);
    EXPECT_LT(two.y, word.y * 2.5f);
    // A newline at the end opens an empty line that counts at full height, so the block is as tall
    // as two lines of text.
    EXPECT_EQ(renderer->MeasureText("Paws\n", 24.0f).y, renderer->MeasureText("Paws\nPaws", 24.0f).y);

    // The same before and after the text was drawn (cached); sizes round to whole pixels.
    renderer->Draw(Text("Paws", {100, 100}, TextAlign::Center));
    EXPECT_EQ(renderer->MeasureText("Paws", 24.0f), word);
    EXPECT_EQ(renderer->MeasureText("Paws", 24.3f), word);

    // Text without characters or without size has no box at all, not even a line's height.
    EXPECT_EQ(renderer->MeasureText("", 24.0f), Vec2{});
    EXPECT_EQ(renderer->MeasureText("Paws", 0.0f), Vec2{});
}

TEST_F(SdlOffscreen, SdlTextTakesItsColourAndAlpha) {
    // On black, green and blue must stay 0 and the red channel directly shows coverage times
    // alpha.
    renderer->Begin(Color::Black());
    TextDraw d = Text("MMMM", {100, 60}, TextAlign::Center, 40.0f);
    d.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    renderer->Draw(d);
    d.position = {100, 140};
    d.color.a = 0.5f;
    renderer->Draw(d);

    PixelImage frame = Frame();
    // Finds the reddest pixel in the rows from top up to but not including bottom. Glyph edges are
    // blended and so darker; where a stroke covers a pixel fully, the text's true strength shows:
    // 255 for the first draw and 255 × 0.5, about 128, for the second.
    auto strongest = [&](int top, int bottom) {
        Rgba best{0, 0, 0, 255};
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < frame.width; ++x) {
                Rgba p = frame.At(x, y);
                EXPECT_EQ(p.g, 0);
                EXPECT_EQ(p.b, 0);
                if (p.r > best.r) best = p;
            }
        return best.r;
    };
    EXPECT_GE(strongest(0, 100), 250);
    EXPECT_NEAR(strongest(100, 200), 128, 3);
}

TEST_F(SdlOffscreen, SdlTextCacheStaysBoundedAndRedrawsEvictedTexts) {
    renderer->Draw(Text("first", {100, 100}, TextAlign::Center));
    // Every string differs, so 40 more texts than the cache may hold pass through after "first".
    for (int i = 0; i < static_cast<int>(TextCache::kMaxTexts) + 40; ++i)
        renderer->Draw(Text("n" + std::to_string(i), {100, 100}, TextAlign::Center, 10.0f));
    EXPECT_LE(renderer->cachedTexts(), TextCache::kMaxTexts);

    // Wipes the pile of numbers drawn at the same point, so the ink found next can only come from
    // "first".
    renderer->Begin(kBackground);
    renderer->Draw(Text("first", {100, 100}, TextAlign::Center));
    EXPECT_FALSE(FindInk(Frame(), ToRgba(kBackground)).empty());
}

TEST_F(SdlOffscreen, SdlTooSmallOrEmptyTextDrawsNothing) {
    // A size of 0.2 rounds to 0 pixels, so it counts as no size at all.
    for (const TextDraw& d :
         {Text("", {100, 100}, TextAlign::Center), Text("Paws", {100, 100}, TextAlign::Center, 0.2f)}) {
        renderer->Draw(d);
    }
    EXPECT_TRUE(FindInk(Frame(), ToRgba(kBackground)).empty());
}

}  // namespace
}  // namespace paw::test
