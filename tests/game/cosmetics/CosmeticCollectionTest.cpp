// Changes to the collection: wearing and taking off, levelling, resetting, the merge ladder and
// merges refused or made; what the worn items then give; and the guards on merge inputs, income
// rows and the level-up currency.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameUtilitiesTestSupport.h"
#include "game/core/EnumNames.h"
#include "game/cosmetics/CosmeticManager.h"

namespace paw::game::test {
namespace {

using A = CosmeticAttribute;
using R = CosmeticRarity;

// Fixture table: kinds 11 and 12 are hats, 21 clothes, 31 a utensil; the Rare ability of each is
// IncreaseMainMoveSpeed 0.05. Every income row: 0.01 at level 1, 0.01 more per level, top level
// 10, level-up cost factor 5 in diamonds.
class CosmeticCollectionTest : public GameUtilitiesTables {
protected:
    // The base SetUp comes first because it prepares the tables this one loads into. A fatal
    // failure here makes GoogleTest skip the test body.
    void SetUp() override {
        GameUtilitiesTables::SetUp();
        ASSERT_TRUE(tables->LoadCosmeticData());
    }

    // The reference points into the collection's vector, so the next Own or a merge can leave it
    // dangling. Use it at once, as in Own(...).TotalUpgradeCost = 15. Nothing is recomputed: a
    // test that also sets a slot by hand has to cause the recomputation itself.
    CosmeticData& Own(int32_t id, int32_t cosmeticId, R rarity, int32_t quality = 0, int32_t level = 1) {
        CosmeticData item(cosmeticId, rarity, quality);
        item.Id = id;
        item.Level = level;
        Save().CosmeticData.Cosmetics.push_back(item);
        return Save().CosmeticData.Cosmetics.back();
    }
    // Returns a copy of the item as it is now, so a test calls it again after each change to see
    // the new state. An unknown id fails the test but still returns a default item, so the checks
    // after it run on.
    CosmeticData Item(int32_t id) {
        for (const CosmeticData& item : Save().CosmeticData.Cosmetics)
            if (item.Id == id) return item;
        ADD_FAILURE() << "no item " << id;
        return {};
    }
    // The ids keep the collection's order, so comparing them checks what is left and also where it
    // stands.
    std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (const CosmeticData& item : Save().CosmeticData.Cosmetics) ids.push_back(item.Id);
        return ids;
    }
    // This is the whole collection, the owned items as well as the slots; assigning
    // PlayerCosmeticData{} empties both.
    PlayerCosmeticData& Worn() { return Save().CosmeticData; }
    float Walk() const { return cosmeticManager->GetCosmeticAttribute(A::MainCharacterMoveSpeed); }
};

TEST_F(CosmeticCollectionTest, WearingFillsTheSlotOfTheKindsTypeAndTakingOffEmptiesIt) {
    Own(1, 11, R::Rare);
    Own(2, 12, R::Common);
    Own(3, 21, R::Rare);
    Own(4, 99, R::Rare);  // a kind the table lacks

    cosmeticManager->CosmeticHandle(Item(1), true);
    cosmeticManager->CosmeticHandle(Item(3), true);
    EXPECT_EQ(Worn().HatEquiped, 1);
    EXPECT_EQ(Worn().ClothEquiped, 3);
    // Base 1 plus 0.05 from the Rare hat and 0.05 from the Rare clothes.
    EXPECT_FLOAT_EQ(Walk(), 1.1f) << "recomputed at once";

    cosmeticManager->CosmeticHandle(Item(2), true);
    EXPECT_EQ(Worn().HatEquiped, 2) << "replaces the hat worn";
    // The new hat is Common and has no ability, so only the clothes' 0.05 is left.
    EXPECT_FLOAT_EQ(Walk(), 1.05f);

    // Item 1 is no longer the hat worn, item 2 is. The slot to empty is found by the kind's type
    // and not by the item's id.
    cosmeticManager->CosmeticHandle(Item(1), false);
    EXPECT_EQ(Worn().HatEquiped, 0) << "taking off a hat empties the hat slot, whichever hat it held";
    EXPECT_EQ(Worn().ClothEquiped, 3);

    // Without a row in the table kind 99 has no type, and so no slot to go into.
    cosmeticManager->CosmeticHandle(Item(4), true);
    EXPECT_EQ(Worn().HatEquiped, 0);
    EXPECT_EQ(Worn().UtensilEquiped, 0);
}

TEST_F(CosmeticCollectionTest, LevelUpCostsTheLevelTimesTheFactorWhileDiamondsAndLevelsAllow) {
    struct Case {
        const char* what;
        int32_t level, diamonds;
        bool done;
        int32_t levelAfter, diamondsAfter, spentAfter;
    } cases[] = {
        {"level 1 for 5", 1, 5, true, 2, 0, 5},
        {"level 3 for 15, one short", 3, 14, false, 3, 14, 0},
        {"level 3 for 15", 3, 15, true, 4, 0, 15},
        {"the top level", 10, 1000, false, 10, 1000, 0},
    };
    // Each case starts from an empty collection with one worn utensil. A step costs level × 5
    // diamonds, so level 3 asks for 15 and is refused at 14; at level 10 no amount of diamonds
    // helps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Worn() = PlayerCosmeticData{};
        Own(1, 31, R::Common, 0, c.level);
        Worn().UtensilEquiped = 1;
        Save().Diamond = c.diamonds;
        // The slot was filled by hand, so the income has to be computed once here; a refused
        // level-up would otherwise leave the total of the case before.
        cosmeticManager->LoadCosmeticAttributes();
        EXPECT_EQ(cosmeticManager->LevelUpCosmetic(Item(1)), c.done);
        EXPECT_EQ(Item(1).Level, c.levelAfter);
        EXPECT_EQ(Save().Diamond, c.diamondsAfter);
        EXPECT_EQ(Item(1).TotalUpgradeCost, c.spentAfter);
        // The income follows the level: 0.01 × 4 = 0.04 after the step from 3 to 4, and still 0.03
        // when that step is refused.
        EXPECT_FLOAT_EQ(cosmeticManager->TotalIncom(), 0.01f * static_cast<float>(c.levelAfter));
    }
    // Its kind and rarity match the item left by the last case; only the id is unknown to the
    // collection.
    CosmeticData stranger(31, R::Common, 0);
    stranger.Id = 42;
    EXPECT_FALSE(cosmeticManager->LevelUpCosmetic(stranger)) << "not owned";
}

