// A canvas drawn through the offscreen renderer: filled bars and dials (plain and from a
// picture), a button, wrapped rich text and a mask, checked pixel by pixel.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

constexpr Color kBackground = Color::Hex(0x203040);
constexpr Color kTrack = Color::Hex(0x404040);
constexpr Color kFill = Color::Hex(0x30C040);
constexpr Color kButton = Color::Hex(0xE0E0E0);
constexpr Rgba kBlue{0, 0, 255, 255};

class SdlCanvas : public testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Content::Root();
        Content::SetRoot(folder_.path().string());
        ASSERT_TRUE(WriteHalvesPicture(folder_.path()));
    }
    void TearDown() override { Content::SetRoot(savedRoot_); }

    /// A centred element of the canvas: `y` reference units above the centre.
    SceneObject* Element(const std::string& name, float y, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent ? parent : canvas);
        auto* r = o->AddComponent<UiRect>();
        r->anchoredPosition = {0, y};
        r->sizeDelta = size;
        return o;
    }

    ScratchFolder folder_;
    std::string savedRoot_;
    Scene scene;
    SceneObject* canvas = nullptr;
};

TEST_F(SdlCanvas, BarsButtonAndRichTextLandWhereTheLayoutPutsThem) {
    std::string error;
    auto renderer = SdlRenderer::Offscreen(540, 960, error);
    ASSERT_TRUE(renderer) << error;
    scene.CreateObject("Camera")->AddComponent<Camera>()->background = kBackground;
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UiRect>();

    // Half a pixel per reference unit. The plain bar: x 70..470, y 160..200, 30 % filled.
    SceneObject* track = Element("Track", 600, {800, 80});
    track->AddComponent<UiImage>()->color = kTrack;
    SceneObject* fill = scene.CreateObject("Fill", track);
    fill->AddComponent<UiRect>()->Stretch();
    auto* fillImage = fill->AddComponent<UiImage>();
    fillImage->color = kFill;
    fillImage->type = UiImageType::Filled;
    fillImage->fillAmount = 0.3f;

    // The picture bar: y 260..300, half of it shown from the right, which is the picture's blue half.
    auto* pictureBar = Element("PictureBar", 400, {800, 80})->AddComponent<UiImage>();
    pictureBar->sprite = "halves";
    pictureBar->type = UiImageType::Filled;
    pictureBar->fillOrigin = UiFillOrigin::Right;
    pictureBar->fillAmount = 0.5f;

    // The button: x 170..370, y 440..520.
    SceneObject* buttonObject = Element("Button", 0, {400, 160});
    buttonObject->AddComponent<UiImage>()->color = kButton;
    buttonObject->AddComponent<Button>();
    SceneObject* label = scene.CreateObject("Label", buttonObject);
    label->AddComponent<UiRect>()->Stretch();
    auto* labelText = label->AddComponent<UiText>();
    labelText->text = "OK";
    labelText->color = Color::Black();
    labelText->align = TextAlign::Center;
    labelText->verticalAlign = UiVerticalAlign::Middle;

    // The text: x 120..420, y 605..755, 24-pixel lines.
    auto* text = Element("Text", -400, {600, 300})->AddComponent<UiText>();
    text->fontSize = 48;
    text->text = "A <color=#FF3030>red</color> word and <size=60>big</size> text that wraps";

    RenderSystem::Render(scene, *renderer);
    std::filesystem::path png = folder_.path() / "canvas.png";
    ASSERT_TRUE(renderer->SavePng(png.string(), error)) << error;
    ASSERT_TRUE(std::filesystem::exists(png));
    PixelImage frame;
    ASSERT_TRUE(renderer->ReadPixels(frame, error)) << error;

    EXPECT_TRUE(Near(frame.At(100, 180), ToRgba(kFill))) << "the filled part";
    EXPECT_TRUE(Near(frame.At(185, 180), ToRgba(kFill)));
    EXPECT_TRUE(Near(frame.At(195, 180), ToRgba(kTrack))) << "the empty part";
    EXPECT_TRUE(Near(frame.At(460, 180), ToRgba(kTrack)));

    EXPECT_TRUE(Near(frame.At(275, 280), kBlue)) << "the visible half starts with the picture's own right half";
    EXPECT_TRUE(Near(frame.At(465, 280), kBlue));
    EXPECT_TRUE(Near(frame.At(265, 280), ToRgba(kBackground))) << "the unfilled half draws nothing";

    EXPECT_TRUE(Near(frame.At(175, 445), ToRgba(kButton)));

    // The text's ink: inside its rectangle, several lines tall, with red in it.
    InkBox ink;
    bool red = false;
    for (int y = 600; y < 780; ++y)
        for (int x = 100; x < 440; ++x) {
            Rgba p = frame.At(x, y);
            if (Near(p, ToRgba(kBackground), 8)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            red = red || (p.r > 200 && p.g < 110 && p.b < 110);
        }
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 120);
    EXPECT_LE(ink.right, 420) << "wrapped to the rectangle's width";
    EXPECT_GE(ink.top, 605);
    EXPECT_GT(ink.height(), 24 + 12) << "two lines: the text wrapped";
    EXPECT_TRUE(red) << "the colour tag reached the pixels";
}

