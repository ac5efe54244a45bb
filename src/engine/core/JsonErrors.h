// JsonErrors: pieces of the error lines about JSON content: pointer tokens ("/children/0/size")
// and parse errors without the library's exception tag.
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

/// "[json.exception.parse_error.101] parse error at line 1, …" → "parse error at line 1, …".
inline std::string JsonErrorText(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace paw
