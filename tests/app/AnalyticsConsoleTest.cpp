// The analytics of a real run: the console's `analytics` answers the events since the previous
// ask, and the same events are lines of analytics.jsonl in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/ConsoleAppTest.h"

namespace paw::app {
namespace {

// Ordered: the order of an event's parameters is part of what is checked.
using json = nlohmann::ordered_json;

class AnalyticsConsoleTest : public ConsoleAppTest {
protected:
    void SetUp() override { StartConsole(7, 1); }
    json Ask(const std::string& line) {
        json answer = json::parse(Handle(line));
        EXPECT_EQ(answer["ok"], true) << line << " → " << answer;
        return answer;
    }
    static const json* Find(const json& events, const std::string& name, const std::string& source = {}) {
        for (const json& e : events)
            if (e["event"] == name && (source.empty() || e["params"].value("source", "") == source)) return &e;
        return nullptr;
    }
};

TEST_F(AnalyticsConsoleTest, LevelEarnAndSpendEventsReachTheConsoleAndTheFile) {
    Ask(R"({"cmd":"advance","seconds":40})");
    Ask(R"({"cmd":"call","op":"AddPlayerCurrency","type":"Gold","amount":1000})");
    Ask(R"({"cmd":"call","op":"UnlockProduct","product":"HPPotion"})");
    Ask(R"({"cmd":"call","op":"UpgradeProduct","product":"HPPotion"})");
    Ask(R"({"cmd":"call","op":"UpgradeStage","upgrade":101})");
    json first = Ask(R"({"cmd":"analytics"})")["events"];

    const json* start = Find(first, "level_start");
    ASSERT_NE(start, nullptr) << first;
    std::vector<std::string> names;
    for (const auto& [name, value] : (*start)["params"].items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"level", "current_gold", "current_gem"})) << "in this order";
    EXPECT_EQ((*start)["params"]["level"], 1);
    EXPECT_EQ((*start)["params"]["current_gold"], 0);
    EXPECT_TRUE((*start)["params"]["current_gem"].is_number_integer());
    const json* sale = Find(first, "earn_virtual_currency", "HP Potion");
    ASSERT_NE(sale, nullptr) << "a sale earns gold under the product's name: " << first;
    EXPECT_EQ((*sale)["params"]["virtual_currency_name"], "Gold");
    EXPECT_GT((*sale)["params"]["value"].get<double>(), 0.0);
    const json* upgrade = Find(first, "spend_virtual_currency", "Upgrade Product HP Potion");
    ASSERT_NE(upgrade, nullptr) << first;
    EXPECT_EQ((*upgrade)["params"]["value"], 3.0);
    // A shop upgrade is reported under its configured name alone.
    const json* hire = Find(first, "spend_virtual_currency", "Hire a Helper");
    ASSERT_NE(hire, nullptr) << first;
    EXPECT_EQ((*hire)["params"]["value"], 5.0);
    EXPECT_GE((*upgrade)["t"].get<int64_t>(), 1'700'000'000) << "the run's own clock";

    // The next ask answers only what came since: moving on completes the stage.
    Ask(R"({"cmd":"call","op":"NextStage"})");
    json second = Ask(R"({"cmd":"analytics"})")["events"];
    EXPECT_EQ(Find(second, "level_start"), nullptr) << "stage 1's start was answered already";
    const json* complete = Find(second, "level_complete");
    ASSERT_NE(complete, nullptr) << second;
    EXPECT_EQ((*complete)["params"]["level"], 1);
    EXPECT_TRUE((*complete)["params"]["timeplayed"].is_number_float());

    // The file holds the same events, one JSON object a line.
    std::ifstream in(dir_ / "analytics.jsonl");
    ASSERT_TRUE(in) << "no analytics.jsonl in the data folder";
    json lines = json::array();
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    EXPECT_EQ(lines.size(), first.size() + second.size());
    EXPECT_NE(Find(lines, "level_start"), nullptr);
    EXPECT_NE(Find(lines, "earn_virtual_currency", "HP Potion"), nullptr);
    EXPECT_NE(Find(lines, "spend_virtual_currency", "Upgrade Product HP Potion"), nullptr);
    EXPECT_NE(Find(lines, "level_complete"), nullptr);
}

}  // namespace
}  // namespace paw::app
