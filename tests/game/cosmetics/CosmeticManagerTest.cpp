// The cosmetic manager: the attribute table, the ability summary and the income of the worn
// items, by rarity tier; slots naming items no longer owned; walking speeds of a running stage.
#include <gtest/gtest.h>

#include "game/GameUtilitiesTestSupport.h"
#include "game/core/EnumNames.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/support/StageTestGame.h"

namespace paw::game::test {
namespace {

using A = CosmeticAttribute;
using R = CosmeticRarity;

// Fixture table: kinds 11 and 12 are hats, 21 clothes, 31 a utensil; every kind has the same
// abilities of 0.05: Rare IncreaseMainMoveSpeed, Epic IncreaseRevenue, Legendary ReduceShopUpgrade,
// Mystic IncreaseCasherCharge (the apron's Rare one says so in its description). Income rows:
// 0.01 at level 1 and 0.01 more per level.
class CosmeticManagerTest : public GameUtilitiesTables {
protected:
    void SetUp() override {
        GameUtilitiesTables::SetUp();
        ASSERT_TRUE(tables->LoadCosmeticData());
    }

    /// Adds an item to the collection, worn in the slot `slot` points at when given.
    CosmeticData& Own(int32_t id, int32_t cosmeticId, R rarity, int32_t level = 1, int32_t* slot = nullptr) {
        CosmeticData item(cosmeticId, rarity, 0);
        item.Id = id;
        item.Level = level;
        Save().CosmeticData.Cosmetics.push_back(item);
        if (slot) *slot = id;
        return Save().CosmeticData.Cosmetics.back();
    }
    PlayerCosmeticData& Worn() { return Save().CosmeticData; }
};

TEST_F(CosmeticManagerTest, WithNothingWornEveryAttributeIsItsBaseAndThereIsNoIncome) {
    Own(1, 11, R::Mystic, 5);  // owned, not worn
    cosmeticManager->LoadCosmeticAttributes();
    EXPECT_TRUE(cosmeticManager->Attributes().empty());
    EXPECT_TRUE(cosmeticManager->Abilities().empty());
    EXPECT_EQ(cosmeticManager->TotalIncom(), 0.0f);
    for (const auto& [attribute, base] : GameUtilities::baseCosmetic)
        EXPECT_EQ(cosmeticManager->GetCosmeticAttribute(attribute), base) << EnumName(attribute);
    EXPECT_EQ(GameUtilities::CalcRevenue(7.0), 7.0) << "revenue × exactly 1";
}

TEST_F(CosmeticManagerTest, AnItemGivesTheAbilitiesOfItsTierAndTheIncomeOfItsLevel) {
    struct Case {
        R rarity;
        size_t abilities;
        float move, revenue, shopDiscount, charge;
    } cases[] = {
        {R::Common, 0, 1.0f, 1.0f, 0.0f, 1.0f},       {R::Uncommon, 0, 1.0f, 1.0f, 0.0f, 1.0f},
        {R::Rare, 1, 1.05f, 1.0f, 0.0f, 1.0f},        {R::Epic, 2, 1.05f, 1.05f, 0.0f, 1.0f},
        {R::Legendary, 3, 1.05f, 1.05f, 0.05f, 1.0f}, {R::Mystic, 4, 1.05f, 1.05f, 0.05f, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.rarity));
        Worn() = PlayerCosmeticData{};
        Own(1, 31, c.rarity, 3, &Worn().UtensilEquiped);
        cosmeticManager->LoadCosmeticAttributes();
        EXPECT_EQ(cosmeticManager->Abilities().size(), c.abilities);
        EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::MainCharacterMoveSpeed), c.move);
        EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::RevenueFactor), c.revenue);
        EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::UpgradeShopDiscount), c.shopDiscount);
        EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::EmployeeCharge), c.charge);
        EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::CasherCharge), c.charge);
        EXPECT_FLOAT_EQ(cosmeticManager->TotalIncom(), 0.03f) << "0.01 + 0.01 × (3 − 1)";
    }
}

TEST_F(CosmeticManagerTest, AbilitiesOfSeveralItemsAddUpUnderTheFirstItemsRecord) {
    Own(1, 21, R::Rare, 1, &Worn().ClothEquiped);  // the apron: its own description
    Own(2, 11, R::Rare, 1, &Worn().HatEquiped);    // the hat is processed first
    Own(3, 31, R::Epic, 2, &Worn().UtensilEquiped);
    cosmeticManager->LoadCosmeticAttributes();
    cosmeticManager->LoadCosmeticAttributes();  // rebuilt, not added to

    const auto& abilities = cosmeticManager->Abilities();
    ASSERT_EQ(abilities.size(), 2u);
    const CosmeticAbilityConfigData& walk = abilities.at("IncreaseMainMoveSpeed");
    EXPECT_FLOAT_EQ(walk.value, 0.15f);
    EXPECT_EQ(walk.description, "+{0}%") << "the hat's, not the apron's";
    EXPECT_FLOAT_EQ(abilities.at("IncreaseRevenue").value, 0.05f);

    const auto& attributes = cosmeticManager->Attributes();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].attribute, A::MainCharacterMoveSpeed) << "in order of first contribution";
    EXPECT_FLOAT_EQ(attributes[0].value, 1.15f);
    EXPECT_EQ(attributes[0].rarity, R::Rare);
    EXPECT_EQ(attributes[0].description, "+{0}%");
    EXPECT_EQ(attributes[1].attribute, A::RevenueFactor);
    EXPECT_FLOAT_EQ(attributes[1].value, 1.05f);
    EXPECT_FLOAT_EQ(cosmeticManager->TotalIncom(), 0.01f + 0.01f + 0.02f);

    // The table itself is never summed into.
    const CosmeticConfigData& hat = tables->CosmeticConfig()->dataList.front();
    EXPECT_FLOAT_EQ(hat.rare_ability.value, 0.05f);
}

