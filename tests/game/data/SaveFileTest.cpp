// data.json on disk: which file a load uses and what it keeps, atomic stamped writes with a backup
// and rolling backups, newer saves left alone, failures that leave the previous file alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveJson.h"
#include "game/data/FailingFileSystem.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

namespace fs = std::filesystem;

// The diamonds serve as a mark: the number found after a load tells which of several files it came
// from. The text has no stamp, just as a caller hands it to Write.
std::string SaveWithDiamonds(int32_t diamonds) {
    GameData g = GameData::Fresh();
    g.Diamond = diamonds;
    return ToJson(g);
}

// Bytes no writer of ours produces, NUL and a stray CR included, to check they are kept as they are.
const std::string kGarbage = std::string("{\"Diamond\":5,\0\xff garbage\r\n", 25);

class SaveFileTest : public TempFolderTest {};

// A written file without the stamp its write appended (the text as it was handed over).
std::string Unstamped(std::string text) {
    // The stamp stands at the end of the object, so the text is cut at its first key and the brace
    // closed again, which drops the SaveCount after it too. In an object with no other field the
    // stamp has no comma before it, which is the "{}" case. Text without a stamp, such as
    // kGarbage, comes back unchanged, so the helper can be used on any kept file.
    if (auto at = text.find(R"(,"SaveVersion":)"); at != std::string::npos) return text.substr(0, at) + "}";
    if (auto at = text.find(R"({"SaveVersion":)"); at == 0) return "{}";
    return text;
}

TEST_F(SaveFileTest, LoadUsesTheFirstFileThatReadsAndKeepsEveryFileThatDoesNot) {
    const std::string kept = "data.json.corrupt-1700000000";
    // An empty optional means the file does not exist, while "" is a file of no bytes; the two
    // lead to different results. filesAfter lists the whole folder, so a file created or deleted
    // unexpectedly fails the case.
    struct Case {
        const char* name;
        std::optional<std::string> data, backup, temp;
        SaveFile::Source source;
        int32_t diamonds;  // of the loaded tree
        const char* from;
        std::vector<std::string> filesAfter;
        const char* log;  // the one line the load logs ("" for none)
    };
    // 7 marks the newer tree and 6 the older one, so the expected diamonds show which file won.
    const std::string good = SaveWithDiamonds(7);
    const std::string older = SaveWithDiamonds(6);
    const std::string truncated = Fixture("truncated.json");
    const std::string wrongType = Fixture("wrong-type.json");
    // A data.json that reads wins, even beside a leftover tmp. When it is missing, a tmp that
    // reads comes before the backup: with 7 in the tmp and 6 in the backup, the load gives 7. A
    // tmp cut short is passed over and left in place. A main file or backup that does not read is
    // renamed, and a fresh game starts when nothing else reads.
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
        // The cases share one folder, so it is emptied first; a file kept by the case before would
        // change the listing and the name chosen for the next kept file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.data) WriteFile(Path("data.json"), *c.data);
        if (c.backup) WriteFile(Path("data.json.bak"), *c.backup);
        if (c.temp) WriteFile(Path("data.json.tmp"), *c.temp);

        // Capturing starts before the SaveFile is made, so a line logged by its constructor would
        // be counted too.
        LogCapture log;
        SaveFile save(folder.string());
        SaveFile::LoadResult r = save.Load();

        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.from, c.from);
        // existed speaks of data.json alone and not of whether it could be read: true for a
        // corrupt file, false when a backup stood in for a missing one.
        EXPECT_EQ(r.existed, c.data.has_value());
        EXPECT_EQ(r.data.Diamond, c.diamonds);
        std::vector<std::string> expectedFiles = c.filesAfter;
        // The table lists the files in an order that is easy to read; the comparison needs them
        // sorted, as FilesIn gives them.
        std::sort(expectedFiles.begin(), expectedFiles.end());
        EXPECT_EQ(FilesIn(folder), expectedFiles) << "nothing written, nothing deleted";
        // Even after a corrupt file the game may go on saving, because the file has been moved out
        // of the way of the next write.
        EXPECT_FALSE(save.WritesBlocked());
        if (*c.log == '\0') {
            EXPECT_TRUE(log.Lines().empty());
            EXPECT_TRUE(r.notes.empty());
        } else {
            // One load gives one line, whatever number of files it went through. The table holds
            // only a part of that line where the parser's own wording would make it long, hence
            // the search. The notes handed to the caller repeat the line exactly.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find(c.log), std::string::npos) << log.Lines()[0];
            EXPECT_EQ(r.notes, log.Lines());
        }
        // A file that did not read is kept byte for byte.
        if (c.data && c.source != SaveFile::Source::File) {
            EXPECT_EQ(Unstamped(ReadFile(Path(kept))), *c.data);
        }
        // An empty optional never equals a string, so cases without a backup are left out here as
        // well.
        if (c.backup == kGarbage) {
            EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak.corrupt-1700000000"))), kGarbage);
        }
    }
}

