// The exported save text: base64 and the checks of an import.
#include "game/core/data/SaveTransfer.h"

#include <array>
#include <cstdint>

#include "game/core/data/SaveJson.h"

namespace paw::game {

namespace {
// A symbol's position is its 6-bit value. Base64 and DecodeTable both rely on this order.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A fixed set, unlike std::isspace, which depends on the locale and is undefined for negative char
// values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The value of each base64 character; -1 for the rest.
constexpr std::array<int8_t, 256> DecodeTable() {
    // One entry for every unsigned char, so no input character can index outside the table.
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
}  // namespace

std::string SaveTransfer::Base64(std::string_view bytes) {
    std::string out;
    // Four symbols for every started group of three bytes: 5 bytes need 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for a text shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The step through unsigned char keeps a negative char from being sign-extended over the
        // neighbouring bytes. "Man" gives 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> SaveTransfer::FromBase64(std::string_view text) {
    static constexpr std::array<int8_t, 256> kTable = DecodeTable();
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) symbols += c;
    // Counted after the spaces are dropped, so line wrapping does not matter. An empty text passes
    // and decodes to an empty string.
    if (symbols.size() % 4 != 0) return std::nullopt;
    // At most two are taken as padding. Any other '=' stays among the symbols and is refused by
    // the table.
    size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    uint32_t n = 0;
    // The number of low bits of n not yet written out. Over four symbols it runs 6, 4, 2, 0, with
    // a byte written at each step but the first. After "TQ==" four zero bits remain; "TR==" leaves
    // 0001 and is refused, so each byte string has one accepted spelling apart from spacing.
    int bits = 0;
    for (size_t i = 0; i < symbols.size() - padding; ++i) {
        const int8_t value = kTable[static_cast<unsigned char>(symbols[i])];
        if (value < 0) return std::nullopt;
        n = (n << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((n >> bits) & 0xFF);
        }
    }
    // The bits left over by a padded end are zero in a text this encoder wrote.
    if ((n & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

std::string SaveTransfer::Encode(std::string_view saveJson) { return std::string(kPrefix) + Base64(saveJson); }

std::optional<std::string> SaveTransfer::Decode(std::string_view text) {
    text = Trim(text);
    // substr shortens itself when the text is shorter than the prefix, so no length check is
    // needed.
    if (text.substr(0, kPrefix.size()) == kPrefix) return FromBase64(text.substr(kPrefix.size()));
    // Looks at the first character only; whether the rest is a readable save is left to FromJson
    // in Check.
    if (!text.empty() && text.front() == '{') return std::string(text);
    return std::nullopt;
}

SaveTransfer::Checked SaveTransfer::Check(std::string_view text) {
    Checked checked;
    std::optional<std::string> json = Decode(text);
    if (!json) {
        checked.error = Trim(text).empty() ? "the text is empty"
                                           : std::string("the text is not an exported save (it starts with ") +
                                                 std::string(kPrefix) + " and base64, or is a data.json)";
        return checked;
    }
    SaveReadResult read = FromJson(*json);
    if (!read) {
        checked.error = read.error.empty() ? "the save does not read" : read.error;
        return checked;
    }
    // The decoded text is kept as it came, not written anew from the tree. When clamped is not
    // empty, json still holds the old values while data holds the corrected ones.
    checked.json = std::move(*json);
    checked.data = std::move(read.data);
    checked.clamped = std::move(read.clamped);
    return checked;
}

}  // namespace paw::game
