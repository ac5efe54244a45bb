// Staff dispatch: who takes an order, how candidates are asked, which production task a free
// producer gets, the cashiers' side of a cashier stage, and a busy figure refusing work.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

// Sets up each dispatch situation by hand on a quiet stage, so the test alone decides which
// figures, customers and tasks exist before it asks who takes what. A task is built around a
// spawned customer, then goes out through the stage, which picks a taker or queues it, or straight
// to one figure, which accepts or refuses. Results are read from each figure's MainTask and from
// the stage's queues. Tasks are compared by pointer, so a figure holding a similar task for
// another customer does not pass.
class StageDispatchTest : public StageTestGame {
protected:
    // The task is not queued anywhere; the caller has to offer it. Each call makes a new object,
    // so two tasks for the same customer still count as different ones.
    static std::shared_ptr<TaskInfo> OrderTaskFor(Customer* customer) {
        auto task = std::make_shared<TaskInfo>();
        task->_MainCustomer = customer;
        task->_TaskType = TaskType::OrderTask;
        return task;
    }
    // Raises the customer limit just enough for one more and never lowers it: with a limit of 1
    // and one customer present it becomes 2, with a limit of 5 it stays 5. Returning the last
    // entry relies on a new customer being appended to the list.
    static Customer* NewCustomer(StageController* stage) {
        stage->SetLimitForTest(
            CharacterType::Customer,
            std::max(stage->LimitCustomer(), static_cast<int>(stage->CurrentCustomers().size()) + 1));
        stage->SpawnCustomer();
        return stage->CurrentCustomers().back().Get();
    }
    // Makes room under the matching limit before spawning. The result is null if the spawned
    // character is not an Employee.
    static Employee* NewStaff(StageController* stage, CharacterType type, Vec2 at) {
        // Any type other than cashier or chef counts against the general employee limit, while the
        // spawn below still uses the type that was asked for.
        const CharacterType kind =
            type == CharacterType::Casher || type == CharacterType::Chef ? type : CharacterType::Employee;
        const int limit = kind == CharacterType::Casher ? stage->LimitCasher()
                          : kind == CharacterType::Chef ? stage->LimitChef()
                                                        : stage->LimitEmployee();
        stage->SetLimitForTest(kind, limit + 1);
        return dynamic_cast<Employee*>(stage->SpawnCharacter(type, true, at));
    }
    // Answers the first open place of the product. When there is none the failure is recorded but
    // the test runs on, with a null result.
    static std::shared_ptr<ProductSlot> Place(StageController* stage, ProductType type) {
        for (auto& slot : stage->ProductSlots())
            if (slot->productType == type && slot->isOpen) return slot;
        ADD_FAILURE() << "no open place of " << EnumName(type);
        return nullptr;
    }
};

