// The game manager's saves: held back by the wall clock however fast the game runs, written on the
// worker, and a disk that refuses them told on screen while the game goes on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/data/FailingFileSystem.h"
#include "game/managers/support/ManagerTestGame.h"
#include "game/ui/SaveNotice.h"

namespace paw::game::test {
namespace {

class GameManagerSave : public ManagerTestGame {
protected:
    void SetUp() override {
        ManagerTestGame::SetUp();
        GameManager::SetSaveClock([this] { return wall; });
    }
    void TearDown() override {
        ManagerTestGame::TearDown();
        FileSystem::Install(nullptr);
    }
    /// The number of the write data.json holds.
    int64_t WriteNumber() const {
        auto j = nlohmann::json::parse(SaveFileText().value_or("{}"));
        return j.value("SaveCount", int64_t{0});
    }

    double wall = 100.0;
};

TEST_F(GameManagerSave, SavesAreHeldBackByTheWallClockNotTheGameClock) {
    GameManager* gm = BootWith(RunningSave());
    gm->SaveGameData();
    ASSERT_TRUE(gm->FlushSave());
    const int64_t first = WriteNumber();
    EXPECT_EQ(first, 1) << "the file read at boot had no number";
    // Ten game seconds in no wall time at all: every frame asks to save, none is written.
    for (int i = 0; i < 700; ++i) {
        gm->AddPlayerCurrency(CurrencyType::Diamond, 1);
        gm->SaveGameData();
        Frames(1);
    }
    EXPECT_EQ(WriteNumber(), first);
    wall += GameManager::kSaveInterval;
    Frames(1);
    EXPECT_EQ(WriteNumber(), first + 1);
    EXPECT_EQ(SavedTree().Diamond, gm->GameDataTree().Diamond) << "the tree as it was when the write was due";
    // A wall clock that went back does not hold saves back.
    wall -= 1000.0;
    gm->SaveGameData();
    Frames(1);
    EXPECT_EQ(WriteNumber(), first + 2);
}

TEST_F(GameManagerSave, ADiskThatRefusesTheSaveIsToldOnScreenUntilAWriteSucceeds) {
    FailingFileSystem files;
    FileSystem::Install(&files);
    GameManager* gm = BootWith(RunningSave());
    ASSERT_TRUE(gm->FlushSave());
    const int32_t saved = SavedTree().Diamond;
    EXPECT_EQ(SaveNotice::Shown(*scene), "");

    files.failStep = FileSystem::Step::Write;
    files.error = std::make_error_code(std::errc::no_space_on_device);
    gm->AddPlayerCurrency(CurrencyType::Diamond, 5);
    gm->SaveGameData();
    EXPECT_FALSE(gm->FlushSave()) << "the console's SaveGameData answers with this";
    EXPECT_EQ(SaveNotice::Shown(*scene), "Progress can't be saved: the disk is full. Your last save is kept.");
    EXPECT_EQ(SavedTree().Diamond, saved) << "the last good save is kept";
    RunFor(5.0);
    EXPECT_EQ(gm->bootState(), BootState::Running);

    // The disk has room again: the save still wanted is written after the interval, unasked.
    files.failStep = FileSystem::Step::None;
    wall += GameManager::kSaveInterval;
    Frames(1);
    gm->WaitForSaveWrites();
    EXPECT_EQ(SavedTree().Diamond, saved + 5);
    EXPECT_EQ(SaveNotice::Shown(*scene), "");
}

TEST_F(GameManagerSave, ASaveOfANewerVersionIsKeptAsideAndTheScreenSaysSo) {
    std::string newer = ToJson(RunningSave());
    newer.insert(newer.size() - 1, R"(,"SaveVersion":99)");
    WriteText(newer);
    std::filesystem::copy_file(SavePath(), folder / "data.json.bak");
    std::filesystem::remove(SavePath());
    WriteSave(RunningSave());
    std::filesystem::rename(SavePath(), folder / "data.json.week-1600000000");
    std::filesystem::rename(folder / "data.json.bak", SavePath());

    GameManager* gm = Boot();
    ASSERT_EQ(gm->bootState(), BootState::Running) << "the week's backup is played";
    EXPECT_NE(SaveNotice::Shown(*scene).find("newer version"), std::string::npos);
    ASSERT_TRUE(gm->FlushSave());
    EXPECT_NE(SaveNotice::Shown(*scene).find("newer version"), std::string::npos) << "stays for the run";
    bool kept = false;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        kept = kept || e.path().filename().string().starts_with("data.json.newer-");
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace paw::game::test
