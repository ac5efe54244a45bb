// Loading the tables through LocalDataManager: the valid set, a faulty table, stage copies.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/config/ConfigTestFolder.h"
#include "game/core/SpriteDataAssets.h"

namespace paw::game::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LocalDataManagerTest = ConfigTest;

// Loads the fixture tables through LocalDataManager and checks the values that arrive, the faults
// reported and the independence of stage copies. LoadGameConfigData fills the shared tables, which
// the getters hand out as pointers, and LastErrors holds what it found wrong. Stage tables come
// one at a time from LoadStageConfig, which gives the caller a separate object. Every test has its
// own folder and manager, so edits to a table do not reach the next test.
TEST_F(LocalDataManagerTest, LoadsTheValidSetIntoEveryField) {
    EXPECT_EQ(ldm_->StoreConfig(), nullptr) << "nothing before loading";
    ASSERT_TRUE(ldm_->LoadGameConfigData());
    // ElementsAre without arguments matches only an empty list, and a failure prints the errors
    // that were there.
    EXPECT_THAT(ldm_->LastErrors(), ElementsAre());
    ASSERT_NE(ldm_->SpriteDataAssets(), nullptr);
    EXPECT_EQ(ldm_->SpriteDataAssets()->GetProductSprite(ProductType::HPPotion), "products/HPPotion");

    ASSERT_NE(ldm_->MerchandiseConfig(), nullptr);
    const MerchandiseConfigData& boost = ldm_->MerchandiseConfig()->dataList[1];
    EXPECT_EQ(boost.id, 2);
    EXPECT_EQ(boost.type, MerchandiseType::IncreaseTip);
    EXPECT_EQ(boost.description, "Tips x{0}%");
    // Decimals such as 1.1 have no exact binary form, so the float checks allow a few units in the
    // last place.
    EXPECT_FLOAT_EQ(boost.baseValue, 1.1f);
    EXPECT_FLOAT_EQ(boost.upgradeValue, 0.05f);
    EXPECT_EQ(boost.costType, CurrencyType::Diamond);
    EXPECT_EQ(boost.costValue, 50);

    ASSERT_NE(ldm_->CosmeticConfig(), nullptr);
    const CosmeticConfigData& hat = ldm_->CosmeticConfig()->dataList[0];
    EXPECT_EQ(hat.type, CosmeticType::Hat);
    EXPECT_EQ(hat.name, "Straw Hat");
    EXPECT_EQ(hat.epic_ability.ability, CosmeticAbilities::IncreaseRevenue);
    EXPECT_EQ(hat.mystic_ability.rarity, CosmeticRarity::Mystic);
    EXPECT_EQ(hat.mystic_ability.description, "+{0}%");
    const CosmeticIncomesConfigData& legendary = ldm_->CosmeticConfig()->incomes[4];
    EXPECT_EQ(legendary.rarity, CosmeticRarity::Legendary);
    // The size is asserted first because reading qualities[3] from a shorter vector would be
    // undefined.
    ASSERT_EQ(legendary.qualities.size(), 4u);
    EXPECT_EQ(legendary.qualities[3].max_level, 25);
    EXPECT_FLOAT_EQ(legendary.qualities[3].base_value, 0.11f);
    EXPECT_FLOAT_EQ(legendary.qualities[3].levelup_value, 0.01f);
    EXPECT_EQ(legendary.qualities[3].levelup_cost, 5);
    EXPECT_EQ(legendary.qualities[3].levelup_costtype, CurrencyType::Diamond);

    ASSERT_NE(ldm_->StoreConfig(), nullptr);
    const StoreConfigDataList& store = *ldm_->StoreConfig();
    EXPECT_EQ(store.suitcase[1].product_id, "vintage_suitcase");
    EXPECT_EQ(store.special[0].type, StoreItemType::StarterPack);
    EXPECT_EQ(store.special[0].cost_type, CurrencyType::Money);
    // The price is kept as text, so it is compared as the string "1.99" and not as a number.
    EXPECT_EQ(store.special[0].cost_value, "1.99");
    EXPECT_FLOAT_EQ(store.special[0].discount, 0.5f);
    EXPECT_EQ(store.special[0].rewards[1].type, RewardType::Cosmetic);
    // The reward text is stored unparsed; GetCosmeticData would split this one into id 1, rarity
    // Rare and quality 0.
    EXPECT_EQ(store.special[0].rewards[1].data, "1|Rare|0");
    EXPECT_EQ(store.pig_bank.rewards[0].value, 1000);
    EXPECT_EQ(store.gems.size(), 1u);
    EXPECT_EQ(store.booster[1].rewards[0].type, RewardType::x4hRevenue);
    ASSERT_EQ(store.rates.size(), 3u);
    EXPECT_EQ(store.rates[1].common, 40);
    EXPECT_EQ(store.rates[1].uncommon, 80);
    EXPECT_EQ(store.rates[1].rare, 97);
    EXPECT_EQ(store.rates[1].epic, 100);

    ASSERT_NE(ldm_->WorldMapConfig(), nullptr);
    EXPECT_EQ(ldm_->WorldMapConfig()->dataList[1].mapId, 2);
    EXPECT_FLOAT_EQ(ldm_->WorldMapConfig()->dataList[0].stages[0].positionX, -1.5f);
    EXPECT_FLOAT_EQ(ldm_->WorldMapConfig()->dataList[0].stages[2].positionY, 1.5f);

    ASSERT_NE(ldm_->TutorialConfig(), nullptr);
    // The getter points at the very object the manager's member holds, so callers see the
    // manager's table and not a copy.
    EXPECT_EQ(ldm_->TutorialConfig(), &*ldm_->tutorialConfig);
    const TutorialConfig& step = ldm_->TutorialConfig()->dataList[2];
    EXPECT_EQ(step.id, 1003);
    EXPECT_EQ(step.nextId, 1004);
    EXPECT_EQ(step.type, TutorialType::UIInteraction);
    EXPECT_TRUE(step.setParent);
    EXPECT_EQ(step.param, "MainUI|Button1003");
    EXPECT_FALSE(step.toHomeScreen);
    EXPECT_TRUE(ldm_->TutorialConfig()->dataList[19].toHomeScreen);

    ASSERT_NE(ldm_->TipMultiplierConfig(), nullptr);
    EXPECT_FLOAT_EQ(ldm_->TipMultiplierConfig()->dataList[2].multiplier, 3.0f);

    auto stage = ldm_->LoadStageConfig(1);
    // An unloaded stage tests as false; stopping here keeps the dereferences below valid. The
    // references potion and upgrade point into this local object and last only as long as it does.
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->id, 1);
    EXPECT_EQ(stage->name, "Stage 1");
    EXPECT_EQ(stage->maxProductLevel, 3);
    EXPECT_EQ(stage->completeLevel, 6);
    // ElementsAre checks length and order too, so an extra or swapped rate fails.
    EXPECT_THAT(stage->orderCountRate, ElementsAre(60, 90));
    EXPECT_THAT(stage->orderTypeCountRate2, ElementsAre(70));
    EXPECT_EQ(stage->expandReward.type, RewardType::Diamond);
    EXPECT_EQ(stage->expandReward.value, 50);
    const StageProductConfigData& potion = stage->products[1];
    EXPECT_EQ(potion.product, ProductType::MPPotion);
    EXPECT_EQ(potion.productName, "MP Potion");
    EXPECT_DOUBLE_EQ(potion.unlockCost, 10);
    EXPECT_DOUBLE_EQ(potion.startCost, 2);
    EXPECT_FLOAT_EQ(potion.startProductionTime, 3.0f);
    EXPECT_DOUBLE_EQ(potion.startUpgradeCost, 4);
    EXPECT_EQ(potion.upgrades[2].level, 3);
    EXPECT_DOUBLE_EQ(potion.upgrades[2].costUpgrade, 12);
    EXPECT_DOUBLE_EQ(potion.upgrades[2].revenue, 6);
    EXPECT_THAT(potion.starUnlockSlot, ElementsAre(1));
    const StageUpgradeConfigData& upgrade = stage->upgrades[1];
    EXPECT_EQ(upgrade.id, 2);
    EXPECT_EQ(upgrade.name, "Quick hands");
    EXPECT_EQ(upgrade.description, "faster");
    EXPECT_EQ(upgrade.upgradeType, ShopUpgradeType::ReduceProductTime);
    EXPECT_EQ(upgrade.productTarget, ProductType::HPPotion);
    EXPECT_FLOAT_EQ(upgrade.upgradeValue, 0.8f);
    EXPECT_DOUBLE_EQ(upgrade.upgradeCost, 40);

    // Stage 6 writes its kinds as numbers.
    auto six = ldm_->LoadStageConfig(6);
    ASSERT_TRUE(six);
    // Numbers in the table must arrive as the same enum members that names give.
    EXPECT_EQ(six->products[0].product, ProductType::Coffee);
    EXPECT_EQ(six->upgrades[0].upgradeType, ShopUpgradeType::AddCustomer);
}

