// The log's sending: passes over the waiting queue, the no-wait queue, the summed resources, and
// what a stop and a continue keep.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/publisher/VantorDate.h"
#include "game/publisher/support/PublisherFixture.h"

namespace paw::game::testing {
namespace {

using nlohmann::json;
using Answer = ScriptedHttpClient::Answer;

// SetUp has already started the SDK, so the waiting queue holds one record, the first day's
// retention record, before a test logs anything. The counts below include it unless an earlier
// pass has sent it.
class DWHLogSendingTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        Start();
    }
};

// Three records leave: the two logged here and the retention record from the start. Each goes to
// its own path.
TEST_F(DWHLogSendingTest, APassSendsEveryRecordOnceAsItsWrapper) {
    Log().ActionLog("Main", "Store", 3, 0);
    Log().AdsLog(2, "Reward", "shop");
    Log().RunPass();
    EXPECT_EQ(Log().WaitingCount(), 0u);
    EXPECT_EQ(Log().SentCount(), 3);
    ASSERT_EQ(SentTo("/ads-log").size(), 1u);
    EXPECT_EQ(SentTo("/ads-log")[0]["AdWhere"], "shop");
    ASSERT_EQ(SentTo("/retention-log").size(), 1u);
    // Looks at the raw request, because the method, the time-out and the wrapper's own URL and
    // FailCount are not in the record that SentTo returns.
    const HttpRequest request = http.RequestsTo("/action-log").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.timeoutSeconds, 5.0);
    EXPECT_EQ(request.headers.at(0).second, "application/json; charset=utf-8");
    json body = json::parse(request.body);
    EXPECT_EQ(body["URL"], std::string(kHost) + "/action-log");
    EXPECT_EQ(body["FailCount"], 0);

    Log().RunPass();
    Log().Pump();
    EXPECT_EQ(http.Requests().size(), 3u);  // nothing is sent twice
}

// Follows three records that fail side by side: the action record goes after two failures, while
// the retention and session records stay queued however often they fail here.
TEST_F(DWHLogSendingTest, FailedRecordsComeBackUntilTheirSecondFailureExceptRetentionAndSession) {
    http.Always("/action-log", ScriptedHttpClient::Status(500));
    http.Always("/retention-log", ScriptedHttpClient::Status(500));
    http.Always("/session-log", ScriptedHttpClient::Timeout());
    Log().ActionLog("Main", "Store", 3, 0);
    Log().SessionLog(1, 30, "StoreUI");
    LogCapture log;

    Log().RunPass();  // three failures: the pass ends, each one back at the end
    EXPECT_EQ(http.Requests().size(), 3u);
    EXPECT_TRUE(log.Contains("Sending message to server fail count 1"));
    EXPECT_TRUE(log.Contains("Sending message to server fail count 3"));
    EXPECT_TRUE(log.Contains("The connection to server is unstable"));
    ASSERT_EQ(Log().WaitingCount(), 3u);
    for (const DataWrapper& w : Log().WaitingSnapshot()) EXPECT_EQ(w.FailCount, 1);

    Log().RunPass();  // the action record is dropped after its second failure
    EXPECT_EQ(http.Requests().size(), 6u);
    EXPECT_EQ(Log().WaitingCount(), 2u);
    EXPECT_EQ(Log().DroppedCount(), 1);
    // With only two records left, a pass can't reach three failures in a row, so each of these
    // tries both. Their fail counts go from 2 to 5.
    for (int pass = 0; pass < 3; ++pass) Log().RunPass();
    std::vector<json> kept = Waiting();
    ASSERT_EQ(kept.size(), 2u);
    // The order of the two kept records is left open; LocalDate tells the retention record and
    // SessionId the session record.
    EXPECT_TRUE(kept[0].contains("LocalDate") || kept[1].contains("LocalDate"));
    EXPECT_TRUE(kept[0].contains("SessionId") || kept[1].contains("SessionId"));
    EXPECT_EQ(Log().WaitingSnapshot()[0].FailCount, 5);

    http.Always("/retention-log", ScriptedHttpClient::Ok());
    http.Always("/session-log", ScriptedHttpClient::Ok());
    Log().RunPass();
    EXPECT_EQ(Log().WaitingCount(), 0u);
    // The 12 is 3 failures in the first pass, 3 in the second and 2 in each of the three after it.
    // The last pass succeeds and adds none.
    EXPECT_EQ(Log().FailedCount(), 12);
}

