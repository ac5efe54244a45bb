// Sorting layers: named draw layers, back to front. Within a layer, renderers sort by order.
#pragma once

#include <string>
#include <vector>

namespace paw {

class SortingLayers {
public:
    /// Replaces the list (back to front). "Default" is kept, at its place in the list or first.
    static void Set(const std::vector<std::string>& names);
    static const std::vector<std::string>& Names();
    /// Index of a layer; unknown names sort with "Default".
    static int IndexOf(const std::string& name);
};

}  // namespace paw
