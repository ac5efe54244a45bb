// Staff on a running fixture stage: taking an order where they stand, production time by role,
// the main character's instant finishes, rest points, the main character's wait after its spawn,
// stations stopped on the way, the scissors drawn above their user, and the main character's
// animation names.
#include <gtest/gtest.h>

#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "game/characters/MainCharacter.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/ProductController.h"
#include "game/shop/support/StageTestGame.h"
#include "game/stations/CookToolController.h"
#include "game/stations/ToolPen.h"
#include "game/stations/ToolScissors.h"

namespace paw::game::test {
namespace {

/// Counts what the staff ask of a station.
class CountingTool : public CookToolController {
public:
    // Both overrides only count and do not call the base class, so a test reads the exact number
    // of calls made to the station and nothing else happens on it.
    int activated = 0;
    int deactivated = 0;
    void Activated() override { ++activated; }
    void Deactivated() override { ++deactivated; }
};

// The helpers here build the stage, the unit to be made and the lookup of a figure. Tests that
// loop over cases and need a new stage call NewStageGame first, then HpStage.
class StaffTest : public StageTestGame {
protected:
    // Puts a single product into the save, Coffee on stage 5 and HPPotion on any other. Its last
    // argument, 2.0f, is the production time in seconds that the timing tests below calculate
    // with. The upgrades decide which staff are there: 101 on stage 1 brings an Employee, 501 on
    // stage 5 a Chef and a Casher. Callers check the result for null before using it.
    StageController* HpStage(int stageId = 1, std::vector<int32_t> upgrades = {}) {
        GameData save = RunningSave(stageId);
        ProductType first = stageId == 5 ? ProductType::Coffee : ProductType::HPPotion;
        save.CurrentStage.CurrentProducts = {Product(first, 2, 2.0f)};
        save.CurrentStage.CurrentUpgradeIds = std::move(upgrades);
        return StartQuietStage(save);
    }
    // Task for one unit of the type, with order data of its own. The tests leave the customer id
    // at -1, since they watch the figure and the place rather than a delivery.
    static std::shared_ptr<TaskObjInfo> UnitTask(ProductType type, int customerId = -1) {
        auto task = std::make_shared<TaskObjInfo>();
        task->_ProductType = type;
        task->_OrderData = std::make_shared<OrderData>(0, customerId, type);
        return task;
    }
    // Looks through employees, then chefs, then cashiers and returns the first of the type; the
    // main character is found among the employees. ADD_FAILURE marks the test as failed but does
    // not stop it, so a caller that goes on to use the pointer has to assert on it first.
    static Employee* Find(StageController* stage, CharacterType type) {
        for (auto* list : {&stage->CurrentEmployees(), &stage->CurrentChefs(), &stage->CurrentCashers()})
            for (auto& e : *list)
                if (e->CharacterType == type) return e.Get();
        ADD_FAILURE() << "no " << EnumName(type);
        return nullptr;
    }
};

// Runs the same order from two distances, one on each side of the limit of 0.1: at 0.05 the ring
// starts inside OrderToCustomer, at 0.3 the figure has to walk first. From the start of the ring
// on, both cases must end alike.
TEST_F(StaffTest, WithinATenthOfTheServePointTheOrderIsTakenWithoutWalking) {
    struct Case {
        float offset;
        bool atOnce;
    };
    for (Case c : {Case{0.05f, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(c.offset);
        NewStageGame();
        StageController* stage = HpStage();
        ASSERT_NE(stage, nullptr);
        Employee* main = stage->CurrentEmployees().front().Get();
        stage->SpawnCustomer();
        Customer* customer = stage->CurrentCustomers().front().Get();
        // The slot is given by hand before the serve point is asked for, so no frames have to run
        // until the customer has walked up to it.
        customer->SetCurrentSlot(stage->CustomerSlots().front());
        SceneObject* servePoint = customer->GetEmployeePoint();
        // The figure is put on the serve point itself first and then shifted along x, so the
        // offset is exactly the distance that is left to walk.
        Teleport(*main, servePoint);
        Vec2 start = servePoint->transform().position() + Vec2{c.offset, 0.0f};
        main->transform().SetPosition(start);

        auto task = std::make_shared<TaskInfo>();
        task->_MainCustomer = customer;
        task->_TaskType = TaskType::OrderTask;
        // Both figures are in Order as soon as the task is accepted, even when the walk is still
        // to come. Only the ring tells the two cases apart at this point.
        ASSERT_TRUE(main->OrderToCustomer(task));
        EXPECT_EQ(main->CharacterState, CharacterState::Order);
        EXPECT_EQ(customer->CharacterState, CharacterState::Order);
        EXPECT_TRUE(customer->_WaitingForProduce);
        EXPECT_EQ(main->cooldownControl->Running(), c.atOnce);
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(main->cooldownControl->duration, Employee::kOrderTime);
        } else {
            // The ring must not start before the figure stands on the point, so its position is
            // read in the very frame in which the ring is first seen running.
            ASSERT_TRUE(RunUntil([&] { return main->cooldownControl->Running(); }, 3.0)) << "never arrived";
            Vec2 at = main->transform().position();
            EXPECT_NEAR((at - servePoint->transform().position()).Length(), 0.0f, 1e-4);
        }
        // This frame already belongs to the order time, which is why the count below starts at 1
        // and not at 0. For the near case it also gives the figure a chance to move, which it must
        // not use.
        Frames(1);
        if (c.atOnce) {
            EXPECT_NEAR((main->transform().position() - start).Length(), 0.0f, 1e-6) << "it did not walk";
        }

        // One second later the order is placed and the task is done.
        int frames = 1;
        // The limit of 200 frames, almost three seconds, ends the loop if the ring never stops;
        // the duration check after it then fails instead of the test hanging.
        while (main->cooldownControl->Running() && frames < 200) {
            Frames(1);
            ++frames;
        }
        // Frames are turned into seconds at 70 a second. The tolerance of 2.5 frames, about 0.036
        // s, allows for the frame in which the ring starts and the one in which it ends.
        EXPECT_NEAR(frames / 70.0, Employee::kOrderTime, 2.5 / 70.0);
        EXPECT_TRUE(customer->CheckOrder());
        EXPECT_FALSE(customer->_WaitingOnOrder);
        EXPECT_FALSE(main->MainTask());
    }
}

TEST_F(StaffTest, EachRoleDividesTheProductionTimeByItsOwnSpeedAttribute) {
    struct Case {
        int stage;
        CharacterType role;
        float divisor;
    };
    const Case cases[] = {{1, CharacterType::MainCharacter, 2.0f},
                          {1, CharacterType::Employee, 4.0f},
                          {5, CharacterType::Chef, 5.0f},
                          {5, CharacterType::Casher, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        NewStageGame();
        // All four attributes are set in every case and all differ, so a role that read the
        // attribute of another would get a wrong time.
        SetCosmetics({{CosmeticAttribute::MainCharacterProductionSpeed, 2.0f},
                      {CosmeticAttribute::EmployeeProductionSpeed, 4.0f},
                      {CosmeticAttribute::ChefProductionSpeed, 5.0f},
                      {CosmeticAttribute::CasherProductionSpeed, 8.0f}});
        StageController* stage = HpStage(c.stage, {c.stage == 1 ? 101 : 501});
        ASSERT_NE(stage, nullptr);
        ProductType type = c.stage == 5 ? ProductType::Coffee : ProductType::HPPotion;
        // A factor other than 1 shows that the product's own time factor is applied along with the
        // speed of the role.
        stage->ProductsForTest().SetTimeFactor(type, 0.8f);
        Employee* figure = Find(stage, c.role);
        ASSERT_NE(figure, nullptr);
        EXPECT_FLOAT_EQ(figure->ProductionTime(type), 2.0f * 0.8f / c.divisor);
    }
}

// Measures the ring in frames as well as by its duration: 2.0 s or about 140 frames at speed 1,
// and 1.0 s or about 70 frames at speed 2.
TEST_F(StaffTest, TheRingRunsForTheProductionTimeAndHalvesWithSpeedTwo) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        NewStageGame();
        // With the instant rate at 0 the unit cannot be finished at once, so there is a ring to
        // measure in both runs.
        SetCosmetics({{CosmeticAttribute::MainCharacterProductionSpeed, speed},
                      {CosmeticAttribute::MainInstaCompleteDishRate, 0.0f}});
        StageController* stage = HpStage();
        ASSERT_NE(stage, nullptr);
        Employee* main = stage->CurrentEmployees().front().Get();
        std::shared_ptr<ProductSlot> place;
        // Keeps the last open slot of the list. If none is open, place stays empty and the
        // assertion after the loop stops the test before it is used.
        for (auto& slot : stage->ProductSlots())
            if (slot->isOpen) place = slot;
        ASSERT_TRUE(place);
        // Standing on the product point already, the figure has no way to go, so MakeProductOrder
        // starts the ring before it returns and no walking time gets into the count.
        Teleport(*main, place->productPoint.Get());
        main->CharacterState = CharacterState::Idle;
        ASSERT_TRUE(main->MakeProductOrder(place, UnitTask(ProductType::HPPotion)));
        ASSERT_TRUE(main->cooldownControl->Running()) << "production starts on arrival";
        EXPECT_FLOAT_EQ(main->cooldownControl->duration, 2.0f / speed);
        int frames = 0;
        // The limit of 500 frames is far above the 140 of the slower run and only keeps a ring
        // that never ends from blocking the test.
        while (main->cooldownControl->Running() && frames < 500) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 70.0, 2.0 / speed, 2.5 / 70.0);
        EXPECT_EQ(main->CharacterState, CharacterState::Delivery);
        EXPECT_NE(main->CarriedProduct(), nullptr);
        EXPECT_FALSE(place->employee) << "the place is free once the unit is made";
    }
}

// Draws 400 units for each case. At a rate of 0.25 about 100 should be instant, and the bounds
// accept 72 to 128, a little over three standard deviations to either side. The other two cases
// must give exactly none, even for an Employee with the rate at 1.
TEST_F(StaffTest, OnlyTheMainCharacterFinishesUnitsInstantlyAtItsRate) {
    struct Case {
        CharacterType role;
        float rate;
        double low, high;
    };
    const Case cases[] = {{CharacterType::MainCharacter, 0.25f, 0.18, 0.32},
                          {CharacterType::MainCharacter, 0.0f, 0.0, 0.0},
                          {CharacterType::Employee, 1.0f, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.role)) + " " + std::to_string(c.rate));
        NewStageGame();
        SetCosmetics({{CosmeticAttribute::MainInstaCompleteDishRate, c.rate}});
        StageController* stage = HpStage(1, {101});
        ASSERT_NE(stage, nullptr);
        Employee* figure = Find(stage, c.role);
        std::shared_ptr<ProductSlot> place;
        for (auto& slot : stage->ProductSlots())
            if (slot->isOpen) place = slot;
        Teleport(*figure, place->productPoint.Get());
        const int draws = 400;
        int instant = 0;
        for (int i = 0; i < draws; ++i) {
            // The draws before this one left the figure in another state, so it is set free again
            // before it is given the next unit.
            figure->CharacterState = CharacterState::Idle;
            ASSERT_TRUE(figure->MakeProductOrder(place, UnitTask(ProductType::HPPotion)));
            bool ring = figure->cooldownControl->Running();
            bool made = figure->CarriedProduct() != nullptr;
            // Comparing the two flags as unequal demands exactly one of them: a ring together with
            // a finished unit fails, and so does neither.
            ASSERT_NE(ring, made) << "a unit either waits for its ring or is made at once";
            if (made) {
                ++instant;
                EXPECT_TRUE(figure->_CoinPosition->activeSelf()) << "an instant unit shows its price";
                // No customer takes this unit, so it goes back to its pool by hand. The check of
                // CarriedProduct in the next draw relies on the figure starting with nothing in
                // its hands.
                ObjectPoolManager::Instance()->ReturnObject(&figure->CarriedProduct()->object(), "Product");
            }
            // Back to a free figure at a free place, without running the ring.
            figure->cooldownControl->Hide();
            // The task and the order being made are dropped by hand, because the hidden ring will
            // not come to its end and finish the unit for them.
            figure->EmptyTask();
            figure->orderMaking.reset();
            figure->HidePriceTxt();
            // A place is normally freed when its unit is made. Here the claim has to be taken off
            // directly, or the place would still belong to the figure at the next draw.
            place->employee.Reset();
        }
        double share = static_cast<double>(instant) / draws;
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

// The cases share one stage and one figure, so claims, rest point, state and position are all set
// back at the start of each. After them the figure walks to its point, keeps it, and gives it up
// for a task.
TEST_F(StaffTest, AFigureRestsAtTheNearestUnclaimedPointOrTheFirstInListOrder) {
    StageController* stage = HpStage(1, {101});
    ASSERT_NE(stage, nullptr);
    Employee* figure = Find(stage, CharacterType::Employee);
    Employee* other = Find(stage, CharacterType::MainCharacter);
    auto point = [&](const char* name) {
        return Node(stage, std::string("EmployeePath/") + name)->GetComponent<PointRoadController>();
    };
    // From (1.2, 2): Start1 0.2 away, Rest 0.8, Hub 1.56, Start0 2.2.
    std::vector<Ref<PointRoadController>> list = {point("Start0"), point("Rest"), point("Start1"), point("Hub")};
    // The names in claimed are points held by the other figure. The importance is a preferred
    // point, null for none, and listOrder asks for the first free point of the list instead of the
    // nearest.
    struct Case {
        const char* name;
        std::vector<const char*> claimed;
        const char* importance;
        bool listOrder;
        const char* chosen;  // null: none
    };
    // The list runs Start0, Rest, Start1, Hub. With Start0 claimed, list order gives Rest at 0.8
    // although Start1 is only 0.2 away. A free Hub wins at 1.56 when it is preferred, and once it
    // is claimed the choice falls back to the nearest, Start1.
    const Case cases[] = {
        {"nearest", {}, nullptr, false, "Start1"},
        {"the nearest is claimed", {"Start1"}, nullptr, false, "Rest"},
        {"list order skips a claimed point", {"Start0"}, nullptr, true, "Rest"},
        {"a free preferred point", {}, "Hub", false, "Hub"},
        {"a claimed preferred point", {"Hub"}, "Hub", false, "Start1"},
        {"all claimed", {"Start0", "Rest", "Start1", "Hub"}, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The points remember who rests there, so claims from the case before have to go before
        // the new ones are made.
        for (auto& p : list) p->SetEmployeeRestPoint(nullptr);
        for (const char* name : c.claimed) point(name)->SetEmployeeRestPoint(other);
        // A figure that has a rest point keeps it, so without this reset no case after the first
        // would choose anything.
        figure->_CurrentRestPoint.Reset();
        figure->CharacterState = CharacterState::Idle;
        Teleport(*figure, &point("Start1")->object());
        figure->transform().SetPosition({1.2f, 2.0f});

        figure->GoToRestPoint(list, c.importance ? point(c.importance) : nullptr, c.listOrder);
        // With no point to be had, the call must leave the figure as it was: no rest point and
        // still Idle, not on its way to nowhere.
        if (!c.chosen) {
            EXPECT_FALSE(figure->_CurrentRestPoint);
            EXPECT_EQ(figure->CharacterState, CharacterState::Idle);
            continue;
        }
        EXPECT_EQ(figure->_CurrentRestPoint.Get(), point(c.chosen));
        EXPECT_EQ(point(c.chosen)->RestingStaff(), figure);
        // Work is the state during the walk to the point; the figure turns Idle only on arrival,
        // which the part after the loop waits for.
        EXPECT_EQ(figure->CharacterState, CharacterState::Work);
        for (const char* name : c.claimed) EXPECT_EQ(point(name)->RestingStaff(), other) << name;
    }

    // Arrived, it sleeps idle at the point and keeps it until it takes a task.
    for (auto& p : list) p->SetEmployeeRestPoint(nullptr);
    figure->_CurrentRestPoint.Reset();
    // The last case did not move the figure and no frame has run since, so it still stands at
    // (1.2, 2) and Start1 is the nearest again.
    figure->GoToRestPoint(list, nullptr, false);
    PointRoadController* rest = figure->_CurrentRestPoint.Get();
    ASSERT_EQ(rest, point("Start1"));
    ASSERT_TRUE(RunUntil([&] { return figure->CharacterState == CharacterState::Idle; }, 3.0));
    // Ten more frames show that the rest lasts, and that Idle was not just a passing state at the
    // moment of arrival.
    Frames(10);
    EXPECT_EQ(figure->CharacterState, CharacterState::Idle);
    EXPECT_EQ(rest->RestingStaff(), figure);
    // Hub is free and preferred, so it would be chosen by a figure without a point. That the old
    // point stays shows that holding one comes before everything else.
    figure->GoToRestPoint(list, point("Hub"), false);
    EXPECT_EQ(figure->_CurrentRestPoint.Get(), rest) << "a figure with a rest point keeps it";
    stage->SpawnCustomer();
    auto task = std::make_shared<TaskInfo>();
    task->_MainCustomer = stage->CurrentCustomers().front();
    task->_TaskType = TaskType::OrderTask;
    // Taking the task has to clear both ends of the claim, the figure's own reference and the
    // entry at the point, or the point would stay blocked for the rest of the staff.
    ASSERT_TRUE(figure->OrderToCustomer(task));
    EXPECT_FALSE(figure->_CurrentRestPoint);
    EXPECT_EQ(rest->RestingStaff(), nullptr);
}

// The two counters are followed through the whole way: setting out for the station stops it,
// production starts it, and the finished unit stops it again. Both counts run on through the test
// and are not set back.
TEST_F(StaffTest, WalkingToAStationStopsItUntilProductionStartsThere) {
    StageController* stage = HpStage();
    ASSERT_NE(stage, nullptr);
    Employee* main = stage->CurrentEmployees().front().Get();
    std::shared_ptr<ProductSlot> place;
    for (auto& slot : stage->ProductSlots())
        if (slot->isOpen) place = slot;
    SceneObject* station = place->productPoint.Get();
    // The counting tool hangs on an object of its own and is entered as the main tool of the
    // station's point, so calls meant for the station arrive at the counters.
    auto* tool = stage->object().CreateChild("Counting")->AddComponent<CountingTool>();
    station->GetComponent<PointRoadController>()->_MainTool = tool;

    // A walk to a counter point leaves the station alone.
    main->SetTarget(Node(stage, "EmployeePath/O0"), CharacterWalkType::NormalWalk, {});
    EXPECT_EQ(tool->deactivated, 0);
    EXPECT_EQ(main->DestinationPoint(), NaviatorPointType::Order);

    // Only the target is set here and no frame runs, so the station is stopped when the walk
    // begins and not on arrival.
    main->SetTarget(station, CharacterWalkType::NormalWalk, {});
    EXPECT_EQ(tool->deactivated, 1);
    EXPECT_EQ(tool->activated, 0);
    EXPECT_EQ(main->_CookToolPosition.Get(), station);
    EXPECT_EQ(main->DestinationPoint(), NaviatorPointType::Obj);

    // A unit finished at once would leave no time between start and stop. With the rate at 0 the
    // counters can be read while the ring is running.
    SetCosmetics({{CosmeticAttribute::MainInstaCompleteDishRate, 0.0f}});
    Teleport(*main, station);
    main->CharacterState = CharacterState::Idle;
    // Although the figure already stands at the station, the order still goes through a walk
    // there. That raises deactivated from 1 to 2 before production raises activated to 1.
    ASSERT_TRUE(main->MakeProductOrder(place, UnitTask(ProductType::HPPotion)));
    EXPECT_EQ(tool->deactivated, 2) << "the walk there stops it";
    EXPECT_EQ(tool->activated, 1) << "production there starts it";
    ASSERT_TRUE(RunUntil([&] { return !main->cooldownControl->Running(); }, 3.0));
    EXPECT_EQ(tool->deactivated, 3) << "the finished unit stops it";
}

// Runs once with an Employee and once with a Chef as the other figure, so the difference to the
// main character is seen on stages with different staff.
TEST_F(StaffTest, TheMainCharacterWaitsIdleWhereItSpawnedWhileTheOtherStaffGoToRest) {
    struct Case {
        int stage;
        std::vector<int32_t> upgrades;
        CharacterType other;
    };
    const Case cases[] = {{1, {101}, CharacterType::Employee}, {5, {501}, CharacterType::Chef}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        NewStageGame();
        StageController* stage = HpStage(c.stage, c.upgrades);
        ASSERT_NE(stage, nullptr);
        Employee* main = Find(stage, CharacterType::MainCharacter);
        Employee* other = Find(stage, c.other);
        ASSERT_TRUE(main && other);
        // Taken right after the stage has started and before the three seconds run, so even a
        // short walk away and back to another spot would show in the distance.
        Vec2 spawnedAt = main->transform().position();
        RunFor(3.0);
        EXPECT_EQ(main->CharacterState, CharacterState::Idle);
        EXPECT_FALSE(main->MainTask());
        EXPECT_FALSE(main->_CurrentRestPoint) << "it did not look for work";
        EXPECT_NEAR((main->transform().position() - spawnedAt).Length(), 0.0f, 1e-6);
        EXPECT_TRUE(other->_CurrentRestPoint) << "the others look for work when spawned and rest";
    }
}

// Both stations must play their own animation while the figure works, but only the plain scissors
// take a new sorting order. The pen goes through the same steps as the counterexample.
TEST_F(StaffTest, OnlyThePlainScissorsAreDrawnAboveTheirUserWhileItWorks) {
    struct Case {
        bool pen;
        const char* animation;
        bool raised;
    };
    for (Case c : {Case{false, "Cut", true}, Case{true, "Anim", false}}) {
        SCOPED_TRACE(c.pen ? "ToolPen" : "ToolScissors");
        NewStageGame();
        StageController* stage = HpStage(1, {101});
        ASSERT_NE(stage, nullptr);
        Employee* waiter = Find(stage, CharacterType::Employee);  // never finishes a unit at once
        ASSERT_NE(waiter, nullptr);
        waiter->object().AddComponent<SkeletonAnimation>();  // a renderer to be drawn against
        std::shared_ptr<ProductSlot> place;
        for (auto& slot : stage->ProductSlots())
            if (slot->isOpen) place = slot;
        ASSERT_TRUE(place);

        // The station is built by hand: the tool sits on the parent and the skeleton it plays on a
        // child named Obj, which is linked to the tool further down.
        SceneObject* station = stage->object().CreateChild("Station");
        ToolScissors* tool = c.pen ? station->AddComponent<ToolPen>() : station->AddComponent<ToolScissors>();
        auto* blades = station->CreateChild("Obj")->AddComponent<SkeletonAnimation>();
        auto data = std::make_shared<SkeletonData>();
        // Either tool gets both clips, so the animation found later shows which one the tool asked
        // for and not merely which one was there.
        for (const char* name : {ToolScissors::kCutAnimation, ToolPen::kWriteAnimation}) {
            SkeletonClip clip;
            clip.name = name;
            clip.duration = 0.5f;
            data->animations.push_back(clip);
        }
        blades->SetData(data);
        // Set before the frame in which the station sets itself up. The 7 is the station's own
        // order, which must be back once the unit is made.
        blades->renderer().sortingOrder = 7;
        tool->_Obj = blades;
        place->productPoint->GetComponent<PointRoadController>()->_MainTool = tool;
        Frames(1);  // the station sets itself up

        Teleport(*waiter, place->productPoint.Get());
        waiter->CharacterState = CharacterState::Idle;
        ASSERT_TRUE(waiter->MakeProductOrder(place, UnitTask(ProductType::HPPotion)));
        ASSERT_TRUE(waiter->cooldownControl->Running()) << "production starts on arrival";
        EXPECT_EQ(blades->CurrentAnimation(0), c.animation) << "the station works either way";
        // The user's order is read while it works and the expected value is calculated from it, so
        // the check does not depend on where the figure is drawn at that moment.
        int user = waiter->renderer->sortingOrder;
        EXPECT_EQ(blades->renderer().sortingOrder, c.raised ? user + ToolScissors::kOrderAboveStaff : 7);

        ASSERT_TRUE(RunUntil([&] { return !waiter->cooldownControl->Running(); }, 3.0));
        EXPECT_EQ(blades->renderer().sortingOrder, 7) << "back to its own order when the unit is made";
    }
}

// Names beginning with Walk1 turn into the same name with Walk2, while idle and cook names stay as
// they are. A name that is not known, such as Dance, ends up as the front carrying walk.
TEST_F(StaffTest, TheMainCharacterPlaysItsOwnAnimationNamesAndCarriesByTheRequestedOne) {
    const std::pair<const char*, const char*> names[] = {
        {"Walk1_Side", "Walk2_Side"},
        {"Walk1_Back", "Walk2_Back"},
        {"Walk1_Front", "Walk2_Front"},
        {"Walk1_Carry_Side", "Walk2_Carry_Side"},
        {"Walk1_Carry_Back", "Walk2_Carry_Back"},
        {"Walk1_Carry_Front", "Walk2_Carry_Front"},
        {"Idle", "Idle"},
        {"Cook", "Cook"},
        {"Cook_Back", "Cook_Back"},
        {"Cook_Front", "Cook_Front"},
        {"Sleep", "Walk2_Carry_Front"},
        {"Dance", "Walk2_Carry_Front"},
    };
    for (auto [from, to] : names) EXPECT_EQ(MainCharacter::TranslateAnimation(from), to) << from;

    StageController* stage = HpStage();
    ASSERT_NE(stage, nullptr);
    // The first employee of the stage has to be the main character itself. Were it another type,
    // the cast would give null and the next line would stop the test.
    auto* main = dynamic_cast<MainCharacter*>(stage->CurrentEmployees().front().Get());
    ASSERT_NE(main, nullptr);
    struct Case {
        const char* name;
        bool before, after;  // _OnBackSide
    };
    // The rule reads the requested name: "Sleep" turns into a front walk for the skeleton but
    // leaves the side alone; an idle name never changes it.
    const Case cases[] = {{"Walk1_Carry_Back", false, true},  {"Walk1_Side", true, false}, {"Cook_Back", false, true},
                          {"Walk1_Carry_Front", true, false}, {"Sleep", true, true},       {"Idle_Back", false, false},
                          {"Idle_Front", true, true}};
    for (const Case& c : cases) {
        // The side is set anew for each name, mostly to the opposite of what is expected, so that
        // a change can be seen. Idle_Back starts at false and Idle_Front at true, which shows that
        // their endings are ignored.
        main->_OnBackSide = c.before;
        main->SetAnimation(c.name, true, {});
        EXPECT_EQ(main->_OnBackSide, c.after) << c.name;
    }
}

}  // namespace
}  // namespace paw::game::test
