// The country lookup behind GameUtilities::GetCountry: the offline answer and the decoding of a
// service's answer.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/core/CountryLookup.h"
#include "game/core/GameUtilities.h"

namespace paw::game {
namespace {

// Stands in for a network lookup: keeps the request open until the test answers it.
class PendingLookup final : public CountryLookup {
public:
    // Keeping the callback in `pending` ends the call without an answer, so the test picks the
    // moment with Answer or Fail. A second request overwrites a callback that is still waiting.
    void GetCountry(Callback callback) override { pending = std::move(callback); }
    void Answer(const std::string& body) { DeliverAnswer(body, pending); }
    void Fail(const std::string& error) { DeliverNetworkError(error, pending); }
    Callback pending;
};

class GameUtilitiesCountryTest : public testing::Test {
protected:
    // The installed lookup is shared state that outlives a test object, so it is taken out here;
    // otherwise the next test's requests would go to this test's lookup.
    void TearDown() override { CountryLookup::Install(nullptr); }

    // No value means "not answered yet", which the tests keep apart from an answer holding the
    // empty code.
    std::optional<std::string> country;
    std::function<void(std::string)> Record() {
        return [this](std::string code) { country = std::move(code); };
    }
};

TEST_F(GameUtilitiesCountryTest, WithoutANetworkTheAnswerIsEmptyAtTheNextFrame) {
    Scene scene;
    FrameLoop loop(scene);
    loop.RunFrame(FrameLoop::kHeadlessFrame);
    GameUtilities::GetCountry(Record());
    EXPECT_FALSE(country) << "answered inside the call";
    loop.RunFrame(FrameLoop::kHeadlessFrame);
    EXPECT_EQ(country, "");
}

TEST_F(GameUtilitiesCountryTest, AnAnswerGivesItsCountryCode) {
    auto lookup = std::make_shared<PendingLookup>();
    CountryLookup::Install(lookup);
    struct Case {
        const char* body;
        const char* code;
    };
    // The second body is valid JSON without geo_countryCode: it gives the empty code and, unlike a
    // body that fails to decode, no log line.
    for (auto c : {Case{R"({"geo_request":"1.2.3.4","geo_countryCode":"FR","geo_inEU":1,"geo_areaCode":null})", "FR"},
                   Case{R"({"geo_city":"Oslo"})", ""}}) {
        // Without the reset, the code of the case before could pass for an answer to this one.
        country.reset();
        GameUtilities::GetCountry(Record());
        LogCapture log;
        lookup->Answer(c.body);
        EXPECT_EQ(country, c.code) << c.body;
        EXPECT_TRUE(log.Lines().empty()) << c.body;
    }
    std::string error;
    auto geo = CountryLookup::Decode(R"({"geo_inEU":1,"geo_timezone":"Europe/Paris"})", error);
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->geo_inEU, 1);
    EXPECT_EQ(geo->geo_timezone, "Europe/Paris");
}

TEST_F(GameUtilitiesCountryTest, AnAnswerThatDoesNotDecodeGivesTheEmptyCodeAndALogLine) {
    auto lookup = std::make_shared<PendingLookup>();
    CountryLookup::Install(lookup);
    // Three ways to fail: text that is not JSON, JSON with an array at the top, and a country code
    // that is a number instead of a string.
    for (const char* body : {"<html>busy</html>", R"(["FR"])", R"({"geo_countryCode":33})"}) {
        country.reset();
        GameUtilities::GetCountry(Record());
        LogCapture log;
        lookup->Answer(body);
        EXPECT_EQ(country, "") << body;
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << body;
        // rfind from position 0 can match only at the start, so this is a prefix test; the
        // parser's own words after "error:" stay free.
        EXPECT_EQ(lines[0].rfind(std::string("Can't parse json data: ") + body + " || error:", 0), 0u) << lines[0];
    }
}

TEST_F(GameUtilitiesCountryTest, ANetworkFailureAnswersFirstThenLogs) {
    auto lookup = std::make_shared<PendingLookup>();
    CountryLookup::Install(lookup);
    LogCapture log;
    // 99 can't be mistaken for the expected 0, so a callback that does not run fails the check
    // below.
    size_t linesWhenAnswered = 99;
    GameUtilities::GetCountry([&](std::string code) {
        country = code;
        linesWhenAnswered = log.Lines().size();
    });
    lookup->Fail("timeout");
    EXPECT_EQ(country, "");
    EXPECT_EQ(linesWhenAnswered, 0u);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can't get country code due to network error:timeout"});
}

}  // namespace
}  // namespace paw::game
