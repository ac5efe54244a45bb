// The merchandise manager: values before any purchase, the boosts loaded from the save, growth,
// and the customers' walk following the speed boost at once.
#include <gtest/gtest.h>

#include "game/characters/Customer.h"
#include "game/core/Constants.h"
#include "game/core/LocalDataManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

using M = MerchandiseType;
using MerchandiseManagerTest = ManagerTestGame;
using MerchandiseOnStage = StageTestGame;

const MerchandiseConfigData& Row(MerchandiseType type) {
    for (const auto& row : LocalDataManager::Instance()->MerchandiseConfig()->dataList)
        if (row.type == type) return row;
    ADD_FAILURE() << "no merchandise row " << EnumName(type);
    static MerchandiseConfigData none;
    return none;
}

TEST_F(MerchandiseManagerTest, BeforeAnyPurchaseEveryBoostHasItsBaseValue) {
    ASSERT_NE(BootWith(RunningSave(1)), nullptr);
    const MerchandiseManager* merchandise = MerchandiseManager::Existing();
    ASSERT_NE(merchandise, nullptr);
    EXPECT_TRUE(merchandise->Attributes().empty());
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseCustomerSpeed), 0.8f);
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTipRate), 0.0f);
    for (const auto& [type, base] : GameUtilities::baseMerchandise)
        EXPECT_EQ(merchandise->GetMerchandiseAtt(type), base) << EnumName(type);
}

TEST_F(MerchandiseManagerTest, TheBoostsOfTheSaveAreLoadedByLevelAndRaisedByOneStep) {
    GameData save = RunningSave(1);
    save.Merchandises = {MerchandiseData(M::IncreaseDiamondRewardRate), MerchandiseData(M::IncreaseTip),
                         MerchandiseData(static_cast<M>(42))};  // a boost this version has no row for
    save.Merchandises[0].Level = 3;
    ASSERT_NE(BootWith(save), nullptr);
    MerchandiseManager* merchandise = MerchandiseManager::Existing();
    ASSERT_NE(merchandise, nullptr);

    const MerchandiseConfigData& diamond = Row(M::IncreaseDiamondRewardRate);
    ASSERT_FLOAT_EQ(diamond.baseValue, 0.05f) << "the table's row, as this test reads it";
    ASSERT_FLOAT_EQ(diamond.upgradeValue, 0.01f);
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.07f) << "level 3";
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTip), Row(M::IncreaseTip).baseValue) << "level 1";
    EXPECT_EQ(merchandise->Attributes().size(), 2u) << "the boost without a row adds nothing";

    // A raise adds one step to the record; a first purchase makes a record of the base value.
    merchandise->UpdateAttribute(M::IncreaseDiamondRewardRate, diamond.upgradeValue);
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.08f);
    merchandise->UpdateAttribute(M::IncreaseTipRate, Row(M::IncreaseTipRate).baseValue);
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTipRate), Row(M::IncreaseTipRate).baseValue);
    EXPECT_EQ(merchandise->Attributes().size(), 3u);
}

TEST_F(MerchandiseOnStage, TheSpeedBoostReachesTheCustomersOfTheRunningStageAtOnce) {
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !stage->CurrentCustomers().empty(); }, 3.0));
    auto speed = [](const Character& c) { return c.object().GetComponent<MovementOnPath>()->_MovementSpeed; };
    Employee* main = stage->CurrentEmployees()[0].Get();
    const float mainSpeed = speed(*main);

    MerchandiseManager* merchandise = MerchandiseManager::Existing();
    ASSERT_NE(merchandise, nullptr);
    merchandise->UpdateAttribute(M::IncreaseCustomerSpeed, 0.9f);  // the first purchase's base value
    merchandise->UpdateAttribute(M::IncreaseCustomerSpeed, 0.1f);  // and a raise
    EXPECT_FLOAT_EQ(stage->CustomerSpeed(), 1.0f * Constants::CUSTOMER_FACTOR);
    for (auto& customer : stage->CurrentCustomers()) EXPECT_FLOAT_EQ(speed(*customer), 1.25f);
    EXPECT_EQ(speed(*main), mainSpeed) << "only the customers are refreshed";
}

}  // namespace
}  // namespace paw::game::test
