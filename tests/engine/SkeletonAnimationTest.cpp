// Skeleton animations: playback through the frame loop (cycles, events, once, speed, freezing),
// callbacks that change what plays, skins, the drawn layers, and templates that declare skeletons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sched/Tween.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Keeps every command of the last frame, in the order drawn.
class RecordingRenderer final : public Renderer {
public:
    std::vector<SpriteDraw> sprites;
    std::vector<ShapeDraw> shapes;
    std::vector<std::string> order;  // sprite names, "shape" for shapes

    // A fixed size keeps the world to screen mapping the same in every test.
    Vec2 ScreenSize() const override { return {540, 960}; }
    // Clearing here means the lists describe one render only; pointers and references into them
    // are stale after the next one.
    void Begin(Color) override {
        sprites.clear();
        shapes.clear();
        order.clear();
    }
    void Draw(const SpriteDraw& d) override {
        sprites.push_back(d);
        // Sprites and shapes go to separate lists, so this shared list is what keeps their
        // relative order.
        order.push_back(d.sprite);
    }
    void Draw(const ShapeDraw& d) override {
        shapes.push_back(d);
        order.emplace_back("shape");
    }
    void Draw(const TextDraw&) override {}
    void DrawGeometry(const GeometryDraw&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void Present() override {}
    Vec2 MeasureText(const std::string&, float, bool) override { return {}; }
    // Every sprite has the same square size, so no test depends on a picture file.
    std::optional<Vec2> SpriteSize(const std::string&) override { return Vec2{100, 100}; }
    bool SavePng(const std::string&, std::string&) override { return false; }

    // Gives the first match, or null when the sprite was not drawn. The pointer leads into the
    // list, so tests that render again copy the command first.
    const SpriteDraw* Sprite(const std::string& name) const {
        for (auto& s : sprites)
            if (s.sprite == name) return &s;
        return nullptr;
    }
};

// Amplitude, replacement sprites and hidden layers keep their defaults; callers set them on the
// finished clip.
SkeletonClip Clip(std::string name, float duration, bool loop, SkeletonMotion motion,
                  std::vector<SkeletonEvent> events = {}) {
    SkeletonClip c;
    c.name = std::move(name);
    c.duration = duration;
    c.loop = loop;
    c.motion = motion;
    c.events = std::move(events);
    return c;
}

/// A cat: a still shadow, a body and a tail hinged at its base.
SkeletonDataPtr CatSkeleton() {
    // Each call builds a new skeleton, so a test may change its own without affecting another.
    auto d = std::make_shared<SkeletonData>();
    // With no sprite name the layer is drawn as an ellipse. The last value is its weight, and 0
    // keeps it out of the motion.
    SkeletonLayer shadow{"shadow", "", ShapeKind::Ellipse, {0, 0}, {1, 0.3f}, {0.5f, 0.5f}, Color::Black(), 0.0f};
    SkeletonLayer body{"body", "cat_body", ShapeKind::Rect, {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, Color::White(), 1.0f};
    SkeletonLayer tail{"tail",       "cat_tail",   ShapeKind::Rect, {0.4f, 0.5f},
                       {0.3f, 0.6f}, {0.2f, 0.0f}, Color::White(),  1.0f};
    d->layers = {shadow, body, tail};
    // Tests reach clips by index, 0 for Walk and 1 for Cook, so the order matters. Cook lists its
    // events out of time order, yet they must fire by time.
    d->animations = {
        Clip("Walk", 0.5f, true, SkeletonMotion::Bob),
        Clip("Cook", 1.0f, true, SkeletonMotion::Stir, {{"action", 0.5f}, {"stir", 0.0f}}),
        Clip("Appear", 1.0f, false, SkeletonMotion::Spin, {{"landed", 1.0f}}),
        Clip("Idle", 2.0f, true, SkeletonMotion::Breathe),
    };
    d->animations[0].amplitude = 0.1f;
    // For the spin this is the angle reached at the end, which the played-once test reads back as
    // a rotation of 90.
    d->animations[2].amplitude = 90.0f;
    // Idle swaps the tail's picture, which shows which of two tracks wins.
    d->animations[3].sprites = {{"tail", "cat_tail_curl"}};
    // Pig changes both the picture and the tint of the body, Dog only names another picture.
    d->skins = {{"Pig", {{"body", std::string("pig_body"), Color{1, 0.5f, 0.5f, 1}}}},
                {"Dog", {{"body", "dog_body", {}}}}};
    d->skin = "Pig";
    return d;
}

class SkeletonAnimationTest : public EngineTest {
protected:
    // The camera is what places world positions on the renderer's screen. Both listeners write to
    // the journal, so callbacks, completions and events can be compared as one sequence.
    void SetUp() override {
        scene.CreateObject("Camera")->AddComponent<Camera>();
        cat = scene.CreateObject("Cat");
        anim = cat->AddComponent<SkeletonAnimation>();
        anim->SetData(CatSkeleton());
        anim->AddCompleteListener([this](int track, const std::string& name) {
            journal.push_back("complete:" + std::to_string(track) + ":" + name);
        });
        anim->AddEventListener([this](int track, const std::string& name, const std::string& event) {
            journal.push_back("event:" + std::to_string(track) + ":" + name + ":" + event);
        });
    }
    // The text is stored inside the returned function because it runs frames later, when the
    // argument is long gone.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { journal.push_back(what); };
    }
    // The result refers into the pose passed in, so with a temporary pose it must be read or
    // copied within the same statement.
    const SkeletonLayerPose& Layer(const std::vector<SkeletonLayerPose>& pose, const std::string& name) {
        for (auto& p : pose)
            if (p.layer->name == name) return p;
        // A hidden layer is absent from the pose and ends up here as well.
        throw std::runtime_error("no layer " + name);
    }
    // Returns a copy of the order, which stays valid after further renders.
    std::vector<std::string> Draw() {
        RenderSystem::Render(scene, renderer);
        return renderer.order;
    }

    SceneObject* cat = nullptr;
    SkeletonAnimation* anim = nullptr;
    RecordingRenderer renderer;
};

TEST_F(SkeletonAnimationTest, ALoopCompletesEveryCycleAndFiresItsEventsOnEveryLoop) {
    ASSERT_TRUE(anim->SetAnimation(0, "Cook", true, Note("done")));
    // One frame is 1/70 s, so 34 frames stop just short of the event at 0.5 s and the 35th reaches
    // it.
    Frames(34);  // 0.486 s
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:stir"})) << "an event at time 0 fires as the cycle starts";
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:action"}));
    Frames(35);  // 1 s: the end of the cycle, then the start of the next
    // At the boundary the callback given with the animation runs first, then the listeners, and
    // only then the events of the new cycle.
    EXPECT_EQ(Take(), (Journal{"done", "complete:0:Cook", "event:0:Cook:stir"}));
    // Two more seconds are two more cycles, each with the same four lines in the same order.
    Frames(140);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:action", "done", "complete:0:Cook", "event:0:Cook:stir",
                               "event:0:Cook:action", "done", "complete:0:Cook", "event:0:Cook:stir"}));
    EXPECT_EQ(anim->CurrentAnimation(0), "Cook");
    EXPECT_TRUE(anim->IsLooping(0));
}

