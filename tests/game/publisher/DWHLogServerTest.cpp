// The log pipeline against a real HTTP server on 127.0.0.1, over the libcurl client: records
// arrive once with their header and numbers; 500s, a time-out and a server that is down keep the
// waiting records for a later pass; a restart with records still queued sends them; the no-wait
// queue gives one try; ten resource calls arrive as one record; a game stopped while a pass waits
// on the server loses nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/net/CurlHttpClient.h"
#include "game/publisher/support/PublisherFixture.h"
#include "support/TestHttpServer.h"

namespace paw::game::testing {
namespace {

class DWHLogServerTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        ASSERT_TRUE(server.Start());
        for (const char* path : {"/action-log", "/session-log", "/retention-log", "/resource-log", "/level-log"})
            server.Script(path, paw::test::TestHttpServer::Reply(200));
    }
    void TearDown() override {
        if (main) main->Quit();
        main.reset();
        server.Stop();
        PublisherFixture::TearDown();
    }

    /// The SDK over the real client, posting to the test server; `background` runs its schedule.
    void StartOnServer(bool background = false) {
        if (main) {
            main->Quit();
            main.reset();
        }
        VantorMain::Options options;
        options.dataFolder = folder.string();
        options.logHost = server.Url("");
        options.gameId = "paw-test";
        options.http = &curl;
        options.background = background;
        options.pause = [](double) {};
        main = std::make_unique<VantorMain>(std::move(options));
        main->Init();
    }

    /// The records that arrived at `path`, oldest first.
    std::vector<nlohmann::json> Arrived(const std::string& path) const {
        std::vector<nlohmann::json> out;
        for (const auto& r : server.Requests())
            if (r.path == path)
                out.push_back(nlohmann::json::parse(nlohmann::json::parse(r.body)["Data"].get<std::string>()));
        return out;
    }

    paw::test::TestHttpServer server;
    CurlHttpClient curl;
};

TEST_F(DWHLogServerTest, RecordsArriveOnceWithTheirHeaderAndNumbers) {
    StartOnServer();
    ASSERT_TRUE(Log().ActionLog("Shop", "Store", 12, 0));
    ASSERT_TRUE(Log().ActionLog("Store", "Shop", 3, 0));
    Log().RunPass();
    Log().RunPass();
    const auto actions = Arrived("/action-log");
    ASSERT_EQ(actions.size(), 2u) << "each record once, a second pass sends nothing again";
    EXPECT_EQ(actions[0]["GameId"], "paw-test");
    EXPECT_EQ(actions[0]["ApiId"], 1);
    EXPECT_EQ(actions[1]["ApiId"], 2);
    EXPECT_EQ(actions[1]["From"], "Store");
    EXPECT_EQ(Arrived("/retention-log").size(), 1u) << "the first day's retention record";
    EXPECT_EQ(Log().WaitingCount(), 0u);
}

TEST_F(DWHLogServerTest, ServerErrorsATimeOutAndADownServerKeepRecordsForALaterPass) {
    StartOnServer();
    Log().RunPass();  // the retention record
    server.Script("/session-log",
                  {paw::test::TestHttpServer::Reply(500), paw::test::TestHttpServer::Reply(500, "{}", 6000),
                   paw::test::TestHttpServer::Reply(200)});
    ASSERT_TRUE(Log().SessionLog(60, "StoreUI"));
    Log().RunPass();  // 500
    Log().RunPass();  // no answer within the 5 s time-out
    EXPECT_EQ(Log().WaitingCount(), 1u) << "a session record is always kept";
    EXPECT_EQ(Log().FailedCount(), 2);

    server.Stop();
    Log().RunPass();  // nothing listens
    EXPECT_EQ(Log().WaitingCount(), 1u);
    ASSERT_TRUE(server.Restart());
    Log().RunPass();
    EXPECT_EQ(Log().WaitingCount(), 0u);
    const auto sessions = Arrived("/session-log");
    ASSERT_FALSE(sessions.empty());
    EXPECT_EQ(sessions.back()["GameMode"], "StoreUI");
    EXPECT_EQ(Log().SentCount(), 2) << "the retention record and the session record";
}

TEST_F(DWHLogServerTest, ARestartWithRecordsQueuedSendsThemOnce) {
    StartOnServer();
    Log().RunPass();
    server.Stop();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Log().SessionLog(30 + i, "MerchandiseUI"));
    Log().RunPass();
    ASSERT_EQ(Log().WaitingCount(), 3u);
    ASSERT_TRUE(server.Restart());
    StartOnServer();  // the game quits with them queued and starts again
    Log().RunPass();
    const auto sessions = Arrived("/session-log");
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[0]["SessionTime"], 30);
    EXPECT_EQ(sessions[2]["SessionTime"], 32);
}

TEST_F(DWHLogServerTest, TheNoWaitQueueGivesOneTryAndTenResourceCallsArriveAsOne) {
    StartOnServer();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Log().ResourceLog(2, "Source", "Diamond", "Diamond", "Diamond", 5));
    Log().Pump();
    auto resources = Arrived("/resource-log");
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0]["Amount"], 50);

    server.Script("/resource-log", paw::test::TestHttpServer::Reply(500));
    ASSERT_TRUE(Log().ResourceLog(2, "Sink", "Diamond", "Diamond", "Diamond", 7));
    Log().Pump();
    Log().Pump();
    EXPECT_EQ(Log().NoWaitCount(), 0u) << "dropped after its one try";
    size_t tries = 0;
    for (const auto& r : server.Requests()) tries += r.path == "/resource-log" ? 1 : 0;
    EXPECT_EQ(tries, 2u);
}

TEST_F(DWHLogServerTest, AGameStoppedWhileAPassWaitsOnTheServerLosesNothing) {
    StartOnServer(true);
    server.Script("/session-log", paw::test::TestHttpServer::Reply(200, "{}", 1500));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Log().SessionLog(40 + i, "StageUpgradeUI"));
    Log().WakeSchedule();
    ASSERT_TRUE(server.WaitForRequests(2));  // the retention record, then the first session record
    main->Quit();                            // while the server holds the first session record's answer
    main.reset();
    server.Script("/session-log", paw::test::TestHttpServer::Reply(200));
    StartOnServer();
    Log().RunPass();
    std::vector<int64_t> times;
    for (const auto& s : Arrived("/session-log")) times.push_back(s["SessionTime"].get<int64_t>());
    std::sort(times.begin(), times.end());
    EXPECT_EQ(times, (std::vector<int64_t>{40, 41, 42})) << "every record arrived, once";
}

}  // namespace
}  // namespace paw::game::testing
