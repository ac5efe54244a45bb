// The POSIX file system.
#include "engine/platform/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace paw {

namespace {
// Each operation reports a failed call as an error_code made from errno, so LastError has to run
// before another call can change it.
std::error_code LastError() { return {errno, std::generic_category()}; }
}  // namespace

FileSystem::WriteResult PosixFileSystem::WriteDurably(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {Step::Create, LastError()};
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            // The error is taken before close, which may overwrite errno.
            WriteResult failed{Step::Write, LastError()};
            ::close(fd);
            return failed;
        }
        // A write may take fewer bytes than asked: with 10 left and 4 written, the next round
        // starts 4 further on with 6 left.
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        WriteResult failed{Step::Sync, LastError()};
        ::close(fd);
        return failed;
    }
    if (::close(fd) != 0) return {Step::Close, LastError()};
    return {};
}

std::error_code PosixFileSystem::Replace(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::SyncFolder(const std::string& folder) {
    // A folder opens for reading only, which is enough for fsync; O_DIRECTORY makes a plain file
    // fail here.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code result;
    if (::fsync(fd) != 0) result = LastError();
    ::close(fd);
    return result;
}

}  // namespace paw
