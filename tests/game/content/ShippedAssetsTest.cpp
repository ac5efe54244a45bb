// The shipped pictures and sounds: every sprite the catalogue, the templates and the code name
// has its vector source and its picture from the build; every sound the game registers has its
// clip; the catalogue has a row for every product, boost, upgrade, reward, cosmetic, rarity and
// stage. Each check fails naming the first thing that is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Content.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/EnumNames.h"
#include "game/core/SpriteDataAssets.h"

namespace paw::game::test {
namespace {

namespace fs = std::filesystem;

/// Sprite names the code sets itself.
const char* const kCodeSprites[] = {"title/cat"};

/// Every "sprite" string in a template, at any depth (skeleton layers and skins included).
void CollectSprites(const nlohmann::json& j, const std::string& where,
                    std::vector<std::pair<std::string, std::string>>& out) {
    // A non-empty string under "sprite" is recorded and not searched further; any other value is
    // searched in its turn. An empty "sprite" therefore adds nothing: the call it causes finds
    // neither an object nor an array and ends there. For example
    // {"skins":[{"sprite":"title/cat"}]} goes object, array, object and adds one pair.
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string() && !value.get<std::string>().empty())
                out.emplace_back(value.get<std::string>(), where);
            else
                CollectSprites(value, where, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectSprites(v, where, out);
    }
}

class ShippedAssetsTest : public ::testing::Test {
protected:
    // EXPECT marks the test as failed but lets the function return, which ASSERT could not do in a
    // function with a result. A caller may get an empty optional and has to check it before using
    // the catalogue.
    static std::optional<SpriteDataAssets> Catalogue() {
        std::string error;
        auto catalogue = SpriteDataAssets::Load(SpriteDataAssets::PATH, error);
        EXPECT_TRUE(catalogue) << error;
        return catalogue;
    }
    /// Empty when the picture is there; else what is missing.
    static std::string Missing(const std::string& sprite) {
        // A sprite name has no extension: "title/cat" needs sprites/title/cat.svg under the
        // content root and sprites/title/cat.png through Content::Resolve. The source is looked
        // for first, so a sprite lacking both is reported by its source.
        const fs::path svg = fs::path(Content::Root()) / "sprites" / (sprite + ".svg");
        if (!fs::exists(svg)) return "content/sprites/" + sprite + ".svg";
        if (!Content::Resolve("sprites/" + sprite + ".png")) return "the built picture sprites/" + sprite + ".png";
        return {};
    }
};

TEST_F(ShippedAssetsTest, EverySoundTheGamePlaysHasItsClip) {
    for (const AudioInfo& info : GameAudioManager::RegisteredSounds()) {
        auto file = Content::Resolve(info.resPath + ".wav");
        // The path is dereferenced just below, so a missing clip has to end the test here.
        ASSERT_TRUE(file) << "no clip for " << EnumName(info.type) << ": " << info.resPath << ".wav";
        std::string error;
        auto wav = ReadWavInfo(*file, error);
        ASSERT_TRUE(wav) << error;
        // A file with a readable header can still hold next to nothing, hence the lower bound on
        // its length. EXPECT lets the loop go on and report other short clips too.
        EXPECT_GT(wav->length, 0.02) << info.resPath;
    }
}

TEST_F(ShippedAssetsTest, TheCatalogueHasARowForEverything) {
    auto catalogue = Catalogue();
    ASSERT_TRUE(catalogue);
    for (const auto& entry : EnumTraits<ProductType>::Entries()) {
        // None is the one entry excused from having a picture; a value added to the enum's entries
        // is checked without a change here.
        if (entry.value == ProductType::None) continue;
        ASSERT_FALSE(catalogue->GetProductSprite(entry.value).empty()) << "no picture for product " << entry.name;
    }
    // Only picture 0 of a boost is asked for, so this says nothing about further indexes.
    for (const auto& entry : EnumTraits<MerchandiseType>::Entries())
        ASSERT_FALSE(catalogue->GetMerchandiseSprite(entry.value, 0).empty()) << "no picture for boost " << entry.name;
    for (const auto& entry : EnumTraits<ShopUpgradeType>::Entries())
        ASSERT_FALSE(catalogue->GetUpgradeSpriteByType(entry.value).empty()) << "no picture for upgrade " << entry.name;
    for (const auto& entry : EnumTraits<RewardType>::Entries())
        ASSERT_FALSE(catalogue->GetRewardSprite(entry.value).empty()) << "no picture for reward " << entry.name;
    for (const auto& entry : EnumTraits<CosmeticType>::Entries())
        for (int index : {0, 1})
            ASSERT_FALSE(catalogue->GetCosmeticTypeSprite(entry.value, index).empty())
                << "no picture " << index << " for cosmetic type " << entry.name;
    // Rarities need three pictures each, at indexes 0 to 2, where cosmetic types need two.
    for (const auto& entry : EnumTraits<CosmeticRarity>::Entries())
        for (int index : {0, 1, 2})
            ASSERT_FALSE(catalogue->GetCosmeticRaritySprite(entry.value, index).empty())
                << "no picture " << index << " for rarity " << entry.name;
    // Stage ids start at 1, and each stage needs both states of its icon: 7 × 2 = 14 icons.
    for (int stage = 1; stage <= 7; ++stage)
        for (bool off : {false, true})
            ASSERT_FALSE(catalogue->GetStageIconById(stage, off).empty()) << "no icon for stage " << stage;
    for (int quality = 1; quality <= 5; ++quality)
        ASSERT_FALSE(catalogue->GetCosmeticQualitySprite(quality).empty()) << "no picture for quality " << quality;
    // Currencies are looked up by name, not through an enum, so a new one has to be added to this
    // list by hand.
    for (const char* currency : {"Gold", "Diamond", "IronKey", "DiamondKey"})
        ASSERT_FALSE(catalogue->GetCurrencySprite(currency).empty()) << "no picture for " << currency;

    // Every item of the cosmetic table.
    std::ifstream in(*Content::Resolve("Configs/cosmetic_config.json"));
    nlohmann::json cosmetics = nlohmann::json::parse(in);
    // The ids come from the table, so a new row is covered at once. A missing "dataList" or "id"
    // makes at() throw, which GoogleTest reports as a failure.
    for (const auto& row : cosmetics.at("dataList")) {
        const int id = row.at("id").get<int>();
        ASSERT_FALSE(catalogue->GetCosmeticSprite(id).empty()) << "no picture for cosmetic " << id;
    }
}

TEST_F(ShippedAssetsTest, EverySpriteNamedExists) {
    // Pairs of a sprite name and the place that names it, kept together so that a failure can say
    // which file to mend.
    std::vector<std::pair<std::string, std::string>> named;
    // A catalogue that does not load has already failed the test inside Catalogue(); the names
    // from the code and the templates are still gathered.
    if (auto catalogue = Catalogue())
        for (const auto& sprite : catalogue->AllSprites()) named.emplace_back(sprite, SpriteDataAssets::PATH);
    for (const char* sprite : kCodeSprites) named.emplace_back(sprite, "the code");
    for (const char* folder : {"Prefabs", "Stages", "Managers"})
        for (const auto& file : fs::recursive_directory_iterator(fs::path(Content::Root()) / folder)) {
            if (file.path().extension() != ".json") continue;
            std::ifstream in(file.path());
            CollectSprites(nlohmann::json::parse(in), fs::relative(file.path(), Content::Root()).string(), named);
        }
    // Without a lower bound, a run that gathered almost no names would pass by checking almost
    // nothing.
    ASSERT_GT(named.size(), 64u);
    std::set<std::string> checked;
    for (const auto& [sprite, where] : named) {
        // insert().second is false for a name seen before, so each picture is looked up once and a
        // failure names the first place that uses it.
        if (!checked.insert(sprite).second) continue;
        const std::string missing = Missing(sprite);
        ASSERT_TRUE(missing.empty()) << where << " names the sprite \"" << sprite << "\": " << missing << " is missing";
    }
}

}  // namespace
}  // namespace paw::game::test
