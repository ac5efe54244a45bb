// The seven shipped stages: every route the shop needs exists on the game's own graphs, every
// product has its label and places, and each stage loads, builds its walkways from its route
// tables and lets customers walk to their slots without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/EnumNames.h"
#include "game/core/LocalDataManager.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageGraphs.h"
#include "game/shop/support/StageTestGame.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game::test {
namespace {

// Checks the stages in two ways. The first fixture opens each layout through StageGraphs, turns
// its points into path nodes, asks the graphs for every needed route and compares labels, places
// and seats with the stage's config. The second starts each stage from a save, runs it for 20
// seconds and inspects the log and where the customers ended up. NodeOf answers null for an empty
// reference or an object without a node.
PathNode* NodeOf(const Ref<SceneObject>& o) { return o ? o->GetComponent<PathNode>() : nullptr; }

// Membership is by identity, not by name or position, and a null node is on no graph.
bool InGraph(const PathFindingSystem& graph, const PathNode* node) {
    return node && std::any_of(graph.ListNode().begin(), graph.ListNode().end(),
                               [&](const Ref<PathNode>& n) { return n.Get() == node; });
}

/// Every `from` reaches every `to` on `graph` (a point reaches itself trivially).
void ExpectRoutes(const PathFindingSystem& graph, const std::vector<PathNode*>& from, const std::vector<PathNode*>& to,
                  const std::string& what) {
    // Both orders of a pair are searched when the two lists are the same, so a route that works
    // one way only is found out. A failed ASSERT ends just this call, and the caller goes on with
    // its other checks.
    for (PathNode* a : from)
        for (PathNode* b : to) {
            if (a == b) continue;
            ASSERT_TRUE(InGraph(graph, a))
                << what << ": " << a->object().name() << " is not on " << graph.object().name();
            ASSERT_TRUE(InGraph(graph, b))
                << what << ": " << b->object().name() << " is not on " << graph.object().name();
            EXPECT_TRUE(graph.FindPathNow(a, b).has_value())
                << what << ": no route on " << graph.object().name() << " from " << a->object().name() << " to "
                << b->object().name();
        }
}

class ShippedStagesTest : public ManagerTestGame {};

TEST_F(ShippedStagesTest, EveryPointReachesWhatItMustReach) {
    LogCapture quiet;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        StageGraphs stage = StageGraphs::Open(n, *loop);
        ASSERT_TRUE(stage) << stage.error;
        ASSERT_TRUE(stage.controller);
        const StageController& c = *stage.controller;
        PathFindingSystem* customers = c.CustomerPath().Get();
        PathFindingSystem* staff = c.EmployeePath().Get();
        PathFindingSystem* cashiers = c.CasherPath().Get();
        ASSERT_TRUE(customers && staff);
        EXPECT_EQ(cashiers != nullptr, n >= 5) << "cashiers work from stage 5 on";

        // This vector is the test's own, so appending the groups that open later leaves the
        // stage's list alone. Those extra slots then have to pass the same route checks as the
        // first ones.
        std::vector<std::shared_ptr<CustomerSlot>> slots = c.CustomerSlots();
        for (auto& group : c.AdditionSlots()) slots.insert(slots.end(), group->slots.begin(), group->slots.end());
        std::vector<PathNode*> entries, exits, seats;
        for (auto& p : c.CustomerEnterPoints()) entries.push_back(NodeOf(p));
        for (auto& p : c.CustomerExitPoints()) exits.push_back(NodeOf(p));
        for (auto& s : slots) seats.push_back(NodeOf(s->customerPoint));
        ASSERT_FALSE(entries.empty());
        ASSERT_FALSE(exits.empty());
        for (PathNode* e : entries) EXPECT_EQ(e->PointRoad()->PointType(), NaviatorPointType::Start);
        for (PathNode* e : exits) EXPECT_EQ(e->PointRoad()->PointType(), NaviatorPointType::End);
        ExpectRoutes(*customers, entries, seats, "entry to slot");
        ExpectRoutes(*customers, seats, exits, "slot to exit");

        // Staff of each graph go between all the places they use.
        std::vector<PathNode*> onStaff, onCashiers;
        // Sorts a point by the graph it is on. Whatever is not on the staff graph goes to the
        // cashiers' list, so a point on neither graph is still caught: by the membership check in
        // ExpectRoutes, or by the list having to be empty when there are no cashiers.
        auto add = [&](PathNode* node) {
            ASSERT_NE(node, nullptr);
            (InGraph(*staff, node) ? onStaff : onCashiers).push_back(node);
        };
        for (auto& p : c.EmployeePoints()) add(NodeOf(p));
        for (auto& p : c.ChefPoints()) add(NodeOf(p));
        for (auto& p : c.CasherPoints()) add(NodeOf(p));
        for (auto& r : c.RestPoints()) add(r->object().GetComponent<PathNode>());
        for (auto& r : c.CasherRestPoints()) add(r->object().GetComponent<PathNode>());
        for (auto& s : slots) {
            PathNode* serve = NodeOf(s->employeePoint);
            add(serve);
            EXPECT_EQ(serve->PointRoad()->PointType(), NaviatorPointType::Order) << serve->object().name();
            EXPECT_TRUE(n >= 5 ? cashiers && InGraph(*cashiers, serve) : InGraph(*staff, serve))
                << "the slot is served from the graph of the staff who take orders there";
        }
        for (auto& p : c.ProductSlots()) {
            PathNode* work = NodeOf(p->productPoint);
            add(work);
            EXPECT_EQ(work->PointRoad()->PointType(), NaviatorPointType::Obj) << work->object().name();
            // A working spot passes its activation on to its station, so without one a worker
            // standing here would set nothing going.
            EXPECT_NE(work->PointRoad()->CookTool(), nullptr) << work->object().name() << " has no station";
            EXPECT_TRUE(p->table) << "a place needs its table";
        }
        // A hand-over joins two graphs that are searched separately: the maker reaches takePoint
        // on the staff graph and the cashier reaches getPoint on the cashiers' graph.
        for (auto& d : c.DeliverySlots()) {
            ASSERT_TRUE(cashiers);
            EXPECT_TRUE(InGraph(*staff, NodeOf(d->takePoint)));
            EXPECT_TRUE(InGraph(*cashiers, NodeOf(d->getPoint)));
            add(NodeOf(d->takePoint));
            add(NodeOf(d->getPoint));
        }
        EXPECT_EQ(!c.DeliverySlots().empty(), n >= 5) << "makers hand over to cashiers from stage 5 on";
        ExpectRoutes(*staff, onStaff, onStaff, "staff");
        if (cashiers)
            ExpectRoutes(*cashiers, onCashiers, onCashiers, "cashiers");
        else
            EXPECT_TRUE(onCashiers.empty());
        // Removes this stage before the next one opens, so the seven layouts do not pile up in the
        // scene.
        scene->Destroy(stage.root.Get());
        Frames(1);
    }
}

