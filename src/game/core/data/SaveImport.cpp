// Export and import of a data folder's save.
#include "game/core/data/SaveImport.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/data/SaveFile.h"
#include "game/core/data/SaveJson.h"
#include "game/core/data/SaveTransfer.h"

namespace paw::game {

namespace fs = std::filesystem;

namespace {
// The whole file, or nullopt with `error` set.
std::optional<std::string> ReadWhole(const fs::path& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // exists() returns false both for a missing file and for a failed query; ec tells the two
        // apart, so a permission problem is not reported as an absent save.
        error = ec ? ec.message() : "there is no save";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened ends here, as the failed open leaves the stream in a fail
    // state. An empty file passes and gives an empty string, so judging the content is left to the
    // caller.
    if (!in.good() && !in.eof()) {
        error = "it cannot be read";
        return std::nullopt;
    }
    return std::move(text).str();
}

// Meant for a failed result only: whatever is not Create, Write or Sync is worded as "close".
std::string WriteFailure(const FileSystem::WriteResult& result) {
    const char* step = result.failed == FileSystem::Step::Create  ? "create"
                       : result.failed == FileSystem::Step::Write ? "write"
                       : result.failed == FileSystem::Step::Sync  ? "sync"
                                                                  : "close";
    return fmt::format("cannot {} it: {}", step, result.error.message());
}
}  // namespace

SaveImport::Exported SaveImport::Export(const std::string& folder) {
    Exported out;
    const fs::path path = fs::path(folder) / SaveFile::kFileName;
    std::string error;
    std::optional<std::string> json = ReadWhole(path, error);
    if (!json) {
        out.error = fmt::format("{}: {}", path.string(), error);
        return out;
    }
    // The parsed tree serves only as a check. What gets encoded is the file's own text, so the
    // export carries it as stored, not serialised again.
    SaveReadResult read = FromJson(*json);
    if (!read) {
        out.error = fmt::format("{} does not read: {}", path.string(), read.error);
        return out;
    }
    out.text = SaveTransfer::Encode(*json);
    return out;
}

// With 1700000000 taken, the next tries are data.json.before-import-1700000000-1, then -2. The
// name is only chosen, not reserved: no file is created here.
std::string SaveImport::BackupName(const std::string& folder, int64_t unixNow) {
    const std::string base = std::string(SaveFile::kFileName) + kBackupInfix + std::to_string(unixNow);
    std::string name = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::path(folder) / name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// The order protects the current save: check the text, put a copy of data.json on disk, write the
// new save under a temporary name, and only then replace. Each step that can fail comes before or
// at the replacement, so an error means the old save is still in place.
SaveImport::Imported SaveImport::Import(const std::string& folder, const std::string& text, int64_t unixNow,
                                        FileSystem& files) {
    Imported out;
    SaveTransfer::Checked checked = SaveTransfer::Check(text);
    if (!checked.ok()) {
        out.error = "not a save this game can load: " + checked.error;
        return out;
    }
    out.clamped = checked.clamped;
    const fs::path current = fs::path(folder) / SaveFile::kFileName;
    std::error_code ec;
    if (fs::exists(current, ec)) {
        // A copy, not a rename: data.json stays in place until the new save replaces it.
        std::string error;
        // The old save is copied as raw text without being parsed, so one that no longer reads can
        // still be kept and replaced.
        std::optional<std::string> old = ReadWhole(current, error);
        if (!old) {
            out.error = fmt::format("the current save cannot be kept: {}", error);
            return out;
        }
        const std::string backup = BackupName(folder, unixNow);
        FileSystem::WriteResult kept = files.WriteDurably((fs::path(folder) / backup).string(), *old);
        if (!kept) {
            out.error = fmt::format("the current save cannot be kept as {}: {}", backup, WriteFailure(kept));
            return out;
        }
        // Set only once the copy is written, so fail removes no backup but the one made by this
        // call. It stays empty when the folder had no data.json.
        out.backupName = backup;
    }
    // On a failure below data.json is untouched, so the copy of it goes too.
    auto fail = [&](std::string error) {
        // The path built here must match temp below. Removing a file that is not there does no
        // harm, and ec is ignored so that the caller gets the original error.
        fs::remove(fs::path(folder) / (std::string(SaveFile::kFileName) + kTempSuffix), ec);
        if (!out.backupName.empty()) fs::remove(fs::path(folder) / out.backupName, ec);
        // Cleared so that the result does not name a copy that was just deleted.
        out.backupName.clear();
        out.error = std::move(error);
        return out;
    };
    // The temporary file sits beside data.json, so the replacement stays within one folder. Its
    // suffix differs from SaveFile::kTempSuffix, so an import cut off midway is not taken for the
    // data.json.tmp that SaveFile::Load may finish from.
    const std::string temp = current.string() + kTempSuffix;
    FileSystem::WriteResult written = files.WriteDurably(temp, checked.json);
    if (!written) return fail(fmt::format("the new save cannot be written: {}", WriteFailure(written)));
    if (std::error_code replaced = files.Replace(temp, current.string()))
        return fail(fmt::format("the new save cannot be put in place: {}", replaced.message()));
    files.SyncFolder(folder);  // a hint only: some file systems cannot sync a folder
    Log::Info(out.backupName.empty()
                  ? fmt::format("Save imported into {}", folder)
                  : fmt::format("Save imported into {}; the previous one is kept as {}", folder, out.backupName));
    return out;
}

}  // namespace paw::game