TEST_F(LocalDataManagerTest, AFaultyTableIsLeftEmptyAndEveryFaultIsLogged) {
    // Two different faults are put in two rows, a string where an integer belongs and a key the
    // table does not know, to show that checking goes on after the first one.
    folder_.Edit("Configs/merchandise_config.json", [](nlohmann::json& j) {
        j["dataList"][0]["costValue"] = "free";
        j["dataList"][2]["typo"] = 1;
    });
    // The capture has to exist before the load, or the lines logged during it would be missed.
    LogCapture log;
    EXPECT_FALSE(ldm_->LoadGameConfigData());
    // Each message gives the table's path, then the place inside the JSON with rows counted from
    // 0, then the fault. The order follows the rows: 0 before 2.
    EXPECT_THAT(ldm_->LastErrors(),
                ElementsAre("Configs/merchandise_config.json: /dataList/0/costValue: expected an integer, found "
                            "string \"free\"",
                            "Configs/merchandise_config.json: /dataList/2/typo: unknown key"));
    // The log must carry the same lines in the same order as LastErrors, with nothing added.
    EXPECT_EQ(log.Lines(), ldm_->LastErrors());
    // One bad value drops the whole table, including the rows that were in order, so callers see
    // either a complete table or null.
    EXPECT_EQ(ldm_->MerchandiseConfig(), nullptr);
    // A lookup in a table that did not load answers null, just as it does for an unknown key.
    EXPECT_EQ(ldm_->GetMerchandiseByType(MerchandiseType::IncreaseTipRate), nullptr);
    EXPECT_NE(ldm_->StoreConfig(), nullptr) << "the other tables still load";
    EXPECT_NE(ldm_->TipMultiplierConfig(), nullptr);

    // Mended and loaded again, the table is back and the old faults are gone.
    folder_.Edit("Configs/merchandise_config.json", [](nlohmann::json& j) {
        j["dataList"][0]["costValue"] = 0;
        j["dataList"][2].erase("typo");
    });
    EXPECT_TRUE(ldm_->LoadGameConfigData());
    // Each load starts its own error list; if it were appended to, the two faults from the first
    // load would still be here.
    EXPECT_THAT(ldm_->LastErrors(), ElementsAre());
    EXPECT_NE(ldm_->GetMerchandiseByType(MerchandiseType::IncreaseTipRate), nullptr);
}