TEST_F(CosmeticCollectionTest, ResetRefundsExactlyWhatTheLevelsCost) {
    Own(1, 31, R::Common);
    Save().Diamond = 100;
    EXPECT_FALSE(cosmeticManager->ResetCosmetic(Item(1))) << "level 1";
    EXPECT_EQ(Save().Diamond, 100);

    // Three steps from level 1 cost 5, 10 and 15, which leaves 70 diamonds. The reset gives back
    // the 30 summed in TotalUpgradeCost.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(cosmeticManager->LevelUpCosmetic(Item(1)));
    EXPECT_EQ(Save().Diamond, 100 - (5 + 10 + 15));
    EXPECT_EQ(Item(1).Level, 4);
    EXPECT_TRUE(cosmeticManager->ResetCosmetic(Item(1)));
    EXPECT_EQ(Save().Diamond, 100);
    EXPECT_EQ(Item(1).Level, 1);
    EXPECT_EQ(Item(1).TotalUpgradeCost, 0);
}

TEST_F(CosmeticCollectionTest, TheMergeLadderClimbsToMysticAndStopsThere) {
    struct Step {
        R rarity;
        int32_t quality;
        R nextRarity;
        int32_t nextQuality;
    } ladder[] = {
        {R::Common, 0, R::Uncommon, 0},     {R::Uncommon, 2, R::Rare, 2},       {R::Rare, 0, R::Epic, 0},
        {R::Epic, 0, R::Epic, 1},           {R::Epic, 1, R::Epic, 2},           {R::Epic, 2, R::Legendary, 0},
        {R::Legendary, 0, R::Legendary, 1}, {R::Legendary, 2, R::Legendary, 3}, {R::Legendary, 3, R::Mystic, 0},
        {R::Mystic, 0, R::Mystic, 0},
    };
    // Below Epic a merge raises the rarity and carries the quality along, as Uncommon 2 to Rare 2
    // shows. Epic climbs through qualities 0 to 2 and Legendary through 0 to 3 before the next
    // rarity, which starts again at 0. Mystic stays as it is.
    for (const Step& s : ladder) {
        SCOPED_TRACE(EnumName(s.rarity) + " " + std::to_string(s.quality));
        CosmeticData main(21, s.rarity, s.quality);
        main.Id = 7;
        main.Level = 6;
        // 75 is what level 6 has cost: 5 × (1 + 2 + 3 + 4 + 5). The merged item starts at level 1
        // with nothing spent; the refund is left to MergeCosmetic.
        main.TotalUpgradeCost = 75;
        const CosmeticData merged = CosmeticManager::GetMergeCosmetic(main);
        EXPECT_EQ(merged.Rarity, s.nextRarity);
        EXPECT_EQ(merged.QualityLevel, s.nextQuality);
        EXPECT_EQ(merged.Id, 7);
        EXPECT_EQ(merged.CosmeticId, 21);
        EXPECT_EQ(merged.Level, 1);
        EXPECT_EQ(merged.TotalUpgradeCost, 0);
    }
}

