// SaveFile: data.json in the data folder: loading with corrupt-file handling, a backup and rolling
// backups of the last hour, day and week; atomic writes stamped with a format version and a number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/core/data/GameData.h"

namespace paw::game {

/// The files, all in one folder:
///   data.json                 the save;
///   data.json.bak             the save before the last write (kept by every write);
///   data.json.tmp             a write in progress;
///   data.json.corrupt-<unix>  a file that could not be read, kept untouched for inspection;
///   data.json.newer-<unix>    a file written by a newer version of the game, kept untouched;
///   data.json.hour-<unix>, data.json.day-<unix>, data.json.week-<unix>
///                             rolling backups (SaveFileBackups), the time being their write's.
/// Every write appends two keys to the text: "SaveVersion" (kSaveVersion; a file without it is
/// version 1) and "SaveCount" (one more than the file it replaces: the number of the write).
/// Not thread-safe: one thread at a time (the boot loads, then the save writer's thread writes).
/// Nothing here throws; every failure is logged (through the log sink) and reported in the
/// return value.
class SaveFile {
public:
    static constexpr const char* kFileName = "data.json";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kTempSuffix = ".tmp";
    static constexpr const char* kCorruptInfix = ".corrupt-";
    static constexpr const char* kNewerInfix = ".newer-";
    /// The save format this build writes and the newest it reads.
    static constexpr int64_t kSaveVersion = 1;

    /// Why the last write failed, in the words the player is told.
    enum class Trouble { None, DiskFull, ReadOnly, FolderIsAFile, Other };
    using LogSink = std::function<void(LogLevel, const std::string&)>;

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
        /// The number of the write that made the file read (0 for a fresh game or an older file).
        int64_t saveCount = 0;
        /// A save of a newer version of the game was kept aside: the player is told so.
        bool newerKeptAside = false;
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
    /// - a file of a newer SaveVersion is kept aside as data.json.newer-<unix> (never written
    ///   over by this older build) and the next file is tried;
    /// - when neither data.json nor the backup reads, the rolling backups are tried, newest first.
    /// One log line says what happened.
    LoadResult Load();

    /// Writes the text atomically: data.json.tmp is written and synced to disk, the current
    /// data.json becomes data.json.bak, the tmp becomes data.json, and the folder is synced; then
    /// the rolling backups are brought up to date for `unixNow` (the wall time of the save).
    /// On any failure the previous data.json (or, if it was already moved, data.json.bak moved
    /// back) is left as it was, the error is logged (the first of a run of failures), LastTrouble
    /// says why, and false is returned.
    bool Write(const std::string& text, int64_t unixNow);
    bool Write(const std::string& text);

    /// Set when a data.json that could not be read could not be kept aside either (neither
    /// renamed nor copied): every write is then refused, so the file stays untouched.
    bool WritesBlocked() const { return writesBlocked_; }
    Trouble LastTrouble() const { return lastTrouble_; }
    /// Whether the folder is there and this process may write in it. A folder that passes can
    /// still refuse a write (a full disk); one that fails is known to refuse the next.
    bool FolderLooksWritable() const;
    /// The number of the last write that reached data.json (or of the file that was loaded).
    int64_t SaveCount() const { return saveCount_; }
    /// Where the log lines go (paw::Log unless told), for a writer on another thread.
    void SetLogSink(LogSink sink) { log_ = std::move(sink); }

    /// What the player is told about a trouble: one short line; empty for None.
    static std::string TroubleText(Trouble trouble);

private:
    void ReportWriteFailure(const std::string& why, std::error_code cause);
    /// Renames (or, failing that, copies) a file to `<name><infix><unix>`; the kept name, or
    /// nullopt with `error` set.
    std::optional<std::string> KeepAside(const std::string& name, const char* infix, std::string& error);
    std::string PathOf(const std::string& name) const;

    std::string folder_;
    FileSystem& files_;
    LogSink log_;
    int failedWrites_ = 0;
    int64_t saveCount_ = 0;
    Trouble lastTrouble_ = Trouble::None;
    bool writesBlocked_ = false;
    /// data.json is a file that did not read and of which only a copy was kept: the next write
    /// replaces it without making it the backup (which holds the good tree).
    bool currentIsBad_ = false;
    bool backupsFailing_ = false;
};

}  // namespace paw::game
