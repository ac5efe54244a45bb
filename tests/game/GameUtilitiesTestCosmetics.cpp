// Cosmetic draws, the player's items of a type and the better-item markers.
#include <gtest/gtest.h>

#include <set>

#include "engine/time/Random.h"
#include "game/GameUtilitiesTestSupport.h"
#include "game/core/config/CosmeticRarityRate.h"

namespace paw::game::test {
namespace {

using R = CosmeticRarity;

// Adds the cosmetic table, a small collection and a notification counter to the shared tables
// fixture, so that draws and markers can be compared with known rows and items.
class GameUtilitiesCosmetics : public GameUtilitiesTables {
protected:
    // The base class has to run first, because the tables and the cosmetic manager used here come
    // from it.
    void SetUp() override {
        GameUtilitiesTables::SetUp();
        ASSERT_TRUE(tables->LoadCosmeticData());
        cosmeticManager->onNotificationChanged.Subscribe(*cosmeticManager, [this] { ++notifications; });
    }

    // Table rows: 11 and 12 are hats, 21 clothes, 31 a utensil; 99 has no row.
    void Own(int32_t id, int32_t cosmeticId, CosmeticRarity rarity, int32_t level) {
        CosmeticData item(cosmeticId, rarity, 0);
        item.Id = id;
        item.Level = level;
        Save().CosmeticData.Cosmetics.push_back(item);
    }
    // The ids run from 1 in the order of insertion, so an item's index is its id minus one. The
    // marker test relies on this when it compares addresses.
    void OwnTheCollection() {
        Own(1, 11, R::Rare, 1);
        Own(2, 21, R::Epic, 1);
        Own(3, 12, R::Rare, 3);
        Own(4, 11, R::Common, 9);  // a higher level does not beat a higher rarity
        Own(5, 12, R::Rare, 3);    // ties with 3, which came first
        Own(6, 99, R::Mystic, 1);  // no table row: never a hat
        Own(7, 31, R::Common, 1);
    }
    static std::vector<int32_t> Ids(const std::vector<CosmeticData*>& items) {
        std::vector<int32_t> ids;
        for (auto* item : items) ids.push_back(item->Id);
        return ids;
    }

    int notifications = 0;
};

TEST_F(GameUtilitiesCosmetics, RateDrawUsesCumulativeBounds) {
    const CosmeticRarityRate rates{40, 70, 90, 98};
    // Each bound is the upper end of a range, not a share of its own: a roll of 75 passes 40 and
    // 70 and stops at 90, so it is Rare. Rolls of 98 and 99 lie past the last bound and fall back
    // to Common.
    auto expected = [](int r) {
        return r < 40 ? R::Common : r < 70 ? R::Uncommon : r < 90 ? R::Rare : r < 98 ? R::Epic : R::Common;
    };
    std::set<int> rowsDrawn;
    // Records that some seed really rolled 98 or 99; otherwise the fallback could go untested
    // without notice.
    bool pastTheLastBound = false;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        Random::Seed(seed);
        int r = Random::Range(0, 100);
        pastTheLastBound |= r >= 98;
        // Restores the generator so that the draw sees the roll just read as its first number. The
        // rarity must therefore be rolled before the row is picked.
        Random::Seed(seed);
        auto item = GameUtilities::RandomCosmeticByRate(rates);
        ASSERT_TRUE(item);
        ASSERT_EQ(item->Rarity, expected(r)) << "roll " << r;
        EXPECT_EQ(item->Id, 0);
        EXPECT_EQ(item->QualityLevel, 0);
        EXPECT_EQ(item->Level, 1);
        rowsDrawn.insert(item->CosmeticId);
    }
    EXPECT_TRUE(pastTheLastBound);
    // All four table rows must turn up over the 400 draws, whichever rarity was rolled: a row is
    // not bound to one rarity.
    EXPECT_EQ(rowsDrawn, (std::set<int>{11, 12, 21, 31}));

