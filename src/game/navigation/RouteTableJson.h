// RouteTableJson: the route table file's JSON text, written and read back against a graph's size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/navigation/PathData.h"

namespace paw::game {

/// One object with the key "AllListData"; keys in field order, no indentation.
std::string RouteTableToJson(const AllPathData& table);

struct RouteTableReadResult {
    std::optional<AllPathData> table;
    /// JSON pointer of the value at fault ("/AllListData/2/ListPathData/0/ToIndex"); empty when
    /// the text as a whole is at fault.
    std::string errorPointer;
    std::string error;

    explicit operator bool() const { return table.has_value(); }
};

/// Reads a table for a graph of `pointCount` points. Every index must name a point, a route must
/// begin at its start point's index and end at its `ToIndex`, and the table may not have more
/// start points than the graph has points: a table written from another graph would otherwise
/// send characters along routes that do not exist. The first fault found is reported.
RouteTableReadResult RouteTableFromJson(std::string_view text, size_t pointCount);

}  // namespace paw::game
