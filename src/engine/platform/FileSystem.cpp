// The installed file system.
#include "engine/platform/FileSystem.h"

#include <unistd.h>

#include <filesystem>

#include "engine/platform/PosixFileSystem.h"

namespace paw {

namespace {
// Current picks between an installed pointer, which is borrowed and never deleted here, and a
// POSIX instance built on the first call.
FileSystem*& Installed() {
    static FileSystem* installed = nullptr;
    return installed;
}
}  // namespace

FileSystem& FileSystem::Current() {
    static PosixFileSystem device;
    FileSystem* installed = Installed();
    return installed ? *installed : device;
}

void FileSystem::Install(FileSystem* files) { Installed() = files; }

bool FileSystem::CanWriteIn(const std::string& folder) const {
    std::error_code ec;
    // A missing folder gives false, not an exception; access checks the real user's write
    // permission.
    return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace paw
