// RecordingFile: a Recording as JSON lines — the header first, one line per frame, an end line.
// The lines are written one by one as the game runs (a recording that stopped half way lacks
// its end line and is refused when read).
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/Recording.h"

namespace paw::app {

class RecordingFile {
public:
    static std::string HeaderLine(const RecordingHeader& header);
    static std::string FrameLine(const RecordedFrame& frame);
    static std::string EndLine(uint64_t frames, const std::vector<RecordedInput>& last, const std::string& hash);

    /// The recording in `in`, or none with `error` naming the line at fault.
    static std::optional<Recording> Read(std::istream& in, std::string& error);
    static std::optional<Recording> Load(const std::string& path, std::string& error);
};

}  // namespace paw::app
