// WebFileSystem: the data folder in the browser. Files are written with the desktop's rules
// (temporary file, flush, rename, folder sync) into emscripten's file system, whose data folder
// the page mounts on IndexedDB; the folder sync that ends a durable write also copies the folder
// to IndexedDB, so a save survives a reload.
#pragma once

#include "engine/platform/PosixFileSystem.h"

namespace paw {

class WebFileSystem final : public FileSystem {
public:
    WriteResult WriteDurably(const std::string& path, const std::string& text) override;
    std::error_code Replace(const std::string& from, const std::string& to) override;
    std::error_code SyncFolder(const std::string& folder) override;

private:
    PosixFileSystem files_;
};

}  // namespace paw
