// The automation console, in process: every command's answer, and errors that leave it running.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/App.h"
#include "app/console/Console.h"

namespace paw::app {
namespace {

using nlohmann::json;

// Sends JSON request lines to a Console inside the test process and checks the JSON answers, with
// a new App behind it for every test. Ask handles one line through Handle, while Run reads a whole
// stream until it is told to quit. The App must exist before the Console that works on it and must
// go after it, so TearDown resets them in that order. Frame count, simulated clock, pause and log
// carry over from one request to the next within a test, so the order of the requests matters. The
// fixed starting clock is what lets tests expect exact times.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        options_.mode = RunMode::Console;
        options_.clockStart = 1'700'000'000;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so different tests of this fixture do not load or
        // overwrite each other's save.
        options_.dataDir = (std::filesystem::temp_directory_path() / "paw-console-test" / info->name()).string();
        std::filesystem::create_directories(options_.dataDir);
        app_ = std::make_unique<App>(options_);
        console_ = std::make_unique<Console>(*app_);
    }
    void TearDown() override {
        console_.reset();
        app_.reset();
    }
    // An answer that is not valid JSON makes parse throw, which fails the test, so every request
    // sent this way also checks the form of its answer.
    json Ask(const std::string& line) { return json::parse(console_->Handle(line)); }

    Options options_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};

