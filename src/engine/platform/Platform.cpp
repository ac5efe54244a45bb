// Platform services with local defaults.
#include "engine/platform/Platform.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace paw {

namespace {
// Holds the device settings in one process-wide State, built on first use and accessed without a
// lock. The folder and region getters fill an empty value from the environment and keep it; a
// setter replaces it at any time, and an empty string makes the next read derive it again.
struct State {
    std::string dataFolder;
    std::string region;
    std::string name = "Desktop";
    std::function<void(const std::string&)> opener;
    bool paused = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const std::string& Platform::DataFolder() {
    State& s = S();
    if (s.dataFolder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable set to nothing counts as unset; with neither usable, the folder goes under
        // the system's temporary directory.
        std::filesystem::path base = (xdg && *xdg)     ? std::filesystem::path(xdg)
                                     : (home && *home) ? std::filesystem::path(home) / ".local" / "share"
                                                       : std::filesystem::temp_directory_path();
        s.dataFolder = (base / "pawmporium").string();
    }
    std::error_code ec;
    // Runs on every call, so a folder deleted meanwhile comes back; the path is returned even when
    // creation fails.
    std::filesystem::create_directories(s.dataFolder, ec);
    return s.dataFolder;
}

void Platform::SetDataFolder(std::string folder) { S().dataFolder = std::move(folder); }

std::string Platform::RegionFromLocale(const std::string& locale) {
    size_t underscore = locale.find('_');
    // Two characters must follow the underscore: "de_AT" has it at 2 and 2 + 3 fits the size 5,
    // while "de_A" has size 4 and gives empty.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return {};
    std::string code = locale.substr(underscore + 1, 2);
    // The cast matters because isalpha is undefined for negative values, which bytes above 127
    // become where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(code[0])) || !std::isalpha(static_cast<unsigned char>(code[1])))
        return {};
    for (auto& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return code;
}

const std::string& Platform::Region() {
    State& s = S();
    if (s.region.empty()) {
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                s.region = RegionFromLocale(v);
                // A locale without a region, such as "C", passes the turn to the next variable.
                if (!s.region.empty()) break;
            }
        }
        if (s.region.empty()) s.region = "US";
    }
    return s.region;
}

void Platform::SetRegion(std::string region) { S().region = std::move(region); }

std::string Platform::AppVersion() { return PAW_VERSION; }

const std::string& Platform::Name() { return S().name; }

void Platform::SetName(std::string name) { S().name = std::move(name); }

void Platform::OpenUrl(const std::string& url) {
    if (S().opener) {
        S().opener(url);
    } else {
        Log::Info("Open URL: " + url);
    }
}

void Platform::SetUrlOpener(std::function<void(const std::string&)> opener) { S().opener = std::move(opener); }

bool Platform::IsPaused() { return S().paused; }
void Platform::SetPaused(bool paused) { S().paused = paused; }

}  // namespace paw
