// SaveFile: load with corrupt-file handling and a version guard, atomic stamped writes with backups.
#include "game/core/data/SaveFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/Clock.h"
#include "game/core/data/SaveFileBackups.h"
#include "game/core/data/SaveJson.h"

namespace paw::game {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

enum class ReadState { Missing, Read, Unreadable };

struct FileText {
    ReadState state = ReadState::Missing;
    std::string text;
    std::string error;  // why it could not be read
};

FileText ReadWhole(const std::string& path) {
    FileText out;
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return out;
    if (ec) {
        out.state = ReadState::Unreadable;
        out.error = "cannot look at it: " + ec.message();
        return out;
    }
    if (status.type() != fs::file_type::regular) {
        out.state = ReadState::Unreadable;
        out.error = "not a regular file";
        return out;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.state = ReadState::Unreadable;
        out.error = "cannot open it: " + ErrnoText(errno);
        return out;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        out.state = ReadState::Unreadable;
        out.error = "cannot read it: " + ErrnoText(errno);
        return out;
    }
    out.state = ReadState::Read;
    out.text = std::move(buffer).str();
    return out;
}

struct Attempt {
    bool exists = false;
    std::optional<GameData> data;
    std::string error;                 // why it does not read, when it exists
    std::vector<std::string> clamped;  // values brought into their range
    bool newer = false;                // written by a newer version of the game
    int64_t saveCount = 0;
};

constexpr const char* kVersionKey = "SaveVersion";
constexpr const char* kCountKey = "SaveCount";

// The stamp a write appends: the two keys close the record, after the tree's own.
std::string Stamped(const std::string& text, int64_t count) {
    std::string out = text;
    if (!out.empty() && out.back() == '}') out.pop_back();
    out += fmt::format(R"({}"{}":{},"{}":{}}})", out.size() > 1 ? "," : "", kVersionKey, SaveFile::kSaveVersion,
                       kCountKey, count);
    return out;
}

// Reads the stamp of a text whose tree read; false with `error` set when a key is not a
// whole number >= 0 (a file without a stamp is version 1, write 0).
bool ReadStamp(const std::string& text, int64_t& version, int64_t& count, std::string& error) {
    version = 1;
    count = 0;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    for (auto [key, out] : {std::pair{kVersionKey, &version}, std::pair{kCountKey, &count}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<int64_t>() < 0) ||
            (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))) {
            error = fmt::format("at {}: a whole number of 0 or more was expected", key);
            return false;
        }
        *out = it->get<int64_t>();
    }
    return true;
}

Attempt TryRead(const std::string& path) {
    Attempt a;
    FileText file = ReadWhole(path);
    if (file.state == ReadState::Missing) return a;
    a.exists = true;
    if (file.state == ReadState::Unreadable) {
        a.error = file.error;
        return a;
    }
    if (file.text.empty()) {
        a.error = "the file is empty";
        return a;
    }
    SaveReadResult parsed = FromJson(file.text);
    if (!parsed) {
        a.error = parsed.error;
        return a;
    }
    int64_t version = 1;
    if (!ReadStamp(file.text, version, a.saveCount, a.error)) return a;
    if (version > SaveFile::kSaveVersion) {
        a.newer = true;
        a.error = fmt::format("it was written by a newer version of the game (save format {}; this one reads up to {})",
                              version, SaveFile::kSaveVersion);
        return a;
    }
    a.data = std::move(parsed.data);
    a.clamped = std::move(parsed.clamped);
    return a;
}

SaveFile::Trouble TroubleOf(std::error_code cause) {
    if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
        (cause.category() == std::generic_category() && cause.value() == EDQUOT))
        return SaveFile::Trouble::DiskFull;
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
        cause == std::errc::read_only_file_system)
        return SaveFile::Trouble::ReadOnly;
    if (cause == std::errc::not_a_directory) return SaveFile::Trouble::FolderIsAFile;
    return SaveFile::Trouble::Other;
}

// Writes the whole text to a new file and waits until it is on disk, so that the rename that
// follows can never publish a file whose bytes are not there yet.
bool WriteSynced(FileSystem& files, const std::string& path, const std::string& name, const std::string& text,
                 std::string& error, std::error_code& cause) {
    FileSystem::WriteResult written = files.WriteDurably(path, text);
    if (written) return true;
    cause = written.error;
    const std::string why = written.error.message();
    switch (written.failed) {
        case FileSystem::Step::Create:
            error = fmt::format("cannot create {}: {}", name, why);
            break;
        case FileSystem::Step::Write:
            error = fmt::format("cannot write {}: {}", name, why);
            break;
        case FileSystem::Step::Sync:
            error = fmt::format("cannot sync {} to disk: {}", name, why);
            break;
        case FileSystem::Step::Close:
        case FileSystem::Step::None:
            error = fmt::format("cannot close {}: {}", name, why);
            break;
    }
    return false;
}

}  // namespace

