// Save trees and folders for the save tests: a populated late-game tree and a fresh temporary
// data folder per test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/core/data/GameData.h"

namespace paw::game::test {

/// The Unix time the simulated clock shows in the save tests.
constexpr int64_t kNow = 1700000000;

/// Installs a simulated clock at kNow for the life of the test.
class ClockTest : public ::testing::Test {
protected:
    // The member's initializer runs before this body, so clock is already set when it is
    // installed.
    ClockTest() { Clock::Install(clock); }
    // A derived fixture is destroyed before this base, so its destructor still runs under the
    // simulated clock.
    ~ClockTest() override { Clock::Install(nullptr); }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>(static_cast<double>(kNow));
};

/// A tree with every list filled and every field away from its fresh value.
inline GameData PopulatedTree() {
    // Fresh() takes the current time for LastTime and NextTimeOpenWoodenChest. Both are replaced
    // below by times built on kNow, so neither depends on when the test runs.
    GameData g = GameData::Fresh();
    g.Diamond = 1234;
    g.IronKey = 3;
    g.DiamondKey = 2;
    g.Merchandises = {MerchandiseData(MerchandiseType::IncreaseTipRate),
                      MerchandiseData(MerchandiseType::IncreaseBuffTime)};
    g.Merchandises[1].Level = 7;
    g.StageId = 4;
    g.CurrentStage.Gold = 98765432101.0;
    g.CurrentStage.CustomerCount = 812;
    g.CurrentStage.OrderCount = 1904;
    ProductData potion(ProductType::HPPotion, "HP Potion");
    potion.ProductLevel = 25;
    potion.ProductCost = 1500.0;
    potion.ProductUpgradeCost = 3376.0;
    // 1.2f here and 0.1f below have no exact binary form, so the JSON must carry enough digits to
    // give the same float back.
    potion.ProductTime = 1.2f;
    // upgradeCost keeps the fraction, while ProductUpgradeCost has the next whole number, 3376.
    // The scroll does the same with 12.3456789 and 13.
    potion.upgradeCost = 3375.4921875;
    ProductData scroll(ProductType::Scroll, "Scroll \"of\" Fire \xc3\xa9");  // quotes and UTF-8
    scroll.ProductTime = 0.1f;
    scroll.upgradeCost = 12.3456789;
    scroll.ProductUpgradeCost = 13.0;
    // The list takes copies, so the potion and the scroll must be complete by now; later changes
    // go through the list.
    g.CurrentStage.CurrentProducts = {potion, scroll, ProductData(ProductType::Pizza)};
    g.CurrentStage.CurrentProducts[2].ProductTime = 3.0f;
    g.CurrentStage.CurrentUpgradeIds = {101, 102, 205};
    CosmeticData hat(11, CosmeticRarity::Epic, 2);
    // The constructor leaves Id at 0, so each item gets its own by hand.
    hat.Id = 1;
    hat.Level = 4;
    hat.TotalUpgradeCost = 350;
    CosmeticData cloth(27, CosmeticRarity::Mystic, 3);
    cloth.Id = 2;
    CosmeticData utensil(40, CosmeticRarity::Common, 0);
    utensil.Id = 3;
    g.CosmeticData.Cosmetics = {hat, cloth, utensil};
    // The equipped and best fields hold an item's Id, here 1 to 3, and not its CosmeticId of 11,
    // 27 or 40.
    g.CosmeticData.HatEquiped = 1;
    g.CosmeticData.ClothEquiped = 2;
    g.CosmeticData.UtensilEquiped = 3;
    g.CosmeticData.BestHat = 1;
    g.CosmeticData.BestCloth = 2;
    g.CosmeticData.BestUtensil = 3;
    g.CosmeticIndex = 4;
    g.IsRemoveAds = true;
    g.IsX2Revenue = true;
    g.ProductBoughtIds = {"starter_pack", "daily_pack"};
    g.DiamondCosmeticBoxOpen = 4;
    g.BuffRevenue = {BuffRevenueData(RewardType::x2Revenue, kNow + 600),
                     BuffRevenueData(RewardType::AdsRewardRevenue, kNow + 300)};
    g.LastTime = kNow - 5;
    g.BankPigDiamond = 45;
    g.NextTimeOpenWoodenChest = kNow + 3600;
    g.WoodenChestOpenCount = 2;
    g.VibrationOn = false;
    g.SoundOn = false;
    g.MusicOn = false;
    g.InstantGoldShowCount = 6;
    g.InstantGoldShowTime = kNow - 100;
    g.PromoteTime = kNow + 120;
    g.PromoteTimeCooldown = kNow + 900;
    g.PromoteProduct = ProductType::Scroll;
    g.TutorialStep = 1010;
    g.PlayLevelTime = 7200;
    g.SetConsent = 1;
    g.NumberNotation = 2;
    g.ReducedMotion = true;
    return g;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

/// The names of the files in `folder`, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces any earlier content. The stream closes on return, so the text can be read back at once.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string Fixture(const std::string& name) {
    return ReadFile(std::filesystem::path(PAW_FIXTURES_DIR) / "save" / name);
}

/// A new empty folder under the system's temporary folder, removed with the test.
class TempFolderTest : public ClockTest {
protected:
    TempFolderTest() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running side by side apart, and the counter separates
        // repeats of one test in a process.
        std::string name = std::string("paw-save-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Parameterized tests have slashes in their names, which would make nested folders.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        folder = std::filesystem::temp_directory_path() / name;
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~TempFolderTest() override {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path Path(const std::string& name) const { return folder / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

    std::filesystem::path folder;
};

}  // namespace paw::game::test
