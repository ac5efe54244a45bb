// The installed file system.
#include "engine/platform/FileSystem.h"

#include "engine/platform/PosixFileSystem.h"

namespace paw {

namespace {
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

}  // namespace paw
