// The remote configuration: its request, the fields its answer may set, and what it keeps.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/publisher/RealConfig.h"
#include "game/publisher/VantorConfigLoader.h"
#include "game/publisher/support/PublisherFixture.h"

namespace paw::game::testing {
namespace {

using nlohmann::json;

constexpr const char* kConfigHost = "http://config.test";

// One answer with several cases: a number given as text, a text under A/B test, a plain number, a
// text that can't become a number, and a name that no field has.
const char* kAnswer = R"({"RunningAbTesting":"shop-colours","Configs":[
    {"Name":"config1","Value":"7","AbTesting":false},
    {"Name":"config2","Value":"blue","AbTesting":true},
    {"Name":"configFloat","Value":1.5,"AbTesting":false},
    {"Name":"dayCalculationChange","Value":"soon","AbTesting":false},
    {"Name":"Configs","Value":[],"AbTesting":false},
    {"Name":"notAField","Value":3,"AbTesting":false}]})";

class VantorConfigTest : public PublisherFixture {
protected:
    ScriptedHttpClient configHttp{kConfigHost};
    // The mutex is held for the lookup only. The tests call this afresh for each read and don't
    // keep the pointer.
    RealConfig* Real() {
        std::lock_guard lock(VantorConfig::Mutex());
        return VantorConfig::Get<RealConfig>();
    }
};

// The answer is scripted before Start because the configuration is requested during the start, and
// its values are checked right after it.
TEST_F(VantorConfigTest, AnAnswerSetsOnlyDeclaredFieldsThatConvertAndIsStored) {
    http.Always(VantorConfigLoader::kPath, ScriptedHttpClient::Ok(kAnswer));
    LogCapture log;
    Start(kHost, kHost);
    ASSERT_NE(Real(), nullptr);
    // The answer gives "7" as text; it is converted to the field's integer type.
    EXPECT_EQ(Real()->config1, 7);
    EXPECT_EQ(Real()->config2, "blue");
    EXPECT_FLOAT_EQ(Real()->configFloat, 1.5f);
    EXPECT_EQ(Real()->dayCalculationChange, 0);  // "soon" is no number: skipped and logged
    EXPECT_TRUE(log.Contains("RealConfig.dayCalculationChange keeps its value"));
    EXPECT_TRUE(VantorConfig::UpdatedFromNet);
    EXPECT_EQ(VantorConfig::RunningAbTesting, "shop-colours");
    // Only entries marked AbTesting are listed, so config2 is the one here.
    ASSERT_EQ(VantorConfig::TestingConfigs.size(), 1u);
    EXPECT_EQ(VantorConfig::TestingConfigs[0].Name, "config2");
    // The whole answer is stored, including the entries that set no field. Both sides are parsed,
    // so spacing doesn't matter.
    EXPECT_EQ(json::parse(Store().Get(VantorConfigLoader::kStoreKey).value()), json::parse(kAnswer));

    // The records' header carries the A/B test.
    Log().ActionLog("Main", "Store", 1, 0);
    EXPECT_EQ(Waiting().back()["AbTestingVariable"], "shop-colours");
    // The value is written as JSON text, so a string keeps its quotation marks inside the field.
    EXPECT_EQ(Waiting().back()["AbTestingValue"], "\"blue\"");
}

// Needs two starts: the first stores the answer and lets the ad and level calls leave their
// numbers, and the second sends all that in its request.
TEST_F(VantorConfigTest, TheRequestCarriesTheGameIdTheDeviceAndTheCurrentTests) {
    http.Always(VantorConfigLoader::kPath, ScriptedHttpClient::Ok(kAnswer));
    Start(kHost, kHost);
    Log().AdsLog(1, "Reward", "shop");
    Log().LevelLog(3, 10, 0, "Normal", "Pass");
    // The device's kind, as the browser build names it.
    struct NameBack {
        // Restores the name in a destructor, so that a failed ASSERT, which returns early, can't
        // leave "Web" set for later tests.
        ~NameBack() { Platform::SetName("Desktop"); }
    } nameBack;
    Platform::SetName("Web");
    Start(kHost, kHost);
    std::vector<HttpRequest> asked = http.RequestsTo(VantorConfigLoader::kPath);
    ASSERT_EQ(asked.size(), 2u);
    const HttpRequest& second = asked[1];
    EXPECT_EQ(second.method, "POST");
    EXPECT_EQ(second.timeoutSeconds, 100.0);
    bool gameId = false;
    // Searches all headers, so their order is left open.
    for (const auto& [name, value] : second.headers) gameId = gameId || (name == "Game-Id" && value == "paw-test");
    EXPECT_TRUE(gameId);
    json body = json::parse(second.body);
    EXPECT_EQ(body["CreatedDate"], kStart);
    EXPECT_EQ(body["RunningAbTesting"], "shop-colours");  // from the stored answer
    const char* names[] = {"deviceName", "numberOfVideos", "platform", "appversion", "level"};
    ASSERT_EQ(body["Properties"].size(), 5u);
    // The order of the properties is checked as well as their names. The values below are the one
    // AdsLog call and the level 3 given to LevelLog; the app version's value is not compared.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(body["Properties"][i]["Name"], names[i]);
    EXPECT_EQ(body["Properties"][0]["Value"], "Web");
    EXPECT_EQ(body["Properties"][1]["Value"], "1");
    EXPECT_EQ(body["Properties"][2]["Value"], "Web");
    EXPECT_EQ(body["Properties"][4]["Value"], "3");
    ASSERT_EQ(body["AbTestingConfigs"].size(), 1u);
    EXPECT_EQ(body["AbTestingConfigs"][0]["Name"], "config2");
    Log().ActionLog("Main", "Store", 1, 0);
    EXPECT_EQ(Waiting().back()["Platform"], "Web");
}

TEST_F(VantorConfigTest, WithoutAnAnswerTheStoredValuesStay) {
    http.Always(VantorConfigLoader::kPath, ScriptedHttpClient::Ok(kAnswer));
    Start(kHost, kHost);
    main.reset();
    // The configuration is static and outlives the SDK object. Without this reset the old values
    // would still be in memory and the test would prove nothing about the store.
    VantorConfig::Reset();
    http.Always(VantorConfigLoader::kPath, ScriptedHttpClient::Status(500));
    Start(kHost, kHost);
    EXPECT_EQ(Real()->config1, 7);
    EXPECT_EQ(VantorConfig::RunningAbTesting, "shop-colours");
    // The flag is expected to be true even though this run's request failed.
    EXPECT_TRUE(VantorConfig::UpdatedFromNet);

    // Without a configuration host the stored answer applies and nothing is asked.
    main.reset();
    VantorConfig::Reset();
    // Earlier starts have made requests, so the check is that the number doesn't grow.
    const size_t before = http.Requests().size();
    Start("", "");
    EXPECT_EQ(Real()->config2, "blue");
    EXPECT_EQ(http.Requests().size(), before);
}

}  // namespace
}  // namespace paw::game::testing
