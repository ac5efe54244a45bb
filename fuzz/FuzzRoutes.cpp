// The route tables' reader: the first two bytes are the graph's number of points, the rest the
// table's text. A table that reads only names points of the graph, and writes a text that reads
// back to the same table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/navigation/RouteTableJson.h"

using namespace paw::game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 2) return 0;
    const size_t points = bytes[0] | (static_cast<size_t>(bytes[1]) << 8);
    std::string_view text(reinterpret_cast<const char*>(bytes) + 2, size - 2);
    RouteTableReadResult read = RouteTableFromJson(text, points);
    if (!read) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    RouteTableReadResult again = RouteTableFromJson(RouteTableToJson(*read.table), points);
    if (!again || !(*again.table == *read.table)) std::abort();
    return 0;
}
