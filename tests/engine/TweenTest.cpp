// Tweens: end values and completion, easings, delays, loops, killing, and dying with the target.
#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.h"
#include "engine/sched/Ease.h"
#include "engine/sched/Tween.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Half a second is 35 headless frames.
constexpr int kHalfSecond = 35;

class TweenTest : public EngineTest {
public:
    TweenTest() {
        object = scene.CreateObject("Target");
        shape = object->AddComponent<ShapeRenderer>();
        owner = AddRecorder(object, "Owner");
        owner->Quiet();
        Take();
    }
    SceneObject* object;
    ShapeRenderer* shape;
    Recorder* owner;
    float value = 0.0f;  // written by Float tweens
};

// From 1.3 to 0.15, where 1.3 + (0.15 - 1.3) * 1 misses 0.15 by a rounding step.
constexpr float kFrom = 1.3f;
constexpr float kTo = 0.15f;

TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndValueAtItsDurationAndCompletesOnce) {
    struct Case {
        const char* kind;
        std::function<void(TweenTest&)> setStart;
        std::function<Tween(TweenTest&)> make;
        std::function<float(TweenTest&)> read;
    };
    const Case cases[] = {
        {"Move",
         [](TweenTest& t) {
             t.object->transform().SetPosition({kFrom, kFrom});
         },
         [](TweenTest& t) {
             return Tween::Move(*t.object, {kTo, kTo}, 0.5f);
         },
         [](TweenTest& t) { return t.object->transform().position().y; }},
        {"MoveLocal",
         [](TweenTest& t) {
             t.object->transform().SetLocalPosition({kFrom, kFrom});
         },
         [](TweenTest& t) {
             return Tween::MoveLocal(*t.object, {kTo, kTo}, 0.5f);
         },
         [](TweenTest& t) { return t.object->transform().localPosition().x; }},
        {"Scale",
         [](TweenTest& t) {
             t.object->transform().SetLocalScale({kFrom, kFrom});
         },
         [](TweenTest& t) { return Tween::Scale(*t.object, kTo, 0.5f); },
         [](TweenTest& t) { return t.object->transform().localScale().x; }},
        {"Rotate", [](TweenTest& t) { t.object->transform().SetLocalRotation(kFrom); },
         [](TweenTest& t) { return Tween::Rotate(*t.object, kTo, 0.5f); },
         [](TweenTest& t) { return t.object->transform().localRotation(); }},
        {"Fade", [](TweenTest& t) { t.shape->color.a = kFrom; },
         [](TweenTest& t) { return Tween::Fade(*t.object, kTo, 0.5f); }, [](TweenTest& t) { return t.shape->color.a; }},
        {"Size",
         [](TweenTest& t) {
             t.shape->size = {kFrom, kFrom};
         },
         [](TweenTest& t) {
             return Tween::Size(*t.object, {kTo, kTo}, 0.5f);
         },
         [](TweenTest& t) { return t.shape->size.x; }},
        {"Float", [](TweenTest& t) { t.value = kFrom; },
         [](TweenTest& t) { return Tween::Float(*t.owner, kFrom, kTo, 0.5f, [&t](float v) { t.value = v; }); },
         [](TweenTest& t) { return t.value; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.setStart(*this);
        int completions = 0;
        Tween tween = c.make(*this).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(kHalfSecond - 1);
        EXPECT_NE(c.read(*this), kTo);
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(c.read(*this), kTo);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        Frames(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ADelayTweenCallsBackOnceAfterItsSeconds) {
    int calls = 0;
    Tween::Delay(*owner, 0.5f, [&] { ++calls; });
    Frames(kHalfSecond - 1);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(kHalfSecond);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ATweenMadeInsideAFrameRunsItsFullDurationFromThere) {
    uint64_t tweenFrame = 0, invokeFrame = 0;
    owner->On("frame", [&] {
        if (Time::frameCount != 3) return;
        Tween::Delay(*owner, 0.5f, [&] { tweenFrame = Time::frameCount; });
        owner->Invoke("same", 0.5f, [&] { invokeFrame = Time::frameCount; });
    });
    Frames(3 + kHalfSecond + 2);
    EXPECT_EQ(tweenFrame, 3u + kHalfSecond);
    EXPECT_EQ(tweenFrame, invokeFrame);
}

TEST_F(TweenTest, ChainedTweensRunBackToBack) {
    Tween::MoveLocal(*object, {1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::MoveLocal(*object, {1, 1}, 0.5f).SetEase(Ease::Linear);
    });
    Frames(kHalfSecond + kHalfSecond / 5);  // a fifth into the second
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 1.0f);
    EXPECT_NEAR(object->transform().localPosition().y, 0.2f, 1e-4f);
    Frames(kHalfSecond - kHalfSecond / 5);
    EXPECT_EQ(object->transform().localPosition(), (Vec2{1, 1}));
}

TEST_F(TweenTest, EasingsHaveTheirShape) {
    struct Case {
        Ease ease;
        float half;
    };
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                   Case{Ease::InCubic, 0.125f}, Case{Ease::InOutQuad, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
        // Through a running tween: one second, read at its middle.
        float v = -1.0f;
        Tween t = Tween::Float(*owner, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(c.ease);
        Frames(kHalfSecond);
        EXPECT_NEAR(v, c.half, 1e-5f);
        t.Kill();
    }
}

TEST_F(TweenTest, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 2.0f), 1.0f) << "progress is clamped";
    }
    EXPECT_EQ(ParseEase("outquad"), Ease::OutQuad);
    EXPECT_EQ(ParseEase("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(ParseEase("Wobble"), std::nullopt);
    // The whole name, in any case, and nothing else.
    EXPECT_EQ(ParseEase("LINEAR"), Ease::Linear);
    EXPECT_EQ(ParseEase("OutQua"), std::nullopt);
    EXPECT_EQ(ParseEase("OutQuadX"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    object->transform().SetLocalPosition({0, 0});
    int completions = 0;
    Tween::MoveLocal(*object, {1, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] { ++completions; });
    Frames(7);  // 0.1 s: still waiting
    EXPECT_EQ(object->transform().localPosition().x, 0.0f);
    object->transform().SetLocalPosition({-1, 0});  // moved by someone else during the delay
    Frames(7 + kHalfSecond / 5);                    // 0.1 s into the run
    EXPECT_NEAR(object->transform().localPosition().x, -1.0f + 0.2f * 2.0f, 1e-4f);
    Frames(kHalfSecond - kHalfSecond / 5 - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);  // 0.7 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float atOneAndAFifth;  // value 1.2 durations in
        int framesToFinish;
        float end;
    };
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, 0.2f, 3 * kHalfSecond, 1.0f},
        {"yoyo x2", 2, LoopType::Yoyo, 0.8f, 2 * kHalfSecond, 0.0f},
        {"yoyo x3", 3, LoopType::Yoyo, 0.8f, 3 * kHalfSecond, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop fresh(scene);  // frame counts from zero per case
        float v = -1.0f;
        int completions = 0;
        Tween::Float(*owner, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        for (int i = 0; i < kHalfSecond + kHalfSecond / 5; ++i) fresh.RunFrame(FrameLoop::kHeadlessFrame);
        EXPECT_NEAR(v, c.atOneAndAFifth, 1e-4f);
        while (Time::frameCount < static_cast<uint64_t>(c.framesToFinish - 1))
            fresh.RunFrame(FrameLoop::kHeadlessFrame);
        EXPECT_EQ(completions, 0);
        fresh.RunFrame(FrameLoop::kHeadlessFrame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(v, c.end);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completions = 0;
    Tween t = Tween::Scale(*object, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Frames(20 * kHalfSecond + 3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    struct Case {
        bool complete;
        LoopType type;
        int loops;
        float value;  // right after the kill
        int completions;
    };
    const Case cases[] = {
        {false, LoopType::Restart, 1, 0.2f, 0},
        {true, LoopType::Restart, 1, 1.0f, 1},
        {true, LoopType::Yoyo, 2, 0.0f, 1},  // an even yoyo ends where it began
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        float v = -1.0f;
        int completions = 0;
        Tween t = Tween::Float(*owner, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completions; });
        Frames(kHalfSecond / 5);
        t.Kill(c.complete);
        EXPECT_NEAR(v, c.value, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(t.IsActive());
        Frames(kHalfSecond);
        t.Kill(true);
        EXPECT_NEAR(v, c.value, 1e-4f) << "a dead tween stays dead";
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, KillAllReachesEveryTweenOfATarget) {
    int completions = 0;
    Tween::Move(*object, {5, 5}, 1.0f).OnComplete([&] { ++completions; });
    Tween::Scale(*object, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    SceneObject* other = scene.CreateObject("Other");
    Tween keep = Tween::Scale(*other, 3.0f, 1.0f);
    EXPECT_EQ(Tween::KillAll(*object, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(object->transform().position(), (Vec2{5, 5}));
    EXPECT_EQ(object->transform().localScale(), (Vec2{3, 3}));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tween::KillAll(*object), 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetOrOwner) {
    SceneObject* child = object->CreateChild("Child");
    int completions = 0;
    Tween onObject = Tween::Move(*object, {1, 1}, 0.5f).OnComplete([&] { ++completions; });
    Tween onChild = Tween::Fade(*child, 0.0f, 0.5f).OnComplete([&] { ++completions; });
    Tween owned = Tween::Float(*owner, 0, 1, 0.5f, [](float) {}).OnComplete([&] { ++completions; });
    Tween delayed = Tween::Delay(*owner, 0.5f, [&] { ++completions; });
    Frames(5);
    scene.Destroy(object);
    EXPECT_TRUE(onObject.IsActive()) << "until the end of the frame";
    Frames(1);
    for (Tween* t : {&onObject, &onChild, &owned, &delayed}) EXPECT_FALSE(t->IsActive());
    Frames(kHalfSecond);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(scene.tweens().Count(), 0u);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleUnlessUnscaled) {
    float scaled = 0.0f, unscaled = 0.0f;
    Tween::Float(*owner, 0, 1, 0.5f, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    Tween::Float(*owner, 0, 1, 0.5f, [&](float x) { unscaled = x; }).SetEase(Ease::Linear).SetUnscaled();
    Time::timeScale = 0.0f;
    Frames(kHalfSecond);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    Time::timeScale = 2.0f;
    Frames(kHalfSecond / 2 + 1);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, ClearingFromACallbackEndsEveryTweenWithoutCompletions) {
    int first = 0, second = 0;
    Tween::Delay(*owner, 0.1f, [&] {
        ++first;
        scene.tweens().Clear();
    });
    Tween::Delay(*owner, 0.1f, [&] { ++second; });
    Tween::Delay(*owner, 0.2f, [&] { ++second; });
    Frames(kHalfSecond);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(scene.tweens().Count(), 0u);
}

}  // namespace
}  // namespace paw::test
