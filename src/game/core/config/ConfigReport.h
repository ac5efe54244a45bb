// ConfigReport: the faults found in one table file, one line each: "file: /json/pointer: message".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace paw::game {

class ConfigReport {
public:
    explicit ConfigReport(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    /// A fault at a field; an empty pointer (the root) names the file alone.
    void Error(std::string_view pointer, std::string_view message);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }

    /// The pointer of a member: key escaped as JSON pointers require ("~" → "~0", "/" → "~1").
    static std::string Child(std::string_view pointer, std::string_view key);
    static std::string Child(std::string_view pointer, size_t index);

private:
    std::string file_;
    std::vector<std::string> errors_;
};

}  // namespace paw::game
