// The binary's boot: the player's own save is the window's alone, and a boot that stops says why
// on the loading screen, in the log and on stderr, and fails the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/RunCommand.h"
#include "engine/core/Content.h"

namespace paw::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// A folder of the running test's own (CTest runs tests side by side), emptied first.
fs::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = paw::test::ProcessTempFolder("paw-boot-test") / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

/// Runs the binary in `dir` with the environment `env` added and `args` (test-made text only).
Outcome RunIn(const fs::path& dir, const std::map<std::string, std::string>& env, const std::string& args,
              const std::string& stdinText = "") {
    std::ofstream(dir / "stdin.txt") << stdinText;
    std::string command = "cd " + Quote(dir) + " && env";
    for (const auto& [name, value] : env) command += " " + name + "='" + value + "'";
    command += std::string(" ") + PAW_BINARY + " " + args + " < stdin.txt 2> stderr.txt";
    paw::test::CommandResult ran = paw::test::RunCommand(command);
    Outcome r;
    r.exitCode = ran.exitCode;
    r.out = std::move(ran.out);
    r.err = ReadAll(dir / "stderr.txt");
    return r;
}

/// Every file below `root` with its contents.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadAll(entry.path());
    return files;
}

using paw::test::JsonLines;

constexpr int64_t kSaveTime = 1'800'000'000;
constexpr int64_t kEarlier = 1'700'000'000;

/// A real save whose last time is `kSaveTime` and some.
void MakeSave(const fs::path& dir, const fs::path& folder) {
    // A fresh game is first written at its first sale.
    Outcome made =
        RunIn(dir, {}, "--headless --seconds 60 --clock " + std::to_string(kSaveTime) + " --data-dir " + Quote(folder));
    ASSERT_EQ(made.exitCode, 0) << made.err;
    ASSERT_TRUE(fs::exists(folder / "data.json"));
}

TEST(Boot, RunsWithoutAWindowNeverTouchThePlayersSave) {
    const fs::path dir = TestFolder();
    // The player's folder holds a save an hour ahead of the real clock: a run that read it would
    // stop at the loading screen, and one that wrote it would change it.
    const fs::path xdg = dir / "xdg", home = dir / "home", tmp = dir / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    const int64_t ahead = static_cast<int64_t>(std::time(nullptr)) + 3600;
    Outcome made =
        RunIn(dir, {},
              "--headless --seconds 60 --clock " + std::to_string(ahead) + " --data-dir " + Quote(xdg / "pawmporium"));
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const auto before = Snapshot(dir / "xdg");
    ASSERT_FALSE(before.empty());
    const std::map<std::string, std::string> env = {
        {"XDG_DATA_HOME", xdg.string()}, {"HOME", home.string()}, {"TMPDIR", tmp.string()}};

    struct Case {
        const char* name;
        std::string args;
        const char* input;
    };
    const Case cases[] = {
        {"headless", "--headless --seconds 60", ""},
        {"screenshot", "--screenshot shot.png --at 1", ""},
        {"console", "--console", "{\"cmd\":\"advance\",\"seconds\":3}\n{\"cmd\":\"quit\"}\n"},
        {"balance", "balance --out report --max-hours 0.01", ""},
    };
    for (const Case& c : cases) {
        for (int round = 1; round <= 2; ++round) {  // the second run meets what the first one left
            Outcome r = RunIn(dir, env, c.args, c.input);
            EXPECT_EQ(r.exitCode, 0) << c.name << " run " << round << ": " << r.err;
            EXPECT_EQ(r.err.find("behind the last save"), std::string::npos) << c.name << ": " << r.err;
        }
        EXPECT_EQ(Snapshot(dir / "xdg"), before) << c.name << " touched the player's folder";
        EXPECT_TRUE(Snapshot(home).empty()) << c.name << " wrote below HOME";
        EXPECT_TRUE(fs::is_empty(tmp)) << c.name << " left its data folder behind";
    }
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
    EXPECT_TRUE(fs::exists(dir / "report" / "balance.json"));
    EXPECT_FALSE(fs::exists(dir / "report" / "data")) << "the report folder holds the report only";
}

