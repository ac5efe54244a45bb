// Reading the deployment settings.
#include "game/core/DeploySettings.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace paw::game {

namespace {
void Fault(const std::string& field, const std::string& message) {
    Log::Warning(std::string(DeploySettings::kFile) + ": " + field + ": " + message + "; the default is used");
}

void ReadAddress(const nlohmann::json& root, const char* field, std::string& out) {
    const auto it = root.find(field);
    if (it == root.end()) return;
    const std::string pointer = std::string("/") + field;
    if (!it->is_string()) {
        Fault(pointer, "not a text");
        return;
    }
    const std::string url = it->get<std::string>();
    if (!url.empty() && !DeploySettings::IsWebAddress(url)) {
        Fault(pointer, "\"" + url + "\" is not an http or https address");
        return;
    }
    out = url;
}
}  // namespace

DeploySettings DeploySettings::Load() {
    DeploySettings settings;
    const auto text = Content::ReadText(kFile);
    if (!text) return settings;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception&) {
        Log::Warning(std::string(kFile) + ": does not parse; the defaults are used");
        return settings;
    }
    if (!root.is_object()) {
        Log::Warning(std::string(kFile) + ": not a JSON object; the defaults are used");
        return settings;
    }
    const std::string addresses[] = {"privacyPolicyUrl", "websiteUrl", "logHost", "configHost", "geolocationUrl"};
    for (const auto& [key, value] : root.items())
        if (std::find(std::begin(addresses), std::end(addresses), key) == std::end(addresses) && key != "gameId")
            Fault("/" + key, "unknown setting");
    ReadAddress(root, "privacyPolicyUrl", settings.privacyPolicyUrl);
    ReadAddress(root, "websiteUrl", settings.websiteUrl);
    ReadAddress(root, "logHost", settings.logHost);
    ReadAddress(root, "configHost", settings.configHost);
    ReadAddress(root, "geolocationUrl", settings.geolocationUrl);
    if (const auto it = root.find("gameId"); it != root.end()) {
        if (it->is_string())
            settings.gameId = it->get<std::string>();
        else
            Fault("/gameId", "not a text");
    }
    return settings;
}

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