TEST_F(SaveFileTest, AFreshGameFromNoFileHasTheFreshValues) {
    SaveFile save(folder.string());
    SaveFile::LoadResult r = save.Load();
    // The two trees are made by separate calls, yet they are equal because the test clock stands
    // still at kNow; the chest time below is taken from that clock.
    EXPECT_EQ(r.data, GameData::Fresh());
    EXPECT_EQ(r.data.CurrentStage.Gold, 2.0);
    EXPECT_EQ(r.data.NextTimeOpenWoodenChest, kNow);
}

TEST_F(SaveFileTest, ALoadFromAFolderThatDoesNotExistIsAFreshGameAndCreatesNothing) {
    SaveFile save((folder / "not" / "there").string());
    EXPECT_EQ(save.Load().source, SaveFile::Source::Fresh);
    // The upper of the two missing folders is checked, since creating the lower one would have
    // needed it.
    EXPECT_FALSE(fs::exists(folder / "not"));
}

TEST_F(SaveFileTest, ACorruptNameThatIsTakenGetsASuffix) {
    WriteFile(Path("data.json.corrupt-1700000000"), "first");
    WriteFile(Path("data.json.corrupt-1700000000-1"), "second");
    WriteFile(Path("data.json"), kGarbage);
    SaveFile save(folder.string());
    LogCapture log;
    save.Load();
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.corrupt-1700000000"))), "first");
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.corrupt-1700000000-1"))), "second");
    // The plain name and the one with -1 are taken, so the count goes on to the first free name,
    // -2. The two older files keep their text.
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.corrupt-1700000000-2"))), kGarbage);
    EXPECT_TRUE(log.Contains("kept as data.json.corrupt-1700000000-2; starting a fresh game"));
}

TEST_F(SaveFileTest, AWriteAfterARestoreKeepsTheBackupAndTheCorruptFile) {
    const std::string older = SaveWithDiamonds(6);
    WriteFile(Path("data.json"), kGarbage);
    WriteFile(Path("data.json.bak"), older);
    SaveFile save(folder.string());
    LogCapture log;
    SaveFile::LoadResult r = save.Load();
    // What follows is about a write after a restore, so another source ends the test here.
    ASSERT_EQ(r.source, SaveFile::Source::Backup);

    r.data.Diamond = 8;
    ASSERT_TRUE(save.Write(ToJson(r.data)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 8);
    // The load renamed the corrupt data.json away, so this write finds no file to turn into the
    // backup. Were the backup replaced or removed regardless, the only good older tree would be
    // lost.
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), older) << "there was no good data.json to make the backup";
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.corrupt-1700000000"))), kGarbage);

    // Now there is a good data.json, the one with 8, so the usual step applies again and it
    // becomes the backup.
    ASSERT_TRUE(save.Write(SaveWithDiamonds(9)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json.bak"))).data->Diamond, 8);
}

TEST_F(SaveFileTest, AWriteReplacesTheFileAtomicallyAndKeepsThePreviousOneAsTheBackup) {
    SaveFile save(folder.string());
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2), c = SaveWithDiamonds(3);

    // The first write makes a copy of each kind, dated by the clock. The clock does not move in
    // this test, so the later writes find none of them due and the same three names stay.
    const std::vector<std::string> rolling = {"data.json.day-1700000000", "data.json.hour-1700000000",
                                              "data.json.week-1700000000"};
    // Adds the rolling names at the end, which keeps the list sorted: "data.json" and
    // "data.json.bak" both come before ".day-", ".hour-" and ".week-".
    auto with = [&](std::vector<std::string> names) {
        names.insert(names.end(), rolling.begin(), rolling.end());
        return names;
    };
    ASSERT_TRUE(save.Write(a));
    EXPECT_EQ(FilesIn(folder), with({"data.json"}));
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), a);

    ASSERT_TRUE(save.Write(b));
    EXPECT_EQ(FilesIn(folder), with({"data.json", "data.json.bak"})) << "no tmp left behind";
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), b);
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), a);

    ASSERT_TRUE(save.Write(c));
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), c);
    // Only one step back is kept: the tree with 1 has left the backup, which now holds the one
    // with 2.
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), b);

    // A second object shares nothing with the first but the folder, so this reads what really
    // reached the disk.
    SaveFile again(folder.string());
    SaveFile::LoadResult r = again.Load();
    EXPECT_EQ(r.source, SaveFile::Source::File);
    EXPECT_EQ(r.data.Diamond, 3);
}