TEST(Boot, ADataDirKeepsItsSaveBetweenRuns) {
    const fs::path dir = TestFolder();
    MakeSave(dir, dir / "data");
    const json saved = json::parse(ReadAll(dir / "data" / "data.json"));
    Outcome again = RunIn(dir, {}, "--console --clock " + std::to_string(kSaveTime + 1000) + " --data-dir data",
                          "{\"cmd\":\"state\"}\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(JsonLines(again.out).at(0)["gold"], saved["CurrentStage"]["Gold"]) << "the save was read";
    EXPECT_EQ(again.err.find("starting a fresh game"), std::string::npos) << again.err;
}

// Each stop, in every mode without a window: a non-zero exit, the cause on stderr, the loading
// screen's message in the picture and in the console's answers, the cause in the console's log.
TEST(Boot, AStoppedBootFailsTheRunAndSaysWhy) {
    const fs::path dir = TestFolder();
    MakeSave(dir, dir / "ahead");
    fs::create_directories(dir / "empty");
    fs::copy(Content::Root(), dir / "no-configs", fs::copy_options::recursive);
    fs::remove_all(dir / "no-configs" / "Configs");
    std::ofstream(dir / "a-file") << "not a folder";

    struct Case {
        const char* name;
        std::string args;
        const char* cause;   // on stderr and in the log
        const char* screen;  // on the loading screen
    };
    const Case cases[] = {
        {"clock behind the save", "--data-dir ahead --clock " + std::to_string(kEarlier), "behind the last save",
         "The device clock is behind the last save."},
        {"empty content folder", "--content empty", "Managers/GameManager.json is missing",
         "Managers/GameManager.json is missing"},
        {"content without its tables", "--content no-configs", "Configs/merchandise_config.json: missing",
         "The game data could not be loaded: Configs/merchandise_config.json"},
    };
    auto unwrapped = [](std::string text) {
        for (char& ch : text)
            if (ch == '\n') ch = ' ';
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome headless = RunIn(dir, {}, "--headless --seconds 2 " + c.args);
        EXPECT_NE(headless.exitCode, 0);
        EXPECT_NE(headless.err.find(c.cause), std::string::npos) << headless.err;
        EXPECT_TRUE(headless.out.empty()) << "no summary for a run that did not happen: " << headless.out;

        fs::remove(dir / "stop.png");
        Outcome shot = RunIn(dir, {}, "--screenshot stop.png --at 1 " + c.args);
        EXPECT_NE(shot.exitCode, 0);
        EXPECT_NE(shot.err.find(c.cause), std::string::npos) << shot.err;
        EXPECT_TRUE(fs::exists(dir / "stop.png")) << "the picture shows the loading screen";

        Outcome console = RunIn(dir, {}, "--console " + c.args,
                                "{\"cmd\":\"advance\",\"seconds\":1}\n{\"cmd\":\"find\",\"name\":\"LoadingMessage\"}\n"
                                "{\"cmd\":\"log\"}\n{\"cmd\":\"quit\"}\n");
        EXPECT_NE(console.exitCode, 0);
        EXPECT_NE(console.err.find(c.cause), std::string::npos) << console.err;
        auto answers = JsonLines(console.out);
        ASSERT_EQ(answers.size(), 4u) << console.out;
        EXPECT_EQ(answers[1]["active"], true);
        EXPECT_NE(unwrapped(answers[1]["text"].get<std::string>()).find(c.screen), std::string::npos)
            << answers[1]["text"];
        EXPECT_NE(answers[2]["lines"].dump().find(c.cause), std::string::npos) << answers[2]["lines"];
    }
}

// A data folder the save cannot be written to (one that cannot be made, or a file) does not stop
// the game: it plays, the player is told on screen, and the file in the folder's place is kept.
TEST(Boot, AnUnwritableDataFolderPlaysOnWithANotice) {
    const fs::path dir = TestFolder();
    std::ofstream(dir / "a-file") << "not a folder";
    for (const char* folder : {"a-file", "a-file/data"}) {
        SCOPED_TRACE(folder);
        Outcome headless = RunIn(dir, {}, std::string("--headless --seconds 5 --data-dir ") + folder);
        EXPECT_EQ(headless.exitCode, 0) << headless.err;
        EXPECT_NE(headless.err.find("cannot be written"), std::string::npos) << headless.err;
        EXPECT_NE(headless.out.find("\"gameSeconds\":5.0"), std::string::npos) << headless.out;

        Outcome console = RunIn(dir, {}, std::string("--console --data-dir ") + folder,
                                "{\"cmd\":\"advance\",\"seconds\":1}\n"
                                "{\"cmd\":\"find\",\"name\":\"SaveNotice\"}\n{\"cmd\":\"quit\"}\n");
        EXPECT_EQ(console.exitCode, 0) << console.err;
        auto answers = JsonLines(console.out);
        ASSERT_EQ(answers.size(), 3u) << console.out;
        EXPECT_EQ(answers[1]["active"], true) << answers[1];
        EXPECT_EQ(ReadAll(dir / "a-file"), "not a folder");
    }
}

TEST(Boot, AGameThatNeverBootedIsNotBootedByAConsoleQuestion) {
    const fs::path dir = TestFolder();
    fs::create_directories(dir / "empty");
    Outcome r = RunIn(dir, {}, "--console --content empty",
                      "{\"cmd\":\"state\"}\n{\"cmd\":\"stage\"}\n{\"cmd\":\"frames\",\"count\":2}\n");
    auto answers = JsonLines(r.out);
    ASSERT_EQ(answers.size(), 3u) << r.out;
    for (int i : {0, 1}) {
        EXPECT_EQ(answers[i]["ok"], false);
        EXPECT_NE(answers[i]["error"].get<std::string>().find("stopped before it booted"), std::string::npos);
    }
    EXPECT_EQ(answers[2]["ok"], true) << "the loading screen still runs";
}

TEST(Boot, TheConsoleLogHoldsTheBootsLines) {
    const fs::path dir = TestFolder();
    Options options;
    options.mode = RunMode::Console;
    options.clockStart = kEarlier;
    options.dataDir = (dir / "data").string();
    App app(options);
    Console console(app);
    json lines = json::parse(console.Handle(R"({"cmd":"log"})"))["lines"];
    EXPECT_NE(lines.dump().find("starting a fresh game"), std::string::npos) << lines;
}

}  // namespace
}  // namespace paw::app
