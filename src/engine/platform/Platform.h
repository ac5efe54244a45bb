// Platform: what the game asks of the device: its data folder, region, app version, its kind,
// opening a web page, and whether the app is in the foreground.
#pragma once

#include <functional>
#include <string>

namespace paw {

class Platform {
public:
    /// The per-app writable folder ($XDG_DATA_HOME/pawmporium, else ~/.local/share/pawmporium);
    /// created on first use. --data-dir overrides it.
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);

    /// Two-letter region code of the device (from the locale; --region overrides); "US" when the
    /// locale names none.
    static const std::string& Region();
    static void SetRegion(std::string region);
    /// The region part of a locale name ("de_AT.UTF-8" → "AT"); empty when there is none.
    static std::string RegionFromLocale(const std::string& locale);

    static std::string AppVersion();
    /// What kind of device the game runs on, as the publisher's records name it: "Desktop", or
    /// "Web" in a browser (set by the browser build's start).
    static const std::string& Name();
    static void SetName(std::string name);

    /// Asks the system to show a web page; a backend installs the opener (logged otherwise).
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    /// Foreground state as last reported by the application (window focus, console pause/resume).
    static bool IsPaused();
    static void SetPaused(bool paused);
};

}  // namespace paw
