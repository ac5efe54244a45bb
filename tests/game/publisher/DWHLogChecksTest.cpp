// The log's rules, the side effects of records that pass them, and the records' numbering.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/publisher/VantorDate.h"
#include "game/publisher/support/PublisherFixture.h"

namespace paw::game::testing {
namespace {

using nlohmann::json;

// Checks which records the log accepts, what accepted records leave in the store, and how they are
// numbered. SetUp starts a run, and a test calls Start again to stand for the next run, which goes
// on from the counters kept in the store. Records are read back as JSON through Waiting, where the
// first start's retention record comes first, so a test's own records begin at index 1. Later
// checks often rest on marks left by earlier calls, so the order of calls within a test matters.
class DWHLogChecksTest : public PublisherFixture {
protected:
    void SetUp() override {
        PublisherFixture::SetUp();
        Start();
    }
};

// One call that must be refused: call returns what the log method returned, and message is the
// text expected in the log. The name only labels a failure.
struct CheckCase {
    const char* name;
    std::function<bool(DWHLog&)> call;
    const char* message;
};

TEST_F(DWHLogChecksTest, EachBrokenRuleDropsTheRecordWithItsMessage) {
    // Each text is one character over a limit: 50, 200 and 20.
    const std::string s51(51, 'a'), s201(201, 'a'), s21(21, 'a');
    // These two accepted records set up the cases that depend on history. Joining tutorial step 0
    // again is a repeat, asking for step 2 skips step 1, and passing level 4 again is refused.
    ASSERT_TRUE(Log().FunnelLog(1, "tutorial", "start", 0));
    ASSERT_TRUE(Log().LevelLog(4, 30, 0, "Normal", "Pass"));
    const CheckCase cases[] = {
        {"ads where short", [](DWHLog& l) { return l.AdsLog(1, "Reward", "x"); },
         "Vantor Log detect error : Ad Log where length must be between 2 and 50"},
        {"ads where long", [&](DWHLog& l) { return l.AdsLog(1, "Reward", s51); },
         "Vantor Log detect error : Ad Log where length must be between 2 and 50"},
        {"funnel name", [&](DWHLog& l) { return l.FunnelLog(1, s201, "start", 0); },
         "Vantor Log detect error : Funnel Log funnelName length must be between 2 and 200"},
        {"funnel action", [](DWHLog& l) { return l.FunnelLog(1, "shop", "", 0); },
         "Vantor Log detect error : Funnel Log action length must be between 2 and 200"},
        {"funnel negative", [](DWHLog& l) { return l.FunnelLog(1, "shop", "open", -1); },
         "Vantor Log detect error : Funnel priority must not be negative"},
        {"funnel step 2 before 1", [](DWHLog& l) { return l.FunnelLog(1, "tutorial", "second", 2); },
         "Vantor Log detect error : Funnel not created in order in this device instance"},
        {"funnel joined twice", [](DWHLog& l) { return l.FunnelLog(1, "tutorial", "start", 0); },
         "Vantor Log detect error : This device already joined the funnel"},
        {"level no difficulty", [](DWHLog& l) { return l.LevelLog(5, 30, 0, "", "Pass"); },
         "Vantor Log detect error : Level difficulty length must be between 2 and 20"},
        {"level long difficulty", [&](DWHLog& l) { return l.LevelLog(5, 30, 0, s21, "Pass"); },
         "Vantor Log detect error : Level difficulty length must be between 2 and 20"},
        {"level passed twice", [](DWHLog& l) { return l.LevelLog(4, 30, 0, "Normal", "Pass"); },
         "Vantor Log detect error : Already passed the level before"},
        {"property negative", [](DWHLog& l) { return l.PropertyLog(1, "theme", "dark", -1); },
         "Vantor Log detect error : Property priority must not be negative"},
        {"property name", [](DWHLog& l) { return l.PropertyLog(1, "t", "dark", 0); },
         "Vantor Log detect error : Property Log name length must be between 2 and 50"},
        {"property value", [&](DWHLog& l) { return l.PropertyLog(1, "theme", s51, 0); },
         "Vantor Log detect error : Property Log value length must be between 2 and 50"},
        {"resource item type", [](DWHLog& l) { return l.ResourceLog(1, "Source", "g", "gem", "gem", 5); },
         "Vantor Log detect error : Resource Log itemType length must be between 2 and 20"},
        {"resource item id", [&](DWHLog& l) { return l.ResourceLog(1, "Source", "gem", s51, "gem", 5); },
         "Vantor Log detect error : Resource Log itemId length must be between 2 and 50"},
        {"resource currency", [&](DWHLog& l) { return l.ResourceLog(1, "Source", "gem", "gem", s21, 5); },
         "Vantor Log detect error : Resource Log currency length must be between 2 and 20"},
        {"resource amount", [](DWHLog& l) { return l.ResourceLog(1, "Sink", "gem", "gem", "gem", 0); },
         "Vantor Log detect error : Amount must not be negative"},
        {"session short", [](DWHLog& l) { return l.SessionLog(1, 4, "StoreUI"); },
         "Vantor Log detect error : Session time must be greater than 5"},
        {"session long", [](DWHLog& l) { return l.SessionLog(1, 172801, "StoreUI"); },
         "Vantor Log detect error : Session time too large"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t waiting = Log().WaitingCount();
        // A fresh capture for each case matters because several cases share a message, such as the
        // short and the long ad place. A line from the case before could otherwise satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(c.call(Log()));
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(Log().WaitingCount(), waiting);
    }
    // Resource records are also checked after a flush, through NoWaitCount, so that an amount
    // gathered from a refused call would show up.
    Log().FlushResources();
    EXPECT_EQ(Log().NoWaitCount(), 0u);
}

// The counterpart of the refused cases: lengths of 2 and 50 and session times of 5 and 172800
// pass, while 1, 51, 4 and 172801 were dropped.
TEST_F(DWHLogChecksTest, LimitsThemselvesPass) {
    EXPECT_TRUE(Log().AdsLog(1, "Reward", "ab"));
    EXPECT_TRUE(Log().AdsLog(1, "Reward", std::string(50, 'a')));
    EXPECT_TRUE(Log().SessionLog(1, 5, "StoreUI"));
    EXPECT_TRUE(Log().SessionLog(1, 172800, "StoreUI"));
    EXPECT_TRUE(Log().ResourceLog(1, "Source", "gem", "ab", "gem", 1));
    // Characters, not bytes: 20 accented letters are a valid difficulty.
    std::string accented;
    // Each letter takes two bytes in UTF-8, so the text is 40 bytes long but 20 characters.
    // Counting bytes would put it over the limit.
    for (int i = 0; i < 20; ++i) accented += "\xC3\xA9";
    EXPECT_TRUE(Log().LevelLog(9, 1, 0, accented, "Fail"));
}

TEST_F(DWHLogChecksTest, PassingRecordsLeaveTheirMarksInTheStore) {
    Log().AdsLog(1, "Reward", "shop");
    Log().AdsLog(1, "Reward", "shop");
    Log().AdsLog(1, "Interstitial", "break");
    // The ad type is part of the key, so each type has its own count.
    EXPECT_EQ(Store().GetInt("Reward_Ad_Count"), 2);
    EXPECT_EQ(Store().GetInt("Interstitial_Ad_Count"), 1);

    EXPECT_TRUE(Log().LevelLog(3, 60, 0, "Normal", "Pass"));
    // The mark holds the time of the pass, which equals kStart because the clock has not been
    // moved yet.
    EXPECT_EQ(Store().GetInt("HasPassedLevel3"), kStart);
    EXPECT_TRUE(Log().LevelLog(2, 60, 0, "Normal", "Pass"));
    // Passing level 2 after level 3 must not lower the stored maximum.
    EXPECT_EQ(Store().GetInt("Max_Level"), 3);
    EXPECT_FALSE(Log().LevelLog(3, 60, 0, "Normal", "Pass"));

    // A funnel's steps in order; each record carries the day its first step was joined.
    ASSERT_TRUE(Log().FunnelLog(1, "shopping", "enter", 0));
    // One day passes between the first step and the rest, so the day of joining and the day of
    // sending differ in the later records.
    clock->Add(86400.0);
    ASSERT_TRUE(Log().FunnelLog(1, "shopping", "browse", 1));
    ASSERT_TRUE(Log().FunnelLog(1, "shopping", "buy", 2));
    // The key is the funnel name followed by the step number, and the value is the time at which
    // that step was joined.
    EXPECT_EQ(Store().GetInt("shopping2"), kStart + 86400);
    std::vector<json> waiting = Waiting();
    // The size is unsigned, so subtracting 3 from a smaller one would wrap around and index far
    // outside the list.
    ASSERT_GE(waiting.size(), 3u);
    const json& last = waiting.back();
    EXPECT_EQ(last["Action"], "buy");
    // Three from the end is the record of the first step, enter. The buy record must repeat its
    // day, not the day on which buy itself was logged.
    EXPECT_EQ(last["FunnelDay"], waiting[waiting.size() - 3]["FunnelDay"]);
    EXPECT_NE(last["FunnelDay"], VantorDate::LocalDateText(kStart + 86400));
}

TEST_F(DWHLogChecksTest, RecordsAreNumberedPerKindAndCarryTheHeaderInOrder) {
    Log().ActionLog("Main", "Store", 3, 0);
    Log().ActionLog("Store", "Main", std::chrono::minutes(2), 0);
    Log().AdsLog(1, "Reward", "shop");
    std::vector<json> waiting = Waiting();
    ASSERT_EQ(waiting.size(), 4u);  // the first start's retention record, then ours
    EXPECT_EQ(waiting[1]["ApiId"], 1);
    EXPECT_EQ(waiting[2]["ApiId"], 2);
    // A duration is written as whole seconds, so two minutes become 120.
    EXPECT_EQ(waiting[2]["Time"], 120);
    EXPECT_EQ(waiting[3]["ApiId"], 1);
    // The store holds the next number to give out, not the last one used: 3 after two action
    // records, 2 after one ad record.
    EXPECT_EQ(Store().GetInt("DwhActionLogapp_id"), 3);
    EXPECT_EQ(Store().GetInt("DwhAdsLogapp_id"), 2);

    // The last three keys, Type, AdWhere and Level, carry the arguments of the ad record, and the
    // keys before them come ahead in this fixed order.
    const char* header[] = {"GameId",       "GameName",          "Platform",       "AppVersion",
                            "DeviceId",     "AbTestingVariable", "AbTestingValue", "AccountId",
                            "RetentionDay", "SDKVersion",        "InstallDay",     "ApiId",
                            "Type",         "AdWhere",           "Level"};
    // Plain json sorts its keys, so the text is parsed again as ordered_json, which keeps them in
    // written order.
    nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(Log().WaitingSnapshot()[3].Data);
    size_t i = 0;
    for (const auto& item : ordered.items()) {
        // Stops at an unexpected extra key before the array is read past its end.
        ASSERT_LT(i, std::size(header));
        EXPECT_EQ(item.key(), header[i++]);
    }
    EXPECT_EQ(waiting[3]["GameId"], "paw-test");
    EXPECT_EQ(waiting[3]["InstallDay"], VantorDate::LocalDateText(kStart));

    // The numbers go on in the next run.
    Start();
    Log().ActionLog("Main", "Store", 3, 0);
    // The counter comes from the store, so the third action record continues at 3 although a new
    // run has begun.
    EXPECT_EQ(Waiting().back()["ApiId"], 3);
}

// Records of one run share a session number, and the number goes up with the next Start, not with
// each record. The overload that takes a duration has no level argument and writes Level 0.
TEST_F(DWHLogChecksTest, ARunKeepsOneSessionNumber) {
    Log().SessionLog(1, 10, "StoreUI");
    Log().SessionLog(std::chrono::seconds(20), "CosmeticUI");
    std::vector<json> waiting = Waiting();
    EXPECT_EQ(waiting[1]["SessionId"], 1);
    EXPECT_EQ(waiting[2]["SessionId"], 1);
    EXPECT_EQ(waiting[2]["Level"], 0);
    Start();
    Log().SessionLog(1, 10, "StoreUI");
    EXPECT_EQ(Waiting().back()["SessionId"], 2);
    EXPECT_EQ(Store().GetInt("Session_Count"), 2);
}

TEST_F(DWHLogChecksTest, NothingSecretAndNoBodyGoesToTheLog) {
    // Capturing begins after SetUp, so the lines examined come from the two records and the Pump
    // call.
    LogCapture log;
    Log().AdsLog(1, "Reward", "shop");
    Log().ResourceLog(1, "Source", "gem", "gem", "gem", 3);
    Log().Pump();
    const std::string deviceId = Store().GetText("DEVICE_ID");
    // Searching for an empty text succeeds at position 0 of any line, so the check below means
    // something only once an id exists.
    ASSERT_FALSE(deviceId.empty());
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(deviceId), std::string::npos) << line;
}

}  // namespace
}  // namespace paw::game::testing
