// SaveImport: the save of a data folder exported as text, and a text imported over it. An import
// is checked before anything is touched, keeps the save it replaces as
// data.json.before-import-<unix>, and writes the new one atomically.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace paw::game {

class SaveImport {
public:
    static constexpr const char* kBackupInfix = ".before-import-";
    /// The new save while it is written; renamed over data.json once it is on disk.
    static constexpr const char* kTempSuffix = ".import-tmp";

    struct Exported {
        /// The one-line text (SaveTransfer::Encode); empty on failure.
        std::string text;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    struct Imported {
        /// Why nothing was replaced; empty on success.
        std::string error;
        /// The file name the replaced save was kept as; empty when the folder held none.
        std::string backupName;
        /// Values the game brings into range when it loads the new save.
        std::vector<std::string> clamped;
        bool ok() const { return error.empty(); }
    };

    /// The data.json of `folder` as an export text. Fails when there is none or it does not read
    /// (an export is meant to be imported again).
    static Exported Export(const std::string& folder);

    /// Checks `text` (SaveTransfer::Check); when it can be used, keeps the folder's data.json as
    /// `data.json.before-import-<unixNow>` (with -1, -2 … when that name is taken) and writes the
    /// new save in its place through `files`: written and synced to a temporary file, renamed,
    /// folder synced. On any failure data.json is left as it was.
    static Imported Import(const std::string& folder, const std::string& text, int64_t unixNow,
                           FileSystem& files = FileSystem::Current());

    /// The first free backup name in `folder` for an import at `unixNow`.
    static std::string BackupName(const std::string& folder, int64_t unixNow);
};

}  // namespace paw::game
