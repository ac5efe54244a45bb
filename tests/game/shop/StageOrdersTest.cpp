// Customers' counter slots and the orders they draw: slot choice, order size and kinds, the
// promotion, the records an order becomes, and the first customer of a new stage.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

// Calls slot choice and order drawing directly, often hundreds of times on one stage, so that
// random choices can be judged by counts and shares. The rate tables are overwritten first where a
// test needs a certain outcome or a known range. The later tests follow a drawn order further:
// into the customer's own list, the stage's order records and production tasks, and at last
// through a running shop to the first sale.
class StageOrdersTest : public StageTestGame {
protected:
    /// Stage 1 with HP and MP Potion bought, no customer clock.
    StageController* TwoProductStage() {
        GameData save = RunningSave(1);
        save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f),
                                             Product(ProductType::MPPotion, 6, 2.5f)};
        return StartQuietStage(save);
    }
};

TEST_F(StageOrdersTest, ACustomerGetsARandomFreeSlotOfTheLowestRowWithOne) {
    StageController* stage = StartQuietStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    // The template has two slots in row 0 and one in row 1; a second in row 1 gives that row a
    // choice as well.
    auto extra = std::make_shared<CustomerSlot>();
    // Only the row matters here, as the slot is claimed but no customer walks to it.
    extra->row = 1;
    stage->CustomerSlotsForTest().push_back(extra);
    // Five customers for four slots, so the last one has to be turned away.
    stage->SetLimitForTest(CharacterType::Customer, 5);
    for (int i = 0; i < 5; ++i) stage->SpawnCustomer();  // claimed by hand below, no frame runs
    ASSERT_EQ(stage->CurrentCustomers().size(), 5u);

    std::map<CustomerSlot*, int> firstOfRow0, firstOfRow1;
    for (int round = 0; round < 200; ++round) {
        // Freeing all slots gives each round the same start; otherwise every claim after the first
        // round would fail.
        for (auto& slot : stage->CustomerSlots()) slot->customer.Reset();
        std::vector<int> rows;
        for (int c = 0; c < 4; ++c) {
            auto slot = stage->GetEmptyCustomerSlot(stage->CurrentCustomers()[c].Get());
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->customer.Get(), stage->CurrentCustomers()[c].Get());
            rows.push_back(slot->row);
            // Only the first claim in a row has two slots to choose from. The second takes
            // whatever is left, so counting it would even out the totals and hide a biased choice.
            if (c == 0) ++firstOfRow0[slot.get()];
            if (c == 2) ++firstOfRow1[slot.get()];
        }
        ASSERT_EQ(rows, (std::vector<int>{0, 0, 1, 1}));
        EXPECT_FALSE(stage->GetEmptyCustomerSlot(stage->CurrentCustomers()[4].Get())) << "every slot is taken";
    }
    ASSERT_EQ(firstOfRow0.size(), 2u);
    ASSERT_EQ(firstOfRow1.size(), 2u);
    // An even choice gives about 100 of 200 with a spread of about 7, so a bound of 60 leaves
    // ample room for chance. As the two counts add up to 200, it also keeps either slot below 140.
    for (auto& [slot, n] : firstOfRow0) EXPECT_GT(n, 60) << "row 0 slot chosen " << n << " of 200";
    for (auto& [slot, n] : firstOfRow1) EXPECT_GT(n, 60) << "row 1 slot chosen " << n << " of 200";
}

