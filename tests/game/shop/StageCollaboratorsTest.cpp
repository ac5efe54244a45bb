// The stage controller's own collaborators, on their own: who works where, and the products'
// price and time factors.
#include <gtest/gtest.h>

#include "game/core/config/StageConfigData.h"
#include "game/shop/StaffModel.h"
#include "game/shop/StageProducts.h"

namespace paw::game::test {
namespace {

// Tests two small value classes without a scene or a running stage. StaffModel turns a stage
// number into the character types that take orders and make products. StageProducts holds a price
// factor and a time factor for each product; ResetFactors has to come first to give the stage's
// products their entries, and the upgrades then multiply what is there.
TEST(StaffModelTest, TheKitchenStartsAtStageFive) {
    struct Case {
        int stage;
        bool kitchen;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{4, false}, Case{5, true}, Case{6, true}, Case{7, true}}) {
        const StaffModel model = StaffModel::ForStage(c.stage);
        EXPECT_EQ(model.HasKitchen(), c.kitchen) << "stage " << c.stage;
        // Below stage 5 one type does both jobs; from 5 on the work is split between Casher and
        // Chef.
        const CharacterType taker = c.kitchen ? CharacterType::Casher : CharacterType::Employee;
        const CharacterType maker = c.kitchen ? CharacterType::Chef : CharacterType::Employee;
        EXPECT_EQ(model.OrderTaker(), taker) << "stage " << c.stage;
        EXPECT_EQ(model.Maker(), maker) << "stage " << c.stage;
    }
    EXPECT_FALSE(StaffModel().HasKitchen()) << "a stage that has not started has waiters";
}

// Builds config rows with just the product set, as the factors depend on nothing else here.
std::vector<StageProductConfigData> Rows(std::initializer_list<ProductType> types) {
    std::vector<StageProductConfigData> rows;
    for (ProductType type : types) {
        StageProductConfigData row;
        row.product = type;
        rows.push_back(row);
    }
    return rows;
}

TEST(StageProductFactorsTest, FactorsStartAtOneAndOnlyForTheStagesProducts) {
    StageProducts products;
    // Leaves a factor from another stage behind, so that the reset has something to drop.
    products.SetCostFactor(ProductType::Coffee, 7);
    products.ResetFactors(Rows({ProductType::HPPotion, ProductType::MPPotion}));
    EXPECT_EQ(products.CostFactors().size(), 2u);
    EXPECT_EQ(products.CostFactors().count(ProductType::Coffee), 0u) << "another stage's product goes";
    EXPECT_EQ(products.TimeUpgradeCounts().at(ProductType::MPPotion), 0);
    // A product without an entry answers the neutral factor.
    EXPECT_EQ(products.CostFactorOf(ProductType::Coffee), 1);
    EXPECT_FLOAT_EQ(products.TimeFactorOf(ProductType::Coffee), 1.0f);
}

TEST(StageProductFactorsTest, UpgradesCompoundTimesAndKeepPricesWhole) {
    StageProducts products;
    products.ResetFactors(Rows({ProductType::HPPotion, ProductType::MPPotion}));
    products.ReduceTime(ProductType::MPPotion, 0.8f);
    products.ReduceTime(ProductType::MPPotion, 0.8f);
    // The second cut applies to the already reduced time: 0.8 × 0.8 = 0.64, not 1 - 0.2 - 0.2 =
    // 0.6.
    EXPECT_FLOAT_EQ(products.TimeFactorOf(ProductType::MPPotion), 0.64f);
    EXPECT_EQ(products.TimeUpgradeCounts().at(ProductType::MPPotion), 2);
    EXPECT_EQ(products.TimeUpgradeCounts().at(ProductType::HPPotion), 0);

    // A price factor stays a whole number: 1 × 1.5 stays 1, 2 × 1.5 is 3, 3 × 1.5 is 4.
    products.RaiseCost(ProductType::HPPotion, 1.5f);
    EXPECT_EQ(products.CostFactorOf(ProductType::HPPotion), 1);
    // Doubles both products from 1 to 2. The later raises touch HPPotion alone, so it goes 2, 3, 4
    // while MPPotion stays at 2.
    products.RaiseAllCosts(2.0f);
    products.RaiseCost(ProductType::HPPotion, 1.5f);
    EXPECT_EQ(products.CostFactorOf(ProductType::HPPotion), 3);
    products.RaiseCost(ProductType::HPPotion, 1.5f);
    EXPECT_EQ(products.CostFactorOf(ProductType::HPPotion), 4);
    EXPECT_EQ(products.CostFactorOf(ProductType::MPPotion), 2);
}

}  // namespace
}  // namespace paw::game::test
