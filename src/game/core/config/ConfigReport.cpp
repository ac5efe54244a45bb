// Fault lines of a table file and JSON pointers to its fields.
#include "game/core/config/ConfigReport.h"

#include "engine/core/JsonErrors.h"

namespace paw::game {

// Formats faults as lines and builds the pointers that place them. Child adds one step to its
// parent's pointer, so repeated calls starting from the empty root give /products/0/id.
void ConfigReport::Error(std::string_view pointer, std::string_view message) {
    std::string line = file_;
    line += ": ";
    if (!pointer.empty()) {
        line += pointer;
        line += ": ";
    }
    line += message;
    errors_.push_back(std::move(line));
}

std::string ConfigReport::Child(std::string_view pointer, std::string_view key) {
    std::string out(pointer);
    out += '/';
    // Unescaped, a key "a/b" would read as two steps.
    out += JsonPointerToken(key);
    return out;
}

std::string ConfigReport::Child(std::string_view pointer, size_t index) {
    std::string out(pointer);
    out += '/';
    out += std::to_string(index);
    return out;
}

}  // namespace paw::game
