// SaveFileBackups: rolling copies of the save, renewed by the wall time of the writes.
#include "game/core/data/SaveFileBackups.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "game/core/data/SaveFile.h"

namespace paw::game {

namespace fs = std::filesystem;

SaveFileBackups::SaveFileBackups(std::string folder, FileSystem& files) : folder_(std::move(folder)), files_(files) {}

std::string SaveFileBackups::FileName(const Kind& kind, int64_t unixTime) {
    return fmt::format("{}.{}-{}", SaveFile::kFileName, kind.name, unixTime);
}

// Sorted newest first, which Update relies on when it takes front() as the latest copy. A folder
// that cannot be opened yields an empty list rather than an error.
std::vector<SaveFileBackups::Copy> SaveFileBackups::CopiesOf(const Kind& kind) const {
    std::vector<Copy> copies;
    const std::string prefix = fmt::format("{}.{}-", SaveFile::kFileName, kind.name);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The name must be longer than the prefix, so a bare "data.json.hour-" with no time after
        // it is skipped.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        int64_t unixTime = 0;
        auto [end_, error] = std::from_chars(first, last, unixTime);
        // The number has to run to the end of the name: for "data.json.hour-1700000000.tmp"
        // parsing stops at the dot, so end_ differs from last. A time too large for int64_t is
        // rejected through error.
        if (error != std::errc() || end_ != last) continue;  // not one of ours (a .tmp, another name)
        // The name is moved only here because first and last point into its buffer.
        copies.push_back({std::move(name), unixTime});
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.unixTime > b.unixTime; });
    return copies;
}

std::vector<std::string> SaveFileBackups::Update(const std::string& text, int64_t unixNow) {
    std::vector<std::string> problems;
    for (const Kind& kind : kKinds) {
        std::vector<Copy> copies = CopiesOf(kind);
        // For the hour kind with a newest copy at 1700000000, a write at 1700003599 is not due and
        // one at 1700003600 is. The last test covers a copy dated in the future, whose negative
        // age would otherwise hold back renewal until the clock caught up.
        bool due =
            copies.empty() || unixNow - copies.front().unixTime >= kind.period || copies.front().unixTime > unixNow;
        if (!due) {
            copies.erase(copies.begin());  // the newest stays; a leftover older one goes below
        } else {
            const std::string name = FileName(kind, unixNow);
            const std::string temp = (fs::path(folder_) / (name + SaveFile::kTempSuffix)).string();
            FileSystem::WriteResult written = files_.WriteDurably(temp, text);
            std::error_code ec;
            if (!written) {
                fs::remove(temp, ec);
                problems.push_back(fmt::format("cannot write {}: {}", name, written.error.message()));
                continue;  // the older copies stay: they are the only ones of their kind
            }
            ec = files_.Replace(temp, (fs::path(folder_) / name).string());
            if (ec) {
                fs::remove(temp, ec);
                problems.push_back(fmt::format("cannot rename {}: {}", name, ec.message()));
                continue;
            }
            // After the clock went back, an older copy can already bear this name: with copies at
            // 1700009000 and 1700000000, a write at 1700000000 has just replaced the second. It
            // must leave the list, or the loop below would delete the new backup.
            std::erase_if(copies, [&](const Copy& c) { return c.name == name; });
        }
        for (const Copy& old : copies) {
            std::error_code ec;
            // A failed removal is not reported; the file is listed again at the next Update, which
            // retries it.
            fs::remove(fs::path(folder_) / old.name, ec);
        }
    }
    return problems;
}

std::vector<std::string> SaveFileBackups::NewestFirst() const {
    std::vector<Copy> all;
    for (const Kind& kind : kKinds) {
        std::vector<Copy> copies = CopiesOf(kind);
        all.insert(all.end(), copies.begin(), copies.end());
    }
    // One write can renew several kinds with the same time; the stable sort then keeps them in
    // kKinds order: hour, day, week.
    std::stable_sort(all.begin(), all.end(), [](const Copy& a, const Copy& b) { return a.unixTime > b.unixTime; });
    std::vector<std::string> names;
    names.reserve(all.size());
    for (Copy& c : all) names.push_back(std::move(c.name));
    return names;
}

}  // namespace paw::game
