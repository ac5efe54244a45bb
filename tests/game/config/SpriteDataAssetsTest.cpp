// The picture catalogue: the first row with the key answers, indexed lists answer by position,
// a key or index without a picture answers none, and a faulty catalogue names the value at fault.
#include <gtest/gtest.h>

#include "game/core/SpriteDataAssets.h"

namespace paw::game::test {
namespace {

// Parses small picture catalogues straight from text and checks the answers, with no content
// folder or scene involved. Parse takes the text, a name for messages and a string for the error;
// it gives a catalogue on success, or none with the error filled in. Lookups on the catalogue then
// go by key, and by position where a row holds a list.
TEST(SpriteDataAssetsTest, LookupsTakeTheFirstRowWithTheKey) {
    std::string error;
    auto a = SpriteDataAssets::Parse(R"({
      "productSprites": [{"productType": "Pizza", "productSprite": "products/Pizza"},
                         {"productType": "Pizza", "productSprite": "products/Other"}],
      "merchandiseSprites": [{"merchandiseType": "IncreaseTip", "merchandiseTypeSprites": ["a", "b"]}],
      "cosmeticRaritySprites": [{"rarity": "Epic", "cosmeticRaritySprites": ["i", "r", "f"],
                                 "cosmeticRarityColor": "#CC79A7"}],
      "cosmeticQualitySprites": [{"qualityLevel": 0, "qualitySprite": ""}],
      "stageIcons": [{"stageId": 3, "onSprite": "on3", "offSprite": "off3"}],
      "currencySprites": {"Gold": "icons/Gold"}
    })",
                                     "test", error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->GetProductSprite(ProductType::Pizza), "products/Pizza");
    EXPECT_EQ(a->GetProductSprite(ProductType::Waffle), "");
    EXPECT_EQ(a->GetMerchandiseSprite(MerchandiseType::IncreaseTip, 1), "b");
    EXPECT_EQ(a->GetMerchandiseSprite(MerchandiseType::IncreaseTip, 2), "") << "past the list";
    EXPECT_EQ(a->GetMerchandiseSprite(MerchandiseType::IncreaseTip, -1), "");
    EXPECT_EQ(a->GetCosmeticRaritySprite(CosmeticRarity::Epic, 2), "f");
    EXPECT_EQ(a->GetCosmeticRarityColor(CosmeticRarity::Epic), Color::Hex(0xCC79A7));
    // No row exists for Common, and a missing colour answers white.
    EXPECT_EQ(a->GetCosmeticRarityColor(CosmeticRarity::Common), Color::White());
    EXPECT_EQ(a->GetCosmeticQualitySprite(0), "") << "a row may hold no picture";
    // The flag selects the offSprite when true and the onSprite when false.
    EXPECT_EQ(a->GetStageIconById(3, true), "off3");
    EXPECT_EQ(a->GetStageIconById(3, false), "on3");
    EXPECT_EQ(a->GetCurrencySprite("Gold"), "icons/Gold");
    // Every picture is listed in catalogue order, including the second Pizza row that no lookup
    // returns. The quality row is left out because it has no picture, which leaves ten entries.
    const std::vector<std::string> all{"products/Pizza", "products/Other", "a", "b", "i", "r", "f", "on3",
                                       "off3",           "icons/Gold"};
    EXPECT_EQ(a->AllSprites(), all);
}

TEST(SpriteDataAssetsTest, AFaultyCatalogueNamesTheValueAtFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Messages start with the name given to Parse, then the path to the bad value. A missing key
    // has no value to point at, so its path ends at the row, and a fault in the outermost value
    // has no path at all.
    const Case cases[] = {
        {R"({"productSprites": [{"productType": "Teapot", "productSprite": "x"}]})",
         "c: /productSprites/0/productType: \"Teapot\" is not a member"},
        {R"({"productSprites": [{"productType": "Pizza"}]})", "c: /productSprites/0: \"productSprite\" is missing"},
        {R"({"stageIcons": [{"stageId": "one", "onSprite": "a", "offSprite": "b"}]})",
         "c: /stageIcons/0/stageId: expected a whole number"},
        {R"({"cosmeticRaritySprites": [{"rarity": "Rare", "cosmeticRaritySprites": [], "cosmeticRarityColor": "blue"}]})",
         "c: /cosmeticRaritySprites/0/cosmeticRarityColor: expected a colour \"#RRGGBB\""},
        {R"({"upgradeSprites": {}})", "c: /upgradeSprites: expected a list"},
        {R"([1])", "c: expected an object of lists"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a case which sets no error cannot pass on text left by
        // the one before.
        std::string error;
        EXPECT_FALSE(SpriteDataAssets::Parse(c.text, "c", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace paw::game::test
