// UI clips: the stock ones, custom ones, unscaled time, stopping; and the canvas group they fade.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStockClips.h"

namespace paw::test {
namespace {

// Checks that UiAnimation drives a panel's scale, position and group alpha through named clips and
// leaves the right state behind. The constructor builds a frame, a panel and a label on the base
// fixture's canvas, so a test starts a clip with Play, steps frames with RunClip and reads the
// panel back. The end of a clip reaches the test through the shared journal: Play's callback adds
// "done", and Take returns the entries and empties it, so a later Take sees only newer ones. The
// last test plays no clip and sets the canvas group's pointer switches directly.
class UiAnimationTest : public UiTest {
public:
    UiAnimationTest() {
        // A panel in the lower half of a 1080 × 1000 frame at the canvas's bottom edge.
        frame = Element("Frame", {0, 500}, {1080, 1000}, nullptr, {0.5f, 0}, {0.5f, 0.5f});
        panel = Element("Panel", {0, -200}, {600, 400}, frame);
        panelImage = panel->AddComponent<UiImage>();
        // Not 1, so that the group's alpha can be told from the image's own: DrawColor gives the
        // product of the two, while color.a has to stay at 0.8.
        panelImage->color.a = 0.8f;
        labelImage = Element("Label", {0, 0}, {100, 50}, panel)->AddComponent<UiImage>();
        animation = panel->AddComponent<UiAnimation>();
    }
    /// Plays the clip, journalling "done" when it ends.
    void Play(const std::string& clip) {
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(animation->Play(clip, [this] { journal.push_back("done"); }));
    }
    /// Runs frames until the clip ends (at most two seconds), calling `each` after every frame.
    int RunClip(const std::function<void()>& each = nullptr) {
        int frames = 0;
        // Frames last 1/70 s, so 140 of them make the two seconds. Reaching the cap is not
        // reported here; it shows as a missing "done" where a test checks the journal.
        while (animation->IsPlaying() && frames < 140) {
            Frames(1);
            ++frames;
            // Also called after the last frame, when an out clip has already hidden the panel and
            // put its values back.
            if (each) each();
        }
        return frames;
    }
    Vec2 Scale() const { return panel->transform().localScale(); }

