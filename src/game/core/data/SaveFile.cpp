// SaveFile: load with corrupt-file handling, atomic write with a backup, debounced flushing.
#include "game/core/data/SaveFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/time/Clock.h"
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
};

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
    a.data = std::move(parsed.data);
    a.clamped = std::move(parsed.clamped);
    return a;
}

// Writes the whole text to a new file and waits until it is on disk, so that the rename that
// follows can never publish a file whose bytes are not there yet.
bool WriteSynced(FileSystem& files, const std::string& path, const std::string& name, const std::string& text,
                 std::string& error) {
    FileSystem::WriteResult written = files.WriteDurably(path, text);
    if (written) return true;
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

SaveFile::SaveFile(std::string folder, FileSystem& files) : folder_(std::move(folder)), files_(files) {}

std::string SaveFile::PathOf(const std::string& name) const { return (fs::path(folder_) / name).string(); }
std::string SaveFile::FilePath() const { return PathOf(kFileName); }
std::string SaveFile::BackupPath() const { return PathOf(std::string(kFileName) + kBackupSuffix); }
std::string SaveFile::TempPath() const { return PathOf(std::string(kFileName) + kTempSuffix); }

std::optional<std::string> SaveFile::KeepAside(const std::string& name, std::string& error) {
    std::string base = name + kCorruptInfix + std::to_string(Clock::UnixNow());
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
        Log::Write(level, line);
        result.notes.push_back(std::move(line));
    };
    auto use = [&](Source source, const std::string& from, GameData data, const std::vector<std::string>& clamped) {
        for (const std::string& value : clamped) note(LogLevel::Warning, fmt::format("Save file {}: {}", from, value));
        result.source = source;
        result.from = from;
        result.data = std::move(data);
    };

    Attempt current = TryRead(FilePath());
    result.existed = current.exists;
    if (current.data) {
        use(Source::File, file, std::move(*current.data), current.clamped);
        return result;
    }

    // What is said about data.json, then what was done instead.
    std::string line;
    if (current.exists) {
        std::string keepError;
        auto kept = KeepAside(file, keepError);
        line = fmt::format("Save file {} could not be read ({}); ", file, current.error);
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
            use(Source::Backup, temp, std::move(*interrupted.data), interrupted.clamped);
            note(LogLevel::Warning,
                 fmt::format("Save file {} is missing; restored from {}, left by an interrupted write", file, temp));
            return result;
        }
        line = fmt::format("Save file {} is missing", file);
    }

    Attempt previous = TryRead(BackupPath());
    if (previous.data) {
        use(Source::Backup, backup, std::move(*previous.data), previous.clamped);
        note(LogLevel::Warning, line + "; restored from " + backup);
        return result;
    }
    if (previous.exists) {
        std::string keepError;
        auto kept = KeepAside(backup, keepError);
        line += fmt::format("; backup {} could not be read{} ({}); ", backup, current.exists ? " either" : "",
                            previous.error);
        // A backup that is not kept aside is simply left in place: only a later write would
        // replace it, and by then data.json holds a good tree.
        line += kept ? "kept as " + *kept : keepError;
    }
    use(Source::Fresh, "", GameData::Fresh(), {});
    if (!current.exists && !previous.exists) {
        note(LogLevel::Info, fmt::format("No save file {} yet; starting a fresh game", file));
    } else {
        note(LogLevel::Warning, line + "; starting a fresh game");
    }
    return result;
}

bool SaveFile::Write(const std::string& text) {
    const std::string file = kFileName;
    const std::string backup = file + kBackupSuffix;
    const std::string temp = file + kTempSuffix;
    if (writesBlocked_) {
        ReportWriteFailure(
            fmt::format("{} could not be read and could not be kept aside, so it is left untouched", file));
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);  // an error shows at the first open below

    std::string error;
    if (!WriteSynced(files_, TempPath(), temp, text, error)) {
        fs::remove(TempPath(), ec);
        ReportWriteFailure(error);
        return false;
    }

    bool movedToBackup = false;
    if (!currentIsBad_) {
        ec = files_.Replace(FilePath(), BackupPath());
        if (!ec) {
            movedToBackup = true;
        } else if (ec != std::errc::no_such_file_or_directory) {
            std::string why = fmt::format("cannot keep {} as {}: {}", file, backup, ec.message());
            fs::remove(TempPath(), ec);
            ReportWriteFailure(why);
            return false;
        }
    }

    ec = files_.Replace(TempPath(), FilePath());
    if (ec) {
        std::string why = fmt::format("cannot rename {} to {}: {}", temp, file, ec.message());
        if (movedToBackup) {
            // Put the previous file back; if even that fails, the next load finds data.json
            // missing and takes the tmp (this text) or the backup (the previous one).
            std::error_code undo = files_.Replace(BackupPath(), FilePath());
            if (undo) why += fmt::format(" (and {} could not be moved back: {})", backup, undo.message());
        }
        ReportWriteFailure(why);
        return false;
    }
    // Makes the renames themselves durable. Some file systems cannot sync a folder; that only
    // weakens durability after a power cut, so it is not an error.
    files_.SyncFolder(folder_);
    currentIsBad_ = false;
    if (failedWrites_ > 0) {
        Log::Info(fmt::format("Save file {} written again after {} failed attempt{}", file, failedWrites_,
                              failedWrites_ == 1 ? "" : "s"));
        failedWrites_ = 0;
    }
    return true;
}

// The game asks to save every few seconds; a disk that stays full would repeat the same line
// forever, so only the first failure of a run of failures is logged.
void SaveFile::ReportWriteFailure(const std::string& why) {
    if (failedWrites_++ == 0) {
        Log::Error(
            fmt::format("Save file {} not written in {}: {}; the previous file is unchanged", kFileName, folder_, why));
    }
}

void SaveFile::Request(std::string text) { pending_ = std::move(text); }

bool SaveFile::FlushIfDue(double nowSeconds) {
    lastSeenNow_ = nowSeconds;
    if (!pending_) return false;
    if (lastWriteAt_ && nowSeconds >= *lastWriteAt_ && nowSeconds - *lastWriteAt_ < kMinInterval) return false;
    return WritePending(nowSeconds);
}

bool SaveFile::Flush() {
    if (!pending_) return false;
    return WritePending(lastSeenNow_);
}

bool SaveFile::WritePending(std::optional<double> at) {
    // Failures count too, so that a failing disk is tried again only every kMinInterval.
    lastWriteAt_ = at;
    if (!Write(*pending_)) return false;
    pending_.reset();
    return true;
}

}  // namespace paw::game
