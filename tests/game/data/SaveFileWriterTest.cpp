// The save's worker thread: writes in the order given, one at a time, the newest queued tree
// replacing an older one that has not started; Wait returns the last write's result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/PosixFileSystem.h"
#include "game/core/data/SaveFileWriter.h"
#include "game/core/data/SaveJson.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

// The device's file system, slowed down, recording how many writes run at once and the
// diamonds of every tree published as data.json.
class WatchedFileSystem : public FileSystem {
public:
    // Atomic because the writer's thread changes these counters while the test's own thread sets
    // fail and reads mostAtOnce.
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<bool> fail{false};
    std::mutex mutex;
    // Guarded by mutex while writes run; the tests read it without the lock, which holds only
    // because they call Wait first.
    std::vector<int32_t> published;

    WriteResult WriteDurably(const std::string& path, const std::string& text) override {
        int now = ++running;
        int seen = mostAtOnce.load();
        // A failed exchange reloads seen with the current maximum, so the loop ends once this
        // count is stored or one at least as high is already there.
        while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
        }
        // Makes each write slower than a run of Submit calls, so that trees pile up and get
        // replaced; without it the check for fewer than 50 writes could fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        WriteResult r = fail ? WriteResult{Step::Write, std::make_error_code(std::errc::no_space_on_device)}
                             : device.WriteDurably(path, text);
        // The text arrives here under its temporary name, before Replace gives it the final one. A
        // failed write is not recorded.
        if (r && path.ends_with("data.json.tmp")) {
            std::lock_guard lock(mutex);
            published.push_back(FromJson(text).data->Diamond);
        }
        --running;
        return r;
    }
    std::error_code Replace(const std::string& from, const std::string& to) override {
        return device.Replace(from, to);
    }
    std::error_code SyncFolder(const std::string& folder) override { return device.SyncFolder(folder); }

private:
    PosixFileSystem device;
};

class SaveFileWriterTest : public TempFolderTest {};

// The diamond count serves as a serial number, so a written file tells which Submit it came from.
GameData WithDiamonds(int32_t diamonds) {
    GameData g = GameData::Fresh();
    g.Diamond = diamonds;
    return g;
}

TEST_F(SaveFileWriterTest, WritesOneAtATimeInOrderAndTheNewestTreeLast) {
    WatchedFileSystem files;
    SaveFile file(folder.string(), files);
    file.Load();
    SaveFileWriter writer(file);
    for (int32_t i = 1; i <= 50; ++i) {
        writer.Submit(WithDiamonds(i), kNow);
        // A pause after trees 7, 14 and so on up to 49 outlasts the 2 ms sleep of a write, so some
        // writes start midway instead of only the first and last trees being written.
        if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_TRUE(writer.Wait());
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(files.mostAtOnce.load(), 1);
    ASSERT_FALSE(files.published.empty());
    // Gaps are allowed, going back is not: 1, 7, 14, 50 passes, 7, 1, 50 fails.
    EXPECT_TRUE(std::is_sorted(files.published.begin(), files.published.end()));
    EXPECT_EQ(files.published.back(), 50);
    EXPECT_LT(files.published.size(), 50u) << "queued trees not yet started are replaced by newer ones";
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 50);
    SaveFileWriter::Finished finished = writer.TakeFinished();
    EXPECT_TRUE(finished.any && finished.ok);
    // Replaced trees do not count as saves, only those that reached the disk.
    EXPECT_EQ(finished.saveCount, static_cast<int64_t>(files.published.size()));
    EXPECT_FALSE(writer.TakeFinished().any) << "taken once";
}

TEST_F(SaveFileWriterTest, AFailureReachesTheMainThreadWithItsLogLines) {
    WatchedFileSystem files;
    SaveFile file(folder.string(), files);
    file.Load();
    {
        // Declared after files and file, both of which outlive it; the inner block destroys it
        // before data.json is read below.
        SaveFileWriter writer(file);
        files.fail = true;
        LogCapture log;
        writer.Submit(WithDiamonds(1), kNow);
        EXPECT_FALSE(writer.Wait());
        EXPECT_TRUE(log.Lines().empty()) << "the worker does not log itself";
        SaveFileWriter::Finished finished = writer.TakeFinished();
        EXPECT_FALSE(finished.ok);
        EXPECT_EQ(finished.trouble, SaveFile::Trouble::DiskFull);
        ASSERT_EQ(finished.log.size(), 1u);
        EXPECT_EQ(finished.log[0].first, LogLevel::Error);

        files.fail = false;
        // The same writer must recover: one failed write does not stop later ones.
        writer.Submit(WithDiamonds(2), kNow);
        EXPECT_TRUE(writer.Wait());
        // The destructor finishes a queued tree before the thread ends.
        writer.Submit(WithDiamonds(3), kNow);
    }
    // No Wait came before this, so tree 3 is on disk only if the destructor wrote it.
    EXPECT_EQ(FromJson(ReadFile(Path("data.json"))).data->Diamond, 3);
}

}  // namespace
}  // namespace paw::game::test
