// The data folder's writes, copied to IndexedDB as each one completes.
#include "platform/web/WebFileSystem.h"

extern "C" {
// The page's script: copies the mounted folders to IndexedDB, on the page's main thread, a later
// call waiting for one that runs (web/library.js).
void paw_persist(void);
}

namespace paw {

FileSystem::WriteResult WebFileSystem::WriteDurably(const std::string& path, const std::string& text) {
    return files_.WriteDurably(path, text);
}

std::error_code WebFileSystem::Replace(const std::string& from, const std::string& to) {
    return files_.Replace(from, to);
}

std::error_code WebFileSystem::SyncFolder(const std::string& folder) {
    std::error_code error = files_.SyncFolder(folder);
    if (!error) paw_persist();
    return error;
}

}  // namespace paw