// Each track keeps its clip's length and whether it has events: switching clips, or skeletons
// whose clips of the same name differ, must take the new clip's.
TEST_F(SkeletonAnimationTest, EachClipPlaysByItsOwnLengthAndEventsAfterASwitch) {
    ASSERT_TRUE(anim->SetAnimation(0, "Walk"));
    // 10 / 70 = 0.143 s, well inside Walk's half second, and Walk has no events. The switch
    // therefore happens in the middle of a cycle.
    Frames(10);
    EXPECT_EQ(Take(), Journal{});
    ASSERT_TRUE(anim->SetAnimation(0, "Cook"));
    // Counted from the switch: time left over from Walk would bring the action event early.
    Frames(34);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:stir"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:action"}));

    // A copy with one clip replaced: the name Cook stays, but the cycle is half as long, the
    // action comes at 0.25 s and there is no event at 0.
    auto quick = std::make_shared<SkeletonData>(*CatSkeleton());
    quick->animations[1] = Clip("Cook", 0.5f, true, SkeletonMotion::Stir, {{"action", 0.25f}});
    anim->SetData(quick);
    ASSERT_TRUE(anim->SetAnimation(0, "Cook"));
    Frames(17);  // 0.243 s
    EXPECT_EQ(Take(), Journal{});
    // 18 / 70 = 0.257 s is the first frame past 0.25.
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:action"}));
    Frames(17);  // 0.5 s: the end of the shorter cycle
    EXPECT_EQ(Take(), (Journal{"complete:0:Cook"}));
}