TEST_F(CosmeticManagerTest, ASlotNamingAnItemNoLongerOwnedIsEmptiedAndAnUnknownKindGivesNothing) {
    Worn().HatEquiped = 7;                           // owned no more
    Own(2, 99, R::Mystic, 1, &Worn().ClothEquiped);  // a kind the table does not have
    Own(3, 31, R::Rare, 1, &Worn().UtensilEquiped);
    cosmeticManager->LoadCosmeticAttributes();
    EXPECT_EQ(Worn().HatEquiped, 0);
    EXPECT_EQ(Worn().ClothEquiped, 2) << "still worn, without effect";
    EXPECT_EQ(Worn().UtensilEquiped, 3);
    EXPECT_FLOAT_EQ(cosmeticManager->GetCosmeticAttribute(A::MainCharacterMoveSpeed), 1.05f);
    EXPECT_FLOAT_EQ(cosmeticManager->TotalIncom(), 0.01f);
}

TEST_F(CosmeticManagerTest, AnAttributeWithoutEntryStartsFromItsBase) {
    CosmeticAbilityConfigData ability;
    ability.value = 0.25f;
    ability.rarity = R::Epic;
    ability.description = "faster";
    cosmeticManager->UpdateAttribute(A::ChefProductionSpeed, ability);
    cosmeticManager->UpdateAttribute(A::MainInstaCompleteDishRate, ability);
    cosmeticManager->UpdateAttribute(A::ChefProductionSpeed, ability);
    EXPECT_EQ(cosmeticManager->GetCosmeticAttribute(A::ChefProductionSpeed), 1.5f);
    EXPECT_EQ(cosmeticManager->GetCosmeticAttribute(A::MainInstaCompleteDishRate), 0.25f);
    EXPECT_EQ(cosmeticManager->Attributes()[0].description, "faster");
}

// --- on a running stage, with the game's own tables ---

using CosmeticsOnStage = StageTestGame;

float Speed(const Character& c) { return c.object().GetComponent<MovementOnPath>()->_MovementSpeed; }

TEST_F(CosmeticsOnStage, AMoveSpeedAbilityRefreshesTheWalkOfTheRunningStage) {
    GameData save = RunningSave(1);
    save.CurrentStage.CurrentUpgradeIds = {101};  // a waiter more
    StageController* stage = StartStage(save);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !stage->CurrentCustomers().empty(); }, 3.0));
    ASSERT_GE(stage->CurrentEmployees().size(), 2u);
    Employee* main = stage->CurrentEmployees()[0].Get();
    Employee* waiter = stage->CurrentEmployees()[1].Get();
    Customer* customer = stage->CurrentCustomers().front().Get();
    const float customerSpeed = Speed(*customer);

    // The baseball cap's Rare ability: every staff member walks faster.
    const CosmeticConfigData* cap = nullptr;
    for (const auto& row : LocalDataManager::Instance()->CosmeticConfig()->dataList)
        if (row.id == 6) cap = &row;
    ASSERT_NE(cap, nullptr);
    ASSERT_EQ(cap->rare_ability.ability, CosmeticAbilities::IncreaseEmployeeMoveSpeed);
    const float walk = (1.0f + cap->rare_ability.value) * Constants::SPEED_FACTOR;

    CosmeticData item(cap->id, R::Rare, 0);
    item.Id = 1;
    Data().CosmeticData.Cosmetics = {item};
    Data().CosmeticData.HatEquiped = item.Id;
    CosmeticManager* cosmetics = CosmeticManager::Existing();
    ASSERT_NE(cosmetics, nullptr);
    cosmetics->LoadCosmeticAttributes();
    for (A a : {A::MainCharacterMoveSpeed, A::EmployeeMoveSpeed, A::CasherMoveSpeed, A::ChefMoveSpeed})
        EXPECT_FLOAT_EQ(cosmetics->GetCosmeticAttribute(a), 1.0f + cap->rare_ability.value) << EnumName(a);
    EXPECT_FLOAT_EQ(Speed(*waiter), walk);
    EXPECT_FLOAT_EQ(Speed(*main), walk);
    EXPECT_FLOAT_EQ(stage->ChefSpeed(), walk);
    EXPECT_FLOAT_EQ(stage->CasherSpeed(), walk);
    EXPECT_EQ(Speed(*customer), customerSpeed) << "customers are never refreshed by cosmetics";

    // Taking it off changes the table but not the walk, until the next refresh or stage start.
    Data().CosmeticData.HatEquiped = 0;
    cosmetics->LoadCosmeticAttributes();
    EXPECT_EQ(cosmetics->GetCosmeticAttribute(A::EmployeeMoveSpeed), 1.0f);
    EXPECT_FLOAT_EQ(Speed(*waiter), walk);
}

}  // namespace
}  // namespace paw::game::test
