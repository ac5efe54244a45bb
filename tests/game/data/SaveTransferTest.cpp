// The save as text: the one-line wrapping, the checks a pasted or imported text passes, and an
// import's backup and atomic replacement in a data folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/PosixFileSystem.h"
#include "game/core/data/SaveImport.h"
#include "game/core/data/SaveJson.h"
#include "game/core/data/SaveTransfer.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

namespace fs = std::filesystem;

// Takes saves through their text form and back, then through an import into a real folder. Trees
// become JSON with ToJson, Encode wraps that into one line, and Check unwraps, reads and judges
// it, giving either the tree or a reason. The import tests build on this: they call Import with a
// fixed time and compare the files left in the folder byte for byte. SaveWith makes inputs for
// both groups, a fresh tree with one change applied, written as JSON.
std::string SaveWith(void (*change)(GameData&)) {
    GameData g = GameData::Fresh();
    change(g);
    return ToJson(g);
}

TEST(SaveTransferTest, Base64RoundTripsEveryByteAndEveryPaddingLength) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    // Lengths 0 to 5 reach the remainders 0, 1 and 2 of a division by three, and so no padding,
    // two signs and one. 256 takes in all byte values.
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 256u}) {
        // Taken from the end, so the short inputs are high bytes: length 3 gives 253, 254 and 255.
        // Length 0 starts at the very end, which substr allows.
        const std::string in = bytes.substr(256 - length);
        const std::string encoded = SaveTransfer::Base64(in);
        EXPECT_EQ(encoded.size() % 4, 0u) << length;
        EXPECT_EQ(SaveTransfer::FromBase64(encoded), in) << length;
    }
    // Fixed results catch a mistake that encoder and decoder share, which a round trip would hide.
    EXPECT_EQ(SaveTransfer::Base64("Paw"), "UGF3");
    EXPECT_EQ(SaveTransfer::Base64("Pa"), "UGE=");
    EXPECT_EQ(SaveTransfer::Base64("P"), "UA==");
}

TEST(SaveTransferTest, AnExportedSaveIsOneLineThatReadsBackToTheSameText) {
    const std::string json = ToJson(PopulatedTree());
    const std::string text = SaveTransfer::Encode(json);
    EXPECT_EQ(text.rfind("PAW1:", 0), 0u);
    // Bytes above 127 fail whether char is signed or not: as negatives they are below the space,
    // otherwise they are not below 127.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; }));

    SaveTransfer::Checked checked = SaveTransfer::Check(text);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.json, json);
    EXPECT_EQ(ToJson(*checked.data), json);
    EXPECT_TRUE(checked.clamped.empty());

    // Wrapped by a mail program, with spaces around, or a data.json as it is: the same save.
    std::string wrapped = "  " + text.substr(0, 40) + "\r\n" + text.substr(40, 40) + "\n " + text.substr(80) + "\n";
    for (const std::string& variant : {wrapped, json, "\n" + json + "\n"}) {
        SaveTransfer::Checked again = SaveTransfer::Check(variant);
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(ToJson(*again.data), json);
    }
}

TEST(SaveTransferTest, ATextTheGameWouldNotLoadIsRefusedWithTheReason) {
    const std::string good = SaveTransfer::Encode(ToJson(PopulatedTree()));
    // Well-formed JSON with a stage that does not exist, so the refusal must come from the value
    // and name its path.
    const std::string badStage = SaveWith([](GameData& g) { g.StageId = 0; });
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // a part of the error
    };
    // The cut of 3 leaves a base64 length that is no multiple of 4, and position 20 lies past the
    // five-character prefix. UB== has the same first eight bits as UA==, the encoding of P, but
    // its B sets one of the four bits that the padding leaves unused.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"blank", " \n\t", "empty"},
        {"words", "hello cats", "not an exported save"},
        {"a base64 cut off", good.substr(0, good.size() - 3), "not an exported save"},
        {"a character outside base64", good.substr(0, 20) + "*" + good.substr(21), "not an exported save"},
        {"bits after the padding", "PAW1:UB==", "not an exported save"},
        {"the JSON cut off", SaveTransfer::Encode(Fixture("truncated.json")), ""},
        {"a value of the wrong type", SaveTransfer::Encode(Fixture("wrong-type.json")), "expected"},
        {"a stage that does not exist", SaveTransfer::Encode(badStage), "/StageId"},
        {"a JSON array", "[1,2]", "not an exported save"},
    };
    for (const Case& c : cases) {
        SaveTransfer::Checked checked = SaveTransfer::Check(c.text);
        EXPECT_FALSE(checked.ok()) << c.name;
        EXPECT_FALSE(checked.error.empty()) << c.name;
        // find("") matches at 0, so for the cut JSON only the refusal and a non-empty error count.
        EXPECT_NE(checked.error.find(c.reason), std::string::npos) << c.name << ": " << checked.error;
    }
}

