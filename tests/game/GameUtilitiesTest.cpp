// Economy helpers that need no tables: stars, offer chances, the short gold text, time text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/time/Random.h"
#include "game/core/GameUtilities.h"
#include "game/support/EconomyManagers.h"

namespace paw::game {
namespace {

// Checks the economy helpers that work without loaded tables: star levels, offer chances, gold and
// time texts, and base values. Most tests call static helpers with rows of inputs and expected
// results. Only the offer chances depend on a merchandise manager, which a test creates on demand
// in the fixture's scene; without one, the base values apply. Random results are made predictable
// by seeding, reading the roll, and seeding again before the call under test.
class GameUtilitiesTest : public testing::Test {
protected:
    void SetUp() override {
        // A manager left over from another test would be found as the existing one and used
        // instead of being made in this test's scene, and its boosts would spoil the tests that
        // expect base values.
        MerchandiseManager::ResetSingleton();
        scene_ = std::make_unique<Scene>();
    }
    void TearDown() override {
        // The scene goes first, as the manager was made in it; the singleton is cleared
        // afterwards.
        scene_.reset();
        MerchandiseManager::ResetSingleton();
    }

    /// The boost at `value`, the others at their base values; the manager is made at the first call.
    void SetMerchandise(MerchandiseType type, float value) {
        MerchandiseManager* merchandise = MerchandiseManager::Existing();
        if (!merchandise) merchandise = test::MakeManager<MerchandiseManager>(*scene_);
        // A failing ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_NE(merchandise, nullptr);
        test::SetMerchandiseValues(*merchandise, {{type, value}});
    }

private:
    std::unique_ptr<Scene> scene_;
};

TEST_F(GameUtilitiesTest, StarsAreGainedAtTheStarLevels) {
    struct Case {
        int level;
        bool isStar;
        int stars;
    };
    // The rows sit on both sides of a star level: 9 and 10, 24 and 25, 149 and 150, 249 and 250. A
    // star counts from its level onwards, and 250 gives the last one, so 400 still has 7.
    for (auto c : {Case{1, false, 0}, Case{9, false, 0}, Case{10, true, 1}, Case{11, false, 1}, Case{24, false, 1},
                   Case{25, true, 2}, Case{149, false, 5}, Case{150, true, 6}, Case{249, false, 6}, Case{250, true, 7},
                   Case{400, false, 7}}) {
        EXPECT_EQ(GameUtilities::IsProductLevelStar(c.level), c.isStar) << "level " << c.level;
        EXPECT_EQ(GameUtilities::GetProductStar(c.level), c.stars) << "level " << c.level;
    }
}

TEST_F(GameUtilitiesTest, ProgressInfoMeasuresTheCurrentStarBand) {
    struct Case {
        int level;
        int progress;
        int need;
    };
    // Progress counts from the last star level reached, and the need is the width of the band:
    // level 30 lies between 25 and 50, giving 5 of 25, and level 249 lies between 150 and 250,
    // giving 99 of 100. Past the last star there is no next level, and the need comes out as 0 -
    // 250 = -250; callers must not divide by it as if it were a width.
    for (auto c : {Case{1, 1, 10}, Case{10, 0, 15}, Case{30, 5, 25}, Case{249, 99, 100}, Case{250, 0, -250},
                   Case{260, 10, -250}}) {
        // An arbitrary start value that no case expects, which shows that the call really writes
        // its result.
        int need = 12345;
        EXPECT_EQ(GameUtilities::GetProductProgressInfo(c.level, need), c.progress) << "level " << c.level;
        EXPECT_EQ(need, c.need) << "level " << c.level;
    }
}

TEST_F(GameUtilitiesTest, BaseTablesAnswerTheValuesBeforeAnyPurchase) {
    EXPECT_EQ(GameUtilities::BaseMerchandiseValue(MerchandiseType::IncreaseTipRate), 0.0f);
    EXPECT_EQ(GameUtilities::BaseMerchandiseValue(MerchandiseType::IncreaseTip), 1.0f);
    EXPECT_EQ(GameUtilities::BaseMerchandiseValue(MerchandiseType::IncreaseCustomerSpeed), 0.8f);
    EXPECT_EQ(GameUtilities::BaseCosmeticValue(CosmeticAttribute::RevenueFactor), 1.0f);
    EXPECT_EQ(GameUtilities::BaseCosmeticValue(CosmeticAttribute::EmployeeCharge), 1.0f);
    EXPECT_EQ(GameUtilities::BaseCosmeticValue(CosmeticAttribute::UpgradeItemDiscount), 0.0f);
    // One entry for each attribute value from 0 to 18, since the table is indexed by attribute.
    EXPECT_EQ(GameUtilities::baseCosmetic.size(), 19u);
    EXPECT_STREQ(GameUtilities::goldText[1], "a");
    EXPECT_STREQ(GameUtilities::goldText[22], "v");
    EXPECT_STREQ(GameUtilities::countryCodeEU.front(), "AT");
    EXPECT_STREQ(GameUtilities::countryCodeEU.back(), "SE");
}

TEST_F(GameUtilitiesTest, NoTipsOrDiamondOffersWithoutTheMerchandise) {
    // The base rate is 0, and even a count of 1000 must not lift it to a chance.
    for (int guests : {0, 1, 5, 1000}) {
        for (uint64_t seed = 0; seed < 20; ++seed) {
            Random::Seed(seed);
            EXPECT_FALSE(GameUtilities::CheckShowTip(guests));
            EXPECT_FALSE(GameUtilities::CheckShowInstantGem(guests));
        }
    }
}

TEST_F(GameUtilitiesTest, OfferChanceGrowsWithTheCountSinceTheLastOne) {
    // With a rate of 0.5 the chance is 50% until the count lifts it; the diamond offer's larger
    // divisor makes it grow more slowly. A percent threshold t means the roll r passes when r < t.
    struct Case {
        bool gem;
        int guests;
        int threshold;
    };
    for (MerchandiseType type : {MerchandiseType::IncreaseTipRate, MerchandiseType::IncreaseDiamondRewardRate}) {
        // Only the rate of this pass is raised and the other falls back to its base value, so
        // cases for the other offer are skipped below.
        SetMerchandise(type, 0.5f);
        bool gem = type == MerchandiseType::IncreaseDiamondRewardRate;
        // Rolls are whole numbers from 0 to 99, so a threshold of 67 means that 0 to 66 pass, and
        // 100 means that every roll does.
        for (auto c : {Case{false, 0, 50}, Case{false, 3, 50}, Case{false, 4, 100}, Case{true, 4, 50},
                       Case{true, 5, 67}, Case{true, 6, 100}}) {
            if (c.gem != gem) continue;
            for (uint64_t seed = 0; seed < 200; ++seed) {
                Random::Seed(seed);
                int roll = Random::Range(0, 100);
                // Seeding again makes the helper draw the same roll that was just read. This holds
                // only while that roll is the first number it takes from Random.
                Random::Seed(seed);
                bool shown = gem ? GameUtilities::CheckShowInstantGem(c.guests) : GameUtilities::CheckShowTip(c.guests);
                ASSERT_EQ(shown, roll < c.threshold) << "guests " << c.guests << " roll " << roll;
            }
        }
    }
}

TEST_F(GameUtilitiesTest, ConvertGoldWritesShortAmounts) {
    struct Case {
        double amount;
        const char* free;
        const char* text;
    };
    // The free text stands in for amounts that are negative or round to 0; when it is empty the
    // number is written, and -0.001 gives "0" without a sign. The suffix is chosen before
    // rounding, so 999999 becomes 999.999 and then "1000a", not "1b". The last suffix, v, stands
    // for 1000 to the 22nd, so 1.5e68 is still "150v" and 1e69 goes over to powers of ten. 0.125
    // and 0.375 are exact in binary and so are true ties.
    for (auto c : {
             Case{0, "", "0"},
             Case{0, "Free", "Free"},
             Case{0.001, "Free", "Free"},  // rounds to 0
             Case{-5, "Free", "Free"},
             Case{-1500, "", "-1500"},  // only amounts of 1000 and more are scaled
             Case{-0.001, "", "0"},
             Case{7, "Free", "7"},
             Case{0.125, "", "0.12"},  // halves to even
             Case{0.375, "", "0.38"},
             Case{999.99, "", "999.99"},
             Case{999.999, "", "1000"},  // rounded after the division
             Case{1000, "", "1a"},
             Case{1500, "", "1.5a"},
             Case{999999, "", "1000a"},
             Case{2000000, "", "2b"},
             Case{1234567, "", "1.23b"},
             Case{2.5e66, "", "2.5v"},
             Case{1.5e68, "", "150v"},
             Case{1e69, "", "1e69"},  // past the last suffix
             Case{1.23e69, "", "1.23e69"},
             Case{5e70, "", "5e70"},
             Case{1.999e300, "", "2e300"},
         }) {
        EXPECT_EQ(GameUtilities::ConvertGold(c.amount, c.free), c.text) << c.amount;
    }
}

TEST_F(GameUtilitiesTest, ConvertGoldInEachNotation) {
    struct Case {
        double amount;
        const char* letters;
        const char* scientific;
        const char* engineering;
    };
    // Letters keep up to two decimals, while both power notations keep three significant digits:
    // 123456 is "123.46a", "1.23e5" and "123e3". Engineering exponents are multiples of three, so
    // 1e20 becomes "100e18".
    for (auto c : {
             Case{0, "Free", "Free", "Free"}, Case{999, "999", "999", "999"},
             Case{999.999, "1000", "1000", "1000"},  // below 1000 before rounding: written alike
             Case{1000, "1a", "1e3", "1e3"}, Case{12345, "12.34a", "1.23e4", "12.3e3"},  // 12.345 halves to even
             Case{123456, "123.46a", "1.23e5", "123e3"},
             Case{999999, "1000a", "1e6", "1e6"},  // the rounding carries into the next exponent
             Case{1e6, "1b", "1e6", "1e6"}, Case{1.5e9, "1.5c", "1.5e9", "1.5e9"}, Case{1e20, "100f", "1e20", "100e18"},
             Case{-1500, "Free", "Free", "Free"},  // a negative amount is never written in powers
         }) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GameUtilities::ConvertGold(c.amount, GoldNotation::Letters, "Free"), c.letters);
        EXPECT_EQ(GameUtilities::ConvertGold(c.amount, GoldNotation::Scientific, "Free"), c.scientific);
        EXPECT_EQ(GameUtilities::ConvertGold(c.amount, GoldNotation::Engineering, "Free"), c.engineering);
    }
    EXPECT_EQ(GameUtilities::ConvertGold(12345), "12.34a") << "the letters without a running game";
}

TEST_F(GameUtilitiesTest, LeftTimeToStringPadsEveryField) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are not carried into days: 360000 seconds are 100 hours, and the field simply grows
    // wider. 40000 splits into 11 × 3600 + 6 × 60 + 40. Negative times are shown as zero.
    for (auto c : {Case{0, "00h00m00s"}, Case{3725, "01h02m05s"}, Case{35999, "09h59m59s"}, Case{36000, "10h00m00s"},
                   Case{40000, "11h06m40s"}, Case{360000, "100h00m00s"}, Case{-5, "00h00m00s"}}) {
        EXPECT_EQ(GameUtilities::LeftTimeToString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(GameUtilitiesTest, EveryStagePlaysTheShopTune) {
    for (int stage = 1; stage <= 7; ++stage)
        EXPECT_EQ(GameUtilities::GetBackgroundMusic(stage), AudioType::BackgroundZoo);
}

}  // namespace
}  // namespace paw::game
