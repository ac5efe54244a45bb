// The cargo stage: what a vehicle orders, one vehicle driving up at a time, the queue moving up,
// and orders served strictly one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/time/Time.h"
#include "game/core/config/StageUpgradeConfigData.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/support/StageTestGame.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"

namespace paw::game::test {
namespace {

// Boots the cargo depot headless and checks its rules, from drawing an order to a vehicle
// returning to its pool. StartDepot turns products and upgrade ids into a save and boots on it;
// OpenPlaces and ParkedVehicle then put the running depot into a known state. Tests that draw
// orders or park vehicles themselves start quiet, with the customer clock stopped, while the two
// that watch live traffic leave it running and step frame by frame. Content has to be redirected
// before the boot, so every start follows a root change and a cache clear. The animation name test
// at the end needs none of this and runs without the fixture.
class Stage6ControllerTest : public StageTestGame {
protected:
    // The base SetUp points the root at the small fixture stages and keeps the earlier root as the
    // generated one, so taking GeneratedRoot() as root leads back to the shipped data. The base
    // TearDown restores both roots, so no override is needed here.
    void SetUp() override {
        StageTestGame::SetUp();
        // The shipped depot: its lane, queue and loading points are what the vehicles use.
        Content::SetRoot(Content::GeneratedRoot());
        // Templates are cached across root changes; without this a template read from the fixture
        // stages could be served in place of the shipped one.
        Templates::ClearCache();
    }

