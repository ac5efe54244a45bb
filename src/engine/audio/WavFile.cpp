// Reading a WAVE header: the "fmt " chunk for the format, the "data" chunk's size for the length.
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <fstream>

namespace paw {

namespace {

// Works out a PCM WAVE file's format and length by walking its chunks in file order, without
// reading the samples. ReadWavInfo checks the 12-byte prefix, then reads one 8-byte chunk header
// at a time, keeps the format and skips chunks it does not know until it meets the data chunk. The
// format must come first, since the data size means nothing without it. The two helpers build
// little-endian numbers by shifting, so the host's byte order does not matter.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff + 8), 4) != "WAVE") {
        error = path + " is not a WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    unsigned char header[8];
    while (in.read(reinterpret_cast<char*>(header), 8)) {
        const std::string id(reinterpret_cast<char*>(header), 4);
        const uint32_t size = Le32(header + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            // Leaving the loop here, as for data before a usable format, ends in the shared error
            // at the bottom.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            if (Le16(fmt) != 1) {
                error = path + " is not PCM";
                return std::nullopt;
            }
            info.channels = Le16(fmt + 2);
            info.sampleRate = static_cast<int>(Le32(fmt + 4));
            info.bitsPerSample = Le16(fmt + 14);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0;
            // 16 bytes are already read, so only the rest is skipped, plus the pad byte that
            // follows an odd-sized chunk: size 18 skips 2.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) break;
            // At 44100 Hz, 2 channels and 16 bits this is 176400, so 352800 data bytes last 2
            // seconds.
            const double bytesPerSecond =
                static_cast<double>(info.sampleRate) * info.channels * (info.bitsPerSample / 8.0);
            info.length = static_cast<double>(size) / bytesPerSecond;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    error = path + " has no format and data chunks";
    return std::nullopt;
}

}  // namespace paw
