// data.json on disk: which file a load uses and what it keeps, atomic writes with a backup,
// failures that leave the previous file alone, and the debounce of requested saves.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveJson.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string SaveWithDiamonds(int32_t diamonds) {
    GameData g = GameData::Fresh();
    g.Diamond = diamonds;
    return ToJson(g);
}

// Bytes no writer of ours produces, NUL and a stray CR included, to check they are kept as they are.
const std::string kGarbage = std::string("{\"Diamond\":5,\0\xff garbage\r\n", 25);

class SaveFileTest : public TempFolderTest {};

TEST_F(SaveFileTest, LoadUsesTheFirstFileThatReadsAndKeepsEveryFileThatDoesNot) {
    const std::string kept = "data.json.corrupt-1700000000";
    struct Case {
        const char* name;
        std::optional<std::string> data, backup, temp;
        SaveFile::Source source;
        int32_t diamonds;  // of the loaded tree
        const char* from;
        std::vector<std::string> filesAfter;
        const char* log;  // the one line the load logs ("" for none)
    };
    const std::string good = SaveWithDiamonds(7);
    const std::string older = SaveWithDiamonds(6);
    const std::string truncated = Fixture("truncated.json");
    const std::string wrongType = Fixture("wrong-type.json");
    const Case cases[] = {
        {"missing",
         {},
         {},
         {},
         SaveFile::Source::Fresh,
         0,
         "",
         {},
         "No save file data.json yet; starting a fresh game"},
        {"good", good, older, {}, SaveFile::Source::File, 7, "data.json", {"data.json", "data.json.bak"}, ""},
        {"good with a stale tmp",
         good,
         {},
         older,
         SaveFile::Source::File,
         7,
         "data.json",
         {"data.json", "data.json.tmp"},
         ""},
        {"corrupt with a good backup",
         kGarbage,
         older,
         {},
         SaveFile::Source::Backup,
         6,
         "data.json.bak",
         {kept, "data.json.bak"},
         "Save file data.json could not be read (not valid JSON: parse error at line 1, column 14: syntax error while "
         "parsing object key - unexpected end of input; expected string literal); kept as "
         "data.json.corrupt-1700000000; restored from data.json.bak"},
        {"corrupt without a backup",
         truncated,
         {},
         {},
         SaveFile::Source::Fresh,
         0,
         "",
         {kept},
         "; kept as data.json.corrupt-1700000000; starting a fresh game"},
        {"wrong type with a good backup",
         wrongType,
         older,
         {},
         SaveFile::Source::Backup,
         6,
         "data.json.bak",
         {kept, "data.json.bak"},
         "Save file data.json could not be read (/CurrentStage/Gold: expected a number, found the string \"2.0\"); "
         "kept "
         "as data.json.corrupt-1700000000; restored from data.json.bak"},
        {"empty",
         "",
         {},
         {},
         SaveFile::Source::Fresh,
         0,
         "",
         {kept},
         "Save file data.json could not be read (the file is empty); kept as data.json.corrupt-1700000000; starting a "
         "fresh game"},
        {"corrupt and the backup too",
         truncated,
         kGarbage,
         {},
         SaveFile::Source::Fresh,
         0,
         "",
         {kept, "data.json.bak.corrupt-1700000000"},
         "; kept as data.json.corrupt-1700000000; backup data.json.bak could not be read either (not valid JSON"},
        {"missing with a backup",
         {},
         older,
         {},
         SaveFile::Source::Backup,
         6,
         "data.json.bak",
         {"data.json.bak"},
         "Save file data.json is missing; restored from data.json.bak"},
        {"missing after a write cut off between its renames",
         {},
         older,
         good,
         SaveFile::Source::Backup,
         7,
         "data.json.tmp",
         {"data.json.bak", "data.json.tmp"},
         "Save file data.json is missing; restored from data.json.tmp, left by an interrupted write"},
        {"missing with a half-written tmp",
         {},
         older,
         truncated,
         SaveFile::Source::Backup,
         6,
         "data.json.bak",
         {"data.json.bak", "data.json.tmp"},
         "Save file data.json is missing; restored from data.json.bak"},
        {"missing with a corrupt backup",
         {},
         kGarbage,
         {},
         SaveFile::Source::Fresh,
         0,
         "",
         {"data.json.bak.corrupt-1700000000"},
         "Save file data.json is missing; backup data.json.bak could not be read (not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.data) WriteFile(Path("data.json"), *c.data);
        if (c.backup) WriteFile(Path("data.json.bak"), *c.backup);
        if (c.temp) WriteFile(Path("data.json.tmp"), *c.temp);

        LogCapture log;
        SaveFile save(folder.string());
        SaveFile::LoadResult r = save.Load();

        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.existed, c.data.has_value());
        EXPECT_EQ(r.data.Diamond, c.diamonds);
        std::vector<std::string> expectedFiles = c.filesAfter;
        std::sort(expectedFiles.begin(), expectedFiles.end());
        EXPECT_EQ(FilesIn(folder), expectedFiles) << "nothing written, nothing deleted";
        EXPECT_FALSE(save.WritesBlocked());
        if (*c.log == '\0') {
            EXPECT_TRUE(log.Lines().empty());
            EXPECT_TRUE(r.notes.empty());
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find(c.log), std::string::npos) << log.Lines()[0];
            EXPECT_EQ(r.notes, log.Lines());
        }
        // A file that did not read is kept byte for byte.
        if (c.data && c.source != SaveFile::Source::File) {
            EXPECT_EQ(ReadFile(Path(kept)), *c.data);
        }
        if (c.backup == kGarbage) {
            EXPECT_EQ(ReadFile(Path("data.json.bak.corrupt-1700000000")), kGarbage);
        }
    }
}

