// The concrete class indices behind ComponentCast.
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace paw::detail {

int32_t ConcreteTypeIndex(const std::type_info& info) {
    static std::unordered_map<std::type_index, int32_t> indices;
    auto [it, added] = indices.try_emplace(std::type_index(info), static_cast<int32_t>(indices.size()));
    return it->second;
}

}  // namespace paw::detail