SaveFile::SaveFile(std::string folder, FileSystem& files)
    : folder_(std::move(folder)),
      files_(files),
      log_([](LogLevel level, const std::string& line) { Log::Write(level, line); }) {}

bool SaveFile::FolderLooksWritable() const { return files_.CanWriteIn(folder_); }

std::string SaveFile::TroubleText(Trouble trouble) {
    switch (trouble) {
        case Trouble::None:
            return {};
        case Trouble::DiskFull:
            return "Progress can't be saved: the disk is full. Your last save is kept.";
        case Trouble::ReadOnly:
            return "Progress can't be saved: the data folder is read-only. Your last save is kept.";
        case Trouble::FolderIsAFile:
            return "Progress can't be saved: the data folder is a file. Your last save is kept.";
        case Trouble::Other:
            break;
    }
    return "Progress can't be saved right now. Your last save is kept.";
}

std::string SaveFile::PathOf(const std::string& name) const { return (fs::path(folder_) / name).string(); }
std::string SaveFile::FilePath() const { return PathOf(kFileName); }
std::string SaveFile::BackupPath() const { return PathOf(std::string(kFileName) + kBackupSuffix); }
std::string SaveFile::TempPath() const { return PathOf(std::string(kFileName) + kTempSuffix); }

std::optional<std::string> SaveFile::KeepAside(const std::string& name, const char* infix, std::string& error) {
    std::string base = name + infix + std::to_string(Clock::UnixNow());
    std::string kept = base;
    std::error_code ec;
    for (int n = 1; fs::symlink_status(PathOf(kept), ec).type() != fs::file_type::not_found; ++n) {
        kept = base + "-" + std::to_string(n);
    }
    ec = files_.Replace(PathOf(name), PathOf(kept));
    if (!ec) return kept;
    std::string renameError = ec.message();
    // A folder that refuses renames may still allow a copy; the original then stays in place
    // and is replaced (not made the backup) by the next write.
    if (fs::copy_file(PathOf(name), PathOf(kept), fs::copy_options::none, ec)) {
        if (name == kFileName) currentIsBad_ = true;
        return kept;
    }
    error = fmt::format("it could not be renamed ({}) or copied ({})", renameError, ec.message());
    return std::nullopt;
}

SaveFile::LoadResult SaveFile::Load() {
    LoadResult result;
    const std::string file = kFileName;
    const std::string backup = file + kBackupSuffix;
    const std::string temp = file + kTempSuffix;

    auto note = [&](LogLevel level, std::string line) {
        log_(level, line);
        result.notes.push_back(std::move(line));
    };
    auto use = [&](Source source, const std::string& from, Attempt& read) {
        for (const std::string& value : read.clamped)
            note(LogLevel::Warning, fmt::format("Save file {}: {}", from, value));
        result.source = source;
        result.from = from;
        result.data = std::move(*read.data);
        result.saveCount = read.saveCount;
        saveCount_ = read.saveCount;
    };
    // A file that does not read, or is of a newer version, is kept aside under its own name.
    auto keepAside = [&](const std::string& name, const Attempt& read, std::string& error) {
        if (read.newer) result.newerKeptAside = true;
        return KeepAside(name, read.newer ? kNewerInfix : kCorruptInfix, error);
    };

    Attempt current = TryRead(FilePath());
    result.existed = current.exists;
    if (current.data) {
        use(Source::File, file, current);
        return result;
    }

    // What is said about data.json, then what was done instead.
    std::string line;
    if (current.exists) {
        std::string keepError;
        auto kept = keepAside(file, current, keepError);
        line = current.newer ? fmt::format("Save file {} is not used: {}; ", file, current.error)
                             : fmt::format("Save file {} could not be read ({}); ", file, current.error);
        if (kept) {
            line += "kept as " + *kept;
        } else {
            writesBlocked_ = true;
            line += fmt::format("{}, so saving is off for this run to leave it untouched", keepError);
        }
    } else {
        // No data.json: a write cut off between its two renames leaves the finished tmp (the
        // newest tree) and the backup (the one before).
        Attempt interrupted = TryRead(TempPath());
        if (interrupted.data) {
            use(Source::Backup, temp, interrupted);
            note(LogLevel::Warning,
                 fmt::format("Save file {} is missing; restored from {}, left by an interrupted write", file, temp));
            return result;
        }
        line = fmt::format("Save file {} is missing", file);
    }

    Attempt previous = TryRead(BackupPath());
    if (previous.data) {
        use(Source::Backup, backup, previous);
        note(LogLevel::Warning, line + "; restored from " + backup);
        return result;
    }
    if (previous.exists) {
        std::string keepError;
        auto kept = keepAside(backup, previous, keepError);
        line += previous.newer ? fmt::format("; backup {} is not used either: {}; ", backup, previous.error)
                               : fmt::format("; backup {} could not be read{} ({}); ", backup,
                                             current.exists ? " either" : "", previous.error);
        // A backup that is not kept aside is simply left in place: only a later write would
        // replace it, and by then data.json holds a good tree.
        line += kept ? "kept as " + *kept : keepError;
    }
    // The rolling backups that do not read are left where they are: the next copy of their kind
    // replaces them.
    for (const std::string& rolling : SaveFileBackups(folder_, files_).NewestFirst()) {
        Attempt older = TryRead(PathOf(rolling));
        if (!older.data) continue;
        use(Source::Backup, rolling, older);
        note(LogLevel::Warning, fmt::format("{}; restored from {}", line, rolling));
        return result;
    }
    result.source = Source::Fresh;
    result.data = GameData::Fresh();
    if (!current.exists && !previous.exists) {
        note(LogLevel::Info, fmt::format("No save file {} yet; starting a fresh game", file));
    } else {
        note(LogLevel::Warning, line + "; starting a fresh game");
    }
    return result;
}

