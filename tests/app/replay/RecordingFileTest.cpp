// Recordings written and read back, and the files the reader refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/replay/RecordingFile.h"

namespace paw::app {
namespace {

// Checks the recording format in both directions. The first test builds a file from a header line,
// one line per frame and an end line, reads it back and compares the fields, using this helper for
// pointer inputs. The second feeds the reader texts with one fault each and expects no result and
// an error that names the place. The reader needs the lines in that order, with frames numbered
// from 0 without gaps and an end line that counts them.
RecordedInput Pointer(PointerPhase phase, Vec2 at) {
    RecordedInput in;
    in.phase = phase;
    in.screen = at;
    return in;
}

TEST(RecordingFile, WhatIsWrittenReadsBackTheSame) {
    RecordingHeader header;
    header.gameVersion = "1.2.3";
    // This is 2^64 - 59, too large for a signed 64-bit number and not exact as a double, so a seed
    // that passes through either on its way comes back changed.
    header.seed = 18446744073709551557ull;
    header.clock = 1700000000;
    header.width = 720;
    header.height = 1280;
    header.stage = 3;
    header.developer = true;
    header.region = "DE";
    header.timeZone = "Europe/Berlin";
    header.save = "{\"StageId\":3,\n\"Name\":\"Mi\\u00f1a\"}";
    RecordedFrame first;
    first.seconds = 0.0142857143f;
    first.inputs.push_back(Pointer(PointerPhase::Down, {270.123f, 480.7f}));
    // Neither value has a short exact decimal form, and the second is tiny, so too few written
    // digits would show as a difference.
    first.inputs.push_back(Pointer(PointerPhase::Move, {1.0f / 3.0f, 2e-7f}));
    RecordedInput wheel;
    wheel.kind = RecordedInput::Kind::Wheel;
    wheel.amount = -0.25f;
    wheel.screen = {10, 20};
    RecordedInput text;
    text.kind = RecordedInput::Kind::Text;
    // Covers a letter outside ASCII, quotes and a line break, which would split the frame's line
    // if written raw.
    text.text = "Käse \"quoted\"\n";
    RecordedInput key;
    key.kind = RecordedInput::Kind::Key;
    key.key = Key::Backspace;
    RecordedInput pause;
    pause.kind = RecordedInput::Kind::Pause;
    pause.paused = true;
    // The leading 1 is the frame's number. The first frame keeps its default number, and the
    // reader accepts the file only if that is 0.
    RecordedFrame second{1, 0.1f, {wheel, text, key, pause, Pointer(PointerPhase::Up, {5, 6})}};
    // The last input is the pointer release. An id other than the default shows that it is written
    // and read.
    second.inputs.back().pointerId = 1;
    RecordedFrame third{2, 0.0f, {}};

    std::stringstream file;
    file << RecordingFile::HeaderLine(header) << "\n";
    for (const auto& frame : {first, second, third}) file << RecordingFile::FrameLine(frame) << "\n";
    // The count must match the 3 frame lines above. The pause belongs to no frame and comes back
    // in `last`.
    file << RecordingFile::EndLine(3, {pause}, "0123456789abcdef") << "\n";
    std::string error;
    auto read = RecordingFile::Read(file, error);
    ASSERT_TRUE(read) << error;

    const RecordingHeader& h = read->header;
    EXPECT_EQ(h.gameVersion, "1.2.3");
    EXPECT_EQ(h.seed, header.seed);
    EXPECT_EQ(h.clock, 1700000000);
    EXPECT_EQ(h.width, 720);
    EXPECT_EQ(h.height, 1280);
    EXPECT_EQ(h.stage, 3);
    EXPECT_TRUE(h.developer);
    EXPECT_FALSE(h.autoplay);
    EXPECT_EQ(h.region, "DE");
    EXPECT_EQ(h.timeZone, "Europe/Berlin");
    EXPECT_EQ(h.save, header.save);
    EXPECT_EQ(read->hash, "0123456789abcdef");
    ASSERT_EQ(read->last.size(), 1u);
    EXPECT_TRUE(read->last[0].paused);
    ASSERT_EQ(read->frames.size(), 3u);
    // The replay steps the very same times and points: floats come back bit for bit.
    EXPECT_EQ(read->frames[0].seconds, first.seconds);
    ASSERT_EQ(read->frames[0].inputs.size(), 2u);
    EXPECT_EQ(read->frames[0].inputs[1].phase, PointerPhase::Move);
    EXPECT_EQ(read->frames[0].inputs[1].screen.x, 1.0f / 3.0f);
    EXPECT_EQ(read->frames[0].inputs[1].screen.y, 2e-7f);
    const auto& in = read->frames[1].inputs;
    ASSERT_EQ(in.size(), 5u);
    EXPECT_EQ(in[0].kind, RecordedInput::Kind::Wheel);
    EXPECT_EQ(in[0].amount, -0.25f);
    EXPECT_EQ(in[1].text, "Käse \"quoted\"\n");
    EXPECT_EQ(in[2].key, Key::Backspace);
    EXPECT_TRUE(in[3].paused);
    EXPECT_EQ(in[4].phase, PointerPhase::Up);
    EXPECT_EQ(in[4].pointerId, 1);
    EXPECT_TRUE(read->frames[2].inputs.empty());

    // A fresh game's header has neither a stage nor a save.
    std::stringstream fresh(RecordingFile::HeaderLine(RecordingHeader{}) + "\n" + RecordingFile::EndLine(0, {}, "") +
                            "\n");
    auto empty = RecordingFile::Read(fresh, error);
    ASSERT_TRUE(empty) << error;
    // Both are optional, so this tests that they are absent, which is different from stage 0 or an
    // empty save.
    EXPECT_FALSE(empty->header.stage);
    EXPECT_FALSE(empty->header.save);
    EXPECT_TRUE(empty->frames.empty());
}

TEST(RecordingFile, AFaultyFileIsRefusedNamingTheLine) {
    const std::string header = RecordingFile::HeaderLine(RecordingHeader{});
    const std::string frame0 = R"({"frame":0,"dt":0.014})";
    const std::string frame1 = R"({"frame":1,"dt":0.014})";
    // Claims two frames. It is right after frame0 and frame1, and wrong when only frame0 precedes
    // it.
    const std::string end2 = R"({"end":2,"hash":"x"})";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "no header"},
        {frame0 + "\n" + end2, "line 1: the first line is not a recording's header"},
        {R"({"recording":"pawmporium","format":9,"seed":1,"clock":0,"size":[1,1]})", "line 1: format 9"},
        {R"({"recording":"pawmporium","format":1,"clock":0,"size":[1,1]})", "line 1: \"seed\" is missing"},
        {header + "\n" + frame0 + "\n{\"frame\":1,", "line 3: not JSON"},
        {header + "\n" + frame0 + "\n" + R"({"frame":2,"dt":0.014})", "line 3: frame 2 where frame 1 comes next"},
        {header + "\n" + frame1, "line 2: frame 1 where frame 0 comes next"},
        {header + "\n" + frame0 + "\n" + frame0, "line 3: frame 0 where frame 1 comes next"},
        {header + "\n" + R"({"frame":0,"dt":-1})", "line 2: \"dt\" is negative"},
        {header + "\n" + R"({"frame":0})", "line 2: \"dt\" is missing"},
        {header + "\n" + R"({"frame":0,"dt":0.01,"in":[{"pointer":"hover","x":1,"y":2}]})", "line 2: a pointer input"},
        {header + "\n" + R"({"frame":0,"dt":0.01,"in":[{"pointer":"down","x":1}]})", "line 2: \"y\" is missing"},
        {header + "\n" + R"({"frame":0,"dt":0.01,"in":[{"tilt":1}]})", "line 2: an input is a pointer"},
        {header + "\n" + R"({"frame":0,"dt":0.01,"in":[{"key":"space"}]})", "line 2: a key is"},
        {header + "\n" + R"({"what":0})", "line 2: neither a frame nor the end line"},
        {header + "\n" + frame0 + "\n" + frame1, "line 3: the recording stops without its end line"},
        {header + "\n" + frame0 + "\n" + end2, "line 3: the end line counts 2 frames, the file holds 1"},
        {header + "\n" + frame0 + "\n" + frame1 + "\n" + end2 + "\n" + frame1, "line 5: a line follows the end"},
    };
    for (const Case& c : cases) {
        std::stringstream file(c.text);
        std::string error;
        EXPECT_FALSE(RecordingFile::Read(file, error)) << c.text;
        // Looks for a part of the message only, so the reader may say more than the table lists.
        EXPECT_NE(error.find(c.error), std::string::npos) << "expected '" << c.error << "', got '" << error << "'";
    }
}

}  // namespace
}  // namespace paw::app
