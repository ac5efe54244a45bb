// The SDK's store: what it keeps across runs, and that no write can leave it unreadable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/platform/PosixFileSystem.h"
#include "game/publisher/VantorData.h"

namespace paw::game {
namespace {

namespace fs = std::filesystem;

// Writes half of the text and then fails, as a write cut off by a crash or a full disk would.
class CutOffFileSystem final : public FileSystem {
public:
    // The stream is a temporary, so the half text is closed on disk before the error is returned.
    WriteResult WriteDurably(const std::string& path, const std::string& text) override {
        std::ofstream(path, std::ios::binary) << text.substr(0, text.size() / 2);
        return {Step::Write, std::make_error_code(std::errc::no_space_on_device)};
    }
    // Replacing really works here. A store that ignored the failed write and went on would put the
    // half file in place, and the test would see it.
    std::error_code Replace(const std::string& from, const std::string& to) override { return real.Replace(from, to); }
    std::error_code SyncFolder(const std::string& folder) override { return real.SyncFolder(folder); }
    PosixFileSystem real;
};

// Gives each test a folder of its own: the process id separates test programs running at once, and
// the counter separates tests within one.
class VantorDataTest : public testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("paw-vantordata-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder);
    }
    void TearDown() override {
        // With an error code, a failed clean-up doesn't throw out of TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Reads the bytes unchanged, so that two reads can be compared exactly. A file that can't be
    // opened gives an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder;
};

TEST_F(VantorDataTest, KeepsTypedValuesAcrossRunsInDataTxt) {
    {
        VantorData store(folder.string());
        store.SetInt("Max_Level", 4);
        store.SetText("LATEST_DATE", "2026-12-25");
        store.Set("Request_Queue", R"([{"Data":"{}","URL":"/a"}])");
        // TakeNext returns the current number and stores the one after it. From a start of 1 it
        // gives 1, then 2, and leaves 3 for the next run.
        EXPECT_EQ(store.TakeNext("DwhAdsLogapp_id", 1), 1);
        EXPECT_EQ(store.TakeNext("DwhAdsLogapp_id", 1), 2);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.FilePath(), (folder / "data" / "Sdk" / "Data.txt").string());
    }
    VantorData again(folder.string());
    EXPECT_EQ(again.GetInt("Max_Level"), 4);
    EXPECT_EQ(again.GetText("LATEST_DATE"), "2026-12-25");
    // Set and Get deal in JSON text, so the queue comes back as a list to parse.
    EXPECT_EQ(nlohmann::json::parse(again.Get("Request_Queue").value())[0]["URL"], "/a");
    EXPECT_EQ(again.GetInt("DwhAdsLogapp_id"), 3);
    EXPECT_EQ(again.GetInt("missing", -1), -1);
}

TEST_F(VantorDataTest, AnInterruptedWriteLeavesThePreviousStoreWhole) {
    {
        VantorData store(folder.string());
        store.SetInt("Max_Level", 2);
        ASSERT_TRUE(store.Flush());
    }
    const std::string before = Read(folder / "data/Sdk/Data.txt");
    {
        // Declared before the store that uses it, so it is destroyed after it.
        CutOffFileSystem cutOff;
        VantorData store(folder.string(), cutOff);
        store.SetInt("Max_Level", 3);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(fs::exists(store.TempPath()));  // the half-written file is left behind
    }
    // The new text goes to the temporary file first and replaces Data.txt only when it is
    // complete, so a failed write never touches the old one.
    EXPECT_EQ(Read(folder / "data/Sdk/Data.txt"), before);
    VantorData store(folder.string());
    EXPECT_EQ(store.GetInt("Max_Level"), 2);
    store.SetInt("Max_Level", 5);  // the next write replaces the leftover
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(store.TempPath()));
    EXPECT_EQ(VantorData(folder.string()).GetInt("Max_Level"), 5);
}

// Four threads share one store while also writing through a second store over the same file. This
// checks that numbers stay unique, that the file stays valid JSON and that the first store's keys
// all survive.
TEST_F(VantorDataTest, ConcurrentWritersNeverCorruptTheFileOrLoseAChange) {
    std::set<int64_t> numbers;
    {
        VantorData store(folder.string());
        VantorData second(folder.string());  // another store over the same file
        std::vector<std::thread> threads;
        threads.reserve(4);
        // Each thread has its own list, made before the threads start, so the lists need no lock.
        // They are read only after the joins.
        std::vector<std::vector<int64_t>> taken(4);
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    store.SetInt("k" + std::to_string(t) + "_" + std::to_string(i), i);
                    taken[t].push_back(store.TakeNext("seq", 1));
                    second.SetInt("other" + std::to_string(i), t);
                }
            });
        for (std::thread& t : threads) t.join();
        for (const auto& list : taken) numbers.insert(list.begin(), list.end());
        ASSERT_TRUE(second.Flush());
        // With exceptions off, broken JSON parses to a discarded value, which is no object, and so
        // fails the check instead of throwing.
        ASSERT_TRUE(nlohmann::json::parse(Read(folder / "data/Sdk/Data.txt"), nullptr, false).is_object());
        // Stores over one file: the last write's tree is the file's.
        store.SetInt("last", 1);
        ASSERT_TRUE(store.Flush());
    }
    // A set drops duplicates, so 200 entries from 4 times 50 calls mean that no number was given
    // out twice.
    EXPECT_EQ(numbers.size(), 200u);
    ASSERT_TRUE(nlohmann::json::parse(Read(folder / "data/Sdk/Data.txt"), nullptr, false).is_object());
    VantorData again(folder.string());
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i) EXPECT_EQ(again.GetInt("k" + std::to_string(t) + "_" + std::to_string(i), -1), i);
    // The numbers 1 to 200 are used, so 201 is next.
    EXPECT_EQ(again.GetInt("seq"), 201);
}

// The constructor must get past text that isn't JSON without throwing and behave as if nothing
// were stored.
TEST_F(VantorDataTest, AnUnreadableStoreStartsEmpty) {
    fs::create_directories(folder / "data/Sdk");
    std::ofstream(folder / "data/Sdk/Data.txt") << "{not json";
    VantorData store(folder.string());
    EXPECT_FALSE(store.Has("Max_Level"));
}

}  // namespace
}  // namespace paw::game