TEST_F(SaveFileTest, AWriteCreatesTheFolder) {
    SaveFile save((folder / "sub" / "dir").string());
    // An object without fields is the shortest text a write can stamp, and the one where the stamp
    // follows the opening brace directly.
    ASSERT_TRUE(save.Write("{}"));
    EXPECT_EQ(Unstamped(ReadFile(folder / "sub" / "dir" / "data.json")), "{}");
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFilesAloneAndIsLoggedOncePerRunOfFailures) {
    SaveFile save(folder.string());
    const std::string a = SaveWithDiamonds(1), b = SaveWithDiamonds(2);
    ASSERT_TRUE(save.Write(a));
    ASSERT_TRUE(save.Write(b));

    // A folder in the way of the tmp file makes the first step fail (the tests may run as root,
    // to whom permissions are no obstacle).
    fs::create_directories(Path("data.json.tmp"));
    // The file inside makes the folder non-empty, so a plain remove cannot clear it away before
    // the write.
    WriteFile(Path("data.json.tmp") / "x", "x");
    LogCapture log;
    // Two failures in a row belong to one run and give one line in the log, so a game that saves
    // often does not fill it with the same message.
    EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
    EXPECT_FALSE(save.Write(SaveWithDiamonds(4)));
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), b);
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), a);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Save file data.json not written in " + folder.string() +
                                  ": cannot create data.json.tmp: Is a directory; the previous file is unchanged"),
              std::string::npos)
        << log.Lines()[0];

    fs::remove_all(Path("data.json.tmp"));
    // The first success ends the run and reports how many attempts it took, here 2.
    EXPECT_TRUE(save.Write(SaveWithDiamonds(5)));
    EXPECT_TRUE(log.Contains("Save file data.json written again after 2 failed attempts"));
    // The failed writes never touched data.json, so it still held b when this write made it the
    // backup; the trees with 3 and 4 were never stored.
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), b);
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
    // The old file becomes the backup before the new one takes its place. When that first rename
    // fails the write stops, so data.json is never replaced without a backup of it.
    EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
    EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), b);
    // The tmp file was already complete by then and has to be removed again.
    EXPECT_FALSE(fs::exists(Path("data.json.tmp")));
    EXPECT_TRUE(log.Contains("cannot keep data.json as data.json.bak"));
}

