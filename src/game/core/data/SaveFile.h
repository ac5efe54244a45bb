// SaveFile: data.json in the data folder: loading with corrupt-file handling and a backup,
// atomic writes, and a debounce for a game that asks to save after every sale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "game/core/data/GameData.h"

namespace paw::game {

/// The files, all in one folder:
///   data.json                 the save;
///   data.json.bak             the save before the last write (kept by every write);
///   data.json.tmp             a write in progress;
///   data.json.corrupt-<unix>  a file that could not be read, kept untouched for inspection.
/// Not thread-safe: the game uses it from the main thread only. Nothing here throws; every
/// failure is logged (paw::Log) and reported in the return value.
class SaveFile {
public:
    static constexpr const char* kFileName = "data.json";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kTempSuffix = ".tmp";
    static constexpr const char* kCorruptInfix = ".corrupt-";
    /// Shortest time between two writes made by FlushIfDue, in seconds.
    static constexpr double kMinInterval = 2.0;

    enum class Source {
        File,    ///< data.json was read
        Backup,  ///< data.json was missing or unreadable; the tree comes from a kept copy (`from`)
        Fresh,   ///< a new game
    };

    struct LoadResult {
        GameData data;
        /// Whether data.json was there, readable or not.
        bool existed = false;
        Source source = Source::Fresh;
        /// File name the tree was read from ("data.json", "data.json.bak", "data.json.tmp");
        /// empty for a fresh game.
        std::string from;
        /// The lines this load wrote to the log, in order; empty for a plain good load.
        std::vector<std::string> notes;
    };

    /// `files` does the durable steps of a write (the installed file system unless told).
    explicit SaveFile(std::string folder, FileSystem& files = FileSystem::Current());

    const std::string& Folder() const { return folder_; }
    std::string FilePath() const;
    std::string BackupPath() const;
    std::string TempPath() const;

    /// Reads the save (once, at boot). Never overwrites or deletes anything:
    /// - data.json reads: it is used;
    /// - data.json exists but does not read (not JSON, a value of the wrong type, unreadable):
    ///   it is renamed to data.json.corrupt-<unix> (a suffix -1, -2 … when that name is taken),
    ///   then data.json.bak is tried (and kept aside the same way when it does not read either),
    ///   then a fresh game starts;
    /// - data.json is missing: a write that was cut off between its renames is finished from
    ///   data.json.tmp when that reads, else data.json.bak when it reads, else a fresh game starts.
    /// One log line says what happened.
    LoadResult Load();

    /// Writes the text atomically: data.json.tmp is written and synced to disk, the current
    /// data.json becomes data.json.bak, the tmp becomes data.json, and the folder is synced.
    /// On any failure the previous data.json (or, if it was already moved, data.json.bak moved
    /// back) is left as it was, the error is logged, and false is returned.
    bool Write(const std::string& text);

    /// Keeps the latest text to write; an earlier pending text is dropped.
    void Request(std::string text);
    /// Writes the pending text when there is one and at least kMinInterval seconds passed since
    /// the last write made here (the first write is immediate). `nowSeconds` is any monotonic
    /// seconds count of the caller (the game's unscaled time); if it goes backwards, the write is
    /// due. A failed write keeps the text pending and is tried again after kMinInterval.
    /// Returns whether a write succeeded.
    bool FlushIfDue(double nowSeconds);
    /// Writes the pending text now (on pause and quit). The next FlushIfDue counts its interval
    /// from the latest time FlushIfDue was given. Returns whether a write succeeded.
    bool Flush();
    bool HasPending() const { return pending_.has_value(); }
    const std::optional<std::string>& PendingText() const { return pending_; }

    /// Set when a data.json that could not be read could not be kept aside either (neither
    /// renamed nor copied): every write is then refused, so the file stays untouched.
    bool WritesBlocked() const { return writesBlocked_; }

private:
    bool WritePending(std::optional<double> at);
    void ReportWriteFailure(const std::string& why);
    /// Renames (or, failing that, copies) a file to `<name>.corrupt-<unix>`; the kept name, or
    /// nullopt with `error` set.
    std::optional<std::string> KeepAside(const std::string& name, std::string& error);
    std::string PathOf(const std::string& name) const;

    std::string folder_;
    FileSystem& files_;
    std::optional<std::string> pending_;
    std::optional<double> lastWriteAt_;
    std::optional<double> lastSeenNow_;
    int failedWrites_ = 0;
    bool writesBlocked_ = false;
    /// data.json is a file that did not read and of which only a copy was kept: the next write
    /// replaces it without making it the backup (which holds the good tree).
    bool currentIsBad_ = false;
};

}  // namespace paw::game
