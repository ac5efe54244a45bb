// TemplateError: what the template loader throws internally when content is at fault; caught in
// the loader and turned into one error line, so it never reaches game code.
#pragma once

#include <stdexcept>
#include <string>

namespace paw {

class TemplateError : public std::runtime_error {
public:
    /// `pointer` is the JSON pointer of the value at fault ("" for the whole document).
    TemplateError(std::string pointer, const std::string& message)
        : std::runtime_error(message), pointer_(std::move(pointer)) {}

    const std::string& pointer() const { return pointer_; }

private:
    std::string pointer_;
};

}  // namespace paw
