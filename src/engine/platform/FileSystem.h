// FileSystem: the file operations a durable write is made of (a file written and on disk, a rename
// that replaces, a folder synced), behind one interface: the desktop does them with POSIX calls
// (PosixFileSystem), other targets bring their own.
#pragma once

#include <string>
#include <system_error>

namespace paw {

class FileSystem {
public:
    /// The step of WriteDurably that failed.
    enum class Step { None, Create, Write, Sync, Close };
    struct WriteResult {
        Step failed = Step::None;
        std::error_code error;
        explicit operator bool() const { return failed == Step::None; }
    };

    virtual ~FileSystem() = default;

    /// Creates (or truncates) the file at `path`, writes all of `text` and returns once the bytes
    /// are on the storage, so that a rename that follows never publishes a file whose bytes are
    /// not there yet. On a failure the file may be left partly written.
    virtual WriteResult WriteDurably(const std::string& path, const std::string& text) = 0;
    /// Renames `from` to `to` in one step, replacing a file at `to`.
    virtual std::error_code Replace(const std::string& from, const std::string& to) = 0;
    /// Makes the renames done in `folder` durable. Some file systems cannot sync a folder; the
    /// error is only a hint.
    virtual std::error_code SyncFolder(const std::string& folder) = 0;
    /// Whether `folder` is a folder this process may create files in (a full disk still refuses
    /// them). The device's own answer unless a fake overrides it.
    virtual bool CanWriteIn(const std::string& folder) const;

    /// The installed file system; the device's own (PosixFileSystem) until one is installed.
    static FileSystem& Current();
    /// Installs `files` (not owned, must outlive its use); nullptr puts the device's own back.
    static void Install(FileSystem* files);
};

}  // namespace paw
