// Calls made before the SDK has started: held, then replayed in order.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/publisher/DwhSimplifyLog.h"
#include "game/publisher/VantorGameLog.h"
#include "game/publisher/support/PublisherFixture.h"
#include "game/services/AnalyticsAdReporter.h"
#include "game/shop/ShopServices.h"

namespace paw::game::testing {
namespace {

using nlohmann::json;

// Adds no SetUp that starts the SDK, so each test decides what happens before the start and when
// it comes.
class DwhLogCacheTest : public PublisherFixture {};

// The held calls end up behind the retention record, because the start queues that one before it
// replays the cache.
TEST_F(DwhLogCacheTest, EarlyCallsAreHeldAndReplayedOnceTheSdkHasStarted) {
    ASSERT_FALSE(VantorMain::InitComplete());
    LogCapture log;
    DwhSimplifyLog::AdsLog("Reward", "shop");
    VantorGameLog::ScreenSession(2, 12, "StoreUI");
    VantorGameLog::StagePassed(1, 100);  // not held: logged only once the SDK runs
    EXPECT_TRUE(log.Contains(R"(DwhLogCache => AdsLog {"type":"Reward","adWhere":"shop"})"));
    EXPECT_EQ(DwhLogCache::Instance().Size(), 2u);

    Start();
    EXPECT_EQ(DwhLogCache::Instance().Size(), 0u);
    std::vector<json> waiting = Waiting();
    ASSERT_EQ(waiting.size(), 3u);  // the retention record, then the two held calls in order
    EXPECT_EQ(waiting[1]["AdWhere"], "shop");
    EXPECT_EQ(waiting[2]["GameMode"], "StoreUI");
    EXPECT_EQ(waiting[2]["Level"], 2);
    // The replay must run late enough in the start that the pipeline doesn't take the held calls
    // for early ones and warn.
    EXPECT_FALSE(log.Contains(VantorMain::kTooEarlyWarning));

    // Once started, calls go straight through.
    VantorGameLog::StagePassed(2, 300);
    EXPECT_EQ(Waiting().back()["Difficulty"], "Normal");
    EXPECT_EQ(Waiting().back()["Status"], "Pass");
    EXPECT_EQ(Waiting().back()["Duration"], 300);
}

// The game's own ad reporter and shop services must end in the same pipeline as direct calls. The
// two Sink reports share their keys, so 40 and 2 arrive as one record of 42.
TEST_F(DwhLogCacheTest, TheGamesAdsAndResourceReportsReachTheLog) {
    Start();
    AnalyticsAdReporter().AdsLog(3, "Reward", "DoubleOffline");
    EXPECT_EQ(Waiting().back()["AdWhere"], "DoubleOffline");
    EXPECT_EQ(Waiting().back()["Level"], 3);
    ShopServices services;
    services.ResourceLog(3, ResourceFlow::Sink, "gem", "gem", "gem", 40);
    services.ResourceLog(3, ResourceFlow::Sink, "gem", "gem", "gem", 2);
    Log().FlushResources();
    ASSERT_EQ(Log().NoWaitSnapshot().size(), 1u);
    json record = json::parse(Log().NoWaitSnapshot()[0].Data);
    EXPECT_EQ(record["FlowType"], "Sink");
    EXPECT_EQ(record["Amount"], 42);
}

// Of 120 calls the 20 oldest are pushed out, leaving Time 20 to 119. Replaying those 100 behind
// the retention record makes 101 for a queue that holds 100, so the oldest goes.
TEST_F(DwhLogCacheTest, TheCacheKeepsTheNewestHundred) {
    for (int i = 0; i < 120; ++i) DwhSimplifyLog::ActionLog("Main", "Store", i, 0);
    EXPECT_EQ(DwhLogCache::Instance().Size(), DwhLogCache::kCapacity);
    Start("");
    std::vector<json> waiting = Waiting();
    ASSERT_EQ(waiting.size(), 100u);  // the retention record went first and made room again
    EXPECT_EQ(waiting.back()["Time"], 119);
}

// Builds a pipeline by hand, outside VantorMain. The early call is warned about but not refused:
// its record still waits in the queue.
TEST_F(DwhLogCacheTest, UsingThePipelineBeforeTheStartWarns) {
    VantorData store(folder.string());
    DWHLog early(store, DwhSettings{});
    LogCapture log;
    early.ActionLog("Main", "Store", 1, 0);
    EXPECT_TRUE(log.Contains(VantorMain::kTooEarlyWarning));
    EXPECT_EQ(early.WaitingCount(), 1u);
}

// Makes VantorMain directly to read the list that Init returns. The store must come first and the
// log last, after the configuration whose A/B test its records carry.
TEST_F(DwhLogCacheTest, PartsStartInPriorityOrder) {
    VantorMain::Options options;
    options.dataFolder = folder.string();
    options.http = &http;
    options.background = false;
    VantorMain sdk(std::move(options));
    std::vector<std::string> order = sdk.Init();
    EXPECT_EQ(order, (std::vector<std::string>{"VantorData", "Retention", "PlayTime", "VantorConfig", "DWHLog"}));
    EXPECT_TRUE(VantorMain::InitComplete());
}

}  // namespace
}  // namespace paw::game::testing
