// The text of data.json: the fresh text exactly, round trips, absent and unknown keys, and
// values of the wrong type named by their JSON pointer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/data/SaveJson.h"
#include "game/core/data/SaveRanges.h"
#include "game/data/SaveTestData.h"

namespace paw::game::test {
namespace {

// The documented text of a fresh game's save, with T the two times.
constexpr const char* kFreshText =
    R"({"Diamond":0,"IronKey":0,"DiamondKey":0,"Merchandises":[],"StageId":1,"CurrentStage":{"Gold":2.0,)"
    R"("CustomerCount":0,"OrderCount":0,"CurrentProducts":[],"CurrentUpgradeIds":[]},"CosmeticData":{"Cosmetics":[],)"
    R"("HatEquiped":0,"ClothEquiped":0,"UtensilEquiped":0,"BestHat":0,"BestCloth":0,"BestUtensil":0},)"
    R"("CosmeticIndex":1,"IsRemoveAds":false,"IsX2Revenue":false,"ProductBoughtIds":[],"DiamondCosmeticBoxOpen":0,)"
    R"("BuffRevenue":[],"LastTime":T,"BankPigDiamond":0,"NextTimeOpenWoodenChest":T,"WoodenChestOpenCount":0,)"
    R"("VibrationOn":true,"SoundOn":true,"MusicOn":true,"InstantGoldShowCount":0,"InstantGoldShowTime":0,)"
    R"("PromoteTime":0,"PromoteTimeCooldown":0,"PromoteProduct":0,"TutorialStep":1001,"PlayLevelTime":0,)"
    R"("SetConsent":-1,"NumberNotation":0,"ReducedMotion":false})";

// Only the T between colon and comma is replaced, so with t = 5 the part :T, becomes :5, and the
// punctuation stays. Digits never form :T, again, so each pass removes one placeholder and the
// loop ends.
std::string FreshText(int64_t t) {
    std::string text = kFreshText;
    for (size_t at; (at = text.find(":T,")) != std::string::npos;) text.replace(at + 1, 1, std::to_string(t));
    return text;
}

// The exact comparisons below need both times of a fresh tree to equal kNow, so the clock must
// stand still during a test.
class SaveJsonTest : public ClockTest {};

TEST_F(SaveJsonTest, FreshTreeIsExactlyTheTextOfTheDesign) {
    std::string expected = FreshText(kNow);
    // Searches without the comma, so it would also catch a placeholder at the end of an object,
    // which FreshText does not replace.
    ASSERT_EQ(expected.find(":T"), std::string::npos) << "both times substituted";
    EXPECT_EQ(ToJson(GameData::Fresh()), expected);
    // A default-constructed tree and Fresh must agree, since either may be the starting point for
    // values a file lacks.
    EXPECT_EQ(ToJson(GameData()), expected);
    // Compared byte for byte, so even a line break added at the end of the fixture fails the test.
    EXPECT_EQ(ToJson(GameData::Fresh()), Fixture("fresh-1700000000.json"));
}

TEST_F(SaveJsonTest, FreshTreeHasTheFreshValuesOfTheTables) {
    GameData g = GameData::Fresh();
    EXPECT_EQ(g.StageId, 1);
    EXPECT_EQ(g.CurrentStage.Gold, 2.0);
    EXPECT_EQ(g.TutorialStep, 1001);
    EXPECT_EQ(g.SetConsent, -1);
    EXPECT_TRUE(g.SoundOn && g.MusicOn && g.VibrationOn);
    EXPECT_EQ(g.CosmeticIndex, 1);
    EXPECT_EQ(g.LastTime, kNow);
    EXPECT_EQ(g.NextTimeOpenWoodenChest, kNow) << "the wooden suitcase opens at once";
    EXPECT_EQ(g.PromoteProduct, ProductType::None);
}

TEST_F(SaveJsonTest, PopulatedTreeRoundTripsToTheSameTreeAndText) {
    GameData tree = PopulatedTree();
    std::string text = ToJson(tree);
    SaveReadResult back = FromJson(text);
    ASSERT_TRUE(back) << back.error;
    // Equal trees show that reading restores the values; equal text on the next line shows that a
    // second save of the same data changes nothing in the file.
    EXPECT_EQ(*back.data, tree);
    EXPECT_EQ(ToJson(*back.data), text);

    // The file of the same tree, checked in, reads back to the same text: the writer is stable.
    std::string fixture = Fixture("late-game.json");
    EXPECT_EQ(text, fixture);
    SaveReadResult fromFixture = FromJson(fixture);
    ASSERT_TRUE(fromFixture) << fromFixture.error;
    EXPECT_EQ(*fromFixture.data, tree);
}

TEST_F(SaveJsonTest, ProductsKeepBothUpgradeCostsAndShortFloats) {
    GameData tree = PopulatedTree();
    std::string text = ToJson(tree);
    // ProductUpgradeCost and upgradeCost are separate keys whose names are easily confused, and
    // each must keep its own value. ProductTime is a float: widened directly to double, 1.2f would
    // print as 1.2000000476837158, so the writer has to find the short decimal first.
    EXPECT_NE(text.find(R"("ProductUpgradeCost":3376.0,"ProductTime":1.2,"upgradeCost":3375.4921875})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("ProductTime":0.1,"upgradeCost":12.3456789})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ProductTime":3.0,)"), std::string::npos) << text;
    // A whole number in a floating-point field keeps its .0, also when it is too large for 32
    // bits.
    EXPECT_NE(text.find(R"("Gold":98765432101.0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ProductName":"Scroll \"of\" Fire é")"), std::string::npos) << text;

    SaveReadResult back = FromJson(text);
    ASSERT_TRUE(back) << back.error;
    const ProductData& p = back.data->CurrentStage.CurrentProducts[0];
    EXPECT_EQ(p.ProductUpgradeCost, 3376.0);
    // Exact comparison is sound here: .4921875 is 63/128, which a double holds without rounding.
    EXPECT_EQ(p.upgradeCost, 3375.4921875);
    EXPECT_EQ(p.ProductTime, 1.2f);
}

TEST_F(SaveJsonTest, EveryFloatReadsBackBitForBit) {
    // A sample over all positive finite float bit patterns, both ends included.
    std::vector<float> values = {FLT_MIN, FLT_MAX, FLT_TRUE_MIN, 1.0f, 0.0f, -0.0f, 16777216.0f, 16777218.0f};
    // Pattern 1 is the smallest subnormal and 0x7f800000 is infinity, so the loop stays within
    // finite values. The odd step makes the lowest mantissa bits vary from sample to sample; it
    // gives 214489 patterns, each also tested negated.
    for (uint32_t bits = 1; bits < 0x7f800000u; bits += 9973u) {
        float f;
        // Copying the bytes reinterprets the bits without the undefined behaviour of a pointer
        // cast.
        std::memcpy(&f, &bits, sizeof f);
        values.push_back(f);
        values.push_back(-f);
    }
    GameData tree = GameData::Fresh();
    tree.CurrentStage.CurrentProducts.resize(1);
    for (float f : values) {
        double written = FloatToJsonDouble(f);
        ASSERT_EQ(static_cast<float>(written), f) << fmt::format("{}", f);
        // Needed beside the equality check because -0.0f == 0.0f is true, so a lost minus sign on
        // zero would pass unnoticed.
        ASSERT_EQ(std::signbit(written), std::signbit(f));
    }
    // And through the text, for a few.
    for (float f : {1.2f, 0.35f, 7.5e-5f, 123456.79f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN}) {
        // FLT_MAX is the delicate value: its short decimal 3.4028235e38 lies slightly above the
        // float's exact value, so a strict range check on reading could turn it down.
        tree.CurrentStage.CurrentProducts[0].ProductTime = f;
        SaveReadResult back = FromJson(ToJson(tree));
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.data->CurrentStage.CurrentProducts[0].ProductTime, f);
    }
}

TEST_F(SaveJsonTest, NumbersJsonCannotHoldAreWrittenAsTheNearestFiniteValue) {
    GameData tree = GameData::Fresh();
    tree.CurrentStage.Gold = std::numeric_limits<double>::infinity();
    // Two products, because ProductTime is tried with both infinity and NaN.
    tree.CurrentStage.CurrentProducts.resize(2);
    tree.CurrentStage.CurrentProducts[0].ProductCost = std::nan("");
    tree.CurrentStage.CurrentProducts[0].ProductTime = std::numeric_limits<float>::infinity();
    tree.CurrentStage.CurrentProducts[1].ProductTime = std::nanf("");
    tree.CurrentStage.CurrentProducts[1].upgradeCost = -std::numeric_limits<double>::infinity();
    std::string text = ToJson(tree);
    // A null would make the save unreadable, since the reader treats null in a number field as an
    // error, as the upgradeCost case further down shows.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    SaveReadResult back = FromJson(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.data->CurrentStage.Gold, std::numeric_limits<double>::max());
    EXPECT_EQ(back.data->CurrentStage.CurrentProducts[0].ProductCost, 0.0);
    // The limit is that of the field's own type. The largest double here would be refused on
    // reading as out of a float's range.
    EXPECT_EQ(back.data->CurrentStage.CurrentProducts[0].ProductTime, FLT_MAX);
    EXPECT_EQ(back.data->CurrentStage.CurrentProducts[1].ProductTime, 0.0f);
    // lowest() is the most negative double; min() would be the smallest positive normal one.
    EXPECT_EQ(back.data->CurrentStage.CurrentProducts[1].upgradeCost, std::numeric_limits<double>::lowest());
}

TEST_F(SaveJsonTest, TextThatIsNotUtf8IsWrittenWithReplacementsInsteadOfThrowing) {
    GameData tree = GameData::Fresh();
    // The bytes ff and fe occur nowhere in valid UTF-8. Each is replaced on its own by U+FFFD, the
    // three bytes ef bf bd, so the five bytes written come back as nine.
    tree.ProductBoughtIds = {"bad\xff\xfe"};
    std::string text;
    ASSERT_NO_THROW(text = ToJson(tree));
    SaveReadResult back = FromJson(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.data->ProductBoughtIds[0], "bad\xef\xbf\xbd\xef\xbf\xbd");
}

TEST_F(SaveJsonTest, AbsentKeysTakeTheFreshValues) {
    // An empty object is a valid save, unlike empty text, which is a parse error.
    SaveReadResult empty = FromJson("{}");
    ASSERT_TRUE(empty) << empty.error;
    EXPECT_EQ(*empty.data, GameData::Fresh());

    // A file of an older version: some keys, nested records and list entries with keys missing.
    SaveReadResult old = FromJson(Fixture("old-version.json"));
    ASSERT_TRUE(old) << old.error;
    const GameData& g = *old.data;
    EXPECT_EQ(g.Diamond, 40);
    EXPECT_EQ(g.StageId, 2);
    // Defaults apply key by key inside a nested record: CurrentStage is present with its
    // CustomerCount, yet its missing Gold still becomes 2.0 rather than zero.
    EXPECT_EQ(g.CurrentStage.Gold, 2.0) << "absent in CurrentStage";
    EXPECT_EQ(g.CurrentStage.CustomerCount, 17);
    ASSERT_EQ(g.CurrentStage.CurrentProducts.size(), 1u);
    EXPECT_EQ(g.CurrentStage.CurrentProducts[0], ProductData(ProductType::Scroll, "Scroll"))
        << "level 1 and zeros, as a product made from a table row";
    ASSERT_EQ(g.Merchandises.size(), 1u);
    // List entries are filled in the same way, so a partial entry must equal one constructed from
    // its type alone.
    EXPECT_EQ(g.Merchandises[0], MerchandiseData(MerchandiseType::IncreaseTip));
    ASSERT_EQ(g.CosmeticData.Cosmetics.size(), 1u);
    EXPECT_EQ(g.CosmeticData.Cosmetics[0].Level, 1);
    EXPECT_EQ(g.CosmeticData.Cosmetics[0].CosmeticId, 5);
    EXPECT_EQ(g.CosmeticData.HatEquiped, 0);
    EXPECT_EQ(g.TutorialStep, 1001);
    EXPECT_EQ(g.SetConsent, -1);
    EXPECT_TRUE(g.SoundOn);
    // This time is in the file and must be kept; only the absent one below is taken from the
    // clock.
    EXPECT_EQ(g.LastTime, 1690000000);
    EXPECT_EQ(g.NextTimeOpenWoodenChest, kNow) << "absent: now, so the suitcase opens at once";
}

TEST_F(SaveJsonTest, ASaveFromBeforeThePlayersDisplaySettingsReadsThemAsDefaults) {
    SaveReadResult old = FromJson(Fixture("before-settings.json"));
    ASSERT_TRUE(old) << old.error;
    // The expected tree is the populated one with just the two settings put back to their
    // defaults, so a single comparison also proves that no other field is disturbed by their
    // absence.
    GameData expected = PopulatedTree();
    expected.NumberNotation = 0;
    expected.ReducedMotion = false;
    EXPECT_EQ(*old.data, expected) << "everything else reads as it was written";
}

TEST_F(SaveJsonTest, UnknownKeysAreIgnored) {
    SaveReadResult newer = FromJson(Fixture("newer-version.json"));
    ASSERT_TRUE(newer) << newer.error;
    EXPECT_EQ(newer.data->Diamond, 9);
    EXPECT_EQ(newer.data->CurrentStage.Gold, 150.0);
    ASSERT_EQ(newer.data->CurrentStage.CurrentProducts.size(), 1u);
    EXPECT_EQ(newer.data->CurrentStage.CurrentProducts[0].ProductLevel, 3);
    // Compared as a number because 99 has no enumerator to name it. Code that switches on a loaded
    // PromoteProduct must therefore expect values outside the enumeration.
    EXPECT_EQ(static_cast<int32_t>(newer.data->PromoteProduct), 99)
        << "an enumeration value this version lacks is kept";
    // Unknown keys are not carried along: saving a newer file with this version drops them.
    EXPECT_EQ(ToJson(*newer.data).find("FutureField"), std::string::npos);
}

TEST_F(SaveJsonTest, AValueOfTheWrongTypeIsAnErrorThatNamesItsKey) {
    // The pointer must match exactly, while says needs to appear only somewhere in the message.
    struct Case {
        const char* text;
        const char* pointer;
        const char* says;
    };
    // Several cases sit on a boundary. 5.0 is refused for an integer although it is whole;
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits; 9223372036854775808 is one more than a
    // signed 64-bit integer holds; 1e39 fits a double but exceeds the largest float, about 3.4e38.
    // List positions in the pointers count from 0, so the 2.5 in [1,2.5] is entry 1.
    const Case cases[] = {
        {R"({"Diamond":"5"})", "/Diamond", "expected a 32-bit integer, found the string \"5\""},
        {R"({"Diamond":5.0})", "/Diamond", "expected a 32-bit integer, found 5.0"},
        {R"({"StageId":4294967296})", "/StageId", "expected a 32-bit integer"},
        {R"({"SoundOn":1})", "/SoundOn", "expected true or false, found 1"},
        {R"({"LastTime":1.5})", "/LastTime", "expected a 64-bit integer"},
        {R"({"LastTime":9223372036854775808})", "/LastTime", "expected a 64-bit integer"},
        {R"({"CurrentStage":{"Gold":"lots"}})", "/CurrentStage/Gold", "expected a number"},
        {R"({"CurrentStage":[]})", "/CurrentStage", "expected an object, found an array"},
        {R"({"CurrentStage":{"CurrentUpgradeIds":[1,2.5]}})", "/CurrentStage/CurrentUpgradeIds/1", "expected a 32-bit"},
        {R"({"CurrentStage":{"CurrentProducts":[{"ProductTime":"x"}]}})", "/CurrentStage/CurrentProducts/0/ProductTime",
         "expected a number"},
        {R"({"CurrentStage":{"CurrentProducts":[{"ProductTime":1e39}]}})",
         "/CurrentStage/CurrentProducts/0/ProductTime", "in the range of a float"},
        {R"({"CurrentStage":{"CurrentProducts":[{},{"upgradeCost":null}]}})",
         "/CurrentStage/CurrentProducts/1/upgradeCost", "expected a number, found null"},
        {R"({"CosmeticData":{"Cosmetics":[{},{"Rarity":true}]}})", "/CosmeticData/Cosmetics/1/Rarity",
         "expected an enumeration value"},
        {R"({"ProductBoughtIds":[1]})", "/ProductBoughtIds/0", "expected a string, found 1"},
        {R"({"Merchandises":{}})", "/Merchandises", "expected an array, found an object"},
        {R"({"Merchandises":[3]})", "/Merchandises/0", "expected an object, found 3"},
        {R"({"BuffRevenue":[{"EndTime":null}]})", "/BuffRevenue/0/EndTime", "found null"},
        {R"({"PromoteProduct":"Scroll"})", "/PromoteProduct", "expected an enumeration value"},
        {R"([])", "", "(root): expected an object, found an array"},
        {R"("text")", "", "(root): expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveReadResult r = FromJson(c.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.errorPointer, c.pointer);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // An error at the root has an empty pointer and its message starts with (root) instead, so
        // the prefix check applies only to named keys. Calling rfind with position 0 tests whether
        // the message starts with the pointer.
        if (*c.pointer != '\0') {
            EXPECT_EQ(r.error.rfind(std::string(c.pointer) + ": ", 0), 0u) << r.error;
        }
    }
}

TEST_F(SaveJsonTest, TextThatIsNotJsonIsAnError) {
    // The last two kinds of damage are subtle: a trailing comma is not tolerated, and text after a
    // complete object spoils the whole file instead of being ignored.
    for (const char* text : {"", "{", R"({"Diamond":5,})", "not json", "{\"Diamond\":5}garbage"}) {
        SCOPED_TRACE(text);
        SaveReadResult r = FromJson(text);
        EXPECT_FALSE(r);
        // The pointer is empty here just as for a root of the wrong type, so only the message
        // tells the two apart.
        EXPECT_EQ(r.errorPointer, "");
        EXPECT_EQ(r.error.rfind("not valid JSON: parse error", 0), 0u) << r.error;
    }
}

TEST_F(SaveJsonTest, IntegersAtTheEdgesOfTheirRangesRead) {
    // These are the extreme values of the 32-bit and 64-bit types. They must pass the type check
    // first, and only then does the range check act on them.
    SaveReadResult r = FromJson(R"({"Diamond":-2147483648,"IronKey":2147483647,"LastTime":-9223372036854775808,)"
                                R"("PromoteTime":9223372036854775807,"CurrentStage":{"Gold":7}})");
    ASSERT_TRUE(r) << r.error;
    // They read; those beyond what a game writes are then brought into range, each with a line.
    EXPECT_EQ(r.data->Diamond, 0);
    // The largest 32-bit count is itself within range, so it stays and adds no line.
    EXPECT_EQ(r.data->IronKey, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(r.data->LastTime, 0);
    EXPECT_EQ(r.data->PromoteTime, SaveRanges::kLatestTime);
    EXPECT_EQ(r.data->CurrentStage.Gold, 7.0) << "a double accepts an integer";
    // One line each for Diamond, LastTime and PromoteTime; IronKey and Gold were left as they
    // were.
    EXPECT_EQ(r.clamped.size(), 3u);
}

TEST_F(SaveJsonTest, ValuesNoGameWritesAreBroughtIntoRangeAndAStageThatIsNoneRefusesTheFile) {
    struct Case {
        const char* text;
        const char* pointer;  // the line about it, or the refusal's pointer
        bool refused;
    };
    // A refused file gives no tree and its pointer is the bare key; the others load with one value
    // moved to a limit. The lower limit can depend on other data: with a cosmetic of Id 9 in the
    // list, CosmeticIndex must be at least 10, so 1 is out of range although a fresh save holds
    // exactly that.
    const Case cases[] = {
        {R"({"StageId":0})", "/StageId", true},
        {R"({"StageId":8})", "/StageId", true},
        {R"({"Diamond":-5})", "/Diamond: -5 is out of 0 to 2147483647; 0 is used", false},
        {R"({"CurrentStage":{"Gold":1,"CurrentProducts":[{"ProductType":1,"ProductLevel":0}]}})",
         "/CurrentStage/CurrentProducts/0/ProductLevel: 0 is out of 1", false},
        {R"({"PlayLevelTime":2147483647})", "/PlayLevelTime: 2147483647 is out of 0 to 1000000000", false},
        {R"({"CurrentStage":{"Gold":1,"CustomerCount":2147483647}})", "/CurrentStage/CustomerCount", false},
        {R"({"CosmeticIndex":1,"CosmeticData":{"Cosmetics":[{"Id":9,"CosmeticId":1,"Rarity":0}]}})",
         "/CosmeticIndex: 1 is out of 10", false},
        {R"({"TutorialStep":5})", "/TutorialStep: 5 is out of 1001 to 1023", false},
    };
    for (const Case& c : cases) {
        SaveReadResult r = FromJson(c.text);
        if (c.refused) {
            EXPECT_FALSE(r) << c.text;
            EXPECT_EQ(r.errorPointer, c.pointer);
            // A refused file has no tree to look at, so the checks on the range lines are skipped.
            continue;
        }
        ASSERT_TRUE(r) << c.text << ": " << r.error;
        // Exactly one line, so a new case must be in range everywhere except for the value it
        // names.
        ASSERT_EQ(r.clamped.size(), 1u) << c.text;
        EXPECT_NE(r.clamped[0].find(c.pointer), std::string::npos) << r.clamped[0];
    }
    // Guards the defaults against the limits: if either changes so that they disagree, every new
    // game's save would be altered on its first load.
    SaveReadResult fresh = FromJson(ToJson(GameData::Fresh()));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh.clamped.empty()) << "a fresh game's save is in range";
}

}  // namespace
}  // namespace paw::game::test