TEST_F(DWHLogSendingTest, ThreeFailuresInARowEndThePassAndASuccessStartsTheCountAgain) {
    http.Always("/action-log", ScriptedHttpClient::Status(503));
    Log().RunPass();  // the retention record
    for (int i = 0; i < 5; ++i) Log().ActionLog("Main", "Store", i, 0);
    Log().RunPass();
    EXPECT_EQ(http.RequestsTo("/action-log").size(), 3u);
    // The three that failed went to the back, so by Time the queue now reads 3, 4, 0, 1, 2. The
    // next pass starts with the two that haven't been tried.
    EXPECT_EQ(Log().WaitingCount(), 5u);

    // fail, fail, succeed, fail, fail: no three in a row, so all five are tried.
    http.Always("/action-log", ScriptedHttpClient::Ok());
    http.Next("/action-log",
              {ScriptedHttpClient::Status(500), ScriptedHttpClient::Status(500), ScriptedHttpClient::Ok(),
               ScriptedHttpClient::Status(500), ScriptedHttpClient::Status(500)});
    LogCapture log;
    Log().RunPass();
    // The 8 is 3 requests from the pass that broke off plus all 5 of this one. If the success had
    // not restarted the count, the fourth answer would have been the third failure and the total
    // 7.
    EXPECT_EQ(http.RequestsTo("/action-log").size(), 8u);
    EXPECT_FALSE(log.Contains("The connection to server is unstable"));
}

TEST_F(DWHLogSendingTest, NoWaitRecordsGetOneTry) {
    http.Always("/resource-log", ScriptedHttpClient::Status(500));
    Log().ResourceLog(1, "Source", "gem", "gem", "gem", 5);
    // ResourceLog only adds to a sum. The flush turns the sums into records in the no-wait queue,
    // which SendNoWait then empties whether or not the sending works.
    Log().FlushResources();
    ASSERT_EQ(Log().NoWaitCount(), 1u);
    Log().SendNoWait();
    EXPECT_EQ(Log().NoWaitCount(), 0u);
    EXPECT_EQ(Log().DroppedCount(), 1);
    // If the failure had put the record back in a queue, this Pump would send it again and the
    // request count would be 2.
    Log().Pump();
    EXPECT_EQ(http.RequestsTo("/resource-log").size(), 1u);
}

// Level and flow type are among the keys, so twelve calls leave three sums: 1 to 10 make 55, while
// the Sink of 4 and the 1 at level 3 stay apart.
TEST_F(DWHLogSendingTest, ResourcesWithTheSameKeysAreSentAsOneSummedRecord) {
    for (int i = 1; i <= 10; ++i) Log().ResourceLog(2, "Source", "gem", "gem", "gem", i);
    Log().ResourceLog(2, "Sink", "gem", "gem", "gem", 4);
    Log().ResourceLog(3, "Source", "gem", "gem", "gem", 1);
    EXPECT_EQ(Log().PendingResources(), 3u);
    Log().Pump();
    std::vector<json> sent = SentTo("/resource-log");
    ASSERT_EQ(sent.size(), 3u);
    int64_t total = 0;
    for (const json& r : sent)
        if (r["Level"] == 2 && r["FlowType"] == "Source") total = r["Amount"];
    EXPECT_EQ(total, 55);
    // The first Pump took the sums with it, so a second has nothing to send.
    Log().Pump();
    EXPECT_EQ(SentTo("/resource-log").size(), 3u);
}