TEST_F(SaveFileTest, AFreshGameFromNoFileHasTheFreshValues) {
    SaveFile save(folder.string());
    SaveFile::LoadResult r = save.Load();
    EXPECT_EQ(r.data, GameData::Fresh());
    EXPECT_EQ(r.data.CurrentStage.Gold, 2.0);
    EXPECT_EQ(r.data.NextTimeOpenWoodenChest, kNow);
}

TEST_F(SaveFileTest, ALoadFromAFolderThatDoesNotExistIsAFreshGameAndCreatesNothing) {
    SaveFile save((folder / "not" / "there").string());
    EXPECT_EQ(save.Load().source, SaveFile::Source::Fresh);
    EXPECT_FALSE(fs::exists(folder / "not"));
}

TEST_F(SaveFileTest, ACorruptNameThatIsTakenGetsASuffix) {
    WriteFile(Path("data.json.corrupt-1700000000"), "first");
    WriteFile(Path("data.json.corrupt-1700000000-1"), "second");
    WriteFile(Path("data.json"), kGarbage);
    SaveFile save(folder.string());
    LogCapture log;
    save.Load();
    EXPECT_EQ(ReadFile(Path("data.json.corrupt-1700000000")), "first");
    EXPECT_EQ(ReadFile(Path("data.json.corrupt-1700000000-1")), "second");
    EXPECT_EQ(ReadFile(Path("data.json.corrupt-1700000000-2")), kGarbage);
    EXPECT_TRUE(log.Contains("kept as data.json.corrupt-1700000000-2; starting a fresh game"));
}

TEST_F(SaveFileTest, AWriteAfterARestoreKeepsTheBackupAndTheCorruptFile) {
    const std::string older = SaveWithDiamonds(6);
    WriteFile(Path("data.json"), kGarbage);
    WriteFile(Path("data.json.bak"), older);
    SaveFile save(folder.string());
    LogCapture log;
    SaveFile::LoadResult r = save.Load();
    ASSERT_EQ(r.source, SaveFile::Source::Backup);

    r.data.Diamond = 8;
    ASSERT_TRUE(save.Write(ToJson(r.data)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 8);
    EXPECT_EQ(ReadFile(Path("data.json.bak")), older) << "there was no good data.json to make the backup";
    EXPECT_EQ(ReadFile(Path("data.json.corrupt-1700000000")), kGarbage);

    ASSERT_TRUE(save.Write(SaveWithDiamonds(9)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json.bak"))).data->Diamond, 8);
}

TEST_F(SaveFileTest, AWriteReplacesTheFileAtomicallyAndKeepsThePreviousOneAsTheBackup) {
    SaveFile save(folder.string());
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2), c = SaveWithDiamonds(3);

    ASSERT_TRUE(save.Write(a));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"data.json"}));
    EXPECT_EQ(ReadFile(Path("data.json")), a);

    ASSERT_TRUE(save.Write(b));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"data.json", "data.json.bak"})) << "no tmp left behind";
    EXPECT_EQ(ReadFile(Path("data.json")), b);
    EXPECT_EQ(ReadFile(Path("data.json.bak")), a);

    ASSERT_TRUE(save.Write(c));
    EXPECT_EQ(ReadFile(Path("data.json")), c);
    EXPECT_EQ(ReadFile(Path("data.json.bak")), b);

    SaveFile again(folder.string());
    SaveFile::LoadResult r = again.Load();
    EXPECT_EQ(r.source, SaveFile::Source::File);
    EXPECT_EQ(r.data.Diamond, 3);
}