TEST_F(SaveFileTest, EveryFailedStepOfAWriteIsReportedAndKeepsTheSavedTree) {
    using Step = FileSystem::Step;
    struct Case {
        const char* name;
        Step step;
        bool failPublish;  // the rename of the tmp file into place fails
        const char* logged;
    };
    // The first four cases fail while the tmp file is being made, the last when it is moved into
    // place. Each has its own wording, so the log tells which step to look at.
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
        // The file system is declared before the SaveFile that works through it and so is
        // destroyed after it. The settings changed further down reach the SaveFile because it uses
        // this very object.
        FailingFileSystem files;
        SaveFile save(folder.string(), files);
        ASSERT_TRUE(save.Write(a));
        ASSERT_TRUE(save.Write(b));
        // The failure is switched on only after two good writes, so both a data.json and a backup
        // are there to be damaged.
        files.failStep = c.step;
        if (c.failPublish) files.failRenameFrom = save.TempPath();
        LogCapture log;
        EXPECT_FALSE(save.Write(SaveWithDiamonds(3)));
        // The streamed text is built only when the check fails, and the test for an empty log
        // keeps it from reading a line that is not there.
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        // The previous tree is still the one a load finds; after a failed publish it was moved back.
        EXPECT_EQ(Unstamped(ReadFile(Path("data.json"))), b);
        // A failed publish comes after the backup step, by which time the old backup has given up
        // its name; so neither it nor the tmp file is checked in that case.
        if (!c.failPublish) {
            // FailingFileSystem writes the file for real and then reports the failure, so a tmp
            // file does exist at this point and the write has to clear it away.
            EXPECT_FALSE(fs::exists(Path("data.json.tmp")));
            EXPECT_EQ(Unstamped(ReadFile(Path("data.json.bak"))), a);
        }
        // Reading it back through Load covers the failed publish as well: a good data.json is used
        // whatever else lies in the folder.
        EXPECT_EQ(save.Load().data.Diamond, 2);
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeSyncedStillTakesTheWrite) {
    FailingFileSystem files;
    files.failFolderSync = true;
    SaveFile save(folder.string(), files);
    LogCapture log;
    // The new file is already in place when its folder is synced, so a failure there does not turn
    // the write into a failed one, and nothing is logged.
    EXPECT_TRUE(save.Write(SaveWithDiamonds(7)));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 7);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, AFreshGameWrittenAndLoadedIsTheSameTree) {
    // A tree with its fields filled in, since a field lost on the way would go unnoticed if it
    // held its default value.
    GameData tree = PopulatedTree();
    {
        SaveFile save(folder.string());
        ASSERT_TRUE(save.Write(ToJson(tree)));
    }
    // Time passes between the two runs. A load that set any time in the tree from the clock, and
    // not from the file, would make the trees differ.
    clock->Add(1000);
    SaveFile save(folder.string());
    SaveFile::LoadResult r = save.Load();
    EXPECT_EQ(r.source, SaveFile::Source::File);
    EXPECT_EQ(r.data, tree);
}

TEST_F(SaveFileTest, EveryWriteIsStampedWithTheFormatAndTheNextNumber) {
    {
        SaveFile save(folder.string());
        // With no file to read, counting starts at 0, so the two writes below get the numbers 1
        // and 2.
        EXPECT_EQ(save.Load().saveCount, 0) << "a fresh game";
        ASSERT_TRUE(save.Write(SaveWithDiamonds(1)));
        ASSERT_TRUE(save.Write(SaveWithDiamonds(2)));
        EXPECT_EQ(save.SaveCount(), 2);
        // The closing brace is part of the search, so the stamp has to stand last, right after the
        // final field of the tree. Unstamped depends on that place.
        EXPECT_NE(ReadFile(Path("data.json")).find(R"("ReducedMotion":false,"SaveVersion":1,"SaveCount":2})"),
                  std::string::npos);
    }
    // The numbers go on from the file a later run reads, and a file without a stamp (an older
    // build's) reads as write 0 of version 1.
    SaveFile again(folder.string());
    SaveFile::LoadResult r = again.Load();
    EXPECT_EQ(r.saveCount, 2);
    // The load has set the counter to 2, so the next write gets 3; a counter starting anew in each
    // run could not tell which of two files is newer.
    ASSERT_TRUE(again.Write(SaveWithDiamonds(3)));
    EXPECT_EQ(again.SaveCount(), 3);
    WriteFile(Path("data.json"), SaveWithDiamonds(4));
    EXPECT_EQ(SaveFile(folder.string()).Load().saveCount, 0);

    // A string, a negative number and a fraction. Each is refused though the rest of the tree is
    // good.
    for (const char* stamp : {R"("SaveVersion":"2")", R"("SaveCount":-1)", R"("SaveCount":1.5)"}) {
        SCOPED_TRACE(stamp);
        std::string text = SaveWithDiamonds(5);
        // The text ends in the closing brace, so inserting one character before the end puts the
        // stamp inside the object.
        text.insert(text.size() - 1, std::string(",") + stamp);
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(Path("data.json"), text);
        LogCapture log;
        // The folder was emptied, so there is no backup to turn to and the refused file leads to a
        // fresh game.
        EXPECT_EQ(SaveFile(folder.string()).Load().source, SaveFile::Source::Fresh) << "a bad stamp is a bad file";
        EXPECT_TRUE(log.Contains("a whole number of 0 or more was expected"));
    }
}

