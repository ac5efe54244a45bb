// Enumeration values and their names, as the save file and the tables use them.
#include <gtest/gtest.h>

#include "game/core/EnumNames.h"

namespace paw::game {
namespace {

// Pins the numbers behind the enumerators and the conversion between values and names. Inserting
// or moving an enumerator ahead of a checked one shifts its number and fails here.
TEST(EnumNames, ValuesThatFilesStoreAreFixed) {
    EXPECT_EQ(static_cast<int>(ProductType::Pizza), 63);
    EXPECT_EQ(EnumTraits<ProductType>::Entries().size(), 64u);
    EXPECT_EQ(static_cast<int>(AudioType::MaxValue), 255);
    EXPECT_EQ(static_cast<int>(RewardType::AdsRewardRevenue), 12);
    EXPECT_EQ(static_cast<int>(CharacterType::Casher), 4);
    EXPECT_EQ(static_cast<int>(NaviatorPointType::In), 7);
    EXPECT_EQ(static_cast<int>(CosmeticAttribute::ExtremelyTipRate), 18);
}

TEST(EnumNames, NamesConvertBothWays) {
    EXPECT_EQ(EnumName(CosmeticRarity::Legendary), "Legendary");
    // A value without an enumerator is written as its number, so the text still tells what was
    // stored.
    EXPECT_EQ(EnumName(static_cast<CosmeticRarity>(42)), "42");
    EXPECT_EQ(ParseEnum<CosmeticRarity>("Epic"), CosmeticRarity::Epic);
    EXPECT_EQ(ParseEnum<CosmeticRarity>("rare"), std::nullopt) << "exact by default";
    EXPECT_EQ(ParseEnum<CosmeticRarity>("rare", true), CosmeticRarity::Rare);
    // With the flag set, case is ignored, and the spaces around the name do not matter.
    EXPECT_EQ(ParseEnum<AudioType>(" backgroundzoo ", true), AudioType::BackgroundZoo);
    EXPECT_EQ(ParseEnum<RewardType>("x2RevenueForever"), RewardType::x2RevenueForever);
    // Digits are read as the numeric value; unknown names and empty text give no value.
    EXPECT_EQ(ParseEnum<RewardType>("9"), RewardType::x2Revenue);
    EXPECT_EQ(ParseEnum<RewardType>("Gold"), std::nullopt);
    EXPECT_EQ(ParseEnum<RewardType>(""), std::nullopt);
    // Values need not be contiguous: 15 lies below MaxValue, yet no enumerator has it.
    EXPECT_FALSE(IsDefined(static_cast<AudioType>(15)));
}

}  // namespace
}  // namespace paw::game