TEST_F(SkeletonAnimationTest, PlayedOnceItCompletesOnceAndHoldsItsLastPose) {
    ASSERT_TRUE(anim->SetAnimation(0, "Appear", false, Note("done")));
    // 69 / 70 = 0.986 s, one frame before the end.
    Frames(69);
    EXPECT_TRUE(Take().empty());
    Frames(1);
    // An event placed at the very end still fires, and it does so before the completion.
    EXPECT_EQ(Take(), (Journal{"event:0:Appear:landed", "done", "complete:0:Appear"}));
    // Two more seconds bring no second completion; the clip remains the current one with its time
    // held at its duration.
    Frames(140);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(anim->CurrentAnimation(0), "Appear");
    EXPECT_TRUE(anim->IsComplete(0));
    EXPECT_FLOAT_EQ(anim->TrackTime(0), 1.0f);
    EXPECT_NEAR(Layer(anim->Pose(), "body").rotation, 90.0f, 1e-3f) << "the spin stays at its end";
}

TEST_F(SkeletonAnimationTest, AnAnimationSetDuringAFrameStartsInTheNext) {
    // Staff change animation right after a fixed step, before any OnFrame of that frame.
    bool set = false;
    // The flag lets the animation be set once only. Without it every later fixed step would start
    // Walk again and it might never finish.
    AddRecorder(cat, "staff")->Quiet().On("fixed", [&] {
        if (!set) set = anim->SetAnimation(0, "Walk", true);
    });
    Frames(2);  // the first fixed step comes in the second frame
    ASSERT_TRUE(set);
    Take();
    // Had the frame it was set in counted too, these 34 would have made 35 and completed the walk.
    Frames(34);
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"complete:0:Walk"})) << "35 frames after the one it was set in";
}

TEST_F(SkeletonAnimationTest, TimeScaleSetsTheSpeedAndZeroFreezes) {
    struct Case {
        float timeScale;
        size_t completions;  // of the 0.5 s walk over one second
    };
    // Ten frames at normal speed give a head start of 0.143 s, so that no total falls exactly on a
    // cycle's end. At speed 2 the track reaches 2.143 s, which holds four cycles of 0.5 s; at 0.5
    // it reaches 0.643 s, which holds one.
    for (Case c : {Case{1.0f, 2}, Case{2.0f, 4}, Case{0.5f, 1}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.timeScale);
        anim->timeScale = 1.0f;
        ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
        Frames(10);
        Take();
        float before = anim->TrackTime(0);
        anim->timeScale = c.timeScale;
        Frames(70);
        // Walk has no events and was given no callback, so each journal line is one completion.
        EXPECT_EQ(Take().size(), c.completions);
        if (c.timeScale == 0.0f) {
            // Exact equality is meant: a frozen track must not move even by a rounding error.
            EXPECT_EQ(anim->TrackTime(0), before);
        }
    }
    anim->timeScale = 1.0f;
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    Time::timeScale = 0.0f;
    Frames(70);
    EXPECT_EQ(anim->TrackTime(0), 0.0f) << "the game's own time scale stops it too";
}

TEST_F(SkeletonAnimationTest, UnknownNamesAndTracksAreRefusedAndChangeNothing) {
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    // Each entry is a call that must return false. Walk and the Pig skin are checked after each
    // one, so a refusal that half applied its change would show.
    const std::pair<const char*, std::function<bool()>> refusals[] = {
        {"animation", [&] { return anim->SetAnimation(0, "Run", true); }},
        {"animation with its own loop", [&] { return anim->SetAnimation(0, "Run"); }},
        {"track above", [&] { return anim->SetAnimation(SkeletonAnimation::kTrackCount, "Idle", true); }},
        {"track below", [&] { return anim->SetAnimation(-1, "Idle", true); }},
        {"skin", [&] { return anim->SetSkin("Cow"); }},
    };
    for (auto& [what, call] : refusals) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(call());
        EXPECT_EQ(anim->CurrentAnimation(0), "Walk");
        EXPECT_EQ(anim->skin(), "Pig");
    }
    auto* bare = scene.CreateObject("Bare")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare->SetAnimation(0, "Walk", true)) << "without a skeleton nothing plays";
    EXPECT_TRUE(anim->SetSkin("")) << "taking the skin off";
}

