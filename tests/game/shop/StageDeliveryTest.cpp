// Delivery and payment: the price and the save of each hand-over, tips and the coin they leave,
// the delivery tables of a cashier stage, and a served customer's leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

/// The shop's services with a hook into the gold log, which a hand-over writes between paying
/// and saving.
class EarnProbe : public ShopServices {
public:
    std::function<void()> onEarn;
    void LogEarn(const std::string&, double, const std::string&) override {
        if (onEarn) onEarn();
    }
};

class StageDeliveryTest : public StageTestGame {
protected:
    static ProductType FirstProduct(int stageId) { return stageId >= 5 ? ProductType::Coffee : ProductType::HPPotion; }
    static GameData OneProductSave(int stageId, double cost = 2.0) {
        GameData save = RunningSave(stageId);
        save.CurrentStage.CurrentProducts = {Product(FirstProduct(stageId), cost, 2.0f)};
        return save;
    }
};

TEST_F(StageDeliveryTest, AHandOverPaysTheRevenueOfPriceTimesFactorAndWritesTheSave) {
    for (int stageId : {1, 5}) {  // the maker delivers; a cashier carries from a table
        SCOPED_TRACE(stageId);
        NewStageGame();
        auto probe = std::make_shared<EarnProbe>();
        GameManager::SetDefaultServices(probe);
        // Two worn items of the income row 0.25 (Legendary, quality 2, level 1): income 0.5.
        GameData save = OneProductSave(stageId, 2.0);
        CosmeticData hat(5, CosmeticRarity::Legendary, 2), suit(23, CosmeticRarity::Legendary, 2);
        hat.Id = 1;
        suit.Id = 2;
        save.CosmeticData.Cosmetics = {hat, suit};
        save.CosmeticData.HatEquiped = hat.Id;
        save.CosmeticData.ClothEquiped = suit.Id;
        StageController* stage = StartStage(save);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(CosmeticManager::Existing(), nullptr);
        ASSERT_EQ(CosmeticManager::Existing()->TotalIncom(), 0.5f);
        stage->ProductsForTest().SetCostFactor(FirstProduct(stageId), 3);
        GameManager* gm = GameManager::Instance();

        // Paid, logged, then saved: the save is flushed when the gold is logged and a marker set
        // in the tree; the file holds the marker right after the sale only if the sale saved.
        int32_t marker = 0;
        double goldAtLog = 0.0;
        probe->onEarn = [&] {
            goldAtLog = Gold();
            gm->FlushSave();
            marker = ++gm->gameData().InstantGoldShowCount;
        };
        int sales = 0;
        double goldBefore = Gold();
        Subscription unitSoldWatch = stage->events.UnitSold.Subscribe([&](ProductType type, double price) {
            ++sales;
            EXPECT_EQ(type, FirstProduct(stageId));
            EXPECT_DOUBLE_EQ(price, 9.0) << "ceil(2 x 3 x 1.5)";
            EXPECT_DOUBLE_EQ(price, GameUtilities::CalcRevenue(2.0 * 3));
            EXPECT_DOUBLE_EQ(goldAtLog - goldBefore, price) << "the price is credited before it is logged";
            goldBefore = Gold();
            gm->FlushSave();
            EXPECT_EQ(SavedTree().InstantGoldShowCount, marker) << "sale " << sales << " did not ask for a save";
        });
        ASSERT_TRUE(RunUntil([&] { return sales >= 3; }, 150.0)) << "only " << sales << " sales";
    }
}

TEST_F(StageDeliveryTest, EveryThirdUnitLeavesATipAndASecondTipAddsToTheCoinLyingThere) {
    StageController* stage = StartStage(OneProductSave(1, 10.0));
    ASSERT_NE(stage, nullptr);
    // One slot, one customer at a time, two units each: units, not customers, are counted.
    stage->CustomerSlotsForTest().resize(1);
    stage->SetLimitForTest(CharacterType::Customer, 1);
    stage->ConfigForTest().orderCountRate = {-1};
    stage->ProductsForTest().SetCostFactor(ProductType::HPPotion, 3);
    stage->ProductsForTest().SetTimeFactor(ProductType::HPPotion, 1.5f);  // 2 s × 1.5: the 3 s row, multiplier 1
    // CheckShowTip: a tip rate of 1 is a sure tip, 0 none; sure exactly on the third unit counted.
    // A sale is announced just before its unit is counted for the tip, so the rate is set then.
    int sales = 0;
    std::vector<int> tippedAt;
    std::vector<double> tips;
    Subscription unitSoldWatch = stage->events.UnitSold.Subscribe([&](ProductType, double) {
        ++sales;
        SetMerchandise({{MerchandiseType::IncreaseTipRate, stage->GuestCountToTip() + 1 == 3 ? 1.0f : 0.0f}});
    });
    Subscription tipLaidWatch = stage->events.TipLaid.Subscribe([&](double tip) {
        tippedAt.push_back(sales);
        tips.push_back(tip);
    });
    ASSERT_TRUE(RunUntil([&] { return sales >= 7; }, 240.0)) << "only " << sales << " sales";
    EXPECT_EQ(tippedAt, (std::vector<int>{3, 6}));
    for (double tip : tips) EXPECT_DOUBLE_EQ(tip, 30.0) << "ceil(10 x factor 3 x multiplier 1 x tip boost 1)";

    SceneObject* tipPoint = stage->CustomerSlots().front()->tipPoint.Get();
    ASSERT_EQ(tipPoint->childCount(), 2u) << "the effect and one coin";
    auto* coin = tipPoint->children()[1]->GetComponent<CoinTipController>();
    ASSERT_NE(coin, nullptr);
    EXPECT_DOUBLE_EQ(coin->TipTotal(), 60.0);
    EXPECT_TRUE(tipPoint->children()[0]->activeSelf()) << "the coin effect played";
}