TEST_F(StageOrdersTest, TheTablesSetHowManyKindsAndUnits) {
    StageController* stage = TwoProductStage();
    ASSERT_NE(stage, nullptr);
    // The unit bounds apply to each kind, not to the whole order. In the third case two kinds are
    // drawn with three units each; if both draws hit HP, the order is one kind of 3 units, not 6.
    // In the fourth, four kinds are asked but only two are sold, so both appear, each with 1 or 2
    // units.
    struct Case {
        const char* name;
        std::vector<int32_t> typeTable, countTable;
        size_t minKinds, maxKinds;
        int minUnits, maxUnits;
    };
    // An entry below every roll (-1) always adds one; an entry of 100 never does.
    const Case cases[] = {
        {"every entry 100: one kind of one unit", {100}, {100, 100}, 1, 1, 1, 1},
        {"empty tables: one kind of one unit", {}, {}, 1, 1, 1, 1},
        {"two kinds asked, repeats allowed; a repeat overwrites", {-1}, {-1, -1}, 1, 2, 3, 3},
        {"four kinds asked of a stage selling two", {-1, -1, -1}, {50}, 2, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->ConfigForTest().orderTypeCountRate2 = c.typeTable;
        stage->ConfigForTest().orderCountRate = c.countTable;
        std::set<size_t> sizes;
        std::set<int> units;
        for (int i = 0; i < 300; ++i) {
            std::map<ProductType, int> order = stage->GetOrderProduct();
            ASSERT_GE(order.size(), c.minKinds);
            ASSERT_LE(order.size(), c.maxKinds);
            sizes.insert(order.size());
            for (auto& [type, count] : order) {
                EXPECT_TRUE(type == ProductType::HPPotion || type == ProductType::MPPotion);
                ASSERT_GE(count, c.minUnits);
                ASSERT_LE(count, c.maxUnits) << "a repeated kind adds to its count";
                units.insert(count);
            }
        }
        // Staying within the bounds is not enough: for one to two kinds, 2 - 1 + 1 = 2 different
        // sizes must turn up in the 300 draws.
        EXPECT_EQ(sizes.size(), c.maxKinds - c.minKinds + 1) << "every size in the range is drawn";
        EXPECT_EQ(units.size(), static_cast<size_t>(c.maxUnits - c.minUnits + 1)) << "every count in the range";
    }
}

TEST_F(StageOrdersTest, APromotionAsksForItsProductSixTimesInTenUntilItExpires) {
    StageController* stage = TwoProductStage();
    ASSERT_NE(stage, nullptr);
    stage->ConfigForTest().orderTypeCountRate2 = {};  // one kind per order
    stage->PromoteProduct(ProductType::MPPotion);
    EXPECT_EQ(stage->OutstandingProduct(), ProductType::MPPotion);
    EXPECT_EQ(Data().PromoteTime, Clock::UnixNow() + 300);

    // Counts orders that contain the promoted product at all; its number of units plays no part.
    auto share = [&](int draws) {
        int promoted = 0;
        for (int i = 0; i < draws; ++i) promoted += stage->GetOrderProduct().count(ProductType::MPPotion) ? 1 : 0;
        return static_cast<double>(promoted) / draws;
    };
    double during = share(2000);
    // Six in ten is the product's whole share. If the other four draws were split evenly between
    // both products, the share would be 0.6 + 0.2 = 0.8 and fail. Over 2000 draws chance moves the
    // result by about 0.011, well inside the margin of 0.05.
    EXPECT_GT(during, 0.55);
    EXPECT_LT(during, 0.65);
    EXPECT_FALSE(AsksForSave([&] { stage->GetOrderProduct(); })) << "a running promotion saves nothing";

    // The clock is set to the end time itself, so the promotion must already be over at that
    // second, not one later.
    clock->Set(static_cast<double>(Data().PromoteTime));
    // Drawing an order is what ends the promotion, so this call has to come before the fields are
    // checked.
    EXPECT_TRUE(AsksForSave([&] { stage->GetOrderProduct(); })) << "the order that ends the promotion saves";
    EXPECT_EQ(Data().PromoteProduct, ProductType::None);
    EXPECT_EQ(stage->OutstandingProduct(), ProductType::None);
    // Without a promotion the two products are equally likely again, hence a share around 0.5.
    double after = share(2000);
    EXPECT_GT(after, 0.45);
    EXPECT_LT(after, 0.55);
}

TEST_F(StageOrdersTest, APromotedProductThatIsTheOnlyOneIsAlwaysTaken) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f)};
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    // This one-product stage is steered through the first type table, while the two-product tests
    // set the second.
    stage->ConfigForTest().orderTypeCountRate1 = {-1};  // asks for two kinds of the one on sale
    stage->PromoteProduct(ProductType::HPPotion);
    for (int i = 0; i < 200; ++i) {
        // A promotion wins only part of the draws, so many are needed to show that the remaining
        // ones also end on the single product and never on an empty order.
        std::map<ProductType, int> order = stage->GetOrderProduct();
        ASSERT_EQ(order.size(), 1u);
        ASSERT_EQ(order.begin()->first, ProductType::HPPotion);
    }
}