    // Answers null when the boot gives no stage or another controller. The check here is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value, so each test asserts
    // the pointer itself before using it.
    Stage6Controller* StartDepot(std::vector<ProductData> products, bool quiet, std::vector<int> upgrades = {}) {
        GameData save = RunningSave(6);
        save.CurrentStage.CurrentProducts = std::move(products);
        save.CurrentStage.CurrentUpgradeIds = std::move(upgrades);
        StageController* stage = quiet ? StartQuietStage(save) : StartStage(save);
        auto* depot = dynamic_cast<Stage6Controller*>(stage);
        EXPECT_NE(depot, nullptr) << "stage six runs the cargo controller";
        return depot;
    }
    static std::vector<ProductData> TwoProducts() {
        return {Product(ProductType::Taiyaki, 10, 1.0f), Product(ProductType::Matcha, 12, 1.0f)};
    }
    /// Exactly `open[type]` places of each product open, the rest closed.
    static void OpenPlaces(StageController* stage, const std::map<ProductType, int>& open) {
        // Counts per product as the slots are walked. With three Dango asked for, the slots see 0,
        // 1 and 2 and open, and a fourth sees 3 and stays closed. A product missing from `open` is
        // never counted and its slots close.
        std::map<ProductType, int> opened;
        for (auto& slot : stage->ProductSlots()) {
            auto it = open.find(slot->productType);
            slot->isOpen = it != open.end() && opened[slot->productType]++ < it->second;
        }
    }
    /// A vehicle from the pool, parked on `point` at once (its drive to the order point called off).
    static CargoCustomer* ParkedVehicle(StageController* stage, PointRoadController* point) {
        // The pending destination call is cancelled first, or it could send the vehicle off after
        // it was parked. Path system and speed come before Teleport, which already issues a path
        // command. Teleport only moves the figure, so the point is told separately which vehicle
        // it holds.
        auto* cargo = ObjectPoolManager::Instance()->TakeFromPool<CargoCustomer>("CargoCustomer");
        cargo->CancelInvoke(Customer::kSelectDestination);
        cargo->SetPathFindingSystem(stage->CustomerPath().Get());
        cargo->SetSpeed(stage->CustomerSpeed());
        Teleport(*cargo, &point->object());
        point->SetCargoCustomer(cargo);
        return cargo;
    }
};

// The save has only Taiyaki and Matcha bought, yet the cases expect Dango, Mochi and others:
// orders follow the open places, not the bought products.
TEST_F(Stage6ControllerTest, WhatAVehicleOrders) {
    Stage6Controller* depot = StartDepot(TwoProducts(), true);
    ASSERT_NE(depot, nullptr);
    struct Case {
        const char* what;
        std::map<ProductType, int> open;
        std::map<ProductType, std::pair<int, int>> amounts;  // every product ordered, its range
    };
    // The number of places matters for Dango, where one place gives 1 and three give 1 to 2, but
    // Okonomiyaki stays at 1 even with two places. Taiyaki with one place and Matcha with two
    // share the range 2 to 5.
    const Case cases[] = {
        {"one Dango place: always one",
         {{ProductType::Dango, 1}, {ProductType::Taiyaki, 1}},
         {{ProductType::Dango, {1, 1}}, {ProductType::Taiyaki, {2, 5}}}},
        {"three Dango places: one or two",
         {{ProductType::Dango, 3}, {ProductType::Matcha, 2}},
         {{ProductType::Dango, {1, 2}}, {ProductType::Matcha, {2, 5}}}},
        {"Okonomiyaki and Mochi",
         {{ProductType::Okonomiyaki, 2}, {ProductType::Mochi, 1}, {ProductType::Takoyaki, 1}},
         {{ProductType::Okonomiyaki, {1, 1}}, {ProductType::Mochi, {1, 1}}, {ProductType::Takoyaki, {2, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPlaces(depot, c.open);
        std::map<ProductType, std::set<int>> seen;
        // Many draws are needed because the test also demands that each amount turns up. If four
        // amounts are equally likely, missing one of them in 300 draws is practically impossible.
        for (int draw = 0; draw < 300; ++draw) {
            std::map<ProductType, int> order = depot->GetOrderProduct();
            // Equal sizes, together with the lookup below finding each ordered type among the
            // expected ones, prove that both sets of products are the same.
            ASSERT_EQ(order.size(), c.amounts.size()) << "every product with a place is ordered";
            for (const auto& [type, units] : order) {
                auto range = c.amounts.find(type);
                // Fatal, because the next checks dereference `range`.
                ASSERT_NE(range, c.amounts.end()) << EnumName(type) << " has no open place";
                EXPECT_GE(units, range->second.first) << EnumName(type);
                EXPECT_LE(units, range->second.second) << EnumName(type);
                seen[type].insert(units);
            }
        }
        // The draws were already held inside the range, so counting distinct amounts is enough:
        // for 2 to 5 the set must hold 5 - 2 + 1 = 4 values.
        for (const auto& [type, range] : c.amounts)
            EXPECT_EQ(static_cast<int>(seen[type].size()), range.second - range.first + 1)
                << EnumName(type) << ": every amount of the range is drawn";
    }

    // All seven products open: never more than five in one order, each drawn sometimes.
    OpenPlaces(depot, {{ProductType::Taiyaki, 1},
                       {ProductType::Matcha, 1},
                       {ProductType::Takoyaki, 1},
                       {ProductType::Dango, 1},
                       {ProductType::Dorayaki, 1},
                       {ProductType::Mochi, 1},
                       {ProductType::Okonomiyaki, 1}});
    // Gathers types over all draws, since one order holds five of the seven and can never show
    // them all by itself.
    std::set<ProductType> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        std::map<ProductType, int> order = depot->GetOrderProduct();
        EXPECT_EQ(static_cast<int>(order.size()), Stage6Controller::kMostProducts);
        for (const auto& entry : order) drawn.insert(entry.first);
    }
    EXPECT_EQ(drawn.size(), 7u);
}

TEST_F(Stage6ControllerTest, AFreshDepotsFirstOrderIsTaiyakiAndOpensItsPlace) {
    std::set<int> amounts;
    // The first order opens a place, so the state under test exists once per game. Each sample of
    // the amount therefore takes a new game.
    for (int run = 0; run < 12; ++run) {
        NewStageGame();
        Content::SetRoot(Content::GeneratedRoot());
        Templates::ClearCache();
        Stage6Controller* depot = StartDepot({}, true);
        ASSERT_NE(depot, nullptr);
        // Without this precondition the later check for an open Taiyaki place could pass on a
        // place that had been open from the start.
        ASSERT_TRUE(std::none_of(depot->ProductSlots().begin(), depot->ProductSlots().end(),
                                 [](const auto& s) { return s->isOpen; }));
        std::map<ProductType, int> order = depot->GetOrderProduct();
        ASSERT_EQ(order.size(), 1u);
        ASSERT_EQ(order.begin()->first, ProductType::Taiyaki);
        amounts.insert(order.begin()->second);
        EXPECT_TRUE(std::any_of(depot->ProductSlots().begin(), depot->ProductSlots().end(), [](const auto& s) {
            return s->isOpen && s->productType == ProductType::Taiyaki;
        })) << "the first product's place opens for the first order";
    }
    // The set is sorted, so its first and last entries are the smallest and largest amount drawn.
    // Twelve runs are too few to insist on all four values; three are asked for, which equally
    // likely amounts would miss in only about 0.15 % of cases.
    EXPECT_GE(*amounts.begin(), 2);
    EXPECT_LE(*amounts.rbegin(), 5);
    EXPECT_GE(amounts.size(), 3u) << "two to five units";
}

TEST_F(Stage6ControllerTest, OneVehicleDrivesUpAtATime) {
    Stage6Controller* depot = StartDepot(TwoProducts(), false);
    ASSERT_NE(depot, nullptr);
    // Room for two vehicles is required first, otherwise the customer limit alone could explain
    // why no second one comes.
    ASSERT_GE(depot->LimitCustomer(), 2);
    ASSERT_TRUE(RunUntil([&] { return !depot->CurrentCustomers().empty(); }, 3.0));
    Customer* first = depot->CurrentCustomers().front().Get();
    // Until its order is taken, no second vehicle comes, however long the spawn timer runs.
    while (!first->CheckOrder()) {
        // Checked before the frame is run, so the frame in which the first order is taken may
        // already bring the second vehicle. The count of two after the loop relies on exactly
        // that.
        ASSERT_EQ(depot->CurrentCustomers().size(), 1u) << "a second vehicle came before the first ordered";
        Frames(1);
        // Ends the loop if the order never comes; the limit is on the game clock, which includes
        // the time spent booting.
        ASSERT_LT(Time::time, 120.0) << "the first vehicle's order was never taken";
    }
    EXPECT_EQ(depot->CurrentCustomers().size(), 2u) << "the next vehicle comes as soon as the first has ordered";
    EXPECT_FALSE(depot->_AllowSpawnCustomer);
}

TEST_F(Stage6ControllerTest, TheQueueMovesUpHeadFirst) {
    Stage6Controller* depot = StartDepot(TwoProducts(), true);
    ASSERT_NE(depot, nullptr);
    ASSERT_EQ(depot->_QueuePointList.size(), 4u);
    std::vector<PointRoadController*> points;
    for (auto& p : depot->_QueuePointList) points.push_back(p.Get());
    // Point 0, the head, is left empty and the three behind it are filled, so each vehicle has
    // exactly one place to move up.
    CargoCustomer* second = ParkedVehicle(depot, points[1]);
    CargoCustomer* third = ParkedVehicle(depot, points[2]);
    CargoCustomer* fourth = ParkedVehicle(depot, points[3]);
    Frames(2);
    const double start = Time::time;
    depot->StartRoutine(depot->UpdateWaitingQueue());
    // When each point got its new vehicle, seconds after the start.
    std::map<int, double> filled;
    const std::map<int, CargoCustomer*> expected = {{0, second}, {1, third}, {2, fourth}};
    while (Time::time - start < 2.0) {
        Frames(1);
        // Notes only the first frame in which a point holds its expected vehicle. This is the
        // moment the place is assigned, not the arrival; the drive itself is checked after the
        // longer run below.
        for (const auto& [i, cargo] : expected)
            if (!filled.count(i) && points[static_cast<size_t>(i)]->CurrentCargo() == cargo)
                filled[i] = Time::time - start;
    }
    // Fatal, since indexing the map with a missing key would add a zero time instead of reporting
    // that the move never happened.
    ASSERT_EQ(filled.size(), 3u);
    // Two and a half frames at 70 per second, about 0.036 s. That is far below the 0.25 s between
    // moves, so the three times also prove the order, head first.
    const double tolerance = 2.5 / 70.0;
    EXPECT_NEAR(filled[0], 0.5, tolerance);
    EXPECT_NEAR(filled[1], 0.75, tolerance);
    EXPECT_NEAR(filled[2], 1.0, tolerance);
    EXPECT_EQ(points[3]->CurrentCargo(), nullptr);
    // The link is kept on both sides, by the point and by the vehicle, and both must agree after
    // the move.
    EXPECT_EQ(fourth->_CurrentQueueSlot.Get(), points[2]);
    RunFor(3.0);
    EXPECT_LT((second->transform().position() - points[0]->transform().position()).Length(), 1e-3f)
        << "the vehicle drove up to its new place";
}

TEST_F(Stage6ControllerTest, AFullQueueKeepsTheVehicleWhereItIs) {
    Stage6Controller* depot = StartDepot(TwoProducts(), true);
    ASSERT_NE(depot, nullptr);
    for (auto& p : depot->_QueuePointList) ParkedVehicle(depot, p.Get());
    CargoCustomer* late = ParkedVehicle(depot, depot->_CustomerOrderPoint.Get());
    // ParkedVehicle has just tied the vehicle to the order point. Both sides are cleared so that a
    // slot found afterwards could only come from the call under test.
    depot->_CustomerOrderPoint->EmptySlot();
    late->SetCurrentQueueSlot(nullptr);
    depot->SetCargoToWaitingQueue(late);
    EXPECT_EQ(late->_CurrentQueueSlot.Get(), nullptr);
    for (auto& p : depot->_QueuePointList) EXPECT_NE(p->CurrentCargo(), late);
}

TEST_F(Stage6ControllerTest, OrdersAreServedOneAtATime) {
    // Two more chefs, one more cashier and a third vehicle.
    Stage6Controller* depot = StartDepot(TwoProducts(), false, {601, 603, 605, 610});
    ASSERT_NE(depot, nullptr);
    int served = 0;
    std::vector<int> servedIds;
    // The handle is declared after the counters that the listener captures by reference, so it is
    // destroyed before they are.
    Subscription customerServedWatch = depot->events.CustomerServed.Subscribe([&](int id) {
        ++served;
        servedIds.push_back(id);
    });
    // Holds customer ids, while `watched` holds vehicle objects, because a pooled object can be
    // seen again on a later trip.
    std::set<int> turnedOnTheWayOut;
    std::set<CargoCustomer*> watched;
    int queuedSeen = 0;
    // 240 seconds of game time at 70 frames per second, 16800 frames, with the rules checked after
    // each one.
    for (int frame = 0; frame < 240 * 70; ++frame) {
        Frames(1);
        CargoCustomer* current = depot->_CurrentOrder ? depot->_CurrentOrder->_MainCargo.Get() : nullptr;
        // Makers only ever hold units of the current order.
        for (auto& maker : depot->CurrentChefs()) {
            auto task = std::dynamic_pointer_cast<TaskObjInfo>(maker->MainTask());
            if (!task) continue;
            ASSERT_NE(current, nullptr) << "a maker works without a current order at frame " << frame;
            ASSERT_EQ(task->_MainCustomer.Get(), current) << "a maker took a unit of a queued order at frame " << frame;
        }
        // A queued order is untouched: every unit still waits, none in production.
        for (auto& queued : depot->_QueueOrder) {
            ++queuedSeen;
            ASSERT_NE(queued->_MainCargo.Get(), current) << "an order is both current and queued";
            // An order carries one task per unit: 3 Taiyaki and 2 Matcha must still list 5 tasks.
            // A shorter list would mean that a unit had been taken early.
            int units = 0;
            for (auto& [type, count] : queued->_MainCargo->ProductOrders()) units += count;
            ASSERT_EQ(static_cast<int>(queued->_ListOrderData.size()), units);
            for (auto& task : queued->_ListOrderData) ASSERT_EQ(task->_OrderData->state, OrderState::None);
        }
        for (auto& c : depot->CurrentCustomers()) watched.insert(dynamic_cast<CargoCustomer*>(c.Get()));
        // Walks all vehicles ever seen, not just the current customers, so one already dropped
        // from that list is still observed while driving out. The active check skips those in the
        // pool, and the insert lets each customer id be examined once, on its first turned frame.
        for (CargoCustomer* v : watched)
            if (v && v->_GoToEnd && v->_Turn && v->object().activeSelf() &&
                turnedOnTheWayOut.insert(v->CustomerId()).second) {
                EXPECT_EQ(v->_CarAnimation->_AnimatorColor->CurrentState(), CarAnimationController::kTurnState);
            }
    }
    EXPECT_GE(served, 3) << "vehicles are served and leave";
    EXPECT_TRUE(std::is_sorted(servedIds.begin(), servedIds.end())) << "first come, first served";
    // Proves that the checks on queued orders really ran; with an empty queue they would pass
    // without testing anything.
    EXPECT_GT(queuedSeen, 0) << "orders waited in the queue meanwhile";
    EXPECT_GE(turnedOnTheWayOut.size(), 1u) << "a leaving vehicle turns at the lane's turning point";
    // A vehicle back from its pool comes out as new: side view, no turn, no order.
    depot->AllowSpawning(false);
    auto* again = ObjectPoolManager::Instance()->TakeFromPool<CargoCustomer>("CargoCustomer");
    ASSERT_NE(again, nullptr);
    // The reset checks below mean something only for a used vehicle, as a newly made one would
    // have these values anyway.
    EXPECT_TRUE(watched.count(again)) << "served vehicles went back to their pool";
    EXPECT_FALSE(again->_Turn);
    EXPECT_FALSE(again->_HaveOrder);
    EXPECT_FALSE(again->_GoToEnd);
    EXPECT_EQ(again->_CarAnimation->_AnimatorColor->CurrentState(), CarAnimationController::kSideState);
}

TEST_F(Stage6ControllerTest, MoreCustomersOnlyLetMoreVehiclesQueue) {
    Stage6Controller* depot = StartDepot(TwoProducts(), true);
    ASSERT_NE(depot, nullptr);
    std::optional<StageUpgradeConfigData> row;
    for (const auto& u : depot->StageConfig().upgrades)
        if (u.upgradeType == ShopUpgradeType::AddCustomer) {
            row = u;
            break;
        }
    ASSERT_TRUE(row.has_value());
    // Even a template with an extra group of counter places keeps it closed.
    auto group = std::make_shared<AdditionCustomerSlot>();
    group->slots.push_back(std::make_shared<CustomerSlot>());
    depot->AdditionSlotsForTest().push_back(group);
    const size_t slots = depot->CustomerSlots().size();
    const int limit = depot->LimitCustomer();
    // Twice the price plus one, so a lack of gold cannot be what stops the upgrade.
    Data().CurrentStage.Gold = row->upgradeCost * 2 + 1;
    depot->UpgradeStage(*row);
    EXPECT_EQ(depot->LimitCustomer(), limit + static_cast<int>(row->upgradeValue));
    EXPECT_EQ(depot->CustomerSlots().size(), slots);
}

TEST(CargoCustomerTest, AnimationNamesOfAVehicle) {
    struct Case {
        const char* asked;
        bool turned;
        const char* played;
    };
    // For Idle and Walk2 names the turned flag alone picks Front or Side, whatever direction the
    // asked name ends in: Walk2_Front unturned plays Side_Move. Walk1 names pass through
    // unchanged, turned or not.
    const Case cases[] = {
        {"Idle", false, "Side_Idle"},       {"Idle", true, "Front_Idle"},        {"Walk2_Side", false, "Side_Move"},
        {"Walk2_Back", true, "Front_Move"}, {"Walk2_Front", false, "Side_Move"}, {"Walk1_Back", false, "Walk1_Back"},
        {"Walk1_Side", true, "Walk1_Side"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CargoCustomer::VehicleAnimation(c.asked, c.turned), c.played) << c.asked << " " << c.turned;
}

}  // namespace
}  // namespace paw::game::test
