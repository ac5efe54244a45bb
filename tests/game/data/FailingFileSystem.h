// The device's file system with one chosen step failing, for the failures a real disk rarely gives.
#pragma once

#include <string>
#include <system_error>

#include "engine/platform/FileSystem.h"
#include "engine/platform/PosixFileSystem.h"

namespace paw::game::test {

class FailingFileSystem : public FileSystem {
public:
    Step failStep = Step::None;  // the step of WriteDurably that fails
    std::string failRenameFrom;  // a Replace from this path fails
    bool failFolderSync = false;
    std::error_code error = std::make_error_code(std::errc::io_error);

    WriteResult WriteDurably(const std::string& path, const std::string& text) override {
        WriteResult r = device.WriteDurably(path, text);
        if (r && failStep != Step::None) return {failStep, error};
        return r;
    }
    std::error_code Replace(const std::string& from, const std::string& to) override {
        if (from == failRenameFrom) return error;
        return device.Replace(from, to);
    }
    std::error_code SyncFolder(const std::string& folder) override {
        return failFolderSync ? error : device.SyncFolder(folder);
    }

private:
    PosixFileSystem device;
};

}  // namespace paw::game::test