TEST_F(SkeletonAnimationTest, ClearingStopsWhereItIsAndTheSetupPoseUndoesTheMotion) {
    // Copied by value because the skeleton it comes from is a temporary that is gone after this
    // statement.
    const SkeletonLayer body = *CatSkeleton()->FindLayer("body");
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    Frames(9);  // a quarter of the way into a step
    Vec2 mid = Layer(anim->Pose(), "body").position;
    // Confirms that the body has clearly moved, at least half of the 0.1 amplitude; otherwise the
    // comparisons below would hold for a body at rest.
    ASSERT_GT(mid.y, body.offset.y + 0.05f);

    // Clearing stops the track but does not put the layers back; that takes the separate call
    // further down.
    anim->ClearTrack(0);
    Frames(20);
    EXPECT_EQ(anim->CurrentAnimation(0), "");
    EXPECT_EQ(Layer(anim->Pose(), "body").position, mid) << "a cleared track leaves its last pose";

    // Freezing a station: clear, setup pose, speed 0; then it loops again at speed 1.
    anim->ClearTracks();
    // The tracks are cleared first because a track still playing would pose the layers again in
    // the next frame, as the end of this test shows.
    anim->SetToSetupPose();
    anim->timeScale = 0.0f;
    Frames(20);
    EXPECT_EQ(Layer(anim->Pose(), "body").position, body.offset);
    EXPECT_EQ(Layer(anim->Pose(), "body").scale, (Vec2{1, 1}));
    EXPECT_TRUE(Take().empty());
    anim->timeScale = 1.0f;
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    Frames(9);
    // The same nine frames give exactly the same position, so playing again starts from time 0.
    EXPECT_EQ(Layer(anim->Pose(), "body").position, mid);

    anim->SetToSetupPose();
    EXPECT_EQ(Layer(anim->Pose(), "body").position, body.offset);
    Frames(1);
    EXPECT_NE(Layer(anim->Pose(), "body").position, body.offset) << "a track still playing poses the layers again";
}

TEST_F(SkeletonAnimationTest, CallbacksMayReplaceWhatPlays) {
    // A box: open once, then loop the next animation.
    ASSERT_TRUE(anim->SetAnimation(0, "Appear", false, [&] {
        journal.push_back("opened");
        // Set from inside the completion of the animation it replaces. Cook is current straight
        // away but does not advance in this frame.
        EXPECT_TRUE(anim->SetAnimation(0, "Cook", true, Note("cook loop")));
    }));
    Frames(70);
    EXPECT_EQ(Take(), (Journal{"event:0:Appear:landed", "opened", "complete:0:Appear"}))
        << "every listener hears the completion that replaced the animation";
    EXPECT_EQ(anim->CurrentAnimation(0), "Cook");
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:stir"})) << "the new animation starts in the next frame";
    // With the frame above this makes 70, one full second: Cook's action, its completion, and the
    // first event of its next cycle.
    Frames(69);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:action", "cook loop", "complete:0:Cook", "event:0:Cook:stir"}));

    // A looping animation whose callback replaces it while running, the callback itself included:
    // the replacement starts in the next frame and the running callback outlives its stored copy.
    std::function<void()> again;
    // The function passes itself on as the next callback, so its stored copy is replaced while it
    // runs. The label is read after that, and 40 characters are more than common string types keep
    // inline, so a destroyed copy would show up as a read of freed memory.
    again = [this, &again, label = std::string(40, '*')] {
        anim->SetAnimation(0, "Cook", true, again);
        journal.push_back("again " + label.substr(0, 3));
    };
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true, again));
    Frames(35);
    EXPECT_EQ(Take(), (Journal{"again ***", "complete:0:Walk"}));
    // The replacement from the callback gets its first frame here.
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"event:0:Cook:stir"}));

    // An event listener that freezes the skeleton on the last instant: the cycle never completes.
    int id = anim->AddEventListener([&](int, const std::string&, const std::string& event) {
        if (event == "landed") anim->ClearTracks();
    });
    // This also replaces Cook, whose callback still refers to the local function above.
    ASSERT_TRUE(anim->SetAnimation(0, "Appear", false, Note("done")));
    // Twice the clip's length, so a late completion would have had time to appear.
    Frames(140);
    EXPECT_EQ(Take(), (Journal{"event:0:Appear:landed"}));
    anim->RemoveListener(id);
}