TEST_F(SaveFileTest, AWriteCreatesTheFolder) {
    SaveFile save((folder / "sub" / "dir").string());
    ASSERT_TRUE(save.Write("{}"));
    EXPECT_EQ(ReadFile(folder / "sub" / "dir" / "data.json"), "{}");
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFilesAloneAndIsLoggedOncePerRunOfFailures) {
    SaveFile save(folder.string());
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2);
    ASSERT_TRUE(save.Write(a));
    ASSERT_TRUE(save.Write(b));

    // A folder in the way of the tmp file makes the first step fail (the tests may run as root,
    // to whom permissions are no obstacle).
    fs::create_directories(Path("data.json.tmp"));
    WriteFile(Path("data.json.tmp") / "x", "x");
    LogCapture log;
    EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
    EXPECT_FALSE(save.Write(SaveWithDiamonds(4)));
    EXPECT_EQ(ReadFile(Path("data.json")), b);
    EXPECT_EQ(ReadFile(Path("data.json.bak")), a);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Save file data.json not written in " + folder.string() +
                                  ": cannot create data.json.tmp: Is a directory; the previous file is unchanged"),
              std::string::npos)
        << log.Lines()[0];

    fs::remove_all(Path("data.json.tmp"));
    EXPECT_TRUE(save.Write(SaveWithDiamonds(5)));
    EXPECT_TRUE(log.Contains("Save file data.json written again after 2 failed attempts"));
    EXPECT_EQ(ReadFile(Path("data.json.bak")), b);
}

TEST_F(SaveFileTest, AWriteWhoseBackupStepFailsLeavesTheFileAlone) {
    SaveFile save(folder.string());
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2);
    ASSERT_TRUE(save.Write(a));
    ASSERT_TRUE(save.Write(b));
    // A file cannot be renamed over a non-empty folder.
    fs::remove(Path("data.json.bak"));
    fs::create_directories(Path("data.json.bak"));
    WriteFile(Path("data.json.bak") / "x", "x");
    LogCapture log;
    EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
    EXPECT_EQ(ReadFile(Path("data.json")), b);
    EXPECT_FALSE(fs::exists(Path("data.json.tmp")));
    EXPECT_TRUE(log.Contains("cannot keep data.json as data.json.bak"));
}

// The device's file system with one chosen step failing, for the failures a real disk rarely gives.
class FailingFileSystem : public FileSystem {
public:
    Step failStep = Step::None;  // the step of WriteDurably that fails
    std::string failRenameFrom;  // a Replace from this path fails
    bool failFolderSync = false;
    std::error_code error = std::make_error_code(std::errc::io_error);

    WriteResult WriteDurably(const std::string& path, const std::string& text) override {
        WriteResult r = device.WriteDurably(path, text);
        if (r && failStep != Step::None) return {failStep, error};
        return r;
    }
    std::error_code Replace(const std::string& from, const std::string& to) override {
        if (from == failRenameFrom) return error;
        return device.Replace(from, to);
    }
    std::error_code SyncFolder(const std::string& folder) override {
        return failFolderSync ? error : device.SyncFolder(folder);
    }

private:
    PosixFileSystem device;
};