TEST_F(StageDispatchTest, TheNearestFreeWaiterTakesTheOrderAndTiesGoToTheEarlierInTheList) {
    struct Case {
        const char* name;
        Vec2 main, a, b;  // the customer stands at the entry, (0, -4)
        int taker;        // index in currentEmployees: 0 main character, 1 a, 2 b
    };
    // Distances to the entry decide. In the first case a is 2 away, b 1 and the main character 9.
    // In the second a and b are both about 1.41 away, so only list order separates them. In the
    // third the main character is 0.5 away and wins although it has been in the list longest.
    const Case cases[] = {
        {"b is nearest", {0, 5}, {0, -2}, {0, -3}, 2},
        {"a and b tie; a comes first", {0, 5}, {-1, -3}, {1, -3}, 1},
        {"the main character is nearest", {0, -3.5f}, {-1, -3}, {1, -3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStageGame();
        StageController* stage = StartQuietStage(RunningSave(1));
        ASSERT_NE(stage, nullptr);
        NewStaff(stage, CharacterType::Employee, c.a);
        NewStaff(stage, CharacterType::Employee, c.b);
        ASSERT_EQ(stage->CurrentEmployees().size(), 3u);
        // The main character is already there when the stage starts, so it is moved into position
        // rather than spawned there.
        stage->CurrentEmployees()[0]->transform().SetPosition(c.main);
        Customer* customer = NewCustomer(stage);
        // The distances in the table hold only if the customer really stands at the entry.
        ASSERT_NEAR(customer->transform().position().y, -4.0f, 1e-5);

        auto task = OrderTaskFor(customer);
        stage->CallStaff(task);
        // Comparing both sides for every figure checks that the expected one took the task and
        // that the other two did not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stage->CurrentEmployees()[i]->MainTask() == task, i == c.taker) << "figure " << i;
        EXPECT_TRUE(stage->OrderTasks().empty());
    }
}

TEST_F(StageDispatchTest, TheFifthCandidateIsAskedOneFrameAfterTheFirstFour) {
    struct Case {
        int free;    // the one candidate of six that accepts; -1: none
        int frames;  // frames until the answer
    };
    // Index 3 is the fourth candidate, so its answer comes within the starting call. Index 4 is
    // the fifth and needs the one-frame pause. With nobody free, all six are asked, which still
    // takes a single pause.
    for (Case c : {Case{3, 0}, Case{4, 1}, Case{5, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.free);
        NewStageGame();
        StageController* stage = StartQuietStage(RunningSave(1));
        ASSERT_NE(stage, nullptr);
        for (int i = 0; i < 5; ++i) NewStaff(stage, CharacterType::Employee, {static_cast<float>(i) - 2.0f, 2.0f});
        ASSERT_EQ(stage->CurrentEmployees().size(), 6u);
        Customer* first = NewCustomer(stage);
        Customer* second = NewCustomer(stage);
        // Everyone except the chosen candidate gets an order for the first customer, so a refusal
        // comes from being busy.
        for (int i = 0; i < 6; ++i) {
            if (i == c.free) continue;
            ASSERT_TRUE(stage->CurrentEmployees()[i]->OrderToCustomer(OrderTaskFor(first)));
        }

        auto task = OrderTaskFor(second);
        // Collecting the answers in a list tells apart no answer yet, one answer and a repeated
        // answer, which a single flag could not.
        std::vector<bool> answers;
        stage->StartRoutine(
            stage->CheckFreeEmployee(stage->CurrentEmployees(), task, [&](bool ok) { answers.push_back(ok); }));
        if (c.frames > 0) {
            EXPECT_TRUE(answers.empty()) << "answered before the frame's wait";
            Frames(c.frames);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.free >= 0});
        for (int i = 0; i < 6; ++i) EXPECT_EQ(stage->CurrentEmployees()[i]->MainTask() == task, i == c.free) << i;
    }
}

TEST_F(StageDispatchTest, AProductWhosePlacesAreBusyWaitsWhileAnotherIsMade) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f),
                                         Product(ProductType::MPPotion, 6, 2.5f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    Employee* main = stage->CurrentEmployees().front().Get();
    Employee* other = NewStaff(stage, CharacterType::Employee, {1, 2});
    ASSERT_NE(other, nullptr);
    auto hpPlace = Place(stage, ProductType::HPPotion);
    auto mpPlace = Place(stage, ProductType::MPPotion);
    // With a single worktop, occupying that one place makes the whole product unavailable.
    ASSERT_EQ(stage->ProductWorktop(ProductType::HPPotion), 1);
    // Only the place is marked; the other figure gets no task, so it can still look for work
    // itself later on.
    hpPlace->employee = other;  // someone is working the only HP place

    Customer* customer = NewCustomer(stage);
    // HP is ordered first, so its task heads the queue and the main character has to pass over it
    // to reach the MP task.
    stage->AddOrder(customer->CustomerId(), ProductType::HPPotion, customer);
    stage->AddOrder(customer->CustomerId(), ProductType::MPPotion, customer);
    // Both tasks are kept here because the queue shrinks once one is taken, and its indexes then
    // shift.
    auto hpTask = stage->ProductionTasks()[0];
    auto mpTask = stage->ProductionTasks()[1];

    main->CheckTask();
    EXPECT_EQ(main->MainTask(), mpTask) << "the MP unit comes first";
    EXPECT_EQ(mpPlace->employee.Get(), main);
    EXPECT_EQ(mpTask->_OrderData->state, OrderState::InProduction);
    EXPECT_EQ(main->orderMaking, mpTask->_OrderData);
    EXPECT_EQ(main->CharacterState, CharacterState::Work);
    // The skipped task must stay queued with its order untouched, or the HP unit would never be
    // made.
    ASSERT_EQ(stage->ProductionTasks().size(), 1u);
    EXPECT_EQ(stage->ProductionTasks().front(), hpTask);
    EXPECT_EQ(hpTask->_OrderData->state, OrderState::None);

    // Once the place is free, the next figure that looks for work makes the HP unit.
    hpPlace->employee.Reset();
    other->CheckTask();
    EXPECT_EQ(other->MainTask(), hpTask);
    EXPECT_TRUE(stage->ProductionTasks().empty());
}

TEST_F(StageDispatchTest, OnACashierStageOnlyAnIdleFreeCashierTakesAnOrder) {
    enum class Cashier { HoldsATask, WalksWithoutOne };
    for (Cashier how : {Cashier::HoldsATask, Cashier::WalksWithoutOne}) {
        SCOPED_TRACE(how == Cashier::HoldsATask ? "the cashier holds a task" : "the cashier is walking");
        NewStageGame();
        StageController* stage = StartQuietStage(RunningSave(5));
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->CurrentCashers().size(), 1u);
        Employee* cashier = stage->CurrentCashers().front().Get();
        Employee* chef = stage->CurrentChefs().front().Get();  // the main character
        // One customer gives the cashier something to be busy with; the other belongs to the order
        // under test.
        Customer* waiting = NewCustomer(stage);
        Customer* customer = NewCustomer(stage);
        // Two separate reasons for refusal: a task in hand, or a working state with no task at
        // all.
        if (how == Cashier::HoldsATask)
            ASSERT_TRUE(cashier->OrderToCustomer(OrderTaskFor(waiting)));
        else
            cashier->SetCharacterState(CharacterState::Work, false, 0.0f);
        // The chef has to be available here, so that its refusals below can only come from its
        // role.
        ASSERT_TRUE(chef->IsFree());
        chef->CharacterState = CharacterState::Idle;  // free and idle, as a resting chef is

        auto task = OrderTaskFor(customer);
        stage->CallStaff(task);
        ASSERT_EQ(stage->OrderTasks().size(), 1u);
        EXPECT_EQ(stage->OrderTasks().front(), task);

        // A chef that becomes free, or is offered the task directly, never takes it.
        stage->CharacterAction(chef);
        EXPECT_NE(chef->MainTask(), task);
        std::vector<bool> answers;
        stage->StartRoutine(
            stage->CheckFreeEmployee({Ref<Employee>(chef)}, task, [&](bool ok) { answers.push_back(ok); }));
        // No frame is run first: a lone candidate is answered within the starting call.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(chef->MainTask());
        EXPECT_EQ(stage->OrderTasks().size(), 1u);

        // The cashier takes it as soon as it is free.
        cashier->EmptyTask();
        cashier->CheckTask();
        EXPECT_EQ(cashier->MainTask(), task);
        EXPECT_TRUE(stage->OrderTasks().empty());
    }
}

