// AllPathData, PathDataList, PathData: the records of a graph's route table file.
#pragma once

#include <cstdint>
#include <vector>

namespace paw::game {

/// One cached route.
struct PathData {
    int32_t ToIndex = 0;
    /// The route's point indices, from the start point to `ToIndex` inclusive.
    std::vector<int32_t> ListNodeIndex;

    bool operator==(const PathData&) const = default;
};

/// The cached routes of one start point.
struct PathDataList {
    /// Written for readers of the file; on reading, the list's position names the start point.
    int32_t FromIndex = 0;
    std::vector<PathData> ListPathData;

    bool operator==(const PathDataList&) const = default;
};

/// The whole table: element k belongs to the point with index k.
struct AllPathData {
    std::vector<PathDataList> AllListData;

    bool operator==(const AllPathData&) const = default;
};

}  // namespace paw::game
