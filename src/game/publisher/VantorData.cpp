// The SDK's key/value store.
#include "game/publisher/VantorData.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace paw::game {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Stores of the same folder (a test may open two) take turns at the file: one temporary file is
// never written by two at once.
std::mutex& FileMutex(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::mutex> byPath;
    // The guard covers only the lookup. The returned reference stays valid after it is released,
    // because std::map does not move its elements and none is erased.
    std::lock_guard lock(guard);
    return byPath[path];
}
}  // namespace

VantorData::VantorData(const std::string& dataFolder, FileSystem& files)
    : folder_((fs::path(dataFolder) / kFolder).string()), files_(files) {
    // Runs before the writer thread exists, which is why Load may fill values_ without the lock.
    Load();
    writer_ = std::thread([this] { WriterLoop(); });
}

VantorData::~VantorData() {
    {
        // The flag is set under the lock so the writer cannot miss it between checking its
        // condition and going to sleep. A pending change is still written before join returns.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

std::string VantorData::FilePath() const { return (fs::path(folder_) / kFileName).string(); }
std::string VantorData::TempPath() const { return FilePath() + kTempSuffix; }

void VantorData::Load() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;  // a first start
    std::stringstream text;
    text << in.rdbuf();
    json parsed = json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        Log::Error("Sdk/Data.txt does not read as a JSON object; the SDK starts with an empty store");
        return;
    }
    // The writer saves each value's JSON text as a string, so a string is taken as it is. Any
    // other value is turned back into text: "7" and 7 both load as the text 7.
    for (const auto& [key, value] : parsed.items())
        values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::string> VantorData::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool VantorData::Has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

// The value must already be JSON text; a bare word would be stored, but GetInt and GetText would
// then return their fallback. SetInt and SetText do the conversion.
void VantorData::Set(const std::string& key, std::string jsonValue) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = std::move(jsonValue);
        ++version_;
    }
    changed_.notify_all();
}

void VantorData::Remove(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // Removing an absent key changes nothing, so it causes no write.
        if (values_.erase(key) == 0) return;
        ++version_;
    }
    changed_.notify_all();
}

int64_t VantorData::GetInt(const std::string& key, int64_t fallback) const {
    std::optional<std::string> text = Get(key);
    if (!text) return fallback;
    json value = json::parse(*text, nullptr, false);
    if (value.is_number_integer()) return value.get<int64_t>();
    // Decimals lose their fraction: 7.9 gives 7.
    if (value.is_number()) return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        try {
            return std::stoll(value.get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

void VantorData::SetInt(const std::string& key, int64_t value) { Set(key, std::to_string(value)); }

std::string VantorData::GetText(const std::string& key, const std::string& fallback) const {
    std::optional<std::string> text = Get(key);
    if (!text) return fallback;
    json value = json::parse(*text, nullptr, false);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// dump() adds the quotes and escapes that GetText later parses away; it throws if the text is not
// valid UTF-8.
void VantorData::SetText(const std::string& key, const std::string& value) { Set(key, json(value).dump()); }

int64_t VantorData::TakeNext(const std::string& key, int64_t first) {
    int64_t number = first;
    {
        // Works on the map directly, since Get and Set would lock the same mutex again. With no
        // stored value and first = 1, the calls return 1, 2, 3 and leave 4 stored. A stored value
        // that is not a JSON integer starts again from first.
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        if (it != values_.end()) {
            json value = json::parse(it->second, nullptr, false);
            if (value.is_number_integer()) number = value.get<int64_t>();
        }
        values_[key] = std::to_string(number + 1);
        ++version_;
    }
    changed_.notify_all();
    return number;
}

bool VantorData::Flush() {
    std::unique_lock lock(mutex_);
    // Fixed at entry, so changes made by other threads during the wait do not prolong it. The
    // comparison is >= because one write can cover several versions.
    const uint64_t wanted = version_;
    written_.wait(lock, [&] { return writtenVersion_ >= wanted; });
    return lastWriteOk_;
}

void VantorData::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Compares versions instead of relying on the notification, so a change made during a
        // write is noticed on the next pass.
        changed_.wait(lock, [&] { return stopping_ || version_ != writtenVersion_; });
        if (version_ == writtenVersion_) return;  // stopping with nothing left to write
        // Taken under the same lock as the snapshot, so the two match. If two changes follow
        // version 5 while it is being written, version_ is 7 and one more write covers both.
        const uint64_t version = version_;
        json snapshot = json::object();
        for (const auto& [key, value] : values_) snapshot[key] = value;
        // Released during the disk work so that readers and setters do not wait for it.
        lock.unlock();
        const bool ok = WriteSnapshot(snapshot.dump(-1, ' ', true));
        lock.lock();
        // Advanced after a failed write too, otherwise Flush would never return. The failed
        // content goes out with the next change, as each write holds the whole map.
        writtenVersion_ = version;
        lastWriteOk_ = ok;
        written_.notify_all();
    }
}

bool VantorData::WriteSnapshot(const std::string& text) {
    std::lock_guard fileLock(FileMutex(FilePath()));
    std::error_code ec;
    // The error code is not checked; a folder that could not be made shows up as a failure of the
    // write below.
    fs::create_directories(folder_, ec);
    FileSystem::WriteResult written = files_.WriteDurably(TempPath(), text);
    if (!written) {
        Log::Error("Sdk/Data.txt not written: " + written.error.message());
        return false;
    }
    // Until this succeeds the previous file is untouched, so both error returns leave the old
    // store in place.
    if (std::error_code replaced = files_.Replace(TempPath(), FilePath())) {
        Log::Error("Sdk/Data.txt not written: " + replaced.message());
        return false;
    }
    files_.SyncFolder(folder_);
    return true;
}

}  // namespace paw::game
