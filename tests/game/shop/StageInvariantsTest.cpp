// A few minutes of a busy shop with several staff: what must hold at every moment (one holder per
// task, held slots belong to customers in the shop, places worked by their makers) and what must
// add up at the end (every ordered unit handed over once).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

class StageInvariantsTest : public StageTestGame {
protected:
    /// Checks the moment's invariants; answers false at the first broken one (with a failure).
    static bool CheckMoment(StageController* stage, double at) {
        std::map<const TaskInfo*, int> held;
        std::vector<Employee*> staff;
        for (auto* list : {&stage->CurrentEmployees(), &stage->CurrentChefs(), &stage->CurrentCashers()})
            for (auto& e : *list)
                if (e) staff.push_back(e.Get());
        for (Employee* e : staff)
            if (e->MainTask()) ++held[e->MainTask().get()];
        for (auto& [task, holders] : held)
            if (holders > 1) return Fail(at, "a task is held by " + std::to_string(holders) + " staff");

        std::map<const TaskInfo*, int> queued;
        for (auto& t : stage->OrderTasks()) ++queued[t.get()];
        for (auto& t : stage->ProductionTasks()) ++queued[t.get()];
        for (auto& t : stage->DeliveryTasks()) ++queued[t.get()];
        for (auto& [task, times] : queued) {
            if (times > 1) return Fail(at, "a task is queued twice");
            if (held.count(task)) return Fail(at, "a task is held and queued");
        }

        for (auto& slot : stage->CustomerSlots()) {
            Customer* c = slot->customer.Get();
            if (!c) continue;
            bool inShop = false;
            for (auto& cc : stage->CurrentCustomers()) inShop |= cc.Get() == c;
            if (!inShop) return Fail(at, "a slot is held by a customer who is not in the shop");
            if (c->CurrentSlot() != slot.get()) return Fail(at, "a customer holds another slot than its own");
        }

        std::set<Employee*> working;
        for (auto& place : stage->ProductSlots()) {
            Employee* e = place->employee.Get();
            if (!e) continue;
            if (!working.insert(e).second) return Fail(at, "a figure works two places");
            if (!e->orderMaking || e->orderMaking->type != place->productType)
                return Fail(at, "a place is worked by a figure not making its product");
            if (!place->isOpen) return Fail(at, "a closed place is worked");
        }
        return true;
    }
    static bool Fail(double at, const std::string& what) {
        ADD_FAILURE() << what << " at " << at << " s";
        return false;
    }

    /// Runs the shop for `seconds`, checking every frame; answers the units sold.
    int RunChecked(StageController* stage, double seconds, int& served) {
        int sold = 0;
        served = 0;
        Subscription unitSoldWatch = stage->events.UnitSold.Subscribe([&](ProductType, double) { ++sold; });
        Subscription customerServedWatch = stage->events.CustomerServed.Subscribe([&](int) { ++served; });
        std::map<int, int> ordered;  // customer id → units at its order
        std::map<int, int> owed;     // customer id → units still owed when last seen
        std::set<int> idsSeen;
        std::set<int> idsGone;
        const bool cashiers = stage->StageId() >= 5;
        const int frames = static_cast<int>(seconds * 70);
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            if (!CheckMoment(stage, f / 70.0)) break;
            for (auto& c : stage->CurrentCustomers()) {
                int units = 0;
                for (auto& [type, n] : c->ProductOrders()) units += n;
                if (units > 0 && !ordered.count(c->CustomerId())) ordered[c->CustomerId()] = units;
                if (ordered.count(c->CustomerId())) owed[c->CustomerId()] = units;
            }
            std::set<int> now;
            for (auto& o : stage->OrderList()) now.insert(o->orderId);
            for (int id : idsSeen)
                if (!now.count(id)) idsGone.insert(id);
            for (int id : now)
                if (idsGone.count(id)) {
                    ADD_FAILURE() << "order " << id << " came back";
                    f = frames;
                }
            idsSeen.insert(now.begin(), now.end());
        }

        // Every unit handed over once: served customers got all theirs, the others what they
        // no longer owe.
        int handed = 0;
        for (auto& [id, units] : ordered) {
            bool present = false;
            for (auto& c : stage->CurrentCustomers()) present |= c->CustomerId() == id;
            handed += units - (present ? owed[id] : 0);
        }
        EXPECT_EQ(sold, handed) << "units sold and units customers stopped owing differ";
        if (!cashiers) {
            EXPECT_EQ(static_cast<int>(idsGone.size()), sold) << "each order leaves the list at its hand-over";
        } else {
            // From stage 5 an order leaves the list on a table; the difference is on its way.
            EXPECT_GE(static_cast<int>(idsGone.size()), sold);
            EXPECT_LE(static_cast<int>(idsGone.size()) - sold,
                      static_cast<int>(stage->DeliverySlots().size() + stage->CurrentCashers().size()));
        }
        return sold;
    }
};

TEST_F(StageInvariantsTest, ABusyShopKeepsItsTasksAndSlotsStraight) {
    struct Case {
        int stage;
        std::vector<ProductData> products;
        std::vector<int32_t> upgrades;
    };
    const Case cases[] = {
        // Three waiters and the main character, four customers, two products with three places.
        {1,
         {Product(ProductType::HPPotion, 2, 2.0f, 10), Product(ProductType::MPPotion, 6, 2.5f)},
         {101, 111, 104, 108}},
        // Two chefs and the main character, two cashiers, three customers.
        {5, {Product(ProductType::Coffee, 6, 2.0f, 10), Product(ProductType::Cupcake, 24, 2.5f)}, {501, 511, 505, 503}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        NewStageGame();
        GameData save = RunningSave(c.stage);
        save.CurrentStage.CurrentProducts = c.products;
        save.CurrentStage.CurrentUpgradeIds = c.upgrades;
        StageController* stage = StartStage(save);
        ASSERT_NE(stage, nullptr);
        stage->ConfigForTest().orderCountRate = {40, 80};  // one to three units
        int served = 0;
        int sold = RunChecked(stage, 240.0, served);
        EXPECT_GT(sold, 20) << "the shop hardly ran";
        EXPECT_GT(served, 8);
    }
}

}  // namespace
}  // namespace paw::game::test
