// VantorData: the publisher SDK's own key/value store. Values are JSON texts. The map lives in
// memory and is written as one JSON file (Sdk/Data.txt under the data folder's "data/") by a
// single writer thread: each write goes to a temporary file that is synced and then renamed over
// the store, so a write cut off at any point leaves the previous file whole. Safe for concurrent
// use from any thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/FileSystem.h"

namespace paw::game {

class VantorData {
public:
    static constexpr const char* kFolder = "data/Sdk";
    static constexpr const char* kFileName = "Data.txt";
    static constexpr const char* kTempSuffix = ".tmp";

    /// Loads `<dataFolder>/data/Sdk/Data.txt` (a missing or unreadable file gives an empty store,
    /// logged); a temporary file left by an interrupted write is never read over a good store.
    explicit VantorData(const std::string& dataFolder, FileSystem& files = FileSystem::Current());
    /// Writes what is pending, then stops the writer.
    ~VantorData();
    VantorData(const VantorData&) = delete;
    VantorData& operator=(const VantorData&) = delete;

    std::string FilePath() const;
    std::string TempPath() const;

    std::optional<std::string> Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    void Set(const std::string& key, std::string jsonValue);
    void Remove(const std::string& key);

    /// A value stored as a JSON number (or a number in text), else `fallback`.
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
    void SetInt(const std::string& key, int64_t value);
    /// A value stored as a JSON string, else `fallback`.
    std::string GetText(const std::string& key, const std::string& fallback = "") const;
    void SetText(const std::string& key, const std::string& value);
    /// Returns the stored number (or `first` when there is none) and stores it plus one, in one
    /// step: two threads never get the same number.
    int64_t TakeNext(const std::string& key, int64_t first);

    /// Blocks until every change made so far is on disk (or its write failed). Returns whether
    /// the last write succeeded.
    bool Flush();

private:
    void RequestWrite();
    void WriterLoop();
    bool WriteSnapshot(const std::string& text);
    void Load();

    std::string folder_;
    FileSystem& files_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable written_;
    std::map<std::string, std::string> values_;
    uint64_t version_ = 0;
    uint64_t writtenVersion_ = 0;
    bool lastWriteOk_ = true;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace paw::game