TEST_F(SkeletonAnimationTest, TracksPlayTogetherAndTheHigherOneShowsItsSprites) {
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    ASSERT_TRUE(anim->SetAnimation(1, "Idle", true, Note("idle")));
    // Two seconds hold four walks of 0.5 s and one idle of 2 s, so each track keeps its own time.
    Frames(140);
    Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "complete:0:Walk"), 4);
    EXPECT_EQ(std::count(j.begin(), j.end(), "complete:1:Idle"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "idle"), 1) << "a track's callback belongs to that track";
    EXPECT_EQ(*Layer(anim->Pose(), "tail").sprite, "cat_tail_curl");
    anim->ClearTrack(1);
    // Clearing the higher track leaves its last pose, curled tail included; only the setup pose
    // brings the layer's own sprite back.
    anim->SetToSetupPose();
    EXPECT_EQ(*Layer(anim->Pose(), "tail").sprite, "cat_tail");
}

TEST_F(SkeletonAnimationTest, AnAnimationMayHideLayers) {
    auto data = std::make_shared<SkeletonData>(*CatSkeleton());
    data->animations[0].hidden = {"tail"};  // walking away: the tail is not seen
    anim->SetData(data);
    // Lists the layers in pose order, where a hidden one is missing altogether.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& p : anim->Pose()) out.push_back(p.layer->name);
        return out;
    };
    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    Frames(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"shadow", "body"}));
    // Hiding belongs to the animation, so the tail returns once another one plays, without a setup
    // pose.
    ASSERT_TRUE(anim->SetAnimation(0, "Idle", true));
    Frames(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"shadow", "body", "tail"}));
}

TEST_F(SkeletonAnimationTest, AnOutlinedShapeIsDrawnOverItsWiderOutline) {
    auto data = std::make_shared<SkeletonData>(*CatSkeleton());
    data->layers[0].outline = 0.05f;  // the shadow: 1 x 0.3 units
    // A corner pivot is the hard case. Around a centre pivot a bigger box grows evenly by itself;
    // here the outline needs a pivot of its own. If the fill were 100 wide and the outline 110,
    // its pivot would have to be 5 / 110 to start 5 further left.
    data->layers[0].pivot = {0.0f, 0.0f};
    anim->SetData(data);
    // No frame has run, so this is the setup pose. The outline is drawn first and the fill covers
    // its middle.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"shape", "shape", "pig_body", "cat_tail"}));
    const ShapeDraw& outline = renderer.shapes.at(0);
    const ShapeDraw& fill = renderer.shapes.at(1);
    EXPECT_EQ(outline.color.r, data->layers[0].outlineColor.r);
    // Half of the extra width is the border on one side; the height has to grow by the same
    // border, not in proportion.
    const float w = (outline.size.x - fill.size.x) / 2.0f;
    EXPECT_NEAR(outline.size.y - fill.size.y, 2.0f * w, 1e-3f);
    EXPECT_GT(w, 0.0f);
    // Both boxes share their pivot point; the outline reaches w further on every side.
    auto left = [](const ShapeDraw& d) { return d.position.x - d.pivot.x * d.size.x; };
    auto top = [](const ShapeDraw& d) { return d.position.y - d.pivot.y * d.size.y; };
    EXPECT_NEAR(left(outline), left(fill) - w, 1e-3f);
    EXPECT_NEAR(top(outline), top(fill) - w, 1e-3f);
}

