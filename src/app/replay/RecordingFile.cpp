// Recordings as JSON lines.
#include "app/replay/RecordingFile.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace paw::app {

namespace {
using nlohmann::json;

// These words are part of the file format: InputOf accepts exactly the same three, so a change has
// to be made in both places. The return after the switch covers a value outside the enum.
const char* PhaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Move:
            return "move";
        case PointerPhase::Up:
            return "up";
    }
    return "down";
}

// Paired with the key words in InputOf; a new key needs an entry in both, or its recordings will
// not read back as that key.
const char* KeyName(Key key) {
    switch (key) {
        case Key::Backspace:
            return "backspace";
        case Key::Enter:
            return "enter";
        case Key::Escape:
            return "escape";
    }
    return "enter";
}

// The first name in each object tells the kind and carries its main value, as in {"wheel": 1.5,
// "x": 10.0, "y": 20.0}. InputOf recognises an input by that name, so no separate type field is
// written.
json InputJson(const RecordedInput& in) {
    switch (in.kind) {
        case RecordedInput::Kind::Pointer:
            return {{"pointer", PhaseName(in.phase)}, {"x", in.screen.x}, {"y", in.screen.y}, {"id", in.pointerId}};
        case RecordedInput::Kind::Wheel:
            return {{"wheel", in.amount}, {"x", in.screen.x}, {"y", in.screen.y}};
        case RecordedInput::Kind::Text:
            return {{"text", in.text}};
        case RecordedInput::Kind::Key:
            return {{"key", KeyName(in.key)}};
        case RecordedInput::Kind::Pause:
            return {{"pause", in.paused}};
    }
    return json::object();
}

// The reader's complaints, thrown with what is wrong and caught where the line number is known.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Uses find because indexing a const object with a missing name is not allowed. The result refers
// into `j` and is valid only as long as `j` is.
const json& Field(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) Fail(fmt::format("\"{}\" is missing", name));
    return *it;
}

float Number(const json& j, const char* name) {
    const json& v = Field(j, name);
    if (!v.is_number()) Fail(fmt::format("\"{}\" is not a number", name));
    return v.get<float>();
}

// The first kind name found decides, in the order tested here, and other fields are ignored. An
// object with none of the names is refused rather than skipped, since a replay lacking an input
// would run differently.
RecordedInput InputOf(const json& j) {
    if (!j.is_object()) Fail("an input is not an object");
    RecordedInput in;
    if (j.contains("pointer")) {
        in.kind = RecordedInput::Kind::Pointer;
        // Something other than a string turns into an empty one, which matches no phase and so
        // ends in the message below instead of a JSON type error.
        const std::string phase = j["pointer"].is_string() ? j["pointer"].get<std::string>() : std::string();
        if (phase == "down")
            in.phase = PointerPhase::Down;
        else if (phase == "move")
            in.phase = PointerPhase::Move;
        else if (phase == "up")
            in.phase = PointerPhase::Up;
        else
            Fail("a pointer input is down, move or up");
        in.screen = {Number(j, "x"), Number(j, "y")};
        // The id may be left out and is then 0.
        in.pointerId = j.value("id", 0);
    } else if (j.contains("wheel")) {
        in.kind = RecordedInput::Kind::Wheel;
        in.amount = Number(j, "wheel");
        in.screen = {Number(j, "x"), Number(j, "y")};
    } else if (j.contains("text")) {
        in.kind = RecordedInput::Kind::Text;
        if (!j["text"].is_string()) Fail("\"text\" is not a string");
        in.text = j["text"].get<std::string>();
    } else if (j.contains("key")) {
        in.kind = RecordedInput::Kind::Key;
        const std::string key = j["key"].is_string() ? j["key"].get<std::string>() : std::string();
        if (key == "backspace")
            in.key = Key::Backspace;
        else if (key == "enter")
            in.key = Key::Enter;
        else if (key == "escape")
            in.key = Key::Escape;
        else
            Fail("a key is backspace, enter or escape");
    } else if (j.contains("pause")) {
        in.kind = RecordedInput::Kind::Pause;
        if (!j["pause"].is_boolean()) Fail("\"pause\" is not true or false");
        in.paused = j["pause"].get<bool>();
    } else {
        Fail("an input is a pointer, wheel, text, key or pause");
    }
    return in;
}

RecordingHeader HeaderOf(const json& j) {
    // The object test has to come first, because value() throws on anything that is not an object.
    if (!j.is_object() || j.value("recording", std::string()) != "pawmporium")
        Fail("the first line is not a recording's header");
    RecordingHeader h;
    // A missing format reads as 0, which differs from kFormatVersion (1) and is therefore refused
    // with the message below.
    h.format = j.value("format", 0);
    if (h.format != RecordingHeader::kFormatVersion)
        Fail(fmt::format("format {} is not the one this game reads ({})", h.format, RecordingHeader::kFormatVersion));
    h.gameVersion = j.value("game", std::string());
    // Seed, clock and size must be present. A value of the wrong type makes get() throw, and Read
    // turns that into an error with the line number.
    h.seed = Field(j, "seed").get<uint64_t>();
    h.clock = Field(j, "clock").get<int64_t>();
    const json& size = Field(j, "size");
    if (!size.is_array() || size.size() != 2) Fail("\"size\" is not [width, height]");
    h.width = size[0].get<int>();
    h.height = size[1].get<int>();
    // HeaderLine writes null for a run without a stage; null and a missing field both leave the
    // optional empty. "save" is treated the same way.
    if (j.contains("stage") && !j["stage"].is_null()) h.stage = j["stage"].get<int>();
    // The fields read with value() may be missing and then get the default given here.
    h.developer = j.value("developer", false);
    h.autoplay = j.value("autoplay", false);
    h.region = j.value("region", std::string());
    h.timeZone = j.value("timeZone", std::string());
    if (j.contains("save") && !j["save"].is_null()) h.save = j["save"].get<std::string>();
    return h;
}
}  // namespace

