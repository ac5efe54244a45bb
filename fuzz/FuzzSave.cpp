// The save reader: any text either reads into a tree whose values lie in their ranges, or is
// refused with a line; a tree that reads writes a text that reads back to the same tree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/data/SaveJson.h"
#include "game/core/data/SaveRanges.h"

using namespace paw::game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    SaveReadResult read = FromJson(text);
    if (!read) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // What was read is already in range: checking it again changes nothing.
    GameData checked = *read.data;
    if (!SaveRanges::Check(checked).clamped.empty()) std::abort();
    const std::string written = ToJson(*read.data);
    SaveReadResult again = FromJson(written);
    if (!again || !again.clamped.empty() || ToJson(*again.data) != written) std::abort();
    return 0;
}
