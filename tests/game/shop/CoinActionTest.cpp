// Tests of the coin pop: the rise to its top, holding there, and the object's removal after.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/shop/CoinAction.h"
#include "game/shop/support/PropFixture.h"

namespace paw::game::test {
namespace {

// Steps one popped object frame by frame until CoinAction clears _OnRun, then by time through its
// hold and removal. The expected top is the start height -1 plus _MaxY, and a Ref shows when the
// object is gone.
class CoinActionTest : public PropFixture {};

TEST_F(CoinActionTest, RisesToMaxYAtTimeMaxStaysThereAndIsDestroyedSoonAfter) {
    SceneObject* pop = scene->CreateObject("Pop");
    pop->transform().SetPosition({2.0f, -1.0f});
    SceneObject* icon = scene->CreateObject("Icon", pop);
    SceneObject* sparkle = scene->CreateObject("Sparkle", pop);
    auto* action = pop->AddComponent<CoinAction>();
    Ref<SceneObject> alive(pop);

    action->Action();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(sparkle->activeSelf()) << "the second child is hidden for the pop";

    float lastY = -1.0f;
    while (action->_OnRun) {
        Frames(1);
        Vec2 p = pop->transform().position();
        EXPECT_EQ(p.x, 2.0f);
        EXPECT_GT(p.y, lastY) << "the rise never falls back";
        lastY = p.y;
        // Stops the loop if the pop never ends while _TimeCount still advances.
        ASSERT_LT(action->_TimeCount, 1.0f);
    }
    EXPECT_FLOAT_EQ(pop->transform().position().y, -1.0f + action->_MaxY) << "the last frame overshoots _TimeMax";

    Seconds(0.15);
    ASSERT_TRUE(alive);
    // 0.15 s after the end is still within the 0.2 s hold; the next 0.1 s makes 0.25 s and passes
    // it.
    EXPECT_FLOAT_EQ(pop->transform().position().y, -0.8f);
    Seconds(0.1);
    EXPECT_FALSE(alive) << "destroyed 0.2 s after the pop ends";
}

}  // namespace
}  // namespace paw::game::test
