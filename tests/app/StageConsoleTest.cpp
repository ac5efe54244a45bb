// The console's stage commands on a shipped stage: its state, a route of the game's own search,
// and a tap on a named object.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/ConsoleAppTest.h"

namespace paw::app {
namespace {

using nlohmann::json;

// Queries a running stage through JSON commands: a snapshot of its slots and characters, a route
// between two seats, a tap on an object and the cargo queue. The stage to start is chosen by the
// virtual Stage(), so the cargo fixture reuses the whole setup by overriding one method. The tests
// advance the game before reading the stage, as none exists until frames have run.
class StageConsoleTest : public ConsoleAppTest {
protected:
    // The virtual call belongs in SetUp, which runs on the finished object; in the base
    // constructor it would pick 5 for the derived fixture too.
    void SetUp() override { StartConsole(7, Stage()); }
    json Ask(const std::string& line) { return json::parse(Handle(line)); }
    virtual int Stage() const { return 5; }
};

TEST_F(StageConsoleTest, StageRouteAndTapObjectAnswerFromTheRunningStage) {
    EXPECT_EQ(Ask(R"({"cmd":"stage"})")["ok"], false) << "no stage before the boot has run a frame";
    Ask(R"({"cmd":"advance","seconds":20})");
    json s = Ask(R"({"cmd":"stage"})");
    ASSERT_EQ(s["ok"], true) << s;
    EXPECT_EQ(s["stageId"], 5);
    EXPECT_EQ(s["canSpawn"], true);
    EXPECT_EQ(s["limitChef"], 1);
    EXPECT_EQ(s["limitCasher"], 1);
    EXPECT_FALSE(s["productSlots"].empty());
    // A new stage opens only what its first customer asks for: the first product's first place.
    for (const json& p : s["productSlots"]) {
        // Closed places are skipped; whichever are open must have index 0.
        if (p["isOpen"] == true) {
            EXPECT_EQ(p["index"], 0) << p;
        }
    }

    // The nodes where customers stand, used below both as a head count and as the ends of the
    // route.
    std::vector<std::string> seats;
    int main = 0, cashers = 0;
    for (const json& c : s["characters"]) {
        if (c["type"] == "MainCharacter") ++main;
        if (c["type"] == "Casher") ++cashers;
        if (c["type"] == "Customer") {
            EXPECT_TRUE(c["state"] == "Idle" || c["state"] == "Order") << c;
            // Stops on a null node, which could not be converted to a string on the next line.
            ASSERT_TRUE(c["node"].is_string()) << c;
            seats.push_back(c["node"]);
        }
    }
    EXPECT_EQ(main, 1);
    EXPECT_EQ(cashers, 1);
    int seated = 0;
    // Slots and characters are two views of the same customers, so the counts must agree; after 20
    // seconds the shop is also expected to be full.
    for (const json& slot : s["customerSlots"]) seated += slot["customer"].is_null() ? 0 : 1;
    EXPECT_EQ(seated, static_cast<int>(seats.size()));
    EXPECT_EQ(seated, s["limitCustomer"]);

    // The route needs two ends, and seats[0] and seats[1] are read without a further check.
    ASSERT_GE(seats.size(), 2u);
    json route = Ask(json{{"cmd", "route"}, {"graph", "customer"}, {"from", seats[0]}, {"to", seats[1]}}.dump());
    ASSERT_EQ(route["ok"], true) << route;
    EXPECT_EQ(route["points"].front(), seats[0]);
    EXPECT_EQ(route["points"].back(), seats[1]);

    // Each request breaks one thing only: the second keeps a valid graph and target so that the
    // unknown start is what gets reported. Only a fragment of the message is matched.
    const std::pair<json, const char*> errors[] = {
        {json{{"cmd", "route"}, {"graph", "cats"}, {"from", "a"}, {"to", "b"}}, "not one of customer"},
        {json{{"cmd", "route"}, {"graph", "customer"}, {"from", "Nowhere"}, {"to", seats[1]}},
         "has no point 'Nowhere'"},
        {json{{"cmd", "tapObject"}, {"name", "NoSuchThing"}}, "no object named"},
    };
    for (const auto& [request, fragment] : errors) {
        json answer = Ask(request.dump());
        EXPECT_EQ(answer["ok"], false);
        EXPECT_NE(answer["error"].get<std::string>().find(fragment), std::string::npos) << answer;
    }

    json tap = Ask(R"({"cmd":"tapObject","name":"MainCharacter"})");
    ASSERT_EQ(tap["ok"], true) << tap;
    // Asked straight after the tap with no advance between, because the positions are compared
    // exactly and the character can walk.
    json found = Ask(R"({"cmd":"find","name":"MainCharacter"})");
    EXPECT_EQ(tap["world"], found["position"]);
}

// Inherits the fixture's helpers but not its tests: the stage 5 test is not repeated on stage 6.
class CargoConsoleTest : public StageConsoleTest {
protected:
    int Stage() const override { return 6; }
};

TEST_F(CargoConsoleTest, StageAnswersTheCargoQueue) {
    Ask(R"({"cmd":"advance","seconds":120})");
    json s = Ask(R"({"cmd":"stage"})");
    ASSERT_EQ(s["ok"], true) << s;
    ASSERT_TRUE(s.contains("cargo")) << s;
    const json& cargo = s["cargo"];
    ASSERT_EQ(cargo["queuePoints"].size(), 4u);
    // Without this check, a null current order could equal a null first queue point and the next
    // line would pass on an empty queue.
    ASSERT_TRUE(cargo["current"].is_number()) << cargo;
    EXPECT_EQ(cargo["queuePoints"][0], cargo["current"]) << "the head of the queue is served first";
    // The order being served must not be listed as waiting too; an empty waiting list passes.
    for (const json& id : cargo["queued"]) EXPECT_NE(id, cargo["current"]);
}

}  // namespace
}  // namespace paw::app