TEST_F(ShippedStagesTest, EveryProductHasItsLabelAndPlacesAndTheSlotsHoldTheMostCustomers) {
    LogCapture quiet;
    LocalDataManager* tables = LocalDataManager::Instance();
    ASSERT_NE(tables, nullptr);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        StageGraphs stage = StageGraphs::Open(n, *loop);
        ASSERT_TRUE(stage) << stage.error;
        const StageController& c = *stage.controller;
        auto config = tables->LoadStageConfig(n);
        ASSERT_TRUE(config.has_value());
        for (const auto& row : config->products) {
            SCOPED_TRACE(EnumName(row.product));
            // Exactly one match is needed: a second label for the product fails, and so does a
            // single label without a canvas.
            EXPECT_EQ(
                std::count_if(c.ProductLabels().begin(), c.ProductLabels().end(),
                              [&](const ProductLabel& l) { return l.productType == row.product && l.productCanvas; }),
                1);
            std::set<int> indices;
            for (auto& p : c.ProductSlots())
                if (p->productType == row.product) indices.insert(p->index);
            std::set<int> wanted;
            // The loop runs up to and including the size, because the first place needs no unlock:
            // two unlock entries give the wanted indices 0, 1 and 2.
            for (size_t i = 0; i <= row.starUnlockSlot.size(); ++i) wanted.insert(static_cast<int>(i));
            EXPECT_EQ(indices, wanted) << "one place per star level the product can open";
        }
        // The most customers a stage can have is its starting limit plus all AddCustomer upgrades.
        // With a limit of 2 and two upgrades of 1, for example, at least 4 seats are needed,
        // counting the addition slots.
        int most = c.LimitCustomer();
        for (const auto& u : config->upgrades)
            if (u.upgradeType == ShopUpgradeType::AddCustomer) most += static_cast<int>(u.upgradeValue);
        size_t seats = c.CustomerSlots().size();
        for (auto& group : c.AdditionSlots()) seats += group->slots.size();
        EXPECT_GE(static_cast<int>(seats), most) << "a customer upgrade would find no slot";
        // The camera's scroll limits come from these two edges, so the top one has to lie strictly
        // higher.
        EXPECT_TRUE(c.TopEdge() && c.BottomEdge() &&
                    c.TopEdge()->transform().position().y > c.BottomEdge()->transform().position().y);
        scene->Destroy(stage.root.Get());
        Frames(1);
    }
}