TEST(SaveTransferTest, ValuesTheGameBringsIntoRangeAreAcceptedAndListed) {
    // Unlike stage 0, a negative diamond count is repaired rather than refused. The text here is
    // plain JSON without the wrapping.
    SaveTransfer::Checked checked = SaveTransfer::Check(SaveWith([](GameData& g) { g.Diamond = -5; }));
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.data->Diamond, 0);
    ASSERT_EQ(checked.clamped.size(), 1u);
    EXPECT_NE(checked.clamped[0].find("/Diamond"), std::string::npos);
}

class SaveImportTest : public TempFolderTest {};

TEST_F(SaveImportTest, AnImportKeepsEachReplacedSaveUnderAFreeNameAndWritesTheNewOne) {
    const std::string first = SaveWith([](GameData& g) { g.Diamond = 1; });
    WriteFile(Path("data.json"), first);
    std::vector<std::string> saves;
    for (int32_t diamonds : {2, 3, 4}) {
        // Built by hand, since SaveWith takes a plain function pointer and a lambda that captures
        // diamonds does not convert to one.
        GameData g = GameData::Fresh();
        g.Diamond = diamonds;
        saves.push_back(ToJson(g));
    }

    // Three imports in the same second: the backups take -1 and -2 after the first name.
    const char* backups[] = {"data.json.before-import-1700000000", "data.json.before-import-1700000000-1",
                             "data.json.before-import-1700000000-2"};
    std::string previous = first;
    for (size_t i = 0; i < saves.size(); ++i) {
        // Asked before the import, so it must name the first free backup: the plain name, then -1,
        // then -2.
        EXPECT_EQ(SaveImport::BackupName(folder.string(), kNow), backups[i]);
        SaveImport::Imported imported = SaveImport::Import(folder.string(), SaveTransfer::Encode(saves[i]), kNow);
        ASSERT_TRUE(imported.ok()) << imported.error;
        EXPECT_EQ(imported.backupName, backups[i]);
        EXPECT_EQ(ReadFile(Path(backups[i])), previous);
        EXPECT_EQ(ReadFile(Path("data.json")), saves[i]);
        previous = saves[i];
    }
    // Sorted, the plain name comes before its longer forms. The exact list also shows that no
    // temporary file stays.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"data.json", backups[0], backups[1], backups[2]}));

    // An export of the folder is the last import's text again.
    SaveImport::Exported exported = SaveImport::Export(folder.string());
    ASSERT_TRUE(exported.ok()) << exported.error;
    EXPECT_EQ(exported.text, SaveTransfer::Encode(saves.back()));
}

TEST_F(SaveImportTest, AnImportIntoAFolderWithoutASaveKeepsNothing) {
    const std::string save = ToJson(PopulatedTree());
    SaveImport::Imported imported = SaveImport::Import(folder.string(), SaveTransfer::Encode(save), kNow);
    ASSERT_TRUE(imported.ok()) << imported.error;
    EXPECT_EQ(imported.backupName, "");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.json"});
    EXPECT_EQ(ReadFile(Path("data.json")), save);
}

// The device's file system whose rename into place fails.
class FailingRename : public FileSystem {
public:
    // Writing goes to the real device, so what fails in an import is the rename and not the write
    // before it.
    WriteResult WriteDurably(const std::string& path, const std::string& text) override {
        return device.WriteDurably(path, text);
    }
    std::error_code Replace(const std::string&, const std::string&) override {
        return std::make_error_code(std::errc::io_error);
    }
    std::error_code SyncFolder(const std::string& folder) override { return device.SyncFolder(folder); }

private:
    PosixFileSystem device;
};

TEST_F(SaveImportTest, ARefusedOrFailedImportLeavesTheSaveAsItWas) {
    const std::string current = ToJson(PopulatedTree());
    WriteFile(Path("data.json"), current);
    // The prefix is right but the content is refused, and the folder must show no trace of the
    // attempt.
    SaveImport::Imported refused = SaveImport::Import(folder.string(), "PAW1:bm90IGEgc2F2ZQ==", kNow);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("not a save this game can load"), std::string::npos) << refused.error;
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.json"});

    FailingRename files;
    // The new save is valid, so the failure comes from the rename alone.
    SaveImport::Imported failed =
        SaveImport::Import(folder.string(), SaveTransfer::Encode(ToJson(GameData::Fresh())), kNow, files);
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find("cannot be put in place"), std::string::npos) << failed.error;
    EXPECT_EQ(ReadFile(Path("data.json")), current);
    // Neither a backup nor the newly written text may stay behind.
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.json"});
}

TEST_F(SaveImportTest, AnExportNeedsASaveThatReads) {
    SaveImport::Exported missing = SaveImport::Export(folder.string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("there is no save"), std::string::npos) << missing.error;
    WriteFile(Path("data.json"), Fixture("truncated.json"));
    SaveImport::Exported broken = SaveImport::Export(folder.string());
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("does not read"), std::string::npos) << broken.error;
    // No text is handed out along with an error.
    EXPECT_TRUE(broken.text.empty());
}

}  // namespace
}  // namespace paw::game::test