TEST_F(StageDispatchTest, AFigureHoldingATaskRefusesEveryOtherAndWorksOn) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    Employee* main = stage->CurrentEmployees().front().Get();
    Customer* first = NewCustomer(stage);
    Customer* second = NewCustomer(stage);
    auto own = OrderTaskFor(first);
    ASSERT_TRUE(main->OrderToCustomer(own));

    main->CharacterState = CharacterState::Idle;  // even an idle figure refuses while it holds a task
    EXPECT_FALSE(main->OrderToCustomer(OrderTaskFor(second)));
    stage->AddOrder(second->CustomerId(), ProductType::HPPotion, second);
    auto place = Place(stage, ProductType::HPPotion);
    // A refused production task must not claim the place either, which the next check confirms;
    // otherwise the place would stay blocked by someone not working it.
    EXPECT_FALSE(main->MakeProductOrder(place, stage->ProductionTasks().front()));
    EXPECT_FALSE(place->employee);
    auto delivery = std::make_shared<TaskDeliveryInfo>();
    // An empty delivery order is enough, since the refusal is expected from the task already held.
    delivery->_DeliveryOrderData = std::make_shared<DeliveryOrderData>();
    EXPECT_FALSE(main->GetAndDeliveryProduct2(delivery));
    EXPECT_EQ(main->MainTask(), own);

    // Offered a queued order by the stage, it keeps its own task and stays at work.
    auto queued = OrderTaskFor(second);
    // Puts the order straight into the queue, so that the offer below comes from CharacterAction
    // and not from CallStaff.
    stage->DispatchForTest().QueueOrderTask(queued);
    stage->CharacterAction(main);
    EXPECT_EQ(main->MainTask(), own);
    // The state was set to Idle above, so finding Work here shows that the figure went back to its
    // own task instead of being left resting.
    EXPECT_EQ(main->CharacterState, CharacterState::Work);
    ASSERT_EQ(stage->OrderTasks().size(), 1u);
    EXPECT_EQ(stage->OrderTasks().front(), queued);
}

}  // namespace
}  // namespace paw::game::test
