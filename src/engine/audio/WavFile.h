// WavFile: the format and length of a RIFF/WAVE file, read from its header.
#pragma once

#include <optional>
#include <string>

namespace paw {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    /// Seconds of sound in the data chunk.
    double length = 0.0;
};

/// The file's format, or none (with `error` set) when it is not a PCM WAVE file.
std::optional<WavInfo> ReadWavInfo(const std::string& path, std::string& error);

}  // namespace paw
