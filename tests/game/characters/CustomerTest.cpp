// A customer on a running fixture stage: asked for the state it is in, it changes nothing.
#include <gtest/gtest.h>

#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "game/core/Constants.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

class CustomerTest : public StageTestGame {};

TEST_F(CustomerTest, TheStateItIsInChangesNothingSoPlacingTheOrderKeepsItsIdleRunning) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    stage->SpawnCustomer();
    ASSERT_EQ(stage->CurrentCustomers().size(), 1u);
    Customer* customer = stage->CurrentCustomers().front().Get();
    // One long "Idle" cycle, so that its track time tells how long it has been playing.
    auto data = std::make_shared<SkeletonData>();
    SkeletonClip idle;
    idle.name = Constants::ANIMNAME_IDLE_FRONT;
    idle.duration = 60.0f;
    data->animations.push_back(idle);
    auto* skeleton = customer->object().AddComponent<SkeletonAnimation>();
    skeleton->SetData(data);

    // At its slot a member of staff takes its order at once: the customer is Order from then on,
    // and placing the order a second later asks for Order again without restarting "Idle".
    ASSERT_TRUE(RunUntil([&] { return customer->CharacterState == CharacterState::Order; }, 10.0));
    float orderedAt = skeleton->TrackTime(0);
    ASSERT_TRUE(RunUntil([&] { return customer->CheckOrder(); }, 10.0)) << "the order was never placed";
    EXPECT_EQ(customer->CharacterState, CharacterState::Order);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "Idle");
    EXPECT_GT(skeleton->TrackTime(0), orderedAt + 0.9f) << "placing the order restarted the animation";

    // Either state that plays "Idle", asked for again, lets it run on.
    for (CharacterState state : {CharacterState::Idle, CharacterState::Order}) {
        SCOPED_TRACE(EnumName(state));
        customer->SetCharacterState(state, nullptr);
        Frames(7);
        float playing = skeleton->TrackTime(0);
        ASSERT_GT(playing, 0.0f);
        customer->SetCharacterState(state, nullptr);
        EXPECT_FLOAT_EQ(skeleton->TrackTime(0), playing);
        EXPECT_EQ(customer->CharacterState, state);
    }
}

}  // namespace
}  // namespace paw::game::test
