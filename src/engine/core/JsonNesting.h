// JsonNestingDepth: how deeply arrays and objects nest in a JSON text, counted without parsing it,
// so that a reader can refuse a text nested too deeply for its recursion before it reads it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace paw {

/// The deepest nesting of arrays and objects, brackets inside strings not counted. Text that is
/// not JSON gets a number too; the parse finds its faults.
inline size_t JsonNestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace paw
