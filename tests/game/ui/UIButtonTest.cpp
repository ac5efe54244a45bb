// The press-and-hold button: one click on release, repeats while held, and no repeat once it
// stops being interactable; the wiggle's bounce.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UIButton.h"
#include "game/ui/WiggleEffect.h"

namespace paw::game::test {
namespace {

// A scene with one button on a canvas is run frame by frame while pointer events are queued at the
// button's centre. Held repeats and the click on release raise the same event, so one counter,
// fired, sees both, and the tests tell them apart by reading it before and after the release.
// Input is shared by the whole program, so it is reset before and after each test.
class UIButtonTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        scene.MakeCurrent();
        SceneObject* root = scene.CreateObject("Canvas");
        root->AddComponent<UiRect>();
        root->AddComponent<Canvas>();
        SceneObject* object = root->CreateChild("Button");
        auto* rect = object->AddComponent<UiRect>();
        // In reference units of a 1080-wide canvas; on the 540-wide screen the button is 200 x 100
        // pixels around the centre.
        rect->sizeDelta = {400, 200};
        object->AddComponent<UiImage>()->sprite = "ui/btn_green";
        button = object->AddComponent<UIButton>();
        button->isSpamable = true;
        button->ClickEvent.Subscribe(*button, [this] { ++fired; });
        loop = std::make_unique<FrameLoop>(scene);
        centre = {270, 480};  // the middle of the 540×960 screen
    }
    void TearDown() override { Input::Reset(); }
    // The step is fixed, so 70 frames are one second and the counts do not depend on the machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame(FrameLoop::kHeadlessFrame);
    }

    // Declared before the loop that works on it, so it is destroyed after the loop.
    Scene scene;
    std::unique_ptr<FrameLoop> loop;
    UIButton* button = nullptr;
    Vec2 centre;
    int fired = 0;
};

TEST_F(UIButtonTest, HeldForASecondItFiresAboutSixteenTimesMoreThanOnce) {
    Input::Queue({PointerPhase::Down, centre, 0});
    Frames(70);
    EXPECT_TRUE(button->isPointerDown);
    EXPECT_NEAR(button->object().transform().localScale().x, UIButton::kPressScale, 0.06f);
    // Read while the button is still held, because the release adds a click of its own.
    const int repeats = fired;
    EXPECT_GE(repeats, 15);
    EXPECT_LE(repeats, 17);
    Input::Queue({PointerPhase::Up, centre, 0});
    Frames(1);
    EXPECT_EQ(fired, repeats + 1) << "the release over the button is the click";
    // Half a second, in which a held button would fire about eight times more.
    Frames(35);
    EXPECT_EQ(fired, repeats + 1) << "released, it repeats no more";
    EXPECT_FLOAT_EQ(button->object().transform().localScale().x, 1.0f);
}

TEST_F(UIButtonTest, ItStopsRepeatingOnceNotInteractableWithOrWithoutADisabledPicture) {
    for (const char* disabled : {"", "ui/btn_green_disabled"}) {
        SCOPED_TRACE(disabled);
        fired = 0;
        // The pass before left the button switched off, so it is switched on again before the
        // press.
        button->SetInteractable(true);
        button->disableSprite = disabled;
        Input::Queue({PointerPhase::Down, centre, 0});
        Frames(21);  // 0.3 s: the first repeats ran
        ASSERT_GT(fired, 0);
        // Switched off with the pointer still down: the hold itself has to stop repeating, without
        // waiting for a release.
        button->SetInteractable(false);
        const int before = fired;
        Frames(35);
        EXPECT_EQ(fired, before);
        Input::Queue({PointerPhase::Up, centre, 0});
        Frames(1);
        EXPECT_EQ(fired, before) << "a click on a button that is not interactable does nothing";
    }
}

TEST(WiggleEffect, BouncesUpToAboutOneAndAFewHundredthsAndBack) {
    EXPECT_NEAR(WiggleEffect::WiggleFactor(0.0f), 0.95f, 1e-6f);
    float peak = 0.0f;
    // Samples every 0.005 of the time, which can step just past the true peak; hence the tolerance
    // of 0.01 below.
    for (float t = 0.0f; t < WiggleEffect::kDuration; t += 0.005f) peak = std::max(peak, WiggleEffect::WiggleFactor(t));
    EXPECT_NEAR(peak, 1.05f, 0.01f);
    EXPECT_FLOAT_EQ(WiggleEffect::WiggleFactor(WiggleEffect::kDuration), 1.0f);
}

}  // namespace
}  // namespace paw::game::test
