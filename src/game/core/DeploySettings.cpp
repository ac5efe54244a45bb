// Reading the deployment settings.
#include "game/core/DeploySettings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace paw::game {

namespace {
// Reads the deployment settings from JSON and lets a program install its own in their place.
// Current prefers installed settings and otherwise loads the content file; Load and LoadFile both
// end in Parse. Faults are logged as warnings and never stop the reading: a bad field keeps its
// default, and a text that cannot be parsed gives all defaults. A mutex guards the installed
// value.
std::mutex& InstalledLock() {
    static std::mutex lock;
    return lock;
}

// Touch this only while holding InstalledLock, as Current and Install do.
std::optional<DeploySettings>& Installed() {
    static std::optional<DeploySettings> settings;
    return settings;
}

void Fault(const std::string& name, const std::string& field, const std::string& message) {
    Log::Warning(name + ": " + field + ": " + message + "; the default is used");
}

// A missing key keeps the default silently, and a wrong type or malformed address keeps it with a
// warning. An empty text is accepted and replaces the default.
void ReadAddress(const nlohmann::json& root, const std::string& name, const char* field, std::string& out) {
    const auto it = root.find(field);
    if (it == root.end()) return;
    const std::string pointer = std::string("/") + field;
    if (!it->is_string()) {
        Fault(name, pointer, "not a text");
        return;
    }
    const std::string url = it->get<std::string>();
    if (!url.empty() && !DeploySettings::IsWebAddress(url)) {
        Fault(name, pointer, "\"" + url + "\" is not an http or https address");
        return;
    }
    out = url;
}
}  // namespace

DeploySettings DeploySettings::Load() {
    const auto text = Content::ReadText(kFile);
    // A missing content file gives the defaults without a warning here, unlike LoadFile, where the
    // caller named a path.
    if (!text) return DeploySettings{};
    return Parse(*text, kFile);
}

DeploySettings DeploySettings::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // An empty file passes this test, because copying nothing sets the fail flag on `text` and not
    // on `file`; Parse then reports it.
    if (!file || file.bad()) {
        Log::Warning(path + ": cannot be read; the defaults are used");
        return DeploySettings{};
    }
    return Parse(text.str(), path);
}

DeploySettings DeploySettings::Current() {
    {
        std::lock_guard<std::mutex> guard(InstalledLock());
        // The copy is made under the lock, so a later Install cannot change what the caller holds.
        if (Installed()) return *Installed();
    }
    // Runs after the lock is released, so reading the file does not block others. The result is
    // not stored: with nothing installed, each call reads the file again.
    return Load();
}

// Passing no value removes the installed settings, and Current goes back to the file.
void DeploySettings::Install(std::optional<DeploySettings> settings) {
    std::lock_guard<std::mutex> guard(InstalledLock());
    Installed() = std::move(settings);
}

DeploySettings DeploySettings::Parse(const std::string& text, const std::string& name) {
    DeploySettings settings;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        Log::Warning(name + ": does not parse; the defaults are used");
        return settings;
    }
    if (!root.is_object()) {
        Log::Warning(name + ": not a JSON object; the defaults are used");
        return settings;
    }
    const std::string addresses[] = {"privacyPolicyUrl", "websiteUrl", "logHost", "configHost", "geolocationUrl"};
    // Unknown keys are only reported, which brings misspelt names to light. A new setting must be
    // added to this check as well as read below.
    for (const auto& [key, value] : root.items())
        if (std::find(std::begin(addresses), std::end(addresses), key) == std::end(addresses) && key != "gameId")
            Fault(name, "/" + key, "unknown setting");
    ReadAddress(root, name, "privacyPolicyUrl", settings.privacyPolicyUrl);
    ReadAddress(root, name, "websiteUrl", settings.websiteUrl);
    ReadAddress(root, name, "logHost", settings.logHost);
    ReadAddress(root, name, "configHost", settings.configHost);
    ReadAddress(root, name, "geolocationUrl", settings.geolocationUrl);
    if (const auto it = root.find("gameId"); it != root.end()) {
        // Any text will do here, even an empty one, as the address test does not apply.
        if (it->is_string())
            settings.gameId = it->get<std::string>();
        else
            Fault(name, "/gameId", "not a text");
    }
    return settings;
}

// A check of form only: a lower-case scheme, then at least one character that is neither a slash
// nor a space, and no whitespace anywhere. A bare scheme with nothing after it is refused by the
// size test.
bool DeploySettings::IsWebAddress(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) {
            const char host = url[scheme.size()];
            return host != '/' && host != ' ' && url.find_first_of(" \t\r\n") == std::string::npos;
        }
    }
    return false;
}

}  // namespace paw::game