TEST_F(CosmeticCollectionTest, AMergeTakesTheFoodAwayKeepsTheMainWornAndRefundsEveryLevel) {
    // The amounts match the levels: level 3 has cost 5 + 10 = 15, and level 2 of item 3 has cost
    // 5.
    Own(1, 11, R::Rare, 0, 3).TotalUpgradeCost = 15;
    Own(2, 21, R::Common);  // another item stays where it is
    Own(3, 11, R::Rare, 0, 2).TotalUpgradeCost = 5;
    Own(4, 11, R::Rare);
    Worn().HatEquiped = 1;
    Save().Diamond = 10;
    // The first argument is the item that survives under its own id; the other two are used up.
    cosmeticManager->MergeCosmetic(Item(1), Item(3), Item(4));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
    const CosmeticData merged = Item(1);
    EXPECT_EQ(merged.Rarity, R::Epic);
    EXPECT_EQ(merged.Level, 1);
    EXPECT_EQ(merged.TotalUpgradeCost, 0);
    EXPECT_EQ(Save().Diamond, 10 + 15 + 5);
    EXPECT_EQ(Worn().HatEquiped, 1) << "the main item stays worn as the merged one";
    // The slot was set without a recomputation, so the two abilities, the Rare and the Epic one,
    // can only come from the merge itself.
    EXPECT_EQ(cosmeticManager->Abilities().size(), 2u) << "recomputed as an Epic hat";

    // A worn food item leaves its slot empty.
    Own(5, 21, R::Common);
    Own(6, 21, R::Common);
    Worn().ClothEquiped = 6;
    // Here the worn item is one of the two used up. Its id must not stay in the slot, since no
    // owned item has it any more.
    cosmeticManager->MergeCosmetic(Item(2), Item(5), Item(6));
    EXPECT_EQ(Worn().ClothEquiped, 0);
    EXPECT_EQ(Item(2).Rarity, R::Uncommon);
}

