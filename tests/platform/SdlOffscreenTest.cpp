// The offscreen renderer as the app uses it: made without a display, saved as PNG, shared
// libraries across renderers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/MediaLibraries.h"
#include "platform/sdl/Offscreen.h"

namespace paw::test {
namespace {

// Exercises the offscreen renderer from creation to shutdown. A factory call yields a renderer or
// a null pointer with a reason in the error string; drawings go into its own pixels, which are
// read back directly or through a saved PNG. The media libraries behind text and pictures are
// counted per process, so the last test measures that count against its value at the start and
// destroys renderers in a chosen order.
TEST(SdlOffscreenFactory, MakesRenderersOfTheAskedSizeAndRejectsBadOnes) {
    std::string error;
    auto renderer = MakeOffscreenRenderer(540, 960, error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_EQ(renderer->ScreenSize(), (Vec2{540, 960}));

    // Zero, negative and far too large sizes are each refused. The message string is new for each
    // case, so a text left by an earlier one cannot satisfy the check.
    for (auto [w, h] : {std::pair{0, 960}, std::pair{540, -1}, std::pair{100000, 10}}) {
        std::string why;
        EXPECT_EQ(MakeOffscreenRenderer(w, h, why), nullptr) << w << "x" << h;
        EXPECT_FALSE(why.empty());
    }
}

// Screenshots run on machines without a display: nothing on the offscreen path may need video.
TEST_F(SdlOffscreen, SdlOffscreenDrawingNeedsNoVideoSubsystem) {
    TextDraw text;
    text.text = "Paws";
    text.position = {100, 100};
    renderer->Draw(text);
    SpriteDraw sprite;
    sprite.sprite = "nowhere";
    sprite.position = {50, 50};
    sprite.size = {10, 10};
    renderer->Draw(sprite);
    renderer->Present();
    // SDL_WasInit returns the asked subsystems that are running, so 0 means that neither the text
    // nor the sprite started video.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(SdlOffscreen, SdlOffscreenKeepsItsPixelsAfterPresent) {
    ShapeDraw d;
    d.position = {100, 100};
    d.size = {50, 50};
    d.color = Color::White();
    renderer->Draw(d);
    renderer->Present();
    EXPECT_TRUE(Near(Pixel(100, 100), {255, 255, 255, 255}));
}

TEST_F(SdlOffscreen, SdlSavePngWritesWhatWasDrawn) {
    Make(64, 48);
    ShapeDraw d;
    d.kind = ShapeKind::Ellipse;
    d.position = {30, 20};
    d.size = {40, 30};
    d.color = Color::Hex(0x44CC88, 0.6f);
    renderer->Draw(d);
    PixelImage drawn = Frame();

    ScratchFolder folder;
    std::string path = (folder.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(path, error)) << error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // IMG_Load picks a pixel format to suit the file. RGBA32 fixes the byte order in memory as r,
    // g, b, a on any machine, which the indexing of p below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 48);
    int mismatched = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width *
        // 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
            // PNG is lossless, so the comparison is exact, without the tolerance of Near.
            if (!(Rgba{p[0], p[1], p[2], p[3]} == drawn.At(x, y))) ++mismatched;
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(mismatched, 0);
}

TEST_F(SdlOffscreen, SdlSavePngReportsWhatWentWrong) {
    ScratchFolder folder;
    // One path lies in a folder that does not exist, the other is a folder itself; neither can be
    // written as a file.
    for (const std::string& path : {(folder.path() / "missing" / "shot.png").string(), folder.path().string()}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(renderer->SavePng(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// A process holds several renderers (tests, a window with a screenshot renderer); closing one
// must leave the fonts and image loader of the others working.
TEST(SdlMediaLibraries, OutliveEveryRendererButTheLast) {
    // The count belongs to the whole process, so only the change from this starting value is
    // checked, not an absolute number.
    int before = MediaLibraries::Holders();
    std::string error;
    auto first = SdlRenderer::Offscreen(100, 60, error);
    auto second = SdlRenderer::Offscreen(100, 60, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(MediaLibraries::Holders(), before + 2);
    first.reset();

    // Text needs the font library, so ink on the black ground shows that destroying the first
    // renderer did not shut it down.
    second->Begin(Color::Black());
    TextDraw text;
    text.text = "Paws";
    text.position = {50, 30};
    second->Draw(text);
    PixelImage frame;
    ASSERT_TRUE(second->ReadPixels(frame, error)) << error;
    EXPECT_FALSE(FindInk(frame, {0, 0, 0, 255}).empty());

    second.reset();
    EXPECT_EQ(MediaLibraries::Holders(), before);
    // And they start again for the next one.
    auto third = SdlRenderer::Offscreen(10, 10, error);
    ASSERT_TRUE(third) << error;
    EXPECT_GT(third->MeasureText("Paws", 12.0f).x, 0.0f);
}

}  // namespace
}  // namespace paw::test
