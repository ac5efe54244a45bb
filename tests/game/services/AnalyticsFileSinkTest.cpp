// Tests of the JSON-lines analytics file: its lines, its rotation and a folder it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/AnalyticsFileSink.h"

namespace paw::game::test {
namespace {

namespace fs = std::filesystem;

// Parses each line on its own, so a broken or half-written line throws and fails the test. The
// ordered JSON type keeps keys as they stand in the file, which lets a dump check their order. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::ordered_json> ReadLines(const fs::path& path) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

// Each test works in a folder named after itself, emptied first, so files left by an interrupted
// run cannot be appended to or counted.
class AnalyticsFileSinkTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              ("paw-analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AnalyticsFileSinkTest, EachEventIsOneJsonObjectWithItsTimeNameAndOrderedParameters) {
    {
        // The inner scope destroys this sink before another opens the same folder. The third line
        // can then only sit beside the first two if opening keeps what the file already holds.
        AnalyticsFileSink sink(dir.string());
        sink.Write({"earn_virtual_currency", {{"virtual_currency_name", "Gold"}, {"value", 12.5}, {"source", "Pie"}}},
                   1'700'000'000);
        sink.Write({"level_start", {{"level", 2}, {"current_gold", 0}, {"current_gem", 7}}}, 1'700'000'001);
    }
    AnalyticsFileSink again(dir.string());  // a later run appends
    again.Write({"tutorial_end", {}}, 1'700'000'002);

    std::vector<nlohmann::ordered_json> lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(),
              R"({"t":1700000000,"event":"earn_virtual_currency","params":{"virtual_currency_name":"Gold",)"
              R"("value":12.5,"source":"Pie"}})");
    // A whole number must stay an integer in the file, while 12.5 above is written as a decimal.
    EXPECT_TRUE(lines[1]["params"]["level"].is_number_integer());
    EXPECT_EQ(lines[2].dump(), R"({"t":1700000002,"event":"tutorial_end","params":{}})");
}

TEST_F(AnalyticsFileSinkTest, AFullFileBecomesTheOneOldFileAndANewOneBegins) {
    // The padding makes a line a little over 140 bytes, so at most seven fit under the limit of
    // 1000. Thirty lines therefore need at least five files, of which only the last two may
    // remain.
    const AnalyticsEvent event{"earn_virtual_currency", {{"source", std::string(80, 'x')}}};
    const uint64_t limit = 1000;
    AnalyticsFileSink sink(dir.string(), limit);
    // Also serves as the time of each event, so t runs from 0 to 29 and a lost line would show as
    // a gap.
    int written = 0;
    // Enough for two rotations: the second replaces the first old file.
    for (; written < 30; ++written) sink.Write(event, written);

    const fs::path current = dir / "analytics.jsonl";
    const fs::path old = dir / "analytics.1.jsonl";
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(current), limit);
    EXPECT_LE(fs::file_size(old), limit);
    std::vector<nlohmann::ordered_json> oldLines = ReadLines(old);
    std::vector<nlohmann::ordered_json> newLines = ReadLines(current);
    ASSERT_FALSE(oldLines.empty());
    ASSERT_FALSE(newLines.empty());
    // Nothing is lost between the two files, and nothing older than the old file is kept.
    EXPECT_EQ(oldLines.back()["t"].get<int>() + 1, newLines.front()["t"].get<int>());
    // The last event written, t 29, is in the current file and not in the old one.
    EXPECT_EQ(newLines.back()["t"], written - 1);
    EXPECT_GT(oldLines.front()["t"].get<int>(), 0) << "the first old file was replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(AnalyticsFileSinkTest, AFolderThatCannotBeWrittenIsLoggedOnceAndNothingThrows) {
    LogCapture log;
    // A regular file standing where the folder should be makes every write below it fail, whatever
    // rights the user running the tests has.
    fs::path blocked = dir / "not-a-folder";
    std::ofstream(blocked) << "a file where the folder should be";
    AnalyticsFileSink sink(blocked.string());
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(sink.Write({"level_start", {}}, i));
    EXPECT_TRUE(sink.failed());
    int errors = 0;
    // Adds one for each log line that names the file. Three writes fail, but the count must be
    // one.
    for (const std::string& line : log.Lines()) errors += line.find("analytics.jsonl") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace paw::game::test
