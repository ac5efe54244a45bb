// Stage seven: pizzas are made by cashiers only, who carry them to the customer themselves; chefs
// make the rest, stay put when there is nothing to make, and one cashier's order wakes one chef.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shop/support/StageTestGame.h"
#include "game/stages/Stage7Controller.h"

namespace paw::game::test {
namespace {

// Starts stage seven from a saved game and checks which characters take which production tasks.
// StartPizzeria builds the save, starts the stage and opens its product slots, and each test
// asserts the returned pointer before using it. One test lets the stage run for thousands of
// frames and watches sales, while others clear or queue production tasks by hand and then prompt a
// worker. The outcome is read from each worker's MainTask, cast to TaskObjInfo to reach the
// product type, and from the tasks left in the queue.
class Stage7ControllerTest : public StageTestGame {
protected:
    /// Stage 7 selling ice cream and pizza, with two chefs and two cashiers besides the main
    /// character.
    StageController* StartPizzeria(bool quiet) {
        // The products and upgrades are written into the save before the stage starts, because the
        // start call takes the finished save.
        GameData save = RunningSave(7);
        save.CurrentStage.CurrentProducts = {Product(ProductType::IceCream, 5, 2.0f),
                                             Product(ProductType::Pizza, 9, 3.0f)};
        save.CurrentStage.CurrentUpgradeIds = {701, 705};
        StageController* stage = quiet ? StartQuietStage(save) : StartStage(save);
        // A failed start is passed on as null instead of being opened, so the caller's assertion
        // can report it.
        if (stage) OpenEverything(stage);
        return stage;
    }
    static void OpenEverything(StageController* stage) {
        for (auto& slot : stage->ProductSlots()) {
            slot->isOpen = true;
            // A slot may have no table, so only the open flag is certain to be set for each one.
            if (slot->table) slot->table->SetActive(true);
        }
    }
    // The product type goes both on the task and into its order data, so the two agree whichever
    // one is read.
    static std::shared_ptr<TaskObjInfo> Task(ProductType type) {
        auto task = std::make_shared<TaskObjInfo>();
        task->_ProductType = type;
        task->_OrderData = std::make_shared<OrderData>(0, 0, type);
        return task;
    }
    // Counts the workers with a main task. Empty references in the list are skipped, not
    // dereferenced.
    static int Holding(const std::vector<Ref<Employee>>& list) {
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const Ref<Employee>& e) { return e && e->MainTask(); }));
    }
};

TEST_F(Stage7ControllerTest, WhoMakesWhat) {
    struct Case {
        CharacterType type;
        ProductType product;
        bool makes;
    };
    const Case cases[] = {
        {CharacterType::Casher, ProductType::Pizza, true},
        {CharacterType::Casher, ProductType::IceCream, false},
        {CharacterType::Chef, ProductType::Pizza, false},
        {CharacterType::Chef, ProductType::IceCream, true},
        {CharacterType::MainCharacter, ProductType::Pizza, false},
        {CharacterType::Employee, ProductType::Waffle, true},
        {CharacterType::Customer, ProductType::IceCream, false},
    };
    // Makes is called on the class itself, so this table needs no running stage.
    for (const Case& c : cases)
        EXPECT_EQ(Stage7Controller::Makes(c.type, c.product), c.makes)
            << EnumName(c.type) << " " << EnumName(c.product);
}

