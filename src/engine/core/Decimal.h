// ParseDecimal: a whole text read as a floating-point number, whatever the machine's locale.
// std::from_chars where the standard library has it for floating point (libc++ 13, the browser
// toolchain's, does not: there a stream in the classic locale reads it).
#pragma once

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace paw {

/// False (and `out` untouched) unless all of `text` is one number.
template <typename Number>
bool ParseDecimal(std::string_view text, Number& out) {
    if (text.empty()) return false;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
#else
    if (text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') return false;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    Number value{};
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    out = value;
    return true;
#endif
}

}  // namespace paw
