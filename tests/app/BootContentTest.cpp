// Content the boot cannot do without: a manager template or a prefab that is missing, nested
// past the template reader's limit or not JSON stops the boot with one line naming the file (on
// stderr and on the loading screen) and fails the run, rather than starting a broken game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/support/RunCommand.h"
#include "engine/core/Content.h"

namespace paw::app {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the binary in `dir` on the content folder `content` (below `dir`) with `args`.
Outcome RunGame(const fs::path& dir, const std::string& content, const std::string& args,
                const std::string& input = "") {
    std::ofstream(dir / "stdin.txt") << input;
    paw::test::CommandResult ran = paw::test::RunCommand("cd '" + dir.string() + "' && " + PAW_BINARY + " " + args +
                                                         " --content " + content + " < stdin.txt 2> stderr.txt");
    return {ran.exitCode, std::move(ran.out), ReadAll(dir / "stderr.txt")};
}

/// A copy of the game's content in `dir/name`, changed by `change`.
template <typename Change>
void CopyContent(const fs::path& dir, const std::string& name, Change change) {
    fs::copy(Content::Root(), dir / name, fs::copy_options::recursive);
    change(dir / name);
}

std::string Nested(size_t depth) { return "{\"name\":\"Deep\",\"position\":" + std::string(depth, '[') + "]}"; }

TEST(BootContent, MissingOrBrokenBootTemplatesStopTheBootNamingTheFile) {
    const fs::path dir = paw::test::ProcessTempFolder("paw-boot-content-test") / "cases";
    fs::remove_all(dir);
    fs::create_directories(dir);

    struct Case {
        std::string name;
        std::string file;   // below the content folder
        std::string text;   // written in its place; none: the file is removed
        std::string cause;  // the line the boot stops with
    };
    std::vector<Case> cases;
    for (const char* manager : {"GameManager", "LocalDataManager", "GameTimerManager", "ObjectPoolManager",
                                "StageManager", "GameAudioManager"})
        cases.push_back({std::string("no ") + manager, std::string("Managers/") + manager + ".json", "",
                         std::string("Managers/") + manager + ".json is missing"});
    cases.push_back({"no prefab", "Prefabs/Coin.json", "", "Prefabs/Coin.json: not found in the content folder"});
    cases.push_back({"a prefab nested 100000 deep", "Prefabs/SalePop.json", Nested(100000),
                     "Prefabs/SalePop.json: nested deeper than 128 levels"});
    cases.push_back({"a manager nested 200 deep", "Managers/StageManager.json", Nested(200),
                     "Managers/StageManager.json: nested deeper than 128 levels"});
    cases.push_back({"a manager that is not JSON", "Managers/GameTimerManager.json",
                     "{\"name\": ", "Managers/GameTimerManager.json: parse error"});

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string content = "content" + std::to_string(i);
        CopyContent(dir, content, [&](const fs::path& root) {
            if (c.text.empty())
                fs::remove(root / c.file);
            else
                std::ofstream(root / c.file, std::ios::binary | std::ios::trunc) << c.text;
        });
        Outcome r = RunGame(dir, content, "--headless --seconds 2 --data-dir data" + std::to_string(i));
        EXPECT_EQ(r.exitCode, 1);
        // The last line says why; a prefab's fault comes through the manager that names it.
        const std::string stop = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
        EXPECT_EQ(stop.rfind("pawmporium: the game stopped at the loading screen: The content folder " + content +
                                 " is incomplete: ",
                             0),
                  0u)
            << r.err;
        EXPECT_NE(stop.find(c.cause), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "no summary of a game that did not run: " << r.out;
        fs::remove_all(dir / content);
    }
}

TEST(BootContent, ThePlayerSeesTheFileOnTheLoadingScreen) {
    const fs::path dir = paw::test::ProcessTempFolder("paw-boot-content-test") / "screen";
    fs::remove_all(dir);
    fs::create_directories(dir);
    CopyContent(dir, "content", [](const fs::path& root) { fs::remove(root / "Prefabs" / "Customer.json"); });
    Outcome r = RunGame(dir, "content", "--console --data-dir data",
                        "{\"cmd\":\"advance\",\"seconds\":1}\n{\"cmd\":\"find\",\"name\":\"LoadingMessage\"}\n"
                        "{\"cmd\":\"quit\"}\n");
    EXPECT_EQ(r.exitCode, 1);
    auto answers = paw::test::JsonLines(r.out);
    ASSERT_EQ(answers.size(), 3u) << r.out;
    EXPECT_EQ(answers[1]["active"], true);
    std::string text = answers[1]["text"].get<std::string>();
    for (char& ch : text)
        if (ch == '\n') ch = ' ';
    EXPECT_NE(text.find("Prefabs/Customer.json"), std::string::npos) << text;
}

}  // namespace
}  // namespace paw::app