TEST_F(LocalDataManagerTest, EveryStageCopyIsTheCallersOwn) {
    // No LoadGameConfigData call comes first: a stage table can be loaded without the shared ones.
    auto first = ldm_->LoadStageConfig(1);
    ASSERT_TRUE(first);
    // The changes reach every depth of the copy: a row removed, a number inside a row, a list
    // nested in a row and a plain list of numbers.
    first->upgrades.erase(first->upgrades.begin());
    first->products[0].startCost = 999;
    first->products[0].upgrades.clear();
    first->orderCountRate.push_back(99);

    auto second = ldm_->LoadStageConfig(1);
    ASSERT_TRUE(second);
    // If the second result shared storage with the first, this would be 3 after the erase,
    // startCost would be 999 and the rates would end in 99.
    EXPECT_EQ(second->upgrades.size(), 4u);
    EXPECT_EQ(second->upgrades[0].id, 1);
    EXPECT_DOUBLE_EQ(second->products[0].startCost, 2);
    EXPECT_EQ(second->products[0].upgrades.size(), 3u);
    EXPECT_THAT(second->orderCountRate, ElementsAre(60, 90));
}

TEST_F(LocalDataManagerTest, AMissingStageIsNoneAndReportedOnce) {
    folder_.Remove("Configs/Stages/5.json");
    LogCapture log;
    // The first miss writes the log line; the repeated call below returns none again but adds no
    // second line.
    EXPECT_FALSE(ldm_->LoadStageConfig(5));
    EXPECT_FALSE(ldm_->LoadStageConfig(5));
    // Another missing stage still gets its own line, so the reporting is once per table and not
    // once overall.
    EXPECT_FALSE(ldm_->LoadStageConfig(0));
    EXPECT_THAT(log.Lines(), ElementsAre("Configs/Stages/5.json: missing (not found in the content folder)",
                                         "Configs/Stages/0.json: missing (not found in the content folder)"));
    // A miss does not stop other stages from loading afterwards.
    EXPECT_TRUE(ldm_->LoadStageConfig(4));
}

}  // namespace
}  // namespace paw::game::test
