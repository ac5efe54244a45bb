// SaveFileBackups: the rolling backups of the save next to data.json: the last good save of the
// last hour, day and week, each a file named by the wall time of the write that made it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace paw::game {

/// data.json.hour-<unix>, data.json.day-<unix>, data.json.week-<unix>. A kind is renewed from a
/// good write once its newest copy is its period old (or dated after the write: the clock went
/// back); the older copies of that kind are then removed, so a folder holds one of each, two
/// for a moment. No other file of the folder is ever touched.
class SaveFileBackups {
public:
    struct Kind {
        const char* name;
        int64_t period;  // seconds
    };
    static constexpr Kind kKinds[] = {{"hour", 3600}, {"day", 86400}, {"week", int64_t{7} * 86400}};

    SaveFileBackups(std::string folder, FileSystem& files);

    /// Brings every kind up to date after `text` was written as data.json at `unixNow`. Each
    /// copy is written to a temporary name, synced, then renamed into place. Returns what failed
    /// (a backup that cannot be written does not fail the save).
    std::vector<std::string> Update(const std::string& text, int64_t unixNow);

    /// The file names of the rolling backups, newest first.
    std::vector<std::string> NewestFirst() const;

    /// "data.json.hour-1700000000" for ("hour", 1700000000).
    static std::string FileName(const Kind& kind, int64_t unixTime);

private:
    struct Copy {
        std::string name;
        int64_t unixTime = 0;
    };
    std::vector<Copy> CopiesOf(const Kind& kind) const;

    std::string folder_;
    FileSystem& files_;
};

}  // namespace paw::game
