// The merchandise manager: values before any purchase, the boosts loaded from the save, growth,
// purchases and raises with their prices and limits, and the customers' walk following the speed
// boost at once.
#include <gtest/gtest.h>

#include "game/characters/Customer.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

using M = MerchandiseType;
using MerchandiseManagerTest = ManagerTestGame;
using MerchandiseOnStage = StageTestGame;

// Boots a game from a prepared save, sends purchases to the merchandise manager and compares the
// boosts it reports with the records and balances in the game data. Purchases and raises go
// through MerchandiseEventHandle, which charges the player, while UpdateAttribute changes a boost
// directly. Expected prices and steps come from the config table through Row, which records a test
// failure for a missing type and returns a static empty row, so the reference stays valid. The
// last test runs a stage to see the speed boost arrive at the walkers.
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
    // Nothing is held for a boost that was not bought, so the values below come from the base
    // values and not from a loaded record.
    EXPECT_TRUE(merchandise->Attributes().empty());
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseCustomerSpeed), 0.8f);
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTipRate), 0.0f);
    // The literals above pin two of the numbers; this loop extends the check to each type listed
    // in the base table.
    for (const auto& [type, base] : GameUtilities::baseMerchandise)
        EXPECT_EQ(merchandise->GetMerchandiseAtt(type), base) << EnumName(type);
}

TEST_F(MerchandiseManagerTest, TheBoostsOfTheSaveAreLoadedByLevelAndRaisedByOneStep) {
    GameData save = RunningSave(1);
    // The second record keeps the level it is constructed with, which the check further down takes
    // to be 1.
    save.Merchandises = {MerchandiseData(M::IncreaseDiamondRewardRate), MerchandiseData(M::IncreaseTip),
                         MerchandiseData(static_cast<M>(42))};  // a boost this version has no row for
    save.Merchandises[0].Level = 3;
    ASSERT_NE(BootWith(save), nullptr);
    MerchandiseManager* merchandise = MerchandiseManager::Existing();
    ASSERT_NE(merchandise, nullptr);

    const MerchandiseConfigData& diamond = Row(M::IncreaseDiamondRewardRate);
    // The literals 0.07 and 0.08 below hold only for this row, so a changed table stops the test
    // here with a clear reason.
    ASSERT_FLOAT_EQ(diamond.baseValue, 0.05f) << "the table's row, as this test reads it";
    ASSERT_FLOAT_EQ(diamond.upgradeValue, 0.01f);
    // Level 1 is the base value and each further level adds one step: 0.05 + 2 * 0.01 = 0.07.
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.07f) << "level 3";
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTip), Row(M::IncreaseTip).baseValue) << "level 1";
    EXPECT_EQ(merchandise->Attributes().size(), 2u) << "the boost without a row adds nothing";

    // A raise adds one step to the record; a first purchase makes a record of the base value.
    merchandise->UpdateAttribute(M::IncreaseDiamondRewardRate, diamond.upgradeValue);
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.08f);
    // The tip rate had no record, so this amount becomes the whole value and the count goes from 2
    // to 3; the raise before it changed a record already there.
    merchandise->UpdateAttribute(M::IncreaseTipRate, Row(M::IncreaseTipRate).baseValue);
    EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTipRate), Row(M::IncreaseTipRate).baseValue);
    EXPECT_EQ(merchandise->Attributes().size(), 3u);
}

/// The player's record of a boost, or none.
const MerchandiseData* Owned(MerchandiseType type) {
    // The result points into the live record list, so the tests look the record up again after
    // each purchase instead of keeping the pointer.
    for (const auto& m : GameManager::Instance()->GameDataTree().Merchandises)
        if (m.Type == type) return &m;
    return nullptr;
}

TEST_F(MerchandiseManagerTest, ABoostIsBoughtAtItsRowsPriceThenRaisedAtTwentyDiamondsALevel) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);
    MerchandiseManager* merchandise = MerchandiseManager::Existing();
    const MerchandiseConfigData& row = Row(M::IncreaseDiamondRewardRate);
    ASSERT_EQ(row.costType, CurrencyType::Diamond);
    // The balance covers the purchase and two raises to the last diamond, so it runs price + 60,
    // 60, 40, 0 and any overcharge would block a later step.
    gm->gameData().Diamond = row.costValue + 20 + 40;

    // The same call buys and raises: without a record it creates one at level 1, with one it lifts
    // the level.
    merchandise->MerchandiseEventHandle(M::IncreaseDiamondRewardRate);
    ASSERT_NE(Owned(M::IncreaseDiamondRewardRate), nullptr);
    EXPECT_EQ(Owned(M::IncreaseDiamondRewardRate)->Level, 1);
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.05f);
    EXPECT_EQ(gm->GameDataTree().Diamond, 60);

    merchandise->MerchandiseEventHandle(M::IncreaseDiamondRewardRate);
    merchandise->MerchandiseEventHandle(M::IncreaseDiamondRewardRate);
    EXPECT_EQ(Owned(M::IncreaseDiamondRewardRate)->Level, 3);
    EXPECT_FLOAT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseDiamondRewardRate), 0.07f);
    EXPECT_EQ(gm->GameDataTree().Diamond, 0) << "20 for level 2, 40 for level 3";
    // The argument is the level being left, at 20 diamonds times that level: 20 from level 1, 40
    // from level 2, 60 from level 3.
    EXPECT_EQ(MerchandiseManager::RaisePrice(3), 60);

    // The flush comes before the save is read back, so that the tree compared below holds the
    // purchases just made.
    gm->FlushSave();
    const GameData saved = SavedTree();
    // Three calls leave a single record, because a raise changes the existing one instead of
    // appending another.
    ASSERT_EQ(saved.Merchandises.size(), 1u);
    EXPECT_EQ(saved.Merchandises[0].Level, 3);
    EXPECT_EQ(saved.Diamond, 0);
}