bool SaveFile::Write(const std::string& text) { return Write(text, Clock::UnixNow()); }

bool SaveFile::Write(const std::string& text, int64_t unixNow) {
    const std::string file = kFileName;
    const std::string backup = file + kBackupSuffix;
    const std::string temp = file + kTempSuffix;
    if (writesBlocked_) {
        ReportWriteFailure(
            fmt::format("{} could not be read and could not be kept aside, so it is left untouched", file), {});
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);  // an error shows at the first open below

    const int64_t count = saveCount_ + 1;
    const std::string stamped = Stamped(text, count);
    std::string error;
    std::error_code cause;
    if (!WriteSynced(files_, TempPath(), temp, stamped, error, cause)) {
        fs::remove(TempPath(), ec);
        ReportWriteFailure(error, cause);
        return false;
    }

    bool movedToBackup = false;
    if (!currentIsBad_) {
        ec = files_.Replace(FilePath(), BackupPath());
        if (!ec) {
            movedToBackup = true;
        } else if (ec != std::errc::no_such_file_or_directory) {
            std::string why = fmt::format("cannot keep {} as {}: {}", file, backup, ec.message());
            cause = ec;
            fs::remove(TempPath(), ec);
            ReportWriteFailure(why, cause);
            return false;
        }
    }

    ec = files_.Replace(TempPath(), FilePath());
    if (ec) {
        std::string why = fmt::format("cannot rename {} to {}: {}", temp, file, ec.message());
        cause = ec;
        if (movedToBackup) {
            // Put the previous file back; if even that fails, the next load finds data.json
            // missing and takes the tmp (this text) or the backup (the previous one).
            std::error_code undo = files_.Replace(BackupPath(), FilePath());
            if (undo) why += fmt::format(" (and {} could not be moved back: {})", backup, undo.message());
        }
        ReportWriteFailure(why, cause);
        return false;
    }
    // Makes the renames themselves durable. Some file systems cannot sync a folder; that only
    // weakens durability after a power cut, so it is not an error.
    files_.SyncFolder(folder_);
    saveCount_ = count;
    currentIsBad_ = false;
    lastTrouble_ = Trouble::None;
    if (failedWrites_ > 0) {
        log_(LogLevel::Info, fmt::format("Save file {} written again after {} failed attempt{}", file, failedWrites_,
                                         failedWrites_ == 1 ? "" : "s"));
        failedWrites_ = 0;
    }
    std::vector<std::string> problems = SaveFileBackups(folder_, files_).Update(stamped, unixNow);
    if (!problems.empty() && !backupsFailing_)
        log_(LogLevel::Warning, "Rolling backup of the save not written: " + problems.front());
    backupsFailing_ = !problems.empty();
    return true;
}

// The game asks to save every few seconds; a disk that stays full would repeat the same line
// forever, so only the first failure of a run of failures is logged.
void SaveFile::ReportWriteFailure(const std::string& why, std::error_code cause) {
    lastTrouble_ = TroubleOf(cause);
    if (failedWrites_++ == 0) {
        log_(LogLevel::Error, fmt::format("Save file {} not written in {}: {}; the previous file is unchanged",
                                          kFileName, folder_, why));
    }
}

}  // namespace paw::game