TEST_F(Stage7ControllerTest, PizzasAreMadeAndCarriedByCashiersOnly) {
    StageController* stage = StartPizzeria(false);
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(dynamic_cast<Stage7Controller*>(stage), nullptr) << "stage seven runs its own controller";
    stage->ConfigForTest().orderCountRate = {50};
    // The callback captures this counter by reference, so it is declared before the subscription
    // and outlives it when the test ends.
    int pizzasSold = 0;
    Subscription unitSoldWatch =
        stage->events.UnitSold.Subscribe([&](ProductType type, double) { pizzasSold += type == ProductType::Pizza; });
    // The check runs after each of the 16,800 frames, since a wrongly taken pizza could be
    // finished and gone again by the end.
    for (int frame = 0; frame < 70 * 240; ++frame) {
        Frames(1);
        for (const auto* list : {&stage->CurrentChefs(), &stage->CurrentEmployees()})
            for (const auto& e : *list) {
                // The cast gives null both for a worker without a task and for a task of another
                // kind, and either one passes.
                auto task = std::dynamic_pointer_cast<TaskObjInfo>(e->MainTask());
                ASSERT_FALSE(task && task->_ProductType == ProductType::Pizza)
                    << EnumName(e->CharacterType) << " took a pizza at " << frame;
            }
    }
    EXPECT_GT(pizzasSold, 3) << "cashiers make pizzas and hand them over";
    // A pizza's order leaves the list when its cashier hands it over.
    int owed = 0;
    // Adds up what the present customers still want: one wanting two ice creams and another
    // wanting one pizza make three, so the order list may then hold at most three entries.
    for (auto& c : stage->CurrentCustomers())
        for (auto& [type, count] : c->ProductOrders()) owed += count;
    EXPECT_LE(static_cast<int>(stage->OrderList().size()), owed);
}

TEST_F(Stage7ControllerTest, AChefWithNothingToMakeStaysWhereItIs) {
    StageController* stage = StartPizzeria(true);
    ASSERT_NE(stage, nullptr);
    RunFor(5.0);  // every figure has settled
    Employee* chef = nullptr;
    // The chef list is filtered by character type, and the last match is the one tested.
    for (auto& e : stage->CurrentChefs())
        if (e->CharacterType == CharacterType::Chef) chef = e.Get();
    ASSERT_NE(chef, nullptr);
    // The link is cut on both sides. The rest point must be told first, because it is reached
    // through the reference that the next line clears.
    if (chef->_CurrentRestPoint) chef->_CurrentRestPoint->SetEmployeeRestPoint(nullptr);
    chef->_CurrentRestPoint.Reset();
    const Vec2 at = chef->transform().position();
    // The queue is emptied before the request, so the chef asks for work and there is none to hand
    // out.
    stage->DispatchForTest().ClearProductionTasks();
    stage->RequestTask(chef);
    stage->CharacterAction(chef);
    RunFor(2.0);
    EXPECT_FALSE(chef->_CurrentRestPoint) << "no walk to a rest point";
    // The small tolerance allows for rounding but not for a step taken during the two seconds.
    EXPECT_LT((chef->transform().position() - at).Length(), 1e-4f);
}

TEST_F(Stage7ControllerTest, ACashiersOrderWakesOneChefAndPizzasWaitForCashiers) {
    StageController* stage = StartPizzeria(true);
    ASSERT_NE(stage, nullptr);
    RunFor(5.0);
    // Cashiers busy elsewhere: only the chefs are asked.
    for (auto& c : stage->CurrentCashers()) c->SetCharacterState(CharacterState::Work, false, 0.0f);
    // Three ice creams are enough for two chefs to get one each, so waking more than one would
    // show as a count above one.
    for (int i = 0; i < 3; ++i) stage->DispatchForTest().QueueProductionTask(Task(ProductType::IceCream));
    stage->DispatchForTest().QueueProductionTask(Task(ProductType::Pizza));
    // With a single chef, a count of one would prove nothing about how many are woken.
    ASSERT_GE(static_cast<int>(stage->CurrentChefs().size()), 2);
    stage->RequestChef();
    RunFor(0.5);
    EXPECT_EQ(Holding(stage->CurrentChefs()), 1) << "one event, one chef";
    EXPECT_EQ(std::count_if(stage->ProductionTasks().begin(), stage->ProductionTasks().end(),
                            [](const auto& t) { return t->_ProductType == ProductType::Pizza; }),
              1)
        << "the pizza waits for a cashier";
    // A free cashier with nothing else to do makes it.
    Employee* cashier = stage->CurrentCashers().front().Get();
    // The cashier was set to Work above, so it has to be made idle before it is asked to act.
    cashier->SetCharacterState(CharacterState::Idle, false, 0.0f);
    stage->CharacterAction(cashier);
    RunFor(0.5);
    auto held = std::dynamic_pointer_cast<TaskObjInfo>(cashier->MainTask());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->_ProductType, ProductType::Pizza);
}

}  // namespace
}  // namespace paw::game::test
