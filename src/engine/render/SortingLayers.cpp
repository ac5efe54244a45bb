// Sorting layer registry.
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace paw {

namespace {
// Keeps one shared list of layer names, back to front, in a function-local static that starts as
// just "Default"; Set replaces it and IndexOf returns positions in it.
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& names) {
    auto& list = List();
    list = names;
    // Guarantees the entry IndexOf falls back to: {"A", "B"} becomes {"Default", "A", "B"}.
    if (std::find(list.begin(), list.end(), "Default") == list.end()) list.insert(list.begin(), "Default");
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(const std::string& name) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) it = std::find(list.begin(), list.end(), "Default");
    return static_cast<int>(it - list.begin());
}

}  // namespace paw
