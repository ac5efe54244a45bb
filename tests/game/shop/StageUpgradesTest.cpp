// Shop upgrades: price, piggy bank and record; staff that arrive from an add-box; the factor and
// limit effects; and walking speeds refreshed from merchandise and cosmetics.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/LocalDataManager.h"
#include "game/core/config/StageUpgradeConfigData.h"
#include "game/core/config/StoreConfigDataList.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

// Buys shop upgrades on a running stage and checks what each one changes: gold, piggy bank, the
// record in the save, the list on offer, factors, limits, staff and walking speeds. Upgrades come
// either from the stage's table, through Row, or are built on the spot by Upgrade when a test
// needs its own value. UpgradeStage applies factors, limits and speeds at once, but hired staff
// take a second step, the tap on the box it places. Cosmetics and merchandise feed the same
// speeds, and RefreshCharacterSpeed carries their changes to characters already walking.
class StageUpgradesTest : public StageTestGame {
protected:
    // Builds an upgrade that need not be in the stage's table. The default cost of 0 keeps gold
    // out of the test, and the target stays None for upgrades that are not tied to one product.
    static StageUpgradeConfigData Upgrade(int32_t id, ShopUpgradeType type, float value, double cost = 0,
                                          ProductType target = ProductType::None) {
        StageUpgradeConfigData u;
        u.id = id;
        u.name = "Upgrade " + std::to_string(id);
        u.upgradeType = type;
        u.upgradeValue = value;
        u.upgradeCost = cost;
        u.productTarget = target;
        return u;
    }
    // The reference points into the stage's own list, and a purchase takes the row out of it, so
    // make a copy if the row is needed afterwards. An unknown id records a failure and gives an
    // empty row.
    static const StageUpgradeConfigData& Row(StageController* stage, int32_t id) {
        for (const auto& u : stage->StageConfig().upgrades)
            if (u.id == id) return u;
        ADD_FAILURE() << "no upgrade " << id;
        // Static, so that the returned reference stays valid after the function ends.
        static StageUpgradeConfigData none;
        return none;
    }
    // Reads the speed from the walking component itself, which shows that a change reached the
    // character and not only the stage's figure.
    static float Speed(const Character& c) { return c.object().GetComponent<MovementOnPath>()->_MovementSpeed; }
};

TEST_F(StageUpgradesTest, AnUpgradeCostsItsDiscountedPriceFillsThePiggyBankAndIsRecorded) {
    struct Case {
        bool fromCap;  // `bank` counts down from the piggy bank's cap
        int bank;
    };
    // An empty bank goes from 0 to 10. Three below the cap it gains only those 3, and at the cap
    // it gains nothing.
    for (Case c : {Case{false, 0}, Case{true, 3}, Case{true, 0}}) {
        NewStageGame();
        SetCosmetics({{CosmeticAttribute::UpgradeShopDiscount, 0.1f}});
        std::vector<std::string> sources;
        int reopened = 0;
        Subscription spentWatch =
            OnStages(&StageEvents::Spent, [&](const std::string&, double amount, const std::string& source) {
                // 1000 less a tenth is 900: the event reports the price actually paid, which
                // leaves 100 of the 1000 gold.
                EXPECT_NEAR(amount, 900.0, 1e-3);
                sources.push_back(source);
            });
        Subscription upgradeBoughtWatch =
            OnStages(&StageEvents::UpgradeBought, [&](const StageUpgradeConfigData&) { ++reopened; });
        GameData save = RunningSave(1);
        save.CurrentStage.Gold = 1000;
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        // The cap is taken from the store configuration, so the cases follow it if the figure
        // there changes.
        const int limit = LocalDataManager::Instance()->StoreConfig()->pig_bank.rewards.front().value;
        const int before = c.fromCap ? limit - c.bank : c.bank;
        const int after = std::min(before + 10, limit);
        SCOPED_TRACE(before);
        // Set on the live data once the stage is running, directly before the purchase, so that
        // nothing but the purchase can move it.
        Data().BankPigDiamond = before;

        // A copy, so the price can be set to a round 1000 without touching the stage's row. The id
        // is still 103, and by that id the purchase is recorded and the row leaves the offer.
        StageUpgradeConfigData bought = Row(stage, 103);  // HP Potion price ×2
        bought.upgradeCost = 1000;
        EXPECT_TRUE(AsksForSave([&] { stage->UpgradeStage(bought); }));
        EXPECT_NEAR(Gold(), 100.0, 1e-3);
        EXPECT_EQ(Data().BankPigDiamond, after);
        EXPECT_EQ(Data().CurrentStage.CurrentUpgradeIds, std::vector<int32_t>{103});
        for (const auto& u : stage->StageConfig().upgrades) EXPECT_NE(u.id, 103) << "no longer offered";
        // The source of the spending is the name the table gives the upgrade, and there is exactly
        // one such event.
        EXPECT_EQ(sources, std::vector<std::string>{"Fancy Bottles"});
        EXPECT_EQ(reopened, 1);
        EXPECT_EQ(stage->Products().CostFactors().at(ProductType::HPPotion), 2);
    }
}