class ShippedStageRunTest : public StageTestGame {
protected:
    void SetUp() override {
        StageTestGame::SetUp();
        // The shipped stages, not the fixtures.
        Content::SetRoot(Content::GeneratedRoot());
        // Templates read under the earlier root could otherwise be served from the cache in place
        // of the shipped ones.
        Templates::ClearCache();
    }
};

TEST_F(ShippedStageRunTest, EachStageLoadsAndItsCustomersReachTheirSlots) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        NewStageGame();
        // The root is set again after NewStageGame and before StartStage, so the stage loads
        // shipped content whatever root the new game leaves behind.
        Content::SetRoot(Content::GeneratedRoot());
        Templates::ClearCache();
        LogCapture log;
        StageController* stage = StartStage(RunningSave(n));
        ASSERT_NE(stage, nullptr);
        RunFor(20.0);
        // These problems are looked for in the log by their wording, so a changed message text has
        // to be changed here as well.
        for (auto& line : log.Lines()) {
            EXPECT_EQ(line.find("Not Found"), std::string::npos) << line;
            EXPECT_EQ(line.find("route table"), std::string::npos) << line;
            EXPECT_EQ(line.find("cannot"), std::string::npos) << line;
            EXPECT_EQ(line.find("Pool name invalid"), std::string::npos) << line;
        }
        // The 20 seconds have to be enough for the stage to fill up to its limit; the position
        // checks below then cover all of those customers.
        EXPECT_EQ(static_cast<int>(stage->CurrentCustomers().size()), stage->LimitCustomer());
        if (auto* cargo = dynamic_cast<Stage6Controller*>(stage)) {
            // Vehicles take no counter slot: each is at the order point or holds a queue point
            // of its own.
            std::set<PointRoadController*> held;
            for (auto& customer : stage->CurrentCustomers()) {
                auto* vehicle = dynamic_cast<CargoCustomer*>(customer.Get());
                ASSERT_NE(vehicle, nullptr) << customer->object().name();
                // The link between vehicle and queue point is kept on both sides, and both have to
                // agree.
                if (PointRoadController* point = vehicle->_CurrentQueueSlot.Get()) {
                    EXPECT_EQ(point->CurrentCargo(), vehicle);
                    // insert reports false in second when the point is already in the set, which
                    // is how a shared queue point shows up.
                    EXPECT_TRUE(held.insert(point).second) << "two vehicles on one queue point";
                } else {
                    // A vehicle that holds no queue point has to be standing at the order point,
                    // to within 0.001 units.
                    EXPECT_LT(
                        (vehicle->transform().position() - cargo->_CustomerOrderPoint->transform().position()).Length(),
                        1e-3f);
                }
            }
            // Skips the slot check below, which would fail for vehicles as they have no counter
            // slot.
            continue;
        }
        for (auto& customer : stage->CurrentCustomers()) {
            ASSERT_TRUE(customer->CurrentSlot());
            Vec2 at = customer->transform().position();
            Vec2 seat = customer->CurrentSlot()->customerPoint->transform().position();
            EXPECT_LT((at - seat).Length(), 1e-3f) << customer->object().name() << " did not reach its slot";
        }
    }
}

}  // namespace
}  // namespace paw::game::test
