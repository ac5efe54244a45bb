// Sprites of the SDL renderer: loading by name, native size, placement, turning, flips, tints,
// and the placeholder for what cannot be loaded.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestSupport.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace paw::test {
namespace {

// Draws a small picture, red on the left and blue on the right, and samples single pixels to tell
// where each half landed. The fixture writes that picture into a scratch folder and points the
// content root there, so sprite names resolve against it. Each drawing test clears the frame,
// draws, then reads the pixels back; names that give no picture are checked through SpriteSize,
// the log and the magenta placeholder.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

/// Content with sprites/halves.png (red left half, blue right half).
class SdlSprites : public SdlOffscreen {
protected:
    void SetUp() override {
        SdlOffscreen::SetUp();
        // The root is shared by the whole process. It is saved before anything here can fail, so
        // TearDown has the right value to put back even if writing the picture does.
        savedRoot_ = Content::Root();
        Content::SetRoot(folder_.path().string());
        ASSERT_TRUE(WriteHalvesPicture(folder_.path()));
    }
    void TearDown() override { Content::SetRoot(savedRoot_); }

    // With these defaults the sprite covers x 60..140 and y 80..120, with the colours meeting at x
    // 100. White leaves the picture's own colours unchanged.
    static SpriteDraw Sprite(std::string name, Vec2 at = {100, 100}, Vec2 size = {80, 40}) {
        SpriteDraw d;
        d.sprite = std::move(name);
        d.position = at;
        d.size = size;
        d.color = Color::White();
        return d;
    }

    ScratchFolder folder_;
    std::string savedRoot_;
};

TEST_F(SdlSprites, SizeIsTheNominalOneUnderEitherName) {
    // Pictures are rasterised at twice their nominal size.
    EXPECT_EQ(renderer->SpriteSize("halves"), (Vec2{4, 2}));
    EXPECT_EQ(renderer->SpriteSize("sprites/halves.png"), (Vec2{4, 2}));
    EXPECT_EQ(renderer->SpriteSize("nowhere"), std::nullopt);
}

TEST_F(SdlSprites, DrawScaledAboutPivotWithTurnsAndFlips) {
    struct Case {
        const char* name;
        SpriteDraw draw;
        std::vector<std::pair<SDL_Point, Rgba>> expect;
    };
    SpriteDraw flipped = Sprite("halves");
    flipped.flipX = true;
    SpriteDraw upsideDown = Sprite("halves");
    upsideDown.flipY = true;  // the halves are left and right, so only the vertical extent shows
    SpriteDraw turned = Sprite("halves");
    turned.angle = 90;  // clockwise: the left half goes to the top
    SpriteDraw corner = Sprite("halves", {10, 10});
    corner.pivot = {0, 0};
    // Hung from (100,100) and turned clockwise, the 80 by 40 sprite covers x 60..100 and y
    // 100..180, red down to y 140 and blue below.
    SpriteDraw cornerTurned = corner;
    cornerTurned.position = {100, 100};
    cornerTurned.angle = 90;  // about the top-left corner: swings below and left of it

    const Rgba bg = ToRgba(kBackground);
    std::vector<Case> cases = {
        {"centred, scaled ten times",
         Sprite("halves"),
         {{{65, 100}, kRed}, {{135, 100}, kBlue}, {{100, 123}, bg}, {{57, 100}, bg}, {{143, 100}, bg}}},
        {"flipped across", flipped, {{{65, 100}, kBlue}, {{135, 100}, kRed}}},
        {"flipped upside down", upsideDown, {{{65, 85}, kRed}, {{135, 115}, kBlue}, {{100, 123}, bg}}},
        {"turned about its centre",
         turned,
         {{{100, 65}, kRed}, {{100, 135}, kBlue}, {{65, 100}, bg}, {{135, 100}, bg}}},
        {"hung from its corner", corner, {{{15, 15}, kRed}, {{85, 45}, kBlue}, {{95, 45}, bg}}},
        {"turned about its corner", cornerTurned, {{{85, 110}, kRed}, {{85, 170}, kBlue}, {{130, 110}, bg}}},
    };
    // The sample points keep a few pixels away from edges, such as x 65 inside and 57 outside a
    // left edge at 60, so smoothing there does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->Begin(kBackground);
        renderer->Draw(c.draw);
        PixelImage frame = Frame();
        for (auto& [p, colour] : c.expect) EXPECT_TRUE(Near(frame.At(p.x, p.y), colour)) << p.x << "," << p.y;
    }
}

TEST_F(SdlSprites, TintAndAlphaModulate) {
    renderer->Begin(Color::Black());
    SpriteDraw d = Sprite("halves");
    // Halving red takes 255 to about 128 in the red half and leaves blue alone, as it has no red.
    // Half alpha over black dims both halves, so the blue half is what tells tint from alpha.
    d.color = Color{0.5f, 1.0f, 1.0f, 1.0f};
    renderer->Draw(d);
    // This copy covers y 140..180, clear of the first, which ends at 120.
    d.position = {100, 160};
    d.color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    renderer->Draw(d);
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(frame.At(65, 100), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(135, 100), kBlue));
    EXPECT_TRUE(Near(frame.At(65, 160), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(135, 160), {0, 0, 128, 255}));
}

TEST_F(SdlSprites, WhatCannotBeLoadedDrawsAPlaceholderAndLogsOnce) {
    // This file exists but cannot be decoded, while "nowhere" has no file at all: two different
    // ways to fail with the same expected result.
    std::ofstream(folder_.path() / "sprites" / "broken.png") << "not a picture";
    for (const char* name : {"nowhere", "broken"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        // Each round asks for the sprite twice, by drawing and by size. Six requests may log one
        // line, so the failure has to be remembered.
        for (int i = 0; i < 3; ++i) {
            renderer->Begin(kBackground);
            renderer->Draw(Sprite(name));
            EXPECT_EQ(renderer->SpriteSize(name), std::nullopt);
        }
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos);

        PixelImage frame = Frame();
        // The centre and a point near the corner show that the placeholder fills the requested
        // rectangle; y 123 is just below it.
        EXPECT_TRUE(Near(frame.At(100, 100), kMagenta));
        EXPECT_TRUE(Near(frame.At(65, 85), kMagenta));
        EXPECT_TRUE(Near(frame.At(100, 123), ToRgba(kBackground)));
    }
}

TEST_F(SdlSprites, NamesCannotLeaveTheContentFolders) {
    LogCapture log;
    // Both names lead to the picture that SetUp wrote, so an empty result means the name was
    // refused, not that the file was missing.
    EXPECT_EQ(renderer->SpriteSize("../sprites/halves"), std::nullopt);
    EXPECT_EQ(renderer->SpriteSize((folder_.path() / "sprites" / "halves.png").string()), std::nullopt);
}

}  // namespace
}  // namespace paw::test