TEST_F(StageUpgradesTest, AnUpgradeTheGoldDoesNotCoverChangesNothing) {
    SetCosmetics({{CosmeticAttribute::UpgradeShopDiscount, 0.1f}});
    int bought = 0;
    Subscription boughtWatch = OnStages(&StageEvents::UpgradeBought, [&](const StageUpgradeConfigData&) { ++bought; });
    GameData save = RunningSave(1);
    save.CurrentStage.Gold = 899;  // one short of 1000 less the tenth off
    save.TutorialStep = 1009;      // the step an upgrade would cue
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    int cues = 0;
    // Subscribed after the start, so only cues raised from here on are counted, not those of the
    // start-up.
    Subscription cueWatch = stage->events.TutorialCue.Subscribe([&](float) { ++cues; });
    Data().BankPigDiamond = 0;
    const size_t offered = stage->StageConfig().upgrades.size();
    StageUpgradeConfigData upgrade = Row(stage, 103);
    upgrade.upgradeCost = 1000;

    // A refused purchase must not even ask for a save; each check after it covers one effect a
    // purchase would have had.
    EXPECT_FALSE(AsksForSave([&] { stage->UpgradeStage(upgrade); }));
    EXPECT_DOUBLE_EQ(Gold(), 899.0);
    EXPECT_EQ(Data().BankPigDiamond, 0);
    EXPECT_TRUE(Data().CurrentStage.CurrentUpgradeIds.empty());
    EXPECT_EQ(stage->StageConfig().upgrades.size(), offered) << "still on offer";
    EXPECT_EQ(stage->Products().CostFactors().at(ProductType::HPPotion), 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(cues, 0);

    Data().CurrentStage.Gold = 900;  // exactly the price
    // The same upgrade goes through once the gold suffices, so the refusal before left nothing
    // behind that blocks it.
    stage->UpgradeStage(upgrade);
    EXPECT_NEAR(Gold(), 0.0, 1e-3);
    EXPECT_EQ(bought, 1);
}

TEST_F(StageUpgradesTest, NewStaffArriveOnlyWhenTheirBoxIsTappedAndStandWhereItWas) {
    struct Case {
        int stage;
        int32_t upgrade;
        CharacterType type;
    };
    for (Case c : {Case{1, 101, CharacterType::Employee}, Case{5, 501, CharacterType::Chef},
                   Case{5, 505, CharacterType::Casher}}) {
        SCOPED_TRACE(EnumName(c.type));
        NewStageGame();
        std::vector<Ref<SceneObject>> boxes;
        Subscription addBoxPlacedWatch =
            OnStages(&StageEvents::AddBoxPlaced, [&](SceneObject* box) { boxes.emplace_back(box); });
        GameData save = RunningSave(c.stage);
        save.CurrentStage.Gold = 100000;
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        // A reference to the live list, so that the size read after the tap includes the new
        // arrival.
        auto& list = c.type == CharacterType::Casher ? stage->CurrentCashers()
                     : c.type == CharacterType::Chef ? stage->CurrentChefs()
                                                     : stage->CurrentEmployees();
        const auto& points = c.type == CharacterType::Casher ? stage->CasherPoints()
                             : c.type == CharacterType::Chef ? stage->ChefPoints()
                                                             : stage->EmployeePoints();
        const size_t before = list.size();
        stage->UpgradeStage(Row(stage, c.upgrade));
        // Two seconds give a character that wrongly came by itself the time to show up.
        RunFor(2.0);
        EXPECT_EQ(list.size(), before) << "nobody before the tap";
        ASSERT_EQ(boxes.size(), 1u);
        Vec2 box = boxes[0]->transform().position();
        bool belowAPoint = false;
        // Any start point of the kind will do, since the test does not fix which one the stage
        // picks. A point at (1, 2) would put the box at (1, 1.8).
        for (auto& p : points) belowAPoint |= (p->transform().position() - Vec2{0.0f, 0.2f} - box).Length() < 1e-5f;
        EXPECT_TRUE(belowAPoint) << "the box stands 0.2 below a start point of the kind";

        boxes[0]->GetComponent<AddBoxController>()->OnExcute();
        ASSERT_EQ(list.size(), before + 1);
        // Chefs and cashers are held as Employee too, so the character type is what tells the
        // three kinds apart.
        Employee* added = list.back().Get();
        EXPECT_EQ(added->CharacterType, c.type);
        // The newcomer stands at the box, 0.2 below the start point, and not on the point itself.
        EXPECT_NEAR((added->transform().position() - box).Length(), 0.0f, 1e-5);
    }
}

TEST_F(StageUpgradesTest, FactorsMultiplyAndExtraCustomersOpenPlacesWhileThereAreAny) {
    GameData save = RunningSave(1);
    save.CurrentStage.Gold = 1e9;
    StageController* stage = StartQuietStage(save);
    ASSERT_NE(stage, nullptr);
    stage->UpgradeStage(Upgrade(9001, ShopUpgradeType::IncreaseProductCost, 3, 0, ProductType::HPPotion));
    stage->UpgradeStage(Upgrade(9002, ShopUpgradeType::IncreaseAllProductCost, 2));
    // The two price upgrades multiply to 3 × 2 = 6; adding them would give 5. The products without
    // an upgrade of their own get only the 2.
    EXPECT_EQ(stage->Products().CostFactors().at(ProductType::HPPotion), 6);
    for (ProductType other : {ProductType::MPPotion, ProductType::Scroll, ProductType::CurePotion})
        EXPECT_EQ(stage->Products().CostFactors().at(other), 2) << EnumName(other);

    stage->UpgradeStage(Upgrade(9003, ShopUpgradeType::ReduceProductTime, 0.8f, 0, ProductType::MPPotion));
    stage->UpgradeStage(Upgrade(9004, ShopUpgradeType::ReduceProductTime, 0.8f, 0, ProductType::MPPotion));
    // Each time upgrade multiplies the factor it finds: 1 × 0.8 × 0.8 = 0.64. The count beside it
    // goes up by one each time.
    EXPECT_FLOAT_EQ(stage->Products().TimeFactors().at(ProductType::MPPotion), 0.64f);
    EXPECT_EQ(stage->Products().TimeUpgradeCounts().at(ProductType::MPPotion), 2);
    EXPECT_FLOAT_EQ(stage->Products().TimeFactors().at(ProductType::HPPotion), 1.0f);

    // Three counter places and one extra group: the limit of 2 grows by one each time.
    struct Step {
        int limit;
        size_t places;
    };
    // A limit of 3 fits the three counter places, and 4 opens the extra group. At 5 no group is
    // left, so the limit still rises but the places stay at 4.
    for (Step s : {Step{3, 3}, Step{4, 4}, Step{5, 4}}) {
        // The limit is added to the id, which gives each of the three purchases an id of its own:
        // 9103, 9104 and 9105.
        stage->UpgradeStage(Upgrade(9100 + s.limit, ShopUpgradeType::AddCustomer, 1));
        EXPECT_EQ(stage->LimitCustomer(), s.limit);
        EXPECT_EQ(stage->CustomerSlots().size(), s.places) << "limit " << s.limit;
    }
    EXPECT_TRUE(stage->object().FindChild("Extra")->activeSelf());
}

TEST_F(StageUpgradesTest, SpeedsFollowMerchandiseAndCosmeticsAndKeepTheBoughtUpgrades) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentUpgradeIds = {101, 107};  // a waiter more; staff walk ×1.2
    StageController* stage = StartStage(save);
    ASSERT_NE(stage, nullptr);
    // A customer has to be walking before the refresh, otherwise the loop over customers would
    // check nothing.
    ASSERT_TRUE(RunUntil([&] { return !stage->CurrentCustomers().empty(); }, 3.0));
    Employee* main = stage->CurrentEmployees()[0].Get();
    Employee* waiter = stage->CurrentEmployees()[1].Get();
    EXPECT_FLOAT_EQ(Speed(*waiter), 0.8f * 1.2f);

    // A merchandise purchase: customers walk at value × 1.25 at once.
    SetMerchandise({{MerchandiseType::IncreaseCustomerSpeed, 1.6f}});
    // The flags pick who is refreshed: the first stands for customers, the second for the main
    // character, the third for the waiters' side. For customers the merchandise value gives 1.6 ×
    // 1.25 = 2.0.
    stage->RefreshCharacterSpeed(true, false, false, false, false);
    EXPECT_FLOAT_EQ(stage->CustomerSpeed(), 2.0f);
    for (auto& c : stage->CurrentCustomers()) EXPECT_FLOAT_EQ(Speed(*c), 2.0f);
    EXPECT_FLOAT_EQ(Speed(*waiter), 0.8f * 1.2f) << "only customers were refreshed";

    // A cosmetic: the bought ×1.2 stays in; the main character takes the waiters' speed as one
    // of them, and its own speed in its own refresh.
    SetCosmetics({{CosmeticAttribute::EmployeeMoveSpeed, 1.5f}, {CosmeticAttribute::MainCharacterMoveSpeed, 2.0f}});
    stage->RefreshCharacterSpeed(false, false, true, false, false);
    // The cosmetic replaces the attribute of 1 and leaves the other factors alone: 1.5 × 0.8 × 1.2
    // = 1.44.
    EXPECT_FLOAT_EQ(stage->EmployeeSpeed(), 1.5f * 0.8f * 1.2f);
    EXPECT_FLOAT_EQ(Speed(*waiter), 1.5f * 0.8f * 1.2f);
    EXPECT_FLOAT_EQ(Speed(*main), 1.5f * 0.8f * 1.2f);
    // Order matters for the main character, as the later refresh wins. This one gives it 2.0 × 0.8
    // = 1.6, without the bought 1.2, which belongs to the waiters' side.
    stage->RefreshCharacterSpeed(false, true, false, false, false);
    EXPECT_FLOAT_EQ(Speed(*main), 2.0f * 0.8f);

    // Another speed upgrade bought now raises everyone on the waiters' side.
    Data().CurrentStage.Gold = 1e6;
    stage->UpgradeStage(Upgrade(9201, ShopUpgradeType::IncreaseEmployeeSpeed, 1.5f));
    // The new factor comes on top of the earlier one: 1.44 × 1.5 = 2.16. The purchase refreshes
    // the whole side by itself, so the main character goes from its own 1.6 to 2.16 as well.
    EXPECT_FLOAT_EQ(Speed(*waiter), 1.5f * 0.8f * 1.2f * 1.5f);
    EXPECT_FLOAT_EQ(Speed(*main), 1.5f * 0.8f * 1.2f * 1.5f);

    // A reload starts customers at the same merchandise speed.
    NewStageGame();
    // Set before the stage starts and with no refresh call after it, so the start itself must read
    // the merchandise.
    SetMerchandise({{MerchandiseType::IncreaseCustomerSpeed, 1.6f}});
    StageController* again = StartStage(RunningSave(1));
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->CustomerSpeed(), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return !again->CurrentCustomers().empty(); }, 3.0));
    EXPECT_FLOAT_EQ(Speed(*again->CurrentCustomers().front()), 2.0f);
}

}  // namespace
}  // namespace paw::game::test