TEST_F(SkeletonAnimationTest, DrawsItsLayersBackToFrontMovingWithTheAnimation) {
    EXPECT_EQ(Draw(), (std::vector<std::string>{"shape", "pig_body", "cat_tail"})) << "with the skin's body";
    // Copied, since the next render empties the list it is stored in.
    const SpriteDraw setupBody = *renderer.Sprite("pig_body");
    EXPECT_EQ(setupBody.color, (Color{1, 0.5f, 0.5f, 1}));

    ASSERT_TRUE(anim->SetAnimation(0, "Walk", true));
    Frames(9);
    Draw();
    const SpriteDraw body = *renderer.Sprite("pig_body");
    EXPECT_EQ(body.position.x, setupBody.position.x);
    // The margin of 5 pixels rules out a difference that is mere rounding.
    EXPECT_LT(body.position.y, setupBody.position.y - 5.0f) << "the bob lifts the body (screen y runs down)";
    const ShapeDraw shadow = renderer.shapes.at(0);
    // Five more frames bring the bob to another phase, so the body must have moved on while the
    // shadow has not.
    Frames(5);
    Draw();
    EXPECT_EQ(renderer.shapes.at(0).position, shadow.position) << "a layer of weight 0 stays still";
    EXPECT_NE(renderer.Sprite("pig_body")->position, body.position);

    // A skin change shows in the next render without a frame in between.
    ASSERT_TRUE(anim->SetSkin("Dog"));
    EXPECT_EQ(Draw(), (std::vector<std::string>{"shape", "dog_body", "cat_tail"}));
}

TEST_F(SkeletonAnimationTest, MirroringTurnsTheLayersRoundTheOrigin) {
    // Away from the world's origin, so that mirroring round the wrong point would be noticed.
    cat->transform().SetLocalPosition({1.0f, -1.0f});
    Draw();
    const SpriteDraw tail = *renderer.Sprite("cat_tail");
    const Vec2 origin = Camera::Main(&scene)->WorldToScreen({1.0f, -1.0f}, renderer.ScreenSize());
    for (bool byScale : {false, true}) {
        SCOPED_TRACE(byScale ? "negative horizontal scale" : "mirrored flag");
        // Each pass sets both switches, one on and one off, so the two ways of mirroring are
        // tested separately.
        anim->mirrored = !byScale;
        cat->transform().SetLocalScale({byScale ? -1.0f : 1.0f, 1.0f});
        Draw();
        const SpriteDraw& turned = *renderer.Sprite("cat_tail");
        // The tail must end up as far on one side of the object's origin as it was on the other.
        EXPECT_NEAR(turned.position.x - origin.x, origin.x - tail.position.x, 1e-3f);
        EXPECT_EQ(turned.position.y, tail.position.y);
        // A pivot 0.2 from the left edge becomes 0.8, so the tail still turns about its base.
        EXPECT_NEAR(turned.pivot.x, 1.0f - tail.pivot.x, 1e-6f) << "hinged on the mirrored side";
        EXPECT_TRUE(turned.flipX);
    }
    // The loop ended with a scale of -1 still in place, so setting the flag now mirrors twice.
    anim->mirrored = true;
    Draw();
    EXPECT_FALSE(renderer.Sprite("cat_tail")->flipX) << "mirroring a mirrored figure turns it back";
}

TEST_F(SkeletonAnimationTest, TheRendererSortsAndFadesLikeOtherRenderers) {
    SkeletonRenderer& r = anim->renderer();
    // The skeleton supplies its own renderer; a second one would draw every layer twice.
    EXPECT_EQ(&r, cat->GetComponent<SkeletonRenderer>()) << "added once, when the skeleton was created";
    EXPECT_EQ(cat->GetComponents<SkeletonRenderer>().size(), 1u);
    auto* front = scene.CreateObject("Counter")->AddComponent<SpriteRenderer>();
    front->sprite = "counter";
    front->sortingOrder = 5;
    // The counter stands at 5, so 10 puts the cat in front of it and 0 behind.
    r.sortingOrder = 10;
    EXPECT_EQ(Draw().back(), "cat_tail");
    r.sortingOrder = 0;
    EXPECT_EQ(Draw().back(), "counter");

    Tween::Fade(*cat, 0.0f, 0.5f);
    // 35 frames are the 0.5 s the fade takes. The counter is a separate object and keeps its
    // opacity.
    Frames(35);
    Draw();
    EXPECT_EQ(renderer.order, (std::vector<std::string>{"counter"})) << "faded out, every layer is skipped";
}