TEST_F(ConsoleTest, AdvanceAndFramesRunExactlyTheFramesAsked) {
    json a = Ask(R"({"cmd":"advance","seconds":2})");
    EXPECT_EQ(a["ok"], true);
    // Two seconds give 140 frames, so one frame is 1/70 s. "frames" counts what this request ran
    // and "frame" the total so far: 7 more frames make 147, and 147 / 70 = 2.1 s. The clock
    // answers in whole seconds, so 2.1 s after the start reads as 2.
    EXPECT_EQ(a["frames"], 140);
    EXPECT_EQ(a["frame"], 140);
    json f = Ask(R"({"cmd":"frames","count":7})");
    EXPECT_EQ(f["frames"], 7);
    EXPECT_EQ(f["frame"], 147);
    EXPECT_NEAR(f["gameSeconds"].get<double>(), 2.1, 1e-3);
    // The simulated wall clock moved with the frames: 2.1 s.
    EXPECT_EQ(f["unix"], 1'700'000'002);
}

TEST_F(ConsoleTest, ClockReadsSetsAndAddsWithoutRunningFrames) {
    EXPECT_EQ(Ask(R"({"cmd":"clock"})")["unix"], 1'700'000'000);
    EXPECT_EQ(Ask(R"({"cmd":"clock","set":1800000000})")["unix"], 1'800'000'000);
    // Additions build on the clock as it stands: 1,800,000,000 + 3,600 = 1,800,003,600, and taking
    // 7,200 from that gives 1,799,996,400.
    EXPECT_EQ(Ask(R"({"cmd":"clock","add":3600})")["unix"], 1'800'003'600);
    EXPECT_EQ(Ask(R"({"cmd":"clock","add":-7200})")["unix"], 1'799'996'400);
    // Asking for 0 frames reads the counter without moving it, which shows that none of the clock
    // requests ran a frame.
    EXPECT_EQ(Ask(R"({"cmd":"frames","count":0})")["frame"], 0);
}

TEST_F(ConsoleTest, PauseRefusesFramesUntilResume) {
    EXPECT_EQ(Ask(R"({"cmd":"pause"})")["paused"], true);
    // A paused console answers with an error at once; it does not hold the request back until the
    // resume.
    json refused = Ask(R"({"cmd":"advance","seconds":1})");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused["error"].get<std::string>().find("paused"), std::string::npos);
    EXPECT_EQ(Ask(R"({"cmd":"resume"})")["paused"], false);
    EXPECT_EQ(Ask(R"({"cmd":"advance","seconds":1})")["ok"], true);
}

TEST_F(ConsoleTest, FindAndTreeDescribeTheScene) {
    // Without a path, tree lists the scene's root objects; with one, it lists the children of the
    // object at that path. The camera is expected first among the roots, while the manager may
    // stand anywhere.
    json roots = Ask(R"({"cmd":"tree"})");
    ASSERT_EQ(roots["ok"], true);
    EXPECT_EQ(roots["children"][0], "Main Camera");
    const json& names = roots["children"];
    EXPECT_NE(std::find(names.begin(), names.end(), "(singleton) GameManager"), names.end());
    json title = Ask(R"({"cmd":"tree","path":"Main Camera/Title"})");
    EXPECT_NE(std::find(title["children"].begin(), title["children"].end(), "PawHolder"), title["children"].end());

    json paw = Ask(R"({"cmd":"find","name":"Paw"})");
    ASSERT_EQ(paw["ok"], true);
    EXPECT_EQ(paw["active"], true);
    EXPECT_EQ(paw["path"], "Main Camera/Title/PawHolder/Paw");
    EXPECT_EQ(paw["position"].size(), 2u);
    EXPECT_NE(std::find(paw["components"].begin(), paw["components"].end(), "PawPress"), paw["components"].end());
}

TEST_F(ConsoleTest, TapWorldReachesTheObjectInTheNextFrame) {
    json paw = Ask(R"({"cmd":"find","name":"Paw"})");
    double x = paw["position"][0], y = paw["position"][1];
    // Reading the log also empties it. Without this the boot's lines would still be there, and the
    // check for an empty log after the tap would fail.
    Ask(R"({"cmd":"log"})");  // drop what the boot logged
    // The tap uses the world position that find reported, moved by 0.2 in y, so it need not fall
    // exactly on the object's own position to count.
    json tap = Ask(json{{"cmd", "tapWorld"}, {"x", x}, {"y", y + 0.2}}.dump());
    ASSERT_EQ(tap["ok"], true);
    EXPECT_TRUE(Ask(R"({"cmd":"log"})")["lines"].empty()) << "a tap waits for the next frame";
    Ask(R"({"cmd":"frames","count":1})");
    // The stage loading behind the title logs too; the tap's line is among this frame's lines.
    json lines = Ask(R"({"cmd":"log"})")["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Paw tapped (1)"), lines.end()) << lines.dump();
}

TEST_F(ConsoleTest, BadRequestsAnswerAnErrorAndTheConsoleGoesOn) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    // The rows go from lines that are not a request at all, through missing or wrong arguments, to
    // well-formed requests that fail only when carried out. Only a fragment of each message is
    // compared, so the wording around it can change.
    const Case cases[] = {
        {"not json", "malformed JSON"},
        {"[1,2]", "JSON object"},
        {R"({"seconds":1})", "missing \"cmd\""},
        {R"({"cmd":42})", "missing \"cmd\""},
        {R"({"cmd":"fly"})", "unknown command 'fly'"},
        {R"({"cmd":"advance"})", "missing \"seconds\""},
        {R"({"cmd":"advance","seconds":"two"})", "must be a number"},
        {R"({"cmd":"advance","seconds":-1})", "between"},
        {R"({"cmd":"frames","count":1.5})", "whole number"},
        {R"({"cmd":"clock","set":1,"add":2})", "not both"},
        {R"({"cmd":"find","name":"Nobody"})", "no object named 'Nobody'"},
        {R"({"cmd":"tree","path":"Title/Nope"})", "no object at path"},
        {R"({"cmd":"tapWorld","x":1})", "missing \"y\""},
        {R"({"cmd":"screenshot"})", "missing \"path\""},
        {R"({"cmd":"screenshot","path":"/nonexistent-folder/x.png"})", "screenshot failed"},
    };
    for (const Case& c : cases) {
        json a = Ask(c.line);
        EXPECT_EQ(a["ok"], false) << c.line;
        EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << c.line << " → " << a["error"];
    }
    // One good request at the end shows that no earlier row left the console stopped or paused.
    EXPECT_EQ(Ask(R"({"cmd":"frames","count":1})")["ok"], true);
}

TEST_F(ConsoleTest, LinesThatBrokeTheConsoleGetAnErrorAnswer) {
    // A byte that is not UTF-8 quoted back, a number beyond a double, values nested too deep to
    // copy or write, and the same inside a well-formed request.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The bytes 0xff and 0xfe never occur in UTF-8, and 0xc3 needs a continuation byte, which 0x28
    // is not. 1e999 is far above the largest double, about 1.8e308.
    const std::string cases[] = {
        "{\"cmd\":\"advance\",\"seconds\":\xff", "\xc3\x28",
        R"({"cmd":"advance","seconds":1e999})",  deep,
        R"({"cmd":"state","id":)" + deep + "}",  "{\"cmd\":\"fly\xfe\"}",
    };
    for (const std::string& line : cases) {
        const std::string answer = console_->Handle(line);
        json a = json::parse(answer);  // itself valid JSON
        // Only the first 40 characters are printed, as the nested lines are over 200,000
        // characters long.
        EXPECT_EQ(a["ok"], false) << line.substr(0, 40);
    }
    // The brackets of this line are balanced, so the message must name the depth as the reason,
    // not a syntax error.
    EXPECT_NE(json::parse(console_->Handle(deep))["error"].get<std::string>().find("nested deeper"), std::string::npos);
    // The outer object, the array "b" and the object inside it make 3. Counting the four brackets
    // within the text as well would give 7.
    EXPECT_EQ(Console::NestingDepth(R"({"a":"[[[[","b":[{"c":1}]})"), 3u) << "brackets in texts do not count";
    EXPECT_EQ(Ask(R"({"cmd":"frames","count":1})")["ok"], true) << "the console goes on";
}

TEST_F(ConsoleTest, RequestIdsAreEchoedAndQuitEndsTheLoop) {
    // Five lines go in: a request with an id, an empty line, one of spaces, quit, and a request
    // after it. Blank lines get no answer and reading ends at quit, so exactly two answers come
    // out.
    std::istringstream in(
        "{\"cmd\":\"frames\",\"count\":3,\"id\":7}\n\n   \n{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"count\":1}\n");
    std::ostringstream out;
    EXPECT_EQ(console_->Run(in, out), 0);
    std::istringstream lines(out.str());
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, third)) << "nothing runs after quit";
    EXPECT_EQ(json::parse(first)["id"], 7);
    EXPECT_EQ(json::parse(second)["ok"], true);
}

TEST_F(ConsoleTest, ScreenshotWritesAPngOfTheCurrentState) {
    auto path = std::filesystem::path(options_.dataDir) / "shot.png";
    // The fixture does not empty the data folder, so a picture left by an earlier run could
    // otherwise pass for this one's.
    std::filesystem::remove(path);
    Ask(R"({"cmd":"frames","count":1})");
    // Building the request as a json object escapes whatever the path contains.
    json a = Ask(json{{"cmd", "screenshot"}, {"path", path.string()}}.dump());
    ASSERT_EQ(a["ok"], true) << a;
    // The size only rules out an empty or barely started file; what the picture shows is not
    // checked.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_EQ(Ask(R"({"cmd":"frames","count":0})")["frame"], 1) << "a screenshot runs no frame";
}

}  // namespace
}  // namespace paw::app
