// The lookups of LocalDataManager and the item a cosmetic reward names.
#include <gmock/gmock.h>

#include "game/config/ConfigTestFolder.h"

namespace paw::game::test {
namespace {

// Checks the keyed lookups against loaded fixture tables, then how a cosmetic reward's text is
// split into an item. The fixture lets ConfigTest set up the folder, scene and manager before it
// loads the tables, so each TEST_F body starts with filled tables. The reward tests are plain
// TESTs because they parse only the text they are given.
class ConfigLookups : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        ASSERT_TRUE(ldm_->LoadGameConfigData());
    }
};

TEST_F(ConfigLookups, TipMultiplierTakesTheCloseRowElseTheNextOneUp) {
    // Rows at 1, 2 and 5 seconds.
    auto timeOf = [&](float t) -> std::optional<float> {
        const TipMultiplierConfigData* row = ldm_->GetTipMultiplier(t);
        // A miss becomes nullopt, so it can be compared like any other result instead of being
        // dereferenced.
        return row ? std::optional<float>(row->time) : std::nullopt;
    };
    EXPECT_EQ(timeOf(2.0f), 2.0f);
    // The gap to row 2 is 0.00005; without the tolerance the next row up, 5, would answer.
    EXPECT_EQ(timeOf(2.00005f), 2.0f) << "within 0.0001 counts as equal";
    EXPECT_EQ(timeOf(2.5f), 5.0f);
    EXPECT_EQ(timeOf(0.0f), 1.0f);
    EXPECT_EQ(timeOf(5.0f), 5.0f);
    // No row lies at or above 6, and the lookup does not fall back to the last one.
    EXPECT_EQ(timeOf(6.0f), std::nullopt);
    EXPECT_FLOAT_EQ(ldm_->GetTipMultiplier(2.0f)->multiplier, 1.5f);
}

TEST_F(ConfigLookups, WorldMapIsTheFirstMapThatShowsTheStage) {
    ASSERT_NE(ldm_->GetWorldMapByStage(3), nullptr);
    EXPECT_EQ(ldm_->GetWorldMapByStage(3)->mapId, 1) << "stage 3 is on both maps";
    EXPECT_EQ(ldm_->GetWorldMapByStage(7)->mapId, 2);
    EXPECT_EQ(ldm_->GetWorldMapByStage(8), nullptr);
}

TEST_F(ConfigLookups, MerchandiseAndTutorialRowsByKey) {
    ASSERT_NE(ldm_->GetMerchandiseByType(MerchandiseType::IncreaseTip), nullptr);
    EXPECT_EQ(ldm_->GetMerchandiseByType(MerchandiseType::IncreaseTip)->id, 2);
    EXPECT_EQ(ldm_->GetMerchandiseByType(MerchandiseType::IncreaseGoldReward), nullptr);
    ASSERT_NE(ldm_->GetTutorialConfig(1021), nullptr);
    EXPECT_EQ(ldm_->GetTutorialConfig(1021)->stageId, 5);
    EXPECT_EQ(ldm_->GetTutorialConfig(1023), nullptr) << "the step after the last: the tutorial is over";
}

TEST(ConfigRewardData, CosmeticDataReadsIdRarityAndQuality) {
    RewardData reward{RewardType::Cosmetic, 1, "12|rare|2"};
    auto item = reward.GetCosmeticData();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->CosmeticId, 12);
    EXPECT_EQ(item->Rarity, CosmeticRarity::Rare);
    EXPECT_EQ(item->QualityLevel, 2);
    EXPECT_EQ(item->Level, 1);
    EXPECT_EQ(item->Id, 0) << "the player's number is given when the item is added";
    // Rarity names match in any letter case: "rare" above and "MYSTIC" here.
    EXPECT_EQ(RewardData({RewardType::Cosmetic, 1, "3|MYSTIC|0"}).GetCosmeticData()->Rarity, CosmeticRarity::Mystic);
}

TEST(ConfigRewardData, TextsThatNameNoItemGiveNone) {
    // The faults are too few or too many parts, an id that is no number, an unknown or numeric
    // rarity, a negative or fractional quality, and empty parts.
    for (const char* text : {"", "12", "12|rare", "12|rare|2|1", "x|rare|2", "12|shiny|2", "12|2|2", "12|rare|-1",
                             "12|rare|2.5", "12||2", "|rare|2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RewardData({RewardType::Cosmetic, 1, text}).GetCosmeticData());
    }
}

}  // namespace
}  // namespace paw::game::test