class SkeletonTemplateTest : public EngineTest {
protected:
    // Templates name their components as text, so the types must be registered before one is
    // loaded.
    void SetUp() override { RegisterEngineComponents(); }
};

// The renderer is listed after the skeleton, which brings one of its own, so loading has to apply
// these values to the existing one. Use gives no loop setting, and the smoke emits a single burst
// with no steady rate.
constexpr const char* kStation = R"({
  "name": "Stove",
  "components": [
    { "type": "SkeletonAnimation", "timeScale": 2, "mirrored": true,
      "skeleton": {
        "layers": [
          { "name": "pot", "shape": "RoundedRect", "size": [1, 0.6], "color": "#808080", "weight": 0 },
          { "name": "spoon", "sprite": "spoon", "offset": [0.1, 0.4], "pivot": [0.5, 0] }
        ],
        "animations": [
          { "name": "Idle", "duration": 2, "motion": "None" },
          { "name": "Use", "duration": 0.8, "motion": "Stir", "amplitude": 0.08,
            "events": [ { "name": "action", "time": 0.4 } ], "sprites": { "spoon": "spoon_wet" } }
        ],
        "skins": [ { "name": "Gold", "layers": { "pot": { "color": "#FFD700" } } } ],
        "skin": "Gold",
        "animation": "Use"
      } },
    { "type": "SkeletonRenderer", "sortingLayer": "Props", "sortingOrder": 7 }
  ],
  "children": [
    { "name": "Smoke",
      "components": [
        { "type": "ParticleEffect", "looping": false, "duration": 0.5, "rate": 0, "burst": 4,
          "lifetime": [0.5, 1], "speed": 0.6, "size": [0.1, 0.2], "spread": 20, "gravity": [0, 0.5],
          "startColor": "#FFFFFF", "startColor2": "#C0C0C0", "endAlpha": 0, "shape": "Ellipse" },
        { "type": "ParticleRenderer", "sortingOrder": 8 }
      ] }
  ]
})";

TEST_F(SkeletonTemplateTest, AStationWithASkeletonAndSmokeLoadsAndPlays) {
    // Loading and creating are separate steps: the text is parsed into a result that holds either
    // a template or an error, and the object is then made from it in the scene.
    TemplateLoadResult loaded = Templates::FromJson(kStation, "Stove.json");
    ASSERT_TRUE(loaded) << loaded.error;
    SceneObject* stove = Instantiate(*loaded, nullptr, &scene);
    ASSERT_NE(stove, nullptr);
    auto* anim = stove->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->CurrentAnimation(0), "Use");
    // The clip says nothing about looping, so this is the default.
    EXPECT_TRUE(anim->IsLooping(0));
    EXPECT_EQ(anim->skin(), "Gold");
    EXPECT_EQ(anim->timeScale, 2.0f);
    EXPECT_TRUE(anim->mirrored);
    EXPECT_EQ(anim->renderer().sortingOrder, 7) << "the listed renderer draws it";
    EXPECT_EQ(anim->renderer().sortingLayer(), "Props");
    EXPECT_EQ(stove->GetComponents<SkeletonRenderer>().size(), 1u);
    // No frame has run yet: the starting animation already decides the spoon's picture, at index 1
    // because layers keep their listed order.
    EXPECT_EQ(*anim->Pose().at(1).sprite, "spoon_wet");

    int actions = 0;
    anim->AddEventListener([&](int, const std::string&, const std::string& e) { actions += e == "action"; });
    // 63 / 70 * 2 = 1.8 s. With a cycle of 0.8 s the action falls at 0.4, 1.2 and 2.0, and the
    // last is not reached.
    Frames(63);  // 1.8 s of animation at speed 2: events at 0.4 and 1.2
    EXPECT_EQ(actions, 2);

    auto* smoke = stove->FindChild("Smoke")->GetComponent<ParticleEffect>();
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->lifetime, (FloatRange{0.5f, 1.0f}));
    EXPECT_EQ(smoke->renderer().sortingOrder, 8);
    // 73 frames in all are 1.04 s, just past the longest particle life of 1 s. The skeleton's
    // speed of 2 does not shorten the smoke.
    Frames(10);
    EXPECT_FALSE(smoke->isPlaying()) << "one burst of half a second, played on enable, is over";
    EXPECT_EQ(smoke->particleCount(), 0u) << "and its particles lived at most a second";
}

