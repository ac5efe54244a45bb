// The publisher's SDK in a real run: it starts with the game, keeps its store in the data folder,
// queues the game's records without a log host, and saves them when the app goes to the
// background.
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

using nlohmann::json;

class PublisherConsoleTest : public ConsoleAppTest {
protected:
    void SetUp() override { StartConsole(7, 1); }
    json Ask(const std::string& line) {
        json answer = json::parse(Handle(line));
        EXPECT_EQ(answer["ok"], true) << line << " → " << answer;
        return answer;
    }
};

TEST_F(PublisherConsoleTest, TheGamesRecordsAreQueuedAndKeptWithoutALogHost) {
    Ask(R"({"cmd":"advance","seconds":2})");
    json state = Ask(R"({"cmd":"publisher"})");
    EXPECT_EQ(state["initComplete"], true);
    EXPECT_EQ(state["host"], false);
    EXPECT_EQ(state["waiting"], 1) << "the first start's retention record";

    Ask(R"({"cmd":"call","op":"AddPlayerCurrency","type":"Diamond","amount":5})");
    Ask(R"({"cmd":"call","op":"AddPlayerCurrency","type":"Diamond","amount":3})");
    state = Ask(R"({"cmd":"publisher","pump":true})");
    EXPECT_EQ(state["noWait"], 1) << "one resource record with the summed diamonds";
    EXPECT_EQ(state["sent"], 0);

    Ask(R"({"cmd":"pause"})");
    EXPECT_EQ(Ask(R"({"cmd":"publisher"})")["waiting"], 0);
    std::ifstream file(dir_ / "data" / "Sdk" / "Data.txt");
    ASSERT_TRUE(file.good());
    Ask(R"({"cmd":"resume"})");
    EXPECT_EQ(Ask(R"({"cmd":"publisher"})")["waiting"], 1);
}

}  // namespace
}  // namespace paw::app