TEST_F(DWHLogSendingTest, AStopSavesTheWaitingRecordsAndAContinueBringsThemBack) {
    http.Always("/action-log", ScriptedHttpClient::Status(500));
    Log().ActionLog("Main", "Store", 1, 0);
    Log().RunPass();  // the action record fails once; the retention record is sent
    Log().ActionLog("Main", "Store", 2, 0);
    Log().ResourceLog(1, "Source", "gem", "gem", "gem", 5);
    LogCapture log;
    // Stop moves the two waiting action records to the store and empties the queue. The resource
    // sum becomes a no-wait record and is not in the saved list.
    main->Stop();
    EXPECT_TRUE(log.Contains("Unsent requests Save success : 2"));
    EXPECT_EQ(Log().WaitingCount(), 0u);
    EXPECT_EQ(Log().NoWaitCount(), 1u);  // the summed resources, sent by the schedule
    json saved = json::parse(Store().Get(DWHLog::kQueueKey).value());
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["FailCount"], 1);

    main->Continue();
    EXPECT_TRUE(log.Contains("Unsent requests Load success : 2"));
    // Loading removes the stored copy; if it stayed, a later load could bring the same records in
    // twice.
    EXPECT_FALSE(Store().Has(DWHLog::kQueueKey));
    ASSERT_EQ(Log().WaitingCount(), 2u);
    // The fail count is saved with the record, so a stop doesn't give it fresh tries.
    EXPECT_EQ(Log().WaitingSnapshot()[0].FailCount, 1);

    // Quitting saves them too, and the next run's pipeline loads them when it is made.
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains("Unsent requests Load success : 2"));
    http.Always("/action-log", ScriptedHttpClient::Ok());
    Log().RunPass();
    EXPECT_EQ(Log().WaitingCount(), 0u);
}

TEST_F(DWHLogSendingTest, WithoutALogHostNothingIsRequestedAndTheQueueStaysBounded) {
    Start("");
    for (int i = 0; i < 150; ++i) Log().ActionLog("Main", "Store", i, 0);
    Log().ResourceLog(1, "Source", "gem", "gem", "gem", 5);
    Log().ExceptionLog("boom");
    Log().Pump();
    main->Stop();
    main->Continue();
    Log().Pump();
    EXPECT_TRUE(http.Requests().empty());
    // One retention record and 150 action records, less the 51 dropped, leave 100. The resource
    // and exception reports take no place in this queue.
    EXPECT_EQ(Log().WaitingCount(), DwhQueue::kCapacity);
    EXPECT_EQ(Log().DroppedCount(), 51);  // the first run's retention record and fifty more
    // The oldest made room: the queue ends with the newest.
    EXPECT_EQ(Waiting().back()["Time"], 149);
    EXPECT_EQ(Waiting().front()["Time"], 50);
}

TEST_F(DWHLogSendingTest, AnExceptionReportIsSentAtOnceOnAWorker) {
    Log().ExceptionLog("Null stage in the expand screen");
    // The report goes out on another thread without a pass or a Pump, so the workers are stopped
    // before the requests are read; reading earlier could miss it.
    HttpClient::StopWorkers();
    std::vector<HttpRequest> sent = http.RequestsTo(DWHLog::kExceptionPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::parse(sent[0].body)["Message"], "Null stage in the expand screen");
    EXPECT_EQ(sent[0].timeoutSeconds, 5.0);
}

// Played time is 100 s before the stop and 20 s after the continue, which makes 120; the 1000 s
// between them don't count. The next start queues the total as a session record.
TEST_F(DWHLogSendingTest, PlayTimeIsStoredAtStopAndSentAtTheNextStart) {
    clock->Add(100.0);
    main->Stop();
    clock->Add(1000.0);  // paused: not played
    main->Continue();
    clock->Add(20.0);
    main->Quit();
    EXPECT_EQ(Store().GetInt("USER_TOTAL_TIME"), 120);
    Start();
    std::vector<json> waiting = Waiting();
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting.back()["GameMode"], "USER_TOTAL_TIME");
    EXPECT_EQ(waiting.back()["SessionTime"], 120);
}

TEST_F(DWHLogSendingTest, ARetentionRecordIsDueOnTheFirstStartAndOnEachNewDay) {
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting()[0]["Day"], 0);
    Start();  // the same day: only the first run's record, saved and loaded again
    ASSERT_EQ(Waiting().size(), 1u);
    clock->Add(3 * 86400.0);
    Start();
    json retention = Waiting().back();
    EXPECT_EQ(retention["Day"], 3);
    EXPECT_EQ(retention["RetentionDay"], 3);
    // LocalDate stays the date of the first start, although the clock is now three days further
    // on.
    EXPECT_EQ(retention["LocalDate"], VantorDate::LocalDateText(kStart));
}

}  // namespace
}  // namespace paw::game::testing