    for (uint64_t seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        // With the first three bounds at 0 no roll is below them, and every roll is below 100.
        // With all four at 0 each roll runs past the end and lands on Common.
        EXPECT_EQ(GameUtilities::RandomCosmeticByRate({0, 0, 0, 100})->Rarity, R::Epic);
        EXPECT_EQ(GameUtilities::RandomCosmeticByRate({0, 0, 0, 0})->Rarity, R::Common);
    }
}

TEST_F(GameUtilitiesCosmetics, NoDrawWithoutACosmeticTable) {
    Content::SetRoot(std::string(PAW_FIXTURES_DIR) + "/econ/Configs/Stages");  // no cosmetic table here
    // The table was loaded in SetUp, so this also shows that a failed load drops the earlier one
    // instead of keeping it.
    ASSERT_FALSE(tables->LoadCosmeticData());
    ASSERT_EQ(tables->CosmeticConfig(), nullptr);
    EXPECT_EQ(GameUtilities::RandomCosmeticByRarity(R::Epic), std::nullopt);
    EXPECT_EQ(GameUtilities::RandomCosmeticByRate({100, 100, 100, 100}), std::nullopt);
}

TEST_F(GameUtilitiesCosmetics, SameTypeKeepsCollectionOrderAndSkipsUnknownRows) {
    OwnTheCollection();
    auto hats = GameUtilities::FilterCosmeticSameType(CosmeticType::Hat);
    // Items 2 and 7 are of other types, and item 6 refers to row 99, which does not exist, so its
    // type cannot be known. The rest keep their order, unsorted by rarity or level.
    EXPECT_EQ(Ids(hats), (std::vector<int32_t>{1, 3, 4, 5}));
    EXPECT_EQ(hats[0], &Save().CosmeticData.Cosmetics[0]) << "the player's own items";
    EXPECT_EQ(Ids(GameUtilities::FilterCosmeticSameType(CosmeticType::Utensil)), (std::vector<int32_t>{7}));
}

TEST_F(GameUtilitiesCosmetics, BestItemMarkerNamesAStrictlyBetterItem) {
    CosmeticData newEpicHat(11, R::Epic, 0);
    CosmeticData newCommonHat(12, R::Common, 0);
    struct Case {
        const char* name;
        CosmeticType type;
        int32_t worn;
        CosmeticData* reference;
        bool better;
        int32_t pick;  // Id of the reference afterwards
    };
    // Without a reference the comparison starts from the worn item. Rarity decides first and level
    // second: item 3 beats item 1 at level 3 against 1, both Rare, while item 4 loses as Common
    // despite level 9. A given reference takes the place of the worn item, so the new Common hat
    // is beaten by item 3 even though that one is worn. A pick of 0 means the new item itself,
    // which has no id yet.
    const Case cases[] = {
        {"nothing worn: the best hat, earlier of a tie", CosmeticType::Hat, 0, nullptr, true, 3},
        {"the best hat is worn", CosmeticType::Hat, 3, nullptr, false, 3},
        {"a worse hat is worn", CosmeticType::Hat, 1, nullptr, true, 3},
        {"the worn id names no item", CosmeticType::Hat, 42, nullptr, true, 3},
        {"a new item that beats them all", CosmeticType::Hat, 1, &newEpicHat, false, 0},
        {"a new item that is beaten", CosmeticType::Hat, 3, &newCommonHat, true, 3},
        {"clothes", CosmeticType::Clothes, 0, nullptr, true, 2},
        {"the only utensil is worn", CosmeticType::Utensil, 7, nullptr, false, 7},
    };
    OwnTheCollection();
    auto& cosmetics = Save().CosmeticData;
    for (const auto& c : cases) {
        cosmetics.HatEquiped = c.type == CosmeticType::Hat ? c.worn : 0;
        cosmetics.ClothEquiped = c.type == CosmeticType::Clothes ? c.worn : 0;
        cosmetics.UtensilEquiped = c.type == CosmeticType::Utensil ? c.worn : 0;
        // No item has the id 77, so a slot that the call wrongly writes or clears can be told from
        // one it left alone.
        cosmetics.BestHat = cosmetics.BestCloth = cosmetics.BestUtensil = 77;
        notifications = 0;

        // A copy of the pointer, because the call redirects it to the better item.
        CosmeticData* item = c.reference;
        EXPECT_EQ(GameUtilities::GetBestCosmetic(item, c.type), c.better) << c.name;
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Id, c.pick) << c.name;
        if (c.better) {
            EXPECT_EQ(item, &cosmetics.Cosmetics[static_cast<size_t>(c.pick - 1)]) << c.name;
        }
        // The marker is cleared to 0 when nothing better exists, not left at its old value.
        EXPECT_EQ(cosmetics.GetBestItemID(c.type), c.better ? c.pick : 0) << c.name;
        for (CosmeticType other : {CosmeticType::Hat, CosmeticType::Clothes, CosmeticType::Utensil})
            if (other != c.type) {
                EXPECT_EQ(cosmetics.GetBestItemID(other), 77) << c.name << ": other slots untouched";
            }
        // Listeners are told once per call, even when no better item was found.
        EXPECT_EQ(notifications, 1) << c.name;
    }
}

TEST_F(GameUtilitiesCosmetics, NoItemsOfTheTypeLeaveNoReference) {
    // A stale marker, to show that a type without items still has its slot cleared.
    Save().CosmeticData.BestHat = 5;
    CosmeticData* item = nullptr;
    EXPECT_FALSE(GameUtilities::GetBestCosmetic(item, CosmeticType::Hat));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(Save().CosmeticData.BestHat, 0);
}

}  // namespace
}  // namespace paw::game::test