TEST_F(SkeletonTemplateTest, AFaultySkeletonNamesTheValueAtFault) {
    struct Case {
        const char* skeleton;
        const char* error;  // after "Inline.json: /components/0/skeleton"
    };
    // The messages are compared in full, wording included. Positions are JSON pointers with
    // indexes from 0, so the second animation is "/animations/1", and a slash inside a key is
    // written "~1": the layer "tail/tip" appears as "tail~1tip" in the position but unchanged in
    // the text.
    const Case cases[] = {
        {R"({"animations": [{"name": "Idle", "duration": 1}, {"name": "Walk", "duration": -1}]})",
         "/animations/1/duration: expected a duration above 0 seconds, got -1"},
        {R"({"animations": [{"name": "Idle"}]})", "/animations/0: an animation needs a \"duration\""},
        {R"({"animations": [{"name": "Idle", "duration": 1}, {"name": "Idle", "duration": 2}]})",
         "/animations/1/name: a second animation named \"Idle\""},
        {R"({"animations": [{"name": "Idle", "duration": 1, "motion": "Wobble"}]})",
         "/animations/0/motion: expected one of \"None\", \"Bob\", \"Stir\", \"Breathe\", \"Swing\", \"Pulse\", "
         "\"Spin\", got \"Wobble\""},
        {R"({"animations": [{"name": "Hit", "duration": 0.5, "events": [{"name": "action", "time": 0.7}]}]})",
         "/animations/0/events/0/time: time 0.7 is outside the animation's 0..0.5 seconds"},
        {R"({"animations": [{"name": "Hit", "duration": 1, "sprites": {"arm": "arm_up"}}]})",
         "/animations/0/sprites/arm: no layer named \"arm\""},
        {R"({"animations": [{"name": "Hit", "duration": 1, "lenght": 2}]})",
         "/animations/0/lenght: unknown key \"lenght\" (known: name, duration, loop, motion, amplitude, events, "
         "sprites, hidden)"},
        {R"({"animations": [{"name": "Back", "duration": 1, "hidden": ["face"]}]})",
         "/animations/0/hidden/0: no layer named \"face\""},
        {R"({"layers": [{"name": "pot"}]})", "/layers/0: a layer drawn as a shape needs a size above 0"},
        {R"({"layers": [{"name": "arm", "sprite": "x", "size": [1, -1]}]})",
         "/layers/0/size: expected a size of 0 or more, got [1,-1]"},
        {R"({"layers": [{"name": "body", "sprite": "b"}], "skins": [{"name": "Pig", "layers": {"tail/tip": {}}}]})",
         "/skins/0/layers/tail~1tip: no layer named \"tail/tip\""},
        {R"({"skins": [{"name": "Pig"}], "skin": "Dog"})", "/skin: no skin named \"Dog\""},
        {R"({"animation": "Idle"})", "/animation: no animation named \"Idle\""},
        {R"([])", R"(: expected a skeleton {"layers": [...], "animations": [...], "skins": [...]}, got [])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        LogCapture log;
        // The skeleton is put into the first component of a minimal template, which is where the
        // "/components/0/skeleton" in every expected error comes from.
        std::string text =
            std::string(R"({ "components": [ { "type": "SkeletonAnimation", "skeleton": )") + c.skeleton + " } ] }";
        // The name given here is not opened as a file; it is what the error starts with.
        TemplateLoadResult result = Templates::FromJson(text, "Inline.json");
        EXPECT_EQ(result.error, std::string("Inline.json: /components/0/skeleton") + c.error);
    }

    // A layer with neither picture nor size is fine when an animation gives it a picture.
    TemplateLoadResult sleeper = Templates::FromJson(
        R"({ "components": [ { "type": "SkeletonAnimation", "skeleton": {"layers": [{"name": "z"}],
            "animations": [{"name": "Sleep", "duration": 1, "sprites": {"z": "zzz"}}]} } ] })",
        "Inline.json");
    // The "pot" case above is refused for the same lack of picture and size, so that check has to
    // take the animations' sprites into account.
    EXPECT_TRUE(sleeper) << sleeper.error;
}

}  // namespace
}  // namespace paw::test
