// Next prices of a product, the gold of a sale and the gold of a tip.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameUtilitiesTestSupport.h"
#include "game/core/EnumNames.h"
#include "game/core/data/ProductData.h"

namespace paw::game::test {
namespace {

// Puts the economy formulas of GameUtilities into a known state and compares their results
// exactly. The state comes from the save (stage, buffs, permanent doubling), from the merchandise
// and cosmetic managers, and from the product that Product builds. The formulas read it at the
// time of the call, so a test fills it first; the tip tests also load the tip table, and one sets
// factors on a running stage. Missing rows are covered as well: a price stays as it is, a tip
// becomes 0, and a line is logged.
class GameUtilitiesPrices : public GameUtilitiesTables {
protected:
    static ProductData Product(ProductType type, int level, double cost, double upgradeCost, float time = 2.0f) {
        ProductData p(type, "");
        p.ProductLevel = level;
        p.ProductCost = cost;
        p.upgradeCost = upgradeCost;
        // The upgrade price goes into both fields, so the outcome is the same whichever of the two
        // a formula reads.
        p.ProductUpgradeCost = upgradeCost;
        p.ProductTime = time;
        return p;
    }
};

TEST_F(GameUtilitiesPrices, FromStageThreeOnPricesFollowTheCurves) {
    struct Case {
        int stage;
        int level;
        double cost;
        double upgradeCost;
        double nextCost;
        double nextUpgrade;
    };
    // The rows fit growth of about 1.08 for the cost and 1.2 for the upgrade, floored but at least
    // the old price plus one: 5 × 1.08 = 5.4 gives 6, not 5. At levels 10 and 25 the cost doubles
    // too, 5 × 1.08 × 2 = 10.8 giving 10, while the upgrade does not: 3 × 1.2 = 3.6 gives 4.
    for (auto c : {
             Case{3, 10, 100, 3, 216, 4},      // star level doubles: floor(216.000008...)
             Case{3, 11, 216, 100, 233, 120},  // max(217, floor(233.28...)); floor(120.0000047...)
             Case{7, 12, 5, 5, 6, 6},          // at least one more than before
             Case{4, 25, 5, 0, 10, 1},
         }) {
        Save().StageId = c.stage;
        auto p = Product(ProductType::Axe, c.level, c.cost, c.upgradeCost);
        EXPECT_EQ(GameUtilities::CalcProductCost(p), c.nextCost) << "stage " << c.stage << " level " << c.level;
        EXPECT_EQ(GameUtilities::CalcProductUpgrade(p), c.nextUpgrade) << "stage " << c.stage << " level " << c.level;
    }
}

TEST_F(GameUtilitiesPrices, StagesOneAndTwoReadThePriceRowOfTheLevel) {
    struct Case {
        int stage;
        ProductType type;
        int level;
        double cost;
        double upgrade;
    };
    for (auto c : {Case{1, ProductType::HPPotion, 2, 7, 9}, Case{1, ProductType::HPPotion, 3, 11, 17},
                   Case{1, ProductType::MPPotion, 2, 8, 13}, Case{2, ProductType::HPPotion, 2, 70, 90}}) {
        Save().StageId = c.stage;
        // The current prices are 1 here and play no part in the result: the row for stage, type
        // and level decides, so the HPPotion at level 2 costs 7 in stage 1 and 70 in stage 2.
        auto p = Product(c.type, c.level, 1, 1);
        EXPECT_EQ(GameUtilities::CalcProductCost(p), c.cost) << "stage " << c.stage << " level " << c.level;
        EXPECT_EQ(GameUtilities::CalcProductUpgrade(p), c.upgrade) << "stage " << c.stage << " level " << c.level;
    }
}

TEST_F(GameUtilitiesPrices, AMissingPriceRowKeepsTheCurrentPriceAndSaysSo) {
    Save().StageId = 1;
    // The HPPotion has rows for levels 2 and 3 in this stage but none for 4; the Scroll has none
    // at level 2. Both end the same way.
    for (auto p : {Product(ProductType::HPPotion, 4, 11, 17), Product(ProductType::Scroll, 2, 11, 17)}) {
        LogCapture log;
        EXPECT_EQ(GameUtilities::CalcProductCost(p), 11);
        EXPECT_EQ(GameUtilities::CalcProductUpgrade(p), 17);
        const std::string what =
            "stage 1 has no price row for " + EnumName(p.ProductType) + " at level " + std::to_string(p.ProductLevel);
        // One line per formula, in the order of the calls. The capture is made anew for each
        // product, so lines do not add up.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"CalcProductCost: " + what, "CalcProductUpgrade: " + what}));
    }
}

TEST_F(GameUtilitiesPrices, RevenueStacksLiveBuffsIncomeAndThePermanentDoubling) {
    using B = BuffRevenueData;
    // The clock stands at kNow. A buff that ended a second earlier is over, while one that ends at
    // kNow itself still counts, as the "two expired in a row" case shows.
    const int64_t past = kNow - 1;
    const int64_t later = kNow + 60;
    struct Case {
        const char* name;
        std::vector<B> buffs;
        // Added to the ads buff's own factor of 2: 0.5 makes it 2.5, so 10 becomes 25.
        float adsRate;
        // Added to 1 before multiplying: 10.1 × 1.25 × 2 for the doubling is 25.25, which goes up
        // to 26.
        float income;
        bool x2Forever;
        double revenue;
        double gold;
        // What the save should hold afterwards: CalcRevenue also takes expired buffs out of the
        // list, even two standing side by side.
        std::vector<B> left;
    };
    const Case cases[] = {
        {"x2 and x5",
         {B(RewardType::x2Revenue, later), B(RewardType::x5Revenue, later)},
         0,
         0,
         false,
         10,
         100,
         {B(RewardType::x2Revenue, later), B(RewardType::x5Revenue, later)}},
        {"expired first",
         {B(RewardType::x2Revenue, past), B(RewardType::x5Revenue, later)},
         0,
         0,
         false,
         10,
         50,
         {B(RewardType::x5Revenue, later)}},
        {"two expired in a row",
         {B(RewardType::x2Revenue, past), B(RewardType::x5Revenue, past), B(RewardType::AdsRewardRevenue, kNow)},
         0,
         0,
         false,
         10,
         20,
         {B(RewardType::AdsRewardRevenue, kNow)}},
        {"ads buff with its merchandise",
         {B(RewardType::AdsRewardRevenue, later)},
         0.5f,
         0,
         false,
         10,
         25,
         {B(RewardType::AdsRewardRevenue, later)}},
        {"income and doubling, rounded up", {}, 0, 0.25f, true, 10.1, 26, {}},
        // 1 + 0.1 summed in single precision is 1.1000000238...
        {"income in single precision", {}, 0, 0.1f, false, 1e8, 110000003, {}},
    };
    for (const auto& c : cases) {
        Save().BuffRevenue = c.buffs;
        Save().IsX2Revenue = c.x2Forever;
        SetMerchandise(MerchandiseType::IncreaseGoldBuffRate, c.adsRate);
        SetIncome(c.income);
        // The comparison is exact, so the last case can tell float from double: 1e8 × 1.1000000238
        // is 110000002.38, rounded up to 110000003, where a sum in double would give less.
        EXPECT_EQ(GameUtilities::CalcRevenue(c.revenue), c.gold) << c.name;
        EXPECT_EQ(Save().BuffRevenue, c.left) << c.name;
    }
}

TEST_F(GameUtilitiesPrices, RevenueWithoutASaveTreeHasNoBuffs) {
    DropTheSave();
    // Buffs and doubling fall away with the save, but rounding up still applies.
    EXPECT_EQ(GameUtilities::CalcRevenue(4.2), 5);
}

TEST_F(GameUtilitiesPrices, TipsUseTheEffectiveTimeAndNoRevenueMultiplier) {
    ASSERT_TRUE(tables->LoadTipMultiplierConfig());
    // Buff, doubling and income would together multiply a sale by 5 × 2 × 2 = 20, so a tip that
    // picked up one of them would miss the amounts below.
    Save().BuffRevenue = {BuffRevenueData(RewardType::x5Revenue, kNow + 60)};
    Save().IsX2Revenue = true;
    SetIncome(1.0f);
    StageController* stage = RunningStage();
    ASSERT_NE(stage, nullptr);
    struct Case {
        float time;
        float timeFactor;
        float costFactor;
        float tipMerchandise;
        double tip;
    };
    for (auto c : {Case{2.0f, 1.0f, 1.0f, 1.0f, 15},     // the 2 s row: × 1.5
                   Case{4.0f, 0.5f, 1.0f, 1.0f, 15},     // 4 s at half time is the 2 s row
                   Case{3.0f, 1.0f, 1.0f, 1.0f, 30},     // between rows: the next one up (5 s, × 3)
                   Case{2.0f, 1.0f, 2.0f, 1.1f, 34}}) {  // 10 × 2 × 1.5 × 1.1000000238... rounded up
        stage->ProductsForTest().SetTimeFactor(ProductType::HPPotion, c.timeFactor);
        // The stage keeps cost factors as whole numbers; a case with 1.5 would be cut to 1 here.
        stage->ProductsForTest().SetCostFactor(ProductType::HPPotion, static_cast<int64_t>(c.costFactor));
        SetMerchandise(MerchandiseType::IncreaseTip, c.tipMerchandise);
        // The last case gives 34 and not 33 because 1.1f lies slightly above 1.1: 30 ×
        // 1.1000000238 is 33.0000007, and any fraction rounds up.
        EXPECT_EQ(GameUtilities::CalcTips(Product(ProductType::HPPotion, 1, 10, 0, c.time)), c.tip) << c.time;
    }
}

TEST_F(GameUtilitiesPrices, ATipBeyondTheLastRowIsNothingAndSaysSo) {
    ASSERT_TRUE(tables->LoadTipMultiplierConfig());
    LogCapture log;
    // A time between rows takes the next row up, but 6 s lies above the last one, so there is no
    // row to take and the tip is 0 instead of the last row's amount.
    EXPECT_EQ(GameUtilities::CalcTips(Product(ProductType::HPPotion, 1, 10, 0, 6.0f)), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("HPPotion"), std::string::npos) << log.Lines()[0];
}

}  // namespace
}  // namespace paw::game::test
