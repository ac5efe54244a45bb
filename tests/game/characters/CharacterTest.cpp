// The figure base: walking direction and animation, facing, behaviour state, drawing order,
// animation callbacks and the template fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/characters/CharacterComponents.h"
#include "game/characters/MainCharacter.h"
#include "game/characters/support/WalkerFixture.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game::test {
namespace {

// Sends figures along single legs and through state changes, then reads back animation, mirroring
// and drawing order. SetDirectionWalk chooses the kind of walk and, given Direction::None, forgets
// the last direction; CalcDirection then turns a leg's vector into a direction and starts the
// matching animation, unless that direction is already held. This is why the direction tables
// reset the figure before each leg. State changes reach the stage that StageManager holds, so that
// test puts in its own. The last test builds a figure from JSON and checks the links made between
// its parts.
class CharacterTest : public WalkerFixture {};

TEST_F(CharacterTest, ALegDirectionPicksTheWalkAnimationAndFacing) {
    struct Case {
        Vec2 dir;
        Direction direction;
        const char* normal;
        const char* carrying;
        // 1 expects a mirrored skeleton and 0 an unmirrored one. Unmirrored side animations face
        // left, so Right is 1 and Left is 0; for the two upward diagonals the values are the other
        // way round.
        int mirrored;  // -1: facing left alone
    };
    // The tiny components test the tolerance around zero: {-0.009, -0.2} counts as straight down,
    // not as down-left.
    const Case cases[] = {
        {{0.004f, 0.5f}, Direction::Top, "Walk1_Back", "Walk1_Carry_Back", -1},
        {{-0.009f, -0.2f}, Direction::Bottom, "Walk1_Front", "Walk1_Front", -1},
        {{1, 0}, Direction::Right, "Walk1_Side", "Walk1_Carry_Side", 1},
        {{1, -1}, Direction::BottomRight, "Walk1_Side", "Walk1_Carry_Side", 1},
        {{0.5f, 0.5f}, Direction::TopRight, "Walk1_Back", "Walk1_Carry_Side", 0},
        {{-1, 0.004f}, Direction::Left, "Walk1_Side", "Walk1_Carry_Side", 0},
        {{-1, -1}, Direction::BottomLeft, "Walk1_Side", "Walk1_Carry_Side", 0},
        {{-1, 1}, Direction::TopLeft, "Walk1_Back", "Walk1_Carry_Side", 1},
    };
    Walker w = MakeWalker({0, 0}, 1.0f);
    for (const Case& c : cases) {
        for (CharacterWalkType walk : {CharacterWalkType::NormalWalk, CharacterWalkType::CarryFoodWalk}) {
            // Starting from both facings tells a direction that sets the mirroring from one that
            // leaves it alone.
            for (bool mirroredBefore : {false, true}) {
                SCOPED_TRACE(std::to_string(c.dir.x) + "," + std::to_string(c.dir.y) +
                             (walk == CharacterWalkType::NormalWalk ? " normal" : " carrying") +
                             (mirroredBefore ? " mirrored" : ""));
                w.skeleton->mirrored = mirroredBefore;
                // Without forgetting the direction, the repeat of a leg would count as already
                // being walked and start no animation.
                w.character->SetDirectionWalk(Direction::None, walk);
                w.character->CalcDirection(c.dir);
                EXPECT_EQ(w.character->CurrentDirection, c.direction);
                EXPECT_EQ(w.skeleton->CurrentAnimation(0),
                          walk == CharacterWalkType::NormalWalk ? c.normal : c.carrying);
                EXPECT_TRUE(w.skeleton->IsLooping(0));
                EXPECT_EQ(w.skeleton->mirrored, c.mirrored < 0 ? mirroredBefore : c.mirrored == 1);
            }
        }
    }
}

TEST_F(CharacterTest, StaffFaceTheWayTheyWalkOnEveryLegThatIsNotStraightUpOrDown) {
    // Staff walk every such leg with a side animation, so they are turned exactly when heading
    // right, up-right and down-right included, whatever side the leg before showed.
    struct Case {
        Vec2 dir;
        bool mirrored;
    };
    const Case cases[] = {{{1, 1}, true},   {{1, -1}, true},   {{1, 0}, true},
                          {{-1, 1}, false}, {{-1, -1}, false}, {{-1, 0}, false}};
    for (bool main : {false, true}) {
        SceneObject* object = scene.CreateObject(main ? "Main" : "Waiter");
        Employee* staff = main ? object->AddComponent<MainCharacter>() : object->AddComponent<Employee>();
        auto* skeleton = object->AddComponent<SkeletonAnimation>();
        skeleton->SetData(WalkSkeleton());
        for (const Case& c : cases) {
            for (CharacterWalkType walk : {CharacterWalkType::NormalWalk, CharacterWalkType::CarryFoodWalk}) {
                for (float before : {1.0f, -1.0f}) {  // after a leg straight up (its back shown) or down
                    SCOPED_TRACE(std::string(main ? "main " : "waiter ") + std::to_string(c.dir.x) + "," +
                                 std::to_string(c.dir.y) +
                                 (walk == CharacterWalkType::NormalWalk ? " normal" : " carrying") +
                                 (before > 0 ? " after up" : " after down"));
                    staff->SetDirectionWalk(Direction::None, walk);
                    // Gives the figure a front or back view to come from, so the leg under test
                    // has something to undo.
                    staff->CalcDirection({0, before});
                    // Set to the wrong side on purpose, so the check passes only if CalcDirection
                    // turns the skeleton itself.
                    skeleton->mirrored = !c.mirrored;
                    staff->CalcDirection(c.dir);
                    EXPECT_EQ(skeleton->mirrored, c.mirrored);
                    // A leg straight up shows the back, and the leg after it has to clear that
                    // flag as well as turn the figure.
                    EXPECT_FALSE(staff->_OnBackSide);
                }
            }
        }
    }
}

TEST_F(CharacterTest, TheWalkAnimationRestartsOnlyForANewDirectionOrANewWalk) {
    Walker w = MakeWalker({0, 0}, 1.0f);
    SpyCharacter& c = *w.character;
    c.SetDirectionWalk(Direction::None, CharacterWalkType::NormalWalk);
    c.CalcDirection({1, 0});
    // The leg is longer and slightly tilted, but 0.001 counts as zero, so the direction is Right
    // again.
    c.CalcDirection({3, 0.001f});
    EXPECT_EQ(c.animations.size(), 1u) << "the same direction does not restart";
    // Walking right had mirrored the skeleton. Cleared by hand, the flag would show if a zero leg
    // applied the held direction once more.
    w.skeleton->mirrored = false;
    c.CalcDirection({0, 0});
    c.CalcDirection({0.009f, -0.009f});
    EXPECT_EQ(c.animations.size(), 1u) << "a zero leg changes nothing";
    EXPECT_EQ(c.CurrentDirection, Direction::Right);
    EXPECT_FALSE(w.skeleton->mirrored) << "nor the facing";
    c.SetDirectionWalk(Direction::None, CharacterWalkType::NormalWalk);
    c.CalcDirection({1, 0});
    EXPECT_EQ(c.animations, (std::vector<std::string>{"Walk1_Side", "Walk1_Side"})) << "a new walk restarts it";
}

TEST_F(CharacterTest, StateChangesPlayIdleAndTellTheStageOnlyOnEnteringIdle) {
    Walker w = MakeWalker({0, 0}, 1.0f);
    SpyCharacter& c = *w.character;
    // A running stage that only notes who told it they were free.
    class SpyStage final : public StageController {
    public:
        std::vector<Character*> told;
        void CharacterAction(Character* source) override { told.push_back(source); }

    protected:
        // The empty overrides keep the real stage's start, step and clean-up from running, so the
        // scene needs none of what they use.
        void OnStart() override {}
        void OnFixedStep() override {}
        void OnDestroy() override {}
    };
    StageManager* stages = scene.CreateObject("Stages")->AddComponent<StageManager>();
    SpyStage* stage = scene.CreateObject("Stage")->AddComponent<SpyStage>();
    // Set before the first state change, so that the first Idle below already reaches this stage.
    stages->SetCurrentStage(stage);
    std::vector<Character*>& told = stage->told;

    c.SetCharacterState(CharacterState::Idle, nullptr);
    EXPECT_EQ(c.animations, (std::vector<std::string>{"Idle"}));
    EXPECT_EQ(told, (std::vector<Character*>{&c}));

    c.SetCharacterState(CharacterState::Idle, nullptr);
    EXPECT_EQ(c.animations.size(), 1u) << "the current state: not even Idle restarts";
    EXPECT_EQ(told.size(), 1u);

    c.SetCharacterState(CharacterState::Order, nullptr);
    c.SetCharacterState(CharacterState::Work, nullptr);
    c.SetCharacterState(CharacterState::Delivery, nullptr);
    // One of the three changes above plays Idle again, yet the stage hears of none of them:
    // sharing the animation is not the same as entering the Idle state.
    EXPECT_EQ(c.animations, (std::vector<std::string>{"Idle", "Idle"}));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(c.CharacterState, CharacterState::Delivery);
}

TEST_F(CharacterTest, DrawingOrderFollowsHeightAndLayer) {
    struct Case {
        float y;
        int layer;
        int staffSide;
        int customerSide;
    };
    // The table fits 525 - 40y - layer on the staff side and 500 - 40y + layer on the customer
    // side, with 40y cut towards zero: y = 2.49 gives 99.6, so 99, and layer 4 makes 525 - 99 - 4
    // = 422 and 500 - 99 + 4 = 405. A higher layer thus lowers the staff order but raises the
    // customer order.
    const Case cases[] = {
        {0.0f, 0, 525, 500}, {1.0f, 2, 483, 462}, {0.024f, 1, 524, 501}, {-0.26f, 3, 532, 513}, {2.49f, 4, 422, 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(Character::StaffSideSortingOrder(c.y, c.layer), c.staffSide);
        EXPECT_EQ(Character::CustomerSideSortingOrder(c.y, c.layer), c.customerSide);
    }
    Walker low = MakeWalker({0, -1}, 1.0f);
    Walker high = MakeWalker({0, 1}, 1.0f);
    low.character->SetLayer(2);
    high.character->SetLayer(2);
    // The renderer gets its order during a frame, so one has to run before it is read. These
    // figures use the staff side: at y = -1 and layer 2, 525 + 40 - 2 = 563.
    Frames(1);
    EXPECT_EQ(low.skeleton->renderer().sortingOrder, 563);
    EXPECT_EQ(high.skeleton->renderer().sortingOrder, 483) << "higher on screen, drawn behind";
}

TEST_F(CharacterTest, AnAnimationsCallbackRunsAtTheEndOfEveryCycle) {
    Walker w = MakeWalker({0, 0}, 1.0f);
    int cycles = 0;
    w.character->SetAnimation("Idle", true, [&] { ++cycles; });
    // Two cycles are complete and a third is half done, so a count of 2 shows that the callback
    // waits for the end of a cycle.
    Frames(88);  // 1.25 s of 0.5 s cycles
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(w.skeleton->CurrentAnimation(0), "Idle");
}

TEST_F(CharacterTest, ATemplateFigureIsWiredToItsWalkerSkeletonAndRenderer) {
    // The template names its components by "type", so the types have to be registered before the
    // JSON is read.
    RegisterEngineComponents();
    RegisterCharacterComponents();
    TemplateLoadResult loaded = Templates::FromJson(R"({
      "name": "Guest",
      "components": [
        { "type": "Character", "CharacterType": "Customer", "_Layer": 3, "ProductPoint": { "ref": "Hand" } },
        { "type": "MovementOnPath", "_MovementSpeed": 1.25 }
      ],
      "children": [
        { "name": "Body", "components": [ { "type": "SkeletonAnimation", "skeleton": {
            "layers": [ { "name": "body", "shape": "Rect", "size": [1, 1] } ],
            "animations": [ { "name": "Idle", "duration": 1 } ] } } ] },
        { "name": "Hand" }
      ]
    })",
                                                    "Guest.json");
    ASSERT_TRUE(loaded) << loaded.error;
    SceneObject* guest = Instantiate(*loaded, nullptr, &scene);
    auto* character = guest->GetComponent<Character>();
    auto* walker = guest->GetComponent<MovementOnPath>();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(character->CharacterType, CharacterType::Customer);
    EXPECT_EQ(character->_Layer, 3);
    // The "ref" has to lead to the Hand of this instance, found here by name among its children.
    EXPECT_EQ(character->GetProductPoint(), guest->FindChild("Hand"));
    // The JSON does not mention the links between figure and walker; they are made when the figure
    // is built, and in both directions.
    EXPECT_EQ(character->_GuidingSystem.Get(), walker);
    EXPECT_EQ(walker->character.Get(), character);
    // The skeleton sits on the Body child and not on the figure's own object, so the wiring has to
    // search the children too.
    EXPECT_EQ(character->skeleton.Get(), guest->FindChild("Body")->GetComponent<SkeletonAnimation>());
    ASSERT_NE(character->renderer.Get(), nullptr);
    EXPECT_EQ(&character->renderer->object(), guest->FindChild("Body"));

    // The figure passes its speed on to the walker, where 2 replaces the 1.25 from the template.
    character->SetSpeed(2.0f);
    EXPECT_EQ(walker->GetMovementSpeed(), 2.0f);
    character->SetCharacterState(CharacterState::Idle, nullptr);
    EXPECT_EQ(character->skeleton->CurrentAnimation(0), "Idle");
}

}  // namespace
}  // namespace paw::game::test