TEST_F(CosmeticCollectionTest, AMergeOfItemsThatDoNotMatchChangesNothing) {
    struct Case {
        const char* what;
        int32_t kind1, kind2;
        R rarity1, rarity2;
        int32_t quality2;
    } cases[] = {
        {"three Mystic items", 11, 11, R::Mystic, R::Mystic, 0},
        {"another kind", 11, 12, R::Rare, R::Rare, 0},
        {"another rarity", 11, 11, R::Rare, R::Epic, 0},
        {"another quality", 11, 11, R::Epic, R::Epic, 1},
    };
    // The first item always matches itself; the mismatch sits in the second or third item, except
    // in the Mystic case, where all three match but there is no higher rarity to reach.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Worn() = PlayerCosmeticData{};
        // The 20 diamonds spent on the main item would show up in the balance if a refused merge
        // still paid a refund.
        Own(1, 11, c.rarity1).TotalUpgradeCost = 20;
        Own(2, c.kind1, c.rarity1);
        Own(3, c.kind2, c.rarity2, c.quality2);
        Save().Diamond = 0;
        // A copy, since Worn() refers to the live collection. Comparing the whole of it catches a
        // lost item, a changed level and an emptied slot alike.
        const PlayerCosmeticData before = Worn();
        cosmeticManager->MergeCosmetic(Item(1), Item(2), Item(3));
        EXPECT_EQ(Worn(), before);
        EXPECT_EQ(Save().Diamond, 0) << "no refund";
    }
}

// The guards: a merge of three different owned items only, an income row that is missing, and the
// balance of the currency a level-up spends.

TEST_F(CosmeticCollectionTest, AMergeNeedsThreeDifferentItemsThePlayerOwns) {
    Own(1, 11, R::Rare);
    Own(2, 11, R::Rare);
    Own(3, 11, R::Rare);
    // A copy of item 3 with another id: kind, rarity and quality all fit, so ownership is the only
    // reason left to refuse it.
    CosmeticData unowned = Item(3);
    unowned.Id = 9;
    struct Case {
        const char* what;
        CosmeticData main, food1, food2;
    } cases[] = {
        {"the main item as food", Item(1), Item(1), Item(2)},
        {"one food item twice", Item(1), Item(2), Item(2)},
        {"an item not owned", Item(1), Item(2), unowned},
    };
    // One snapshot serves all the cases, because a refused merge leaves the collection ready for
    // the next one.
    const PlayerCosmeticData before = Worn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cosmeticManager->MergeCosmetic(c.main, c.food1, c.food2);
        EXPECT_EQ(Worn(), before);
    }
}

TEST_F(CosmeticCollectionTest, AnItemWithoutItsIncomeRowEarnsNothingAndSaysSo) {
    Own(1, 11, R::Epic, 5);  // the table has Epic qualities 0 to 2
    Worn().HatEquiped = 1;
    // The capture has to exist before the attributes are loaded, or the message about the missing
    // row would go by unseen.
    LogCapture log;
    cosmeticManager->LoadCosmeticAttributes();
    EXPECT_EQ(cosmeticManager->TotalIncom(), 0.0f);
    // Abilities depend on the rarity alone, so an Epic item has its Rare and Epic ones whatever
    // its quality.
    EXPECT_EQ(cosmeticManager->Abilities().size(), 2u) << "its abilities stay";
    EXPECT_TRUE(log.Contains("no income row for Epic quality 5")) << "a table error is told";
    // The cost of a level-up stands in the same row as the income, so without the row there is no
    // price to pay.
    EXPECT_FALSE(cosmeticManager->LevelUpCosmetic(Item(1)));
}

TEST_F(CosmeticCollectionTest, ALevelUpChecksTheBalanceOfTheCurrencyItSpends) {
    // The Rare row of this table levels up for iron keys.
    Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/cosmetic-keys");
    // The table loaded in SetUp came from the usual fixture folder; it has to be loaded again
    // after the root changes.
    ASSERT_TRUE(tables->LoadCosmeticData());
    Own(1, 31, R::Rare);
    Save().Diamond = 100;
    // The first step costs 1 × 5 keys, so 4 is one short, while the 100 diamonds would be plenty
    // if the wrong balance were checked.
    Save().IronKey = 4;
    EXPECT_FALSE(cosmeticManager->LevelUpCosmetic(Item(1))) << "diamonds do not pay for keys";
    EXPECT_EQ(Save().Diamond, 100);
    EXPECT_EQ(Item(1).Level, 1);
    Save().IronKey = 5;
    EXPECT_TRUE(cosmeticManager->LevelUpCosmetic(Item(1)));
    EXPECT_EQ(Save().IronKey, 0);
    EXPECT_EQ(Save().Diamond, 100);
}

}  // namespace
}  // namespace paw::game::test