TEST_F(SaveFileTest, EveryFailedStepOfAWriteIsReportedAndKeepsTheSavedTree) {
    using Step = FileSystem::Step;
    struct Case {
        const char* name;
        Step step;
        bool failPublish;  // the rename of the tmp file into place fails
        const char* logged;
    };
    const Case cases[] = {
        {"create", Step::Create, false, "cannot create data.json.tmp: Input/output error"},
        {"write", Step::Write, false, "cannot write data.json.tmp: Input/output error"},
        {"sync", Step::Sync, false, "cannot sync data.json.tmp to disk: Input/output error"},
        {"close", Step::Close, false, "cannot close data.json.tmp: Input/output error"},
        {"publish", Step::None, true, "cannot rename data.json.tmp to data.json: Input/output error"},
    };
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        FailingFileSystem files;
        SaveFile save(folder.string(), files);
        ASSERT_TRUE(save.Write(a));
        ASSERT_TRUE(save.Write(b));
        files.failStep = c.step;
        if (c.failPublish) files.failRenameFrom = save.TempPath();
        LogCapture log;
        EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        // The previous tree is still the one a load finds; after a failed publish it was moved back.
        EXPECT_EQ(ReadFile(Path("data.json")), b);
        if (!c.failPublish) {
            EXPECT_FALSE(fs::exists(Path("data.json.tmp")));
            EXPECT_EQ(ReadFile(Path("data.json.bak")), a);
        }
        EXPECT_EQ(save.Load().data.Diamond, 2);
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeSyncedStillTakesTheWrite) {
    FailingFileSystem files;
    files.failFolderSync = true;
    SaveFile save(folder.string(), files);
    LogCapture log;
    EXPECT_TRUE(save.Write(SaveWithDiamonds(7)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, RequestsAreWrittenAtMostEveryTwoSeconds) {
    SaveFile save(folder.string());
    EXPECT_FALSE(save.FlushIfDue(9.0)) << "nothing pending";
    EXPECT_FALSE(save.HasPending());

    save.Request(SaveWithDiamonds(1));
    ASSERT_TRUE(save.PendingText());
    EXPECT_EQ(*save.PendingText(), SaveWithDiamonds(1));
    EXPECT_TRUE(save.FlushIfDue(10.0)) << "the first request is written at once";
    EXPECT_FALSE(save.HasPending());
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 1);

    save.Request(SaveWithDiamonds(2));
    EXPECT_FALSE(save.FlushIfDue(11.0));
    save.Request(SaveWithDiamonds(3));  // replaces 2, which is never written
    EXPECT_EQ(*save.PendingText(), SaveWithDiamonds(3));
    EXPECT_FALSE(save.FlushIfDue(11.999));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 1);
    EXPECT_TRUE(save.FlushIfDue(12.0));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 3);
    EXPECT_EQ(FromJson(ReadFile(Path("data.json.bak"))).data->Diamond, 1);

    EXPECT_FALSE(save.FlushIfDue(20.0)) << "nothing pending, however late";

    // Flush (pause, quit) writes at once; the interval then counts from the last time seen.
    save.Request(SaveWithDiamonds(4));
    EXPECT_TRUE(save.Flush());
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 4);
    EXPECT_FALSE(save.Flush()) << "nothing pending";
    save.Request(SaveWithDiamonds(5));
    EXPECT_FALSE(save.FlushIfDue(21.0));
    EXPECT_TRUE(save.FlushIfDue(22.0));

    // A time before the last write (a new time base) does not hold the save back.
    save.Request(SaveWithDiamonds(6));
    EXPECT_TRUE(save.FlushIfDue(3.0));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 6);
}

TEST_F(SaveFileTest, AFailedFlushKeepsTheTextAndTriesAgainAfterTheInterval) {
    SaveFile save(folder.string());
    fs::create_directories(Path("data.json.tmp") / "x");
    LogCapture log;
    save.Request(SaveWithDiamonds(1));
    EXPECT_FALSE(save.FlushIfDue(10.0));
    EXPECT_TRUE(save.HasPending());
    fs::remove_all(Path("data.json.tmp"));
    EXPECT_FALSE(save.FlushIfDue(11.0)) << "not tried again before the interval";
    EXPECT_FALSE(fs::exists(Path("data.json")));
    EXPECT_TRUE(save.FlushIfDue(12.0));
    EXPECT_FALSE(save.HasPending());
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 1);
}

TEST_F(SaveFileTest, AFreshGameWrittenAndLoadedIsTheSameTree) {
    GameData tree = PopulatedTree();
    {
        SaveFile save(folder.string());
        save.Request(ToJson(tree));
        ASSERT_TRUE(save.Flush());
    }
    clock->Add(1000);
    SaveFile save(folder.string());
    SaveFile::LoadResult r = save.Load();
    EXPECT_EQ(r.source, SaveFile::Source::File);
    EXPECT_EQ(r.data, tree);
}

}  // namespace
}  // namespace paw::game::test