TEST_F(SdlCanvas, RadialFillsAndMasksReachThePixels) {
    std::string error;
    auto renderer = SdlRenderer::Offscreen(540, 960, error);
    ASSERT_TRUE(renderer) << error;
    scene.CreateObject("Camera")->AddComponent<Camera>()->background = kBackground;
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UiRect>();
    auto dial = [&](const std::string& name, float y, float amount) {
        auto* image = Element(name, y, {400, 400})->AddComponent<UiImage>();
        image->type = UiImageType::Filled;
        image->fillMethod = UiFillMethod::Radial360;
        image->fillOrigin = UiFillOrigin::Top;
        image->fillAmount = amount;
        return image;
    };
    // A quarter in plain colour: x 170..370, y 180..380, the top-right quarter filled.
    dial("Quarter", 400, 0.25f)->color = kFill;
    // Three quarters of the two-colour picture: x 170..370, y 430..630, all but the top-left.
    dial("ThreeQuarters", -100, 0.75f)->sprite = "halves";
    // A mask x 170..370, y 705..755 over a child twice as wide and four times as tall, then an
    // element after the mask, below it: x 245..295, y 870..890.
    SceneObject* viewport = Element("Viewport", -500, {400, 100});
    viewport->AddComponent<UiMask>();
    Element("Child", 0, {800, 400}, viewport)->AddComponent<UiImage>()->color = kFill;
    Element("After", -800, {100, 40})->AddComponent<UiImage>()->color = kButton;

    RenderSystem::Render(scene, *renderer);
    PixelImage frame;
    ASSERT_TRUE(renderer->ReadPixels(frame, error)) << error;

    EXPECT_TRUE(Near(frame.At(320, 230), ToRgba(kFill))) << "the quarter's wedge";
    EXPECT_TRUE(Near(frame.At(220, 230), ToRgba(kBackground))) << "before its start";
    EXPECT_TRUE(Near(frame.At(320, 330), ToRgba(kBackground))) << "past its end";

    EXPECT_TRUE(Near(frame.At(320, 480), kBlue)) << "the picture's right half in the top-right quarter";
    EXPECT_TRUE(Near(frame.At(320, 580), kBlue));
    EXPECT_TRUE(Near(frame.At(220, 580), ToRgba(Color{1, 0, 0, 1}))) << "and its left half below";
    EXPECT_TRUE(Near(frame.At(220, 480), ToRgba(kBackground))) << "the quarter not filled";

    EXPECT_TRUE(Near(frame.At(270, 730), ToRgba(kFill))) << "the child inside the mask";
    EXPECT_TRUE(Near(frame.At(100, 730), ToRgba(kBackground))) << "the child beside the mask is clipped";
    EXPECT_TRUE(Near(frame.At(270, 660), ToRgba(kBackground))) << "and above it";
    EXPECT_TRUE(Near(frame.At(270, 880), ToRgba(kButton))) << "what comes after the mask is not clipped";
}

}  // namespace
}  // namespace paw::test