TEST_F(StageDeliveryTest, AMakerTakesTheNearestFreeTableOrTheNearestWhenAllAreReserved) {
    struct Case {
        const char* name;
        const char* from;
        bool free0, free1;
        int table;
    };
    // From W0 table 0 is nearer, from WM table 1.
    const Case cases[] = {
        {"both free", "W0", true, true, 0},
        {"the nearer reserved", "W0", false, true, 1},
        {"both reserved", "W0", false, false, 0},
        {"both reserved, from the other side", "WM", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStageGame();
        StageController* stage = StartQuietStage(OneProductSave(5));
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->DeliverySlots().size(), 2u);
        Employee* chef = stage->CurrentChefs().front().Get();
        Teleport(*chef, Node(stage, std::string("EmployeePath/") + c.from));
        stage->DeliverySlots()[0]->_BeEmpty = c.free0;
        stage->DeliverySlots()[1]->_BeEmpty = c.free1;
        auto order = std::make_shared<OrderData>(1, 99, ProductType::Coffee);
        stage->DeliveryProduct(order, chef, nullptr);
        const auto& chosen = stage->DeliverySlots()[static_cast<size_t>(c.table)];
        EXPECT_FALSE(chosen->_BeEmpty);
        EXPECT_EQ(chef->object().GetComponent<MovementOnPath>()->_Target.Get(), chosen->takePoint.Get());
        const auto& otherTable = stage->DeliverySlots()[static_cast<size_t>(1 - c.table)];
        EXPECT_EQ(otherTable->_BeEmpty, c.table == 0 ? c.free1 : c.free0) << "the other table is untouched";
    }
}

TEST_F(StageDeliveryTest, ACustomerLeavesAfterItsLastUnitAndAnotherComesAtOnce) {
    StageController* stage = StartStage(OneProductSave(1));
    ASSERT_NE(stage, nullptr);
    stage->SetLimitForTest(CharacterType::Customer, 1);
    stage->ConfigForTest().orderCountRate = {-1, -1};  // three units
    ASSERT_TRUE(RunUntil([&] { return !stage->CurrentCustomers().empty(); }, 3.0));
    stage->AllowSpawning(false);  // from now on only a departure brings a customer
    Ref<Customer> first = stage->CurrentCustomers().front();
    std::shared_ptr<CustomerSlot> slot;

    std::vector<int> owedAtSale;
    int served = 0;
    auto bubbleCount = [&] {
        return first->customerOrder->orderObjs[0]->FindChild("CountText")->GetComponent<TextRenderer>()->text;
    };
    Subscription unitSoldWatch = stage->events.UnitSold.Subscribe([&](ProductType, double) {
        ASSERT_TRUE(first);
        owedAtSale.push_back(first->ProductOrders()[ProductType::HPPotion]);
        EXPECT_EQ(bubbleCount(), std::to_string(owedAtSale.back())) << "the bubble shows what is still owed";
        EXPECT_EQ(stage->CurrentCustomers().size(), 1u);
        EXPECT_EQ(stage->CurrentCustomers().front().Get(), first.Get()) << "still in the shop while it is owed units";
        slot = first->CurrentSlotRecord();
        EXPECT_TRUE(slot);
    });
    Subscription customerServedWatch = stage->events.CustomerServed.Subscribe([&](int id) {
        ++served;
        EXPECT_EQ(id, first->CustomerId());
        EXPECT_TRUE(std::none_of(stage->CurrentCustomers().begin(), stage->CurrentCustomers().end(),
                                 [&](const Ref<Customer>& c) { return c.Get() == first.Get(); }));
        EXPECT_FALSE(slot->customer) << "the slot is free";
    });
    ASSERT_TRUE(RunUntil([&] { return served == 1; }, 120.0));
    EXPECT_EQ(owedAtSale, (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(stage->CurrentCustomers().size(), 1u) << "a replacement came at once";
    EXPECT_NE(stage->CurrentCustomers().front().Get(), first.Get());
    EXPECT_FALSE(first->CurrentSlot());
    EXPECT_FALSE(first->customerOrder->Showing());

    // The one served walks out and goes back to its pool.
    ASSERT_TRUE(RunUntil([&] { return !first->object().activeSelf(); }, 20.0));
    EXPECT_EQ(first->CharacterState, CharacterState::None);
}

}  // namespace
}  // namespace paw::game::test