TEST_F(SaveFileTest, ASaveOfANewerVersionIsKeptAsideAndNeverWrittenOver) {
    auto newer = [](int32_t diamonds) {
        std::string text = SaveWithDiamonds(diamonds);
        // Version 2 is one above the highest this build reads; the count of 40 plays no part in
        // that decision.
        text.insert(text.size() - 1, R"(,"SaveVersion":2,"SaveCount":40)");
        return text;
    };
    struct Case {
        const char* name;
        bool fileNewer, backupNewer;
        SaveFile::Source source;
        int32_t diamonds;
        std::vector<std::string> keptAside;
    };
    // With only the main file newer, the backup's tree with 1 is used. With both newer, both are
    // renamed and a fresh game with 0 diamonds starts, since neither may be read as if it were
    // version 1.
    const Case cases[] = {
        {"the file", true, false, SaveFile::Source::Backup, 1, {"data.json.newer-1700000000"}},
        {"both",
         true,
         true,
         SaveFile::Source::Fresh,
         0,
         {"data.json.bak.newer-1700000000", "data.json.newer-1700000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A newer file has 7 and a backup 1, so a load that used the newer tree by mistake would
        // show in the diamonds.
        WriteFile(Path("data.json"), c.fileNewer ? newer(7) : SaveWithDiamonds(7));
        WriteFile(Path("data.json.bak"), c.backupNewer ? newer(1) : SaveWithDiamonds(1));
        LogCapture log;
        SaveFile save(folder.string());
        SaveFile::LoadResult r = save.Load();
        EXPECT_TRUE(r.newerKeptAside);
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.data.Diamond, c.diamonds);
        EXPECT_TRUE(
            log.Contains("Save file data.json is not used: it was written by a newer version of the game "
                         "(save format 2; this one reads up to 1); kept as data.json.newer-1700000000"));
        // Saving is still allowed, because the newer file no longer has the name a write replaces.
        // The check below runs after this write, so it also shows that the write left the kept
        // files alone.
        ASSERT_TRUE(save.Write(SaveWithDiamonds(9)));
        for (const std::string& kept : c.keptAside) {
            SCOPED_TRACE(kept);
            EXPECT_NE(ReadFile(Path(kept)).find(R"("SaveVersion":2)"), std::string::npos) << "kept as it was";
        }
    }
}

TEST_F(SaveFileTest, RollingBackupsAreRenewedByWallTimeAndPrunedLeavingOtherFilesAlone) {
    // These names start like the rolling copies but belong to no rolling kind, so pruning by the
    // "data.json." beginning alone would delete them.
    WriteFile(Path("data.json.before-import-1600000000"), "an import's backup");
    WriteFile(Path("data.json.corrupt-1600000000"), "a kept file");
    SaveFile save(folder.string());
    // Lists the rolling copies only, so the other files in the folder, the backup among them, need
    // not be named in every comparison.
    auto rolling = [&] {
        std::vector<std::string> names;
        for (const std::string& name : FilesIn(folder))
            if (name.find(".hour-") != std::string::npos || name.find(".day-") != std::string::npos ||
                name.find(".week-") != std::string::npos)
                names.push_back(name);
        return names;
    };
    ASSERT_TRUE(save.Write(SaveWithDiamonds(1), kNow));
    EXPECT_EQ(rolling(), (std::vector<std::string>{"data.json.day-1700000000", "data.json.hour-1700000000",
                                                   "data.json.week-1700000000"}));
    // One second short of an hour: the hour copy keeps its date and the tree of the first write.
    ASSERT_TRUE(save.Write(SaveWithDiamonds(2), kNow + 3599));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json.hour-1700000000"))).data->Diamond, 1) << "not an hour old yet";
    ASSERT_TRUE(save.Write(SaveWithDiamonds(3), kNow + 3600));
    // The hour copy was last renewed at kNow + 3600 and is now 82800 seconds old, the day copy
    // exactly 86400, so both are replaced. A week has not passed, so that copy keeps its date.
    // Each new copy pushes out the one before it, leaving one file of each kind.
    ASSERT_TRUE(save.Write(SaveWithDiamonds(4), kNow + 86400));
    EXPECT_EQ(rolling(), (std::vector<std::string>{"data.json.day-1700086400", "data.json.hour-1700086400",
                                                   "data.json.week-1700000000"}));
    EXPECT_EQ(FromJson(ReadFile(Path("data.json.week-1700000000"))).data->Diamond, 1);
    // A clock that went back renews every kind, so none stays dated in the future.
    ASSERT_TRUE(save.Write(SaveWithDiamonds(5), kNow - 10));
    // All three are now dated ten seconds before the first write. A copy with a later date would
    // not come of age until the clock had caught up with it.
    EXPECT_EQ(rolling(), (std::vector<std::string>{"data.json.day-1699999990", "data.json.hour-1699999990",
                                                   "data.json.week-1699999990"}));
    EXPECT_EQ(ReadFile(Path("data.json.before-import-1600000000")), "an import's backup");
    EXPECT_EQ(ReadFile(Path("data.json.corrupt-1600000000")), "a kept file");
}

TEST_F(SaveFileTest, ALoadFallsBackToTheNewestRollingBackupThatReads) {
    WriteFile(Path("data.json"), kGarbage);
    WriteFile(Path("data.json.bak"), kGarbage);
    // The week copy is the oldest, then the day copy, and the hour copy is the newest but does not
    // read. The choice goes by date and then by whether the file reads, so the day copy with 2 is
    // taken.
    WriteFile(Path("data.json.week-1690000000"), SaveWithDiamonds(1));
    WriteFile(Path("data.json.day-1699000000"), SaveWithDiamonds(2));
    WriteFile(Path("data.json.hour-1699990000"), kGarbage);
    LogCapture log;
    SaveFile::LoadResult r = SaveFile(folder.string()).Load();
    EXPECT_EQ(r.source, SaveFile::Source::Backup);
    EXPECT_EQ(r.from, "data.json.day-1699000000");
    EXPECT_EQ(r.data.Diamond, 2);
    EXPECT_TRUE(log.Contains("; restored from data.json.day-1699000000"));
    // Unlike data.json and its backup, a rolling copy that does not read is not renamed.
    EXPECT_EQ(ReadFile(Path("data.json.hour-1699990000")), kGarbage) << "left for the next copy to replace";
}

TEST_F(SaveFileTest, AFailedWriteSaysWhyInThePlayersWords) {
    struct Case {
        std::errc error;
        SaveFile::Trouble trouble;
        const char* told;
    };
    // Several system errors share one message, since the player can do the same about them: a full
    // disk and a file over the size limit are both told as a full disk. An error with no group of
    // its own falls to Other, with a general message.
    const Case cases[] = {
        {std::errc::no_space_on_device, SaveFile::Trouble::DiskFull, "the disk is full"},
        {std::errc::file_too_large, SaveFile::Trouble::DiskFull, "the disk is full"},
        {std::errc::read_only_file_system, SaveFile::Trouble::ReadOnly, "the data folder is read-only"},
        {std::errc::permission_denied, SaveFile::Trouble::ReadOnly, "the data folder is read-only"},
        {std::errc::not_a_directory, SaveFile::Trouble::FolderIsAFile, "the data folder is a file"},
        {std::errc::io_error, SaveFile::Trouble::Other, "Progress can't be saved right now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        FailingFileSystem files;
        SaveFile save(folder.string(), files);
        files.failStep = FileSystem::Step::Write;
        files.error = std::make_error_code(c.error);
        LogCapture log;
        EXPECT_FALSE(save.Write(SaveWithDiamonds(1)));
        EXPECT_EQ(save.LastTrouble(), c.trouble);
        // Only the telling part of the text is looked for, so the words around it can change
        // without breaking this test.
        EXPECT_NE(SaveFile::TroubleText(c.trouble).find(c.told), std::string::npos);
        files.failStep = FileSystem::Step::None;
        EXPECT_TRUE(save.Write(SaveWithDiamonds(1)));
        // A successful write clears the trouble, so a message shown to the player can go away once
        // saving works again.
        EXPECT_EQ(save.LastTrouble(), SaveFile::Trouble::None);
    }
    // The data folder's path naming a file fails the same way on the device.
    WriteFile(Path("not-a-folder"), "x");
    // No failure is staged here: the SaveFile uses the real file system, and the folder it is
    // given is a plain file, so the error comes from the system itself.
    SaveFile save(Path("not-a-folder").string());
    LogCapture log;
    EXPECT_FALSE(save.Write(SaveWithDiamonds(1)));
    EXPECT_EQ(save.LastTrouble(), SaveFile::Trouble::FolderIsAFile);
    // The file in the way is left as it was; a write must not clear it to make room for its
    // folder.
    EXPECT_EQ(ReadFile(Path("not-a-folder")), "x");
}

}  // namespace
}  // namespace paw::game::test