    SceneObject* frame;
    SceneObject* panel;
    UiImage* panelImage;
    UiImage* labelImage;
    UiAnimation* animation;
};

TEST_F(UiAnimationTest, PopInShowsTheObjectOvershootsAndEndsAtItsScaleEvenWithTheGamePaused) {
    // Play itself has to activate the object: the checks right after it run before any frame does.
    panel->SetActive(false);
    Time::timeScale = 0.0f;
    Play("PopIn");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Scale(), (Vec2{0, 0})) << "from nothing at once, before a frame shows it";
    // The scale ends at 1, so only a running maximum can show the overshoot.
    float largest = 0.0f;
    int frames = RunClip([&] { largest = std::max(largest, Scale().x); });
    // With timeScale at 0 the clip still advances by real frame time. The tolerance of 0.05 s is
    // three and a half frames.
    EXPECT_NEAR(frames * (1.0f / 70), UiStockClips::kPopInSeconds, 0.05f);
    EXPECT_NEAR(largest, 1.05f, 0.01f);
    EXPECT_EQ(Scale(), (Vec2{1, 1}));
    EXPECT_EQ(Take(), Journal{"done"});
}

TEST_F(UiAnimationTest, OutClipsHideTheObjectAndPutItsValuesBackForTheNextShow) {
    struct Case {
        const char* clip;
        // True in a frame where the clip's value is well on its way. The end state cannot show
        // this, because the values are back at rest by then.
        std::function<bool(UiAnimationTest&)> movedOnTheWay;
    };
    const Case cases[] = {
        {"PopOut", [](UiAnimationTest& t) { return t.Scale().x < 0.5f; }},
        {"SlideOutBottom",
         [](UiAnimationTest& t) { return t.panel->GetComponent<UiRect>()->anchoredPosition.y < -400.0f; }},
        {"FadeOut", [](UiAnimationTest& t) { return t.panel->GetComponent<UiCanvasGroup>()->alpha < 0.5f; }},
    };
    for (const Case& c : cases) {
        panel->SetActive(true);
        Play(c.clip);
        bool moved = false;
        // activeSelf limits the sample to frames in which the panel is still shown.
        RunClip([&] { moved = moved || (panel->activeSelf() && c.movedOnTheWay(*this)); });
        EXPECT_TRUE(moved) << c.clip;
        EXPECT_FALSE(panel->activeSelf()) << c.clip;
        EXPECT_EQ(Scale(), (Vec2{1, 1})) << c.clip;
        EXPECT_EQ(panel->GetComponent<UiRect>()->anchoredPosition, (Vec2{0, -200})) << c.clip;
        // The fixture adds no group. The animation brings one when it plays an alpha clip, so the
        // cases before FadeOut may have none.
        if (auto* group = panel->GetComponent<UiCanvasGroup>()) {
            EXPECT_EQ(group->alpha, 1.0f) << c.clip;
        }
        EXPECT_EQ(Take(), Journal{"done"}) << c.clip;
    }
}

TEST_F(UiAnimationTest, SlideInBottomStartsWithTheTopEdgeOnTheParentsBottomEdge) {
    // The frame spans y 0..1000 of the canvas; the panel rests at 100..500.
    Play("SlideInBottom");
    // Read before any frame runs, so Play itself must set the start. A top edge at 0 puts the 400
    // high panel's centre at y -200, which is an anchored y of -700 from the frame's centre at
    // 500.
    Rect start = panel->GetComponent<UiRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(start.y + start.h, 0.0f);
    RunClip();
    EXPECT_EQ(panel->GetComponent<UiRect>()->anchoredPosition, (Vec2{0, -200}));
}

TEST_F(UiAnimationTest, FadeOutTakesTheGroupAlphaToNothingOverTheWholeSubtreeAndLeavesTheColoursAlone) {
    // Without the hiding at the end, the faded state stays to be looked at.
    UiAnimationClip dim;
    // 0.2 s is 14 frames, so the sample at frame 7 falls in the middle of the fade.
    dim.steps = {{UiAnimatedValue::Alpha, std::nullopt, Vec2{0, 0}, 0.2f, Ease::OutQuad, false}};
    animation->AddClip("Dim", dim);
    Play("Dim");
    // No valid alpha, so a clip that ends before frame 7 fails the check below instead of passing
    // it.
    float halfway = -1.0f;
    int frame = 0;
    RunClip([&] {
        if (++frame == 7) halfway = labelImage->DrawColor().a;
    });
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_EQ(panel->GetComponent<UiCanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(labelImage->DrawColor().a, 0.0f);
    EXPECT_EQ(panelImage->color.a, 0.8f);

    animation->Play("FadeIn");
    // Already 0 from Dim, so this shows that Play does not jump ahead to the full value.
    EXPECT_EQ(panel->GetComponent<UiCanvasGroup>()->alpha, 0.0f);
    RunClip();
    EXPECT_FLOAT_EQ(panelImage->DrawColor().a, 0.8f);
}

TEST_F(UiAnimationTest, CustomStepsRunInStagesAndAStoppedClipLeavesNoTweenAndNoDoneCall) {
    UiAnimationClip wobble;
    // The first step gives both ends, the others only a target. Scale is animated twice, so the
    // final 3 shows that the last step has the last word over the first one's 2.
    wobble.steps = {{UiAnimatedValue::Scale, Vec2{1, 1}, Vec2{2, 2}, 0.1f, Ease::Linear, false},
                    {UiAnimatedValue::Position, std::nullopt, Vec2{50, -200}, 0.1f, Ease::Linear, true},
                    {UiAnimatedValue::Scale, std::nullopt, Vec2{3, 3}, 0.1f, Ease::Linear, false}};
    animation->AddClip("Wobble", wobble);
    Play("Wobble");
    RunClip();
    EXPECT_EQ(Scale(), (Vec2{3, 3}));
    EXPECT_EQ(panel->GetComponent<UiRect>()->anchoredPosition, (Vec2{50, -200}));
    EXPECT_EQ(Take(), Journal{"done"});

    Play("Wobble");
    Frames(3);
    Play("PopIn");  // over a running clip: the first one's done call is dropped
    Frames(3);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    // Counts the tweens of the whole scene, so a leftover of either the replaced Wobble or the
    // stopped PopIn would show.
    EXPECT_EQ(scene.tweens().Count(), 0u);
    Vec2 stoppedAt = Scale();
    // About 0.43 s, longer than any single Wobble step, so a surviving tween would have moved the
    // scale by then.
    Frames(30);
    EXPECT_EQ(Scale(), stoppedAt);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_FALSE(animation->Play("NoSuchClip"));
}

TEST_F(UiAnimationTest, ACanvasGroupCanLetThePointerThroughAndSwitchItsButtonsOff) {
    // The panel covers x 120..420 of the screen, y 710..910.
    const Vec2 onPanel{270, 810};
    auto* button = panel->AddComponent<Button>();
    auto* group = panel->AddComponent<UiCanvasGroup>();
    int clicks = 0;
    button->onClick.Subscribe(*button, [&] { ++clicks; });
    struct Case {
        bool blocksRaycasts, interactable;
        bool hit;
        int clicks;
    };
    // The two switches act separately. With interactable off the panel still takes the pointer but
    // the tap does not click; with blocksRaycasts off the pointer finds nothing, although the
    // button still counts as interactable.
    for (const Case& c : {Case{true, true, true, 1}, Case{true, false, true, 0}, Case{false, true, false, 0}}) {
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.interactable;
        clicks = 0;
        // The label lies over the same point, so the test asks only whether anything is hit. In
        // the third case neither panel nor label may be.
        EXPECT_EQ(UiRaycast::Hit(scene, onPanel) != nullptr, c.hit);
        Input::QueueTap(onPanel);
        Frames(1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(button->IsInteractable(), c.interactable);
    }
}

}  // namespace
}  // namespace paw::test
