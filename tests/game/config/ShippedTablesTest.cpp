// The tables the game ships with load and pass every check, and hold what the game needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Constants.h"
#include "game/core/LocalDataManager.h"

namespace paw::game {
namespace {

// Runs LocalDataManager over the content root already in force, without the private fixture copy
// the other tests use. SetUp only creates the manager in a new scene; each test loads the tables
// itself, which lets the first one start its log capture beforehand. The checks then cover faults,
// and after that the entries that must be present.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDataManager::ResetSingleton();
        scene_ = std::make_unique<Scene>();
        data_ = scene_->CreateObject("Data")->AddComponent<LocalDataManager>();
    }
    void TearDown() override {
        scene_.reset();
        LocalDataManager::ResetSingleton();
    }
    std::unique_ptr<Scene> scene_;
    // Points at a component in scene_, so it must not be used once TearDown has reset the scene.
    LocalDataManager* data_ = nullptr;
};

TEST_F(ShippedTables, LoadWithoutASingleFault) {
    LogCapture log;
    // The empty check is needed because front() on an empty list is undefined, and a load could
    // fail without a captured line.
    ASSERT_TRUE(data_->LoadGameConfigData()) << "first fault: " << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_TRUE(data_->LastErrors().empty());
    // Stage tables are loaded separately from the shared ones, so each of the seven is asked for
    // by number.
    for (int stage = 1; stage <= 7; ++stage) EXPECT_TRUE(data_->LoadStageConfig(stage)) << "stage " << stage;
}

TEST_F(ShippedTables, HoldWhatTheGameAsksFor) {
    ASSERT_TRUE(data_->LoadGameConfigData());
    auto stage6 = data_->LoadStageConfig(6);
    ASSERT_TRUE(stage6);
    std::set<ProductType> sold;
    for (const auto& p : stage6->products) sold.insert(p.product);
    // Comparing sets ignores order and repeats, but a missing or additional product fails.
    EXPECT_EQ(sold, (std::set<ProductType>{ProductType::Taiyaki, ProductType::Matcha, ProductType::Takoyaki,
                                           ProductType::Dango, ProductType::Dorayaki, ProductType::Mochi,
                                           ProductType::Okonomiyaki}));
    auto stage7 = data_->LoadStageConfig(7);
    ASSERT_TRUE(stage7);
    // Stage 7 only has to include Pizza; its other products are left open.
    EXPECT_TRUE(std::any_of(stage7->products.begin(), stage7->products.end(),
                            [](const auto& p) { return p.product == ProductType::Pizza; }));

    // Gathered over all seven stages, with repeats counted once, so no single stage has to offer
    // all ten kinds.
    std::set<ShopUpgradeType> kinds;
    for (int stage = 1; stage <= 7; ++stage) {
        auto table = data_->LoadStageConfig(stage);
        ASSERT_TRUE(table);
        for (const auto& u : table->upgrades) kinds.insert(u.upgradeType);
    }
    EXPECT_EQ(kinds.size(), 10u) << "every kind of shop upgrade is offered somewhere";

    ASSERT_NE(data_->CosmeticConfig(), nullptr);
    EXPECT_GE(data_->CosmeticConfig()->dataList.size(), 30u);
    ASSERT_NE(data_->MerchandiseConfig(), nullptr);
    EXPECT_EQ(data_->MerchandiseConfig()->dataList.size(), 9u);
    const StoreConfigDataList* store = data_->StoreConfig();
    ASSERT_NE(store, nullptr);
    EXPECT_GE(store->rates.size(), 3u);
    std::set<StoreItemType> types;
    // The list holds pointers, which avoids copying the four store lists. The pig bank is a single
    // entry and not a list, so its type is added separately below.
    for (const auto* list : {&store->suitcase, &store->special, &store->booster, &store->gems})
        for (const auto& entry : *list) types.insert(entry.type);
    types.insert(store->pig_bank.type);
    // Only these eight types are required; further ones do not fail the test.
    for (StoreItemType t : {StoreItemType::CosmeticBox, StoreItemType::x2RevenuePack, StoreItemType::RemoveAdsPack,
                            StoreItemType::StarterPack, StoreItemType::ClosetPack, StoreItemType::EpicPack,
                            StoreItemType::DailyPack, StoreItemType::PiggyBank})
        EXPECT_TRUE(types.count(t)) << static_cast<int>(t);
    ASSERT_NE(data_->GetTutorialConfig(1001), nullptr);
}

}  // namespace
}  // namespace paw::game
