// JsonPointer: building the JSON pointers ("/children/0/components/1/size") that name the value at
// fault in content errors.
#pragma once

#include <string>
#include <string_view>

namespace paw {

/// One reference token, escaped as JSON pointers need ("~" → "~0", "/" → "~1").
inline std::string JsonPointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace paw