// The ordered JSON keeps the fields in the order they are set. dump() without an indent puts
// everything on one line and escapes line breaks inside strings, which the line-by-line reader
// depends on.
std::string RecordingFile::HeaderLine(const RecordingHeader& h) {
    nlohmann::ordered_json j;
    j["recording"] = "pawmporium";
    j["format"] = h.format;
    j["game"] = h.gameVersion;
    j["seed"] = h.seed;
    j["clock"] = h.clock;
    j["size"] = {h.width, h.height};
    j["stage"] = h.stage ? json(*h.stage) : json(nullptr);
    j["developer"] = h.developer;
    j["autoplay"] = h.autoplay;
    j["region"] = h.region;
    j["timeZone"] = h.timeZone;
    j["save"] = h.save ? json(*h.save) : json(nullptr);
    return j.dump();
}

namespace {
// A frame without input gets no "in" field at all, which keeps quiet frames short; InputsOf reads
// the missing field as an empty list.
void PutInputs(nlohmann::ordered_json& j, const std::vector<RecordedInput>& inputs) {
    if (inputs.empty()) return;
    json list = json::array();
    for (const RecordedInput& in : inputs) list.push_back(InputJson(in));
    j["in"] = list;
}

// Keeps the order of the list, which is the order in which the inputs were queued.
std::vector<RecordedInput> InputsOf(const json& j) {
    std::vector<RecordedInput> inputs;
    if (!j.contains("in")) return inputs;
    if (!j["in"].is_array()) Fail("\"in\" is not a list");
    for (const json& input : j["in"]) inputs.push_back(InputOf(input));
    return inputs;
}
}  // namespace

std::string RecordingFile::FrameLine(const RecordedFrame& frame) {
    nlohmann::ordered_json j;
    j["frame"] = frame.index;
    // The float is widened to double and written with enough digits to read back exactly, so the
    // replay gets the same frame length as the recorded run.
    j["dt"] = frame.seconds;
    PutInputs(j, frame.inputs);
    return j.dump();
}

// "end" holds the number of frames, which Read compares with what it found. The inputs stand
// before the hash because they were applied before it was taken.
std::string RecordingFile::EndLine(uint64_t frames, const std::vector<RecordedInput>& last, const std::string& hash) {
    nlohmann::ordered_json j;
    j["end"] = frames;
    PutInputs(j, last);
    j["hash"] = hash;
    return j.dump();
}

// Goes through the lines in three stages: the header, then frames, then the end line. Every
// complaint below is thrown and caught in one place, where the line number is added, and a partly
// read recording is never returned.
std::optional<Recording> RecordingFile::Read(std::istream& in, std::string& error) {
    Recording recording;
    std::string text;
    int line = 0;
    bool header = false;
    bool ended = false;
    try {
        while (std::getline(in, text)) {
            // Blank lines are counted too, so the number in an error matches what an editor shows.
            ++line;
            if (text.empty()) continue;
            // Blank lines were skipped above, so they may still follow the end line; anything else
            // may not.
            if (ended) Fail("a line follows the end line");
            // The last argument turns off the parser's exceptions: bad text gives a discarded
            // value, reported simply as "not JSON".
            json j = json::parse(text, nullptr, false);
            if (j.is_discarded()) Fail("not JSON");
            if (!header) {
                recording.header = HeaderOf(j);
                header = true;
            } else if (j.is_object() && j.contains("frame")) {
                RecordedFrame frame;
                frame.index = Field(j, "frame").get<uint64_t>();
                // The index must equal the number of frames read so far: after frames 0 and 1 only
                // 2 is accepted, so a lost, repeated or swapped line is noticed.
                if (frame.index != recording.frames.size())
                    Fail(fmt::format("frame {} where frame {} comes next", frame.index, recording.frames.size()));
                frame.seconds = Number(j, "dt");
                // Written as a negated comparison so that a NaN, which fails every comparison,
                // would be refused along with negative lengths. Zero is accepted.
                if (!(frame.seconds >= 0.0f)) Fail("\"dt\" is negative");
                frame.inputs = InputsOf(j);
                recording.frames.push_back(std::move(frame));
            } else if (j.is_object() && j.contains("end")) {
                const auto frames = Field(j, "end").get<uint64_t>();
                if (frames != recording.frames.size())
                    Fail(fmt::format("the end line counts {} frames, the file holds {}", frames,
                                     recording.frames.size()));
                recording.last = InputsOf(j);
                // A missing hash is not an error here; the recording is returned with an empty
                // one.
                recording.hash = j.value("hash", std::string());
                ended = true;
            } else {
                Fail("neither a frame nor the end line");
            }
        }
    } catch (const std::exception& e) {
        error = fmt::format("line {}: {}", line, e.what());
        return std::nullopt;
    }
    // Reached when the file has no lines or only blank ones, as any other first line either became
    // the header or threw.
    if (!header) {
        error = "the recording is empty: it has no header";
        return std::nullopt;
    }
    // A file cut off after a complete frame line has nothing wrong in any single line, so only the
    // missing end line reveals it.
    if (!ended) {
        error = fmt::format("line {}: the recording stops without its end line (the run did not quit)", line);
        return std::nullopt;
    }
    return recording;
}

std::optional<Recording> RecordingFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = fmt::format("{} cannot be read", path);
        return std::nullopt;
    }
    auto recording = Read(in, error);
    if (!recording) error = path + ": " + error;
    return recording;
}

}  // namespace paw::app
