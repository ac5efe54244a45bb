// PosixFileSystem: FileSystem over open/write/fsync/rename, for the desktop.
#pragma once

#include "engine/platform/FileSystem.h"

namespace paw {

class PosixFileSystem final : public FileSystem {
public:
    WriteResult WriteDurably(const std::string& path, const std::string& text) override;
    std::error_code Replace(const std::string& from, const std::string& to) override;
    std::error_code SyncFolder(const std::string& folder) override;
};

}  // namespace paw
