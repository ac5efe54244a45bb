// DeploySettings: what one deployment of the game sets apart from the code — the addresses of the
// publisher's privacy-policy page and web site, of its log and remote-configuration services and
// of the country lookup, and the game's id with the publisher — read from `deploy.json` in the
// content folder. Every one is empty by default: the game then sends nothing anywhere.
#pragma once

#include <optional>
#include <string>

namespace paw::game {

struct DeploySettings {
    static constexpr const char* kFile = "deploy.json";

    /// The privacy-policy page and the web site; empty when the deployment has none.
    std::string privacyPolicyUrl;
    std::string websiteUrl;
    /// Where the publisher's log records are posted ("https://log.example.com"; the record's path
    /// follows) and where the remote configuration is asked; empty: nothing is sent.
    std::string logHost;
    std::string configHost;
    /// The game's id with the publisher (the records' header and the configuration request).
    std::string gameId;
    /// The country lookup's address, asked once per boot; empty: the device's region decides.
    std::string geolocationUrl;

    /// The settings of the content folder's file. A missing file gives the defaults (no
    /// addresses). A file that does not parse logs one line naming it and gives the defaults; a
    /// field of the wrong kind, an address that is not http(s) or an unknown field logs one line
    /// naming the file and the field, which keeps its default.
    static DeploySettings Load();
    /// The same from a file anywhere (`--deploy FILE`); the log lines name that file. A missing
    /// or unreadable file logs one line and gives the defaults.
    static DeploySettings LoadFile(const std::string& path);
    /// Reads the settings from text, `name` being what the log lines call it.
    static DeploySettings Parse(const std::string& text, const std::string& name);

    /// The process-wide settings, safe from any thread: the ones installed by the app at start,
    /// or, while none are, the content folder's file read anew (`Load`).
    static DeploySettings Current();
    /// Installs the process-wide settings; none: back to the content folder's file.
    static void Install(std::optional<DeploySettings> settings);
    /// Whether the text is an address the system browser may be asked to open: http:// or
    /// https:// followed by a host.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace paw::game
