// Frame animators: states switch at once, frames follow the frame rate, looping or holding the
// last one, enabling starts the default state again, and the template's states load.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Fixture that builds a shape-backed animator for the tests. Component types are registered before
// each test, because the template test names them as strings in its JSON.
class FrameAnimatorTest : public EngineTest {
protected:
    void SetUp() override { RegisterEngineComponents(); }
    /// "Side": one frame; "Turn": three sizes at 10 frames a second, held; "Spin": two sprites, looping.
    FrameAnimator* MakeAnimator(SceneObject*& object) {
        object = scene.CreateObject("Body");
        // The object is inactive while its parts are added and filled in, so the enabling that
        // starts the default state comes only once states and defaultState are both set.
        object->SetActive(false);
        object->AddComponent<ShapeRenderer>();
        auto* animator = object->AddComponent<FrameAnimator>();
        animator->states = {
            {"Side", 8.0f, false, {{"", {1.0f, 0.5f}}}},
            {"Turn", 10.0f, false, {{"", {1.0f, 0.5f}}, {"", {0.8f, 0.5f}}, {"", {0.6f, 0.6f}}}},
            {"Spin", 10.0f, true, {{"a", {}}, {"b", {}}}},
        };
        animator->defaultState = "Side";
        return animator;
    }
};

TEST_F(FrameAnimatorTest, StatesSwitchAtOnceAndFramesFollowTheRate) {
    SceneObject* body = nullptr;
    FrameAnimator* animator = MakeAnimator(body);
    body->SetActive(true);
    auto* shape = body->GetComponent<ShapeRenderer>();
    EXPECT_EQ(animator->CurrentState(), "Side");
    EXPECT_EQ(shape->size, (Vec2{1.0f, 0.5f}));

    ASSERT_TRUE(animator->Play("Turn"));
    EXPECT_EQ(animator->CurrentFrame(), 0);
    // At 10 frames a second a frame lasts 0.1 s. The first 0.09 s is not enough, and 0.02 s more
    // makes 0.11 s, so time carries over between calls.
    animator->Advance(0.09f);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    animator->Advance(0.02f);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    EXPECT_EQ(shape->size, (Vec2{0.8f, 0.5f}));
    // Five seconds would be 50 more frames, but Turn has three, so the index stops at 2.
    animator->Advance(5.0f);
    EXPECT_EQ(animator->CurrentFrame(), 2) << "a state that does not loop holds its last frame";
    EXPECT_EQ(shape->size, (Vec2{0.6f, 0.6f}));

    // Play reports an unknown name by returning false, and the state that was playing stays.
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_EQ(animator->CurrentState(), "Turn") << "an unknown state changes nothing";

    // Enabling again starts over from the default state.
    body->SetActive(false);
    body->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Side");
    EXPECT_EQ(shape->size, (Vec2{1.0f, 0.5f}));
}

TEST_F(FrameAnimatorTest, ALoopingStateWrapsAndSwapsSprites) {
    SceneObject* object = scene.CreateObject("Sign");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    auto* animator = object->AddComponent<FrameAnimator>();
    // This object is active from the start and its states come later, so the test starts Spin by
    // hand instead of through defaultState.
    animator->states = {{"Spin", 10.0f, true, {{"a", {}}, {"b", {}}}}};
    animator->target = sprite;
    ASSERT_TRUE(animator->Play("Spin"));
    EXPECT_EQ(sprite->sprite, "a");
    animator->Advance(0.1f);
    EXPECT_EQ(sprite->sprite, "b");
    // The second 0.1 s steps past the last of the two frames and lands on the first again.
    animator->Advance(0.1f);
    EXPECT_EQ(sprite->sprite, "a");
    // No Advance call here: the frame loop itself moves the animator. Seven headless frames of
    // 1/70 s bring one more sprite change.
    Frames(7);  // 0.1 s of frames
    EXPECT_EQ(sprite->sprite, "b");
}

TEST_F(FrameAnimatorTest, TheTemplateNamesItsStates) {
    auto t = Templates::FromJson(R"({"name": "Car", "components": [
        {"type": "ShapeRenderer"},
        {"type": "FrameAnimator", "defaultState": "Turn", "states": [
            {"name": "Side", "frames": [{"size": [1, 0.5]}]},
            {"name": "Turn", "frameRate": 12, "frames": [{"size": [0.7, 0.6]}, {"sprite": "car_front"}]}]}]})",
                                 "test");
    // Stops the test here if loading failed, before the result is dereferenced below.
    ASSERT_TRUE(t) << t.error;
    SceneObject* car = Instantiate(*t, nullptr, &scene);
    auto* animator = car->GetComponent<FrameAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->states.size(), 2u);
    EXPECT_FLOAT_EQ(animator->states[1].frameRate, 12.0f);
    // No frame has run since Instantiate, so the default state was already started, and its first
    // size applied, while the object was being made.
    EXPECT_EQ(animator->CurrentState(), "Turn");
    EXPECT_EQ(car->GetComponent<ShapeRenderer>()->size, (Vec2{0.7f, 0.6f}));

    auto bad = Templates::FromJson(R"({"name": "Car", "components": [
        {"type": "FrameAnimator", "states": [{"name": "Side", "frames": [{"colour": "#FFF"}]}]}]})",
                                   "test");
    // One unknown key deep inside a frame fails the whole template.
    EXPECT_FALSE(bad) << "an unknown key of a frame is an error";
}

}  // namespace
}  // namespace paw::test
