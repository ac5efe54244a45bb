// The save records: their constructors and the better-item lookup.
#include <gtest/gtest.h>

#include "game/core/data/GameData.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

// Pins down what the save records hold straight after construction, and how the best item of a
// slot is looked up. Most tests build one record from its arguments and compare its fields, so a
// changed default fails here before it reaches a save. The last test runs on the simulated clock
// of ClockTest, because a fresh tree reads the time.
TEST(SaveRecords, ProductFromATypeAloneIsLevelOneAndOtherwiseEmpty) {
    ProductData p(ProductType::Cupcake);
    EXPECT_EQ(p.ProductType, ProductType::Cupcake);
    EXPECT_EQ(p.ProductName, "");
    EXPECT_EQ(p.ProductLevel, 1);
    EXPECT_EQ(p.ProductCost, 0.0);
    EXPECT_EQ(p.ProductUpgradeCost, 0.0);
    EXPECT_EQ(p.ProductTime, 0.0f);
    EXPECT_EQ(p.upgradeCost, 0.0);
}

TEST(SaveRecords, ProductFromATypeAndNameCopiesBoth) {
    ProductData p = ProductData::FromTypeAndName(ProductType::Wand, "Wand");
    EXPECT_EQ(p, ProductData(ProductType::Wand, "Wand"));
    EXPECT_EQ(p.ProductName, "Wand");
    EXPECT_EQ(p.ProductLevel, 1);
    EXPECT_EQ(p.ProductCost, 0.0);
}

TEST(SaveRecords, MerchandiseAndCosmeticStartAtLevelOne) {
    MerchandiseData m(MerchandiseType::IncreaseGoldReward);
    EXPECT_EQ(m.Level, 1);
    EXPECT_EQ(m.Type, MerchandiseType::IncreaseGoldReward);

    // The arguments are the cosmetic's id, its rarity and its quality, so the 3 lands in
    // QualityLevel while Level stays at 1.
    CosmeticData c(42, CosmeticRarity::Legendary, 3);
    EXPECT_EQ(c.Id, 0) << "given when the item is added to the player";
    EXPECT_EQ(c.CosmeticId, 42);
    EXPECT_EQ(c.Rarity, CosmeticRarity::Legendary);
    EXPECT_EQ(c.QualityLevel, 3);
    EXPECT_EQ(c.Level, 1);
    EXPECT_EQ(c.TotalUpgradeCost, 0);
}

TEST(SaveRecords, FreshStageHasTheFirstGold) {
    StageData s;
    EXPECT_EQ(s.Gold, static_cast<double>(Constants::GOLD_FIRST));
    // Fixes the number itself: a changed GOLD_FIRST passes the line above and fails here.
    EXPECT_EQ(s.Gold, 2.0);
    EXPECT_TRUE(s.CurrentProducts.empty());
    EXPECT_TRUE(s.CurrentUpgradeIds.empty());
}

TEST(SaveRecords, BestItemIdBySlotType) {
    PlayerCosmeticData pc;
    pc.BestHat = 3;
    pc.BestCloth = 5;
    pc.BestUtensil = 8;
    EXPECT_EQ(pc.GetBestItemID(CosmeticType::Hat), 3);
    EXPECT_EQ(pc.GetBestItemID(CosmeticType::Clothes), 5);
    EXPECT_EQ(pc.GetBestItemID(CosmeticType::Utensil), 8);
    // 3 and -1 match none of the three slots, and the lookup answers 0 for them.
    EXPECT_EQ(pc.GetBestItemID(static_cast<CosmeticType>(3)), 0);
    EXPECT_EQ(pc.GetBestItemID(static_cast<CosmeticType>(-1)), 0);
}

class FreshGameData : public ClockTest {};

TEST_F(FreshGameData, TakesTheClockForBothTimes) {
    // Fresh() runs twice here and gives the same time, as the simulated clock stands still until
    // Add.
    EXPECT_EQ(GameData::Fresh().LastTime, kNow);
    EXPECT_EQ(GameData::Fresh().NextTimeOpenWoodenChest, kNow);
    clock->Add(10);
    EXPECT_EQ(GameData().LastTime, kNow + 10);
}

}  // namespace
}  // namespace paw::game::test