TEST_F(MerchandiseManagerTest, APurchaseTheBalanceCannotPayOrPastTheTopLevelChangesNothing) {
    struct Case {
        const char* what;
        int level;  // 0: not bought
        int diamonds;
    };
    const Case cases[] = {
        {"19 diamonds for the raise of a level-1 boost", 1, 19},
        {"a boost at the top level, with diamonds to spare", Constants::MAX_MERCHANDISE_LEVEL, 100000},
        {"a first purchase one diamond short", 0, -1},  // -1: the row's price less one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new game, so a record or balance left by the case before cannot
        // decide the result.
        NewGame();
        GameData save = RunningSave(1);
        // Level 0 leaves the list of records empty, which sends the call below down the path of a
        // first purchase.
        if (c.level > 0) {
            save.Merchandises = {MerchandiseData(M::IncreaseTip)};
            save.Merchandises[0].Level = c.level;
        }
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        MerchandiseManager* merchandise = MerchandiseManager::Existing();
        // The price is taken from the row, so the case stays exactly one diamond short whatever
        // the table charges.
        gm->gameData().Diamond = c.diamonds >= 0 ? c.diamonds : Row(M::IncreaseTip).costValue - 1;
        // Balance and boost are noted before the call, because a refusal is proved by both staying
        // exactly as they were.
        const int diamonds = gm->GameDataTree().Diamond;
        const float value = merchandise->GetMerchandiseAtt(M::IncreaseTip);

        merchandise->MerchandiseEventHandle(M::IncreaseTip);
        EXPECT_EQ(gm->GameDataTree().Diamond, diamonds);
        EXPECT_EQ(merchandise->GetMerchandiseAtt(M::IncreaseTip), value);
        // A refused raise must keep the old level, and a refused first purchase must not leave a
        // record behind.
        if (c.level > 0)
            EXPECT_EQ(Owned(M::IncreaseTip)->Level, c.level);
        else
            EXPECT_EQ(Owned(M::IncreaseTip), nullptr);
    }
}

TEST_F(MerchandiseManagerTest, AFirstPurchaseIsPaidFromTheBalanceOfTheCurrencyItsRowNames) {
    GameManager* gm = BootWith(RunningSave(1));
    ASSERT_NE(gm, nullptr);
    // The shipped table prices every boost in diamonds; this row is priced in iron keys.
    auto* table = const_cast<MerchandiseConfigDataList*>(LocalDataManager::Instance()->MerchandiseConfig());
    // The row is changed in the loaded table itself, after the boot, so the manager meets the new
    // currency and price when it handles the purchase.
    for (auto& row : table->dataList)
        if (row.type == M::IncreaseTip) {
            row.costType = CurrencyType::IronKey;
            row.costValue = 5;
        }
    gm->gameData().Diamond = 1000;
    // Four keys are one short of the price while diamonds are plentiful, so the purchase could
    // succeed only by charging the wrong currency.
    gm->gameData().IronKey = 4;
    MerchandiseManager::Existing()->MerchandiseEventHandle(M::IncreaseTip);
    EXPECT_EQ(Owned(M::IncreaseTip), nullptr) << "diamonds do not pay for a boost priced in keys";
    EXPECT_EQ(gm->GameDataTree().Diamond, 1000);

    // Exactly the price is enough: the keys drop from 5 to 0 and the diamonds stay at 1000.
    gm->gameData().IronKey = 5;
    MerchandiseManager::Existing()->MerchandiseEventHandle(M::IncreaseTip);
    EXPECT_NE(Owned(M::IncreaseTip), nullptr);
    EXPECT_EQ(gm->GameDataTree().IronKey, 0);
    EXPECT_EQ(gm->GameDataTree().Diamond, 1000);
}

TEST_F(MerchandiseOnStage, TheSpeedBoostReachesTheCustomersOfTheRunningStageAtOnce) {
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    // A customer has to be on the stage before the boost changes, otherwise the loop over the
    // customers below would check nothing.
    ASSERT_TRUE(RunUntil([&] { return !stage->CurrentCustomers().empty(); }, 3.0));
    // Reads the speed stored in the walker and not GetMovementSpeed, whose result includes a bonus
    // on walks to an entry or exit.
    auto speed = [](const Character& c) { return c.object().GetComponent<MovementOnPath>()->_MovementSpeed; };
    // An employee serves as the control: its speed is noted before the boost and must be identical
    // afterwards.
    Employee* main = stage->CurrentEmployees()[0].Get();
    const float mainSpeed = speed(*main);

    MerchandiseManager* merchandise = MerchandiseManager::Existing();
    ASSERT_NE(merchandise, nullptr);
    // The first amount replaces the unbought base value of 0.8 and the second is added to it, so
    // the boost is 0.9 + 0.1 = 1.0.
    merchandise->UpdateAttribute(M::IncreaseCustomerSpeed, 0.9f);  // the first purchase's base value
    merchandise->UpdateAttribute(M::IncreaseCustomerSpeed, 0.1f);  // and a raise
    EXPECT_FLOAT_EQ(stage->CustomerSpeed(), 1.0f * Constants::CUSTOMER_FACTOR);
    // The literal pins the resulting walking speed as a number, where the line above moves along
    // with the constant.
    for (auto& customer : stage->CurrentCustomers()) EXPECT_FLOAT_EQ(speed(*customer), 1.25f);
    EXPECT_EQ(speed(*main), mainSpeed) << "only the customers are refreshed";
}

}  // namespace
}  // namespace paw::game::test