TEST_F(StageOrdersTest, AnOrderBecomesOneRecordAndOneProductionTaskPerUnit) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentProducts = {Product(ProductType::HPPotion, 2, 2.0f),
                                         Product(ProductType::MPPotion, 6, 2.5f)};
    save.CurrentStage.OrderCount = 40;
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    // Three sure entries ask for four kinds, which a stage selling two answers with both. A single
    // entry could draw the same kind twice and leave three records instead of six.
    stage->ConfigForTest().orderTypeCountRate2 = {-1, -1, -1};
    stage->ConfigForTest().orderCountRate = {-1, -1};  // three of each
    stage->SpawnCustomer();
    Customer* customer = stage->CurrentCustomers().front().Get();
    // Ordering is called directly, so the customer need not reach a slot first.
    customer->OrderProduct();

    EXPECT_EQ(customer->ProductOrders(),
              (std::map<ProductType, int>{{ProductType::HPPotion, 3}, {ProductType::MPPotion, 3}}));
    EXPECT_EQ(customer->CharacterState, CharacterState::Order);
    EXPECT_TRUE(customer->customerOrder->Showing());
    ASSERT_EQ(stage->OrderList().size(), 6u);
    ASSERT_EQ(stage->ProductionTasks().size(), 6u);
    // Records and tasks are expected in the same order, with each task pointing to the very record
    // in the list, so a state change on one is seen through the other.
    for (size_t i = 0; i < 6; ++i) {
        const auto& order = stage->OrderList()[i];
        EXPECT_EQ(order->orderId, 41 + static_cast<int>(i)) << "ids continue from the stage record";
        EXPECT_EQ(order->customerId, customer->CustomerId());
        EXPECT_EQ(order->state, OrderState::None);
        const auto& task = stage->ProductionTasks()[i];
        EXPECT_EQ(task->_OrderData, order);
        EXPECT_EQ(task->_ProductType, order->type);
        EXPECT_EQ(task->_TaskType, TaskType::ObjTask);
        EXPECT_EQ(task->_MainCustomer.Get(), customer);
    }
    // The counter moves from 40 to 46, so the next order continues at 47.
    EXPECT_EQ(Data().CurrentStage.OrderCount, 46);
}

TEST_F(StageOrdersTest, TheFirstCustomerOfANewStageAsksForTheFirstProductAtItsTableValues) {
    int tutorials = 0;
    double firstPrice = 0.0;
    // Both watches are set before the stage exists, so nothing it announces from its start on is
    // missed.
    Subscription tutorialCueWatch = OnStages(&StageEvents::TutorialCue, [&](float) { ++tutorials; });
    Subscription unitSoldWatch = OnStages(&StageEvents::UnitSold, [&](ProductType type, double price) {
        EXPECT_EQ(type, ProductType::HPPotion);
        // Zero means nothing sold yet; later sales leave the first price alone.
        if (firstPrice == 0.0) firstPrice = price;
    });
    StageController* stage = StartQuietStage(RunningSave(1));  // a fresh save: tutorial step 1001
    ASSERT_NE(stage, nullptr);

    EXPECT_EQ(stage->GetOrderProduct(), (std::map<ProductType, int>{{ProductType::HPPotion, 1}}));
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(Data().CurrentStage.CurrentProducts.empty()) << "shown, not bought";
    EXPECT_EQ(stage->TotalProductLevel(), 0);
    // Just one HP place may be open and visible after the draw: enough to make the unit, with
    // nothing else unlocked.
    for (auto& slot : stage->ProductSlots()) {
        bool first = slot->productType == ProductType::HPPotion && slot->index == 0;
        EXPECT_EQ(slot->isOpen, first) << EnumName(slot->productType) << " " << slot->index;
        EXPECT_EQ(slot->table->activeSelf(), first);
    }

    // Made and sold at the table's start time and start price.
    for (auto& e : stage->CurrentEmployees()) EXPECT_FLOAT_EQ(e->ProductionTime(ProductType::HPPotion), 2.0f);
    // The quiet start brings no customers by itself, so spawning is switched on before waiting for
    // a sale.
    stage->AllowSpawning(true);
    ASSERT_TRUE(RunUntil([&] { return firstPrice > 0.0; }, 90.0)) << "no unit was sold";
    EXPECT_DOUBLE_EQ(firstPrice, 2.0);
}

}  // namespace
}  // namespace paw::game::test
