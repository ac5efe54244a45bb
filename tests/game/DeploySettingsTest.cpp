// The deployment settings: the shipped file, a missing one, and each kind of fault, which names the
// file and the field in one log line and leaves that setting at its default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/config/ConfigTestFolder.h"
#include "game/core/DeploySettings.h"

namespace paw::game::test {
namespace {

// Checks how deployment settings are read from JSON, how each faulty field is reported, and which
// settings count as current. The collector defined here keeps log lines of warning level and above
// for as long as it lives, so it has to exist before the load whose lines are checked. Its
// callback holds the collector's own address, which is why it cannot be copied and why it removes
// its sink when destroyed. Tests that need their own file write it into a temporary content folder
// first.
struct LogLines {
    LogLines()
        : sink(Log::AddSink([this](LogLevel level, const std::string& line) {
              if (level >= LogLevel::Warning) lines.push_back(line);
          })) {}
    ~LogLines() { Log::RemoveSink(sink); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    // Declared before the sink so that the vector already exists when the callback is registered
    // and might be called.
    std::vector<std::string> lines;
    int sink;
};

TEST(DeploySettingsTest, TheShippedFileNamesNoAddresses) {
    LogLines log;
    const DeploySettings settings = DeploySettings::Load();
    EXPECT_EQ(settings.privacyPolicyUrl, "");
    EXPECT_EQ(settings.websiteUrl, "");
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(DeploySettingsTest, FaultsNameTheFileAndFieldAndKeepTheDefault) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* policy;
        const char* website;
        std::vector<std::string> lines;  // what each logged line starts with
    };
    // A file that does not parse gives up all its fields, even a good one before the error, while
    // a fault in one field leaves the others in force. A missing file is no fault and logs
    // nothing. The row with alert(1) uses the raw string delimiter j because its text contains )"
    // and would otherwise end early.
    const Case cases[] = {
        {nullptr, "", "", {}},
        {R"({"privacyPolicyUrl": "https://example.org/privacy", "websiteUrl": "http://example.org"})",
         "https://example.org/privacy",
         "http://example.org",
         {}},
        {R"({"privacyPolicyUrl": "https://example.org/privacy",)", "", "", {"deploy.json: does not parse"}},
        {R"(["https://example.org"])", "", "", {"deploy.json: not a JSON object"}},
        {R"({"privacyPolicyUrl": 7, "websiteUrl": "https://example.org"})",
         "",
         "https://example.org",
         {"deploy.json: /privacyPolicyUrl: not a text"}},
        {R"j({"privacyPolicyUrl": "file:///etc/passwd", "websiteUrl": "javascript:alert(1)"})j",
         "",
         "",
         {"deploy.json: /privacyPolicyUrl: \"file:///etc/passwd\" is not an http or https address",
          "deploy.json: /websiteUrl: \"javascript:alert(1)\" is not an http or https address"}},
        {R"({"privacyPolicyURL": "https://example.org"})", "", "", {"deploy.json: /privacyPolicyURL: unknown setting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // A new folder for each case, so that the first one finds no file and none reads what
        // another wrote.
        ConfigTestFolder folder;
        if (c.text) folder.WriteText(DeploySettings::kFile, c.text);
        LogLines log;
        const DeploySettings settings = DeploySettings::Load();
        EXPECT_EQ(settings.privacyPolicyUrl, c.policy);
        EXPECT_EQ(settings.websiteUrl, c.website);
        // Must stop the test on a mismatch, since the loop below indexes the logged lines by the
        // expected count.
        ASSERT_EQ(log.lines.size(), c.lines.size());
        // rfind with position 0 can match only at the start, so this is a prefix check and
        // whatever follows in the line is left open.
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(log.lines[i].rfind(c.lines[i], 0), 0u) << log.lines[i];
    }
}

TEST(DeploySettingsTest, AFileGivenByPathIsCheckedTheSameAndNamedInTheLines) {
    ConfigTestFolder folder;
    // Read after the folder is set up, because the folder becomes the content root and WriteText
    // puts the file there.
    const std::string path = Content::Root() + "/staging.json";
    folder.WriteText(
        "staging.json",
        R"({"logHost": "http://127.0.0.1:8123", "gameId": "paw-staging", "configHost": "ftp://x", "x": 1})");
    LogLines log;
    const DeploySettings settings = DeploySettings::LoadFile(path);
    EXPECT_EQ(settings.logHost, "http://127.0.0.1:8123");
    EXPECT_EQ(settings.gameId, "paw-staging");
    EXPECT_EQ(settings.configHost, "");
    // The unknown setting is reported before the bad address although "x" comes last in the file:
    // the order of the lines does not follow the order of the fields.
    const std::vector<std::string> expected = {path + ": /x: unknown setting",
                                               path + ": /configHost: \"ftp://x\" is not an http or https address"};
    ASSERT_EQ(log.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.lines[i].rfind(expected[i], 0), 0u) << log.lines[i];

    log.lines.clear();
    // A missing file is an error when its path was given explicitly, unlike for Load, which takes
    // the defaults without a word.
    EXPECT_EQ(DeploySettings::LoadFile(path + ".missing").logHost, "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind(path + ".missing: cannot be read", 0), 0u) << log.lines[0];
}

TEST(DeploySettingsTest, CurrentIsTheInstalledSettingsOrElseTheContentFoldersFile) {
    ConfigTestFolder folder;
    folder.WriteText(DeploySettings::kFile, R"({"gameId": "from-content"})");
    EXPECT_EQ(DeploySettings::Current().gameId, "from-content");
    DeploySettings installed;
    installed.gameId = "installed";
    DeploySettings::Install(installed);
    EXPECT_EQ(DeploySettings::Current().gameId, "installed");
    // Takes the installed settings away again. They outlast this test's local variables, so
    // leaving them in place would reach any later test that asks for the current settings.
    DeploySettings::Install(std::nullopt);
    EXPECT_EQ(DeploySettings::Current().gameId, "from-content");
}

TEST(DeploySettingsTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {" https://example.org", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(DeploySettings::IsWebAddress(url), web) << '"' << url << '"';
}

}  // namespace
}  // namespace paw::game::test
