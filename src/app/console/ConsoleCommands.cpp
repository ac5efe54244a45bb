// The command table and argument readers.
#include "app/console/ConsoleCommands.h"

#include <fmt/format.h>

#include <cmath>

namespace paw::app {

// Keeps the table from command name to help text and handler, and reads request arguments with
// errors that name the offending field. Adding a name again replaces its earlier entry, and Find
// answers null for an unknown name.
void ConsoleCommands::Add(const std::string& name, std::string help, Handler handler) {
    commands_[name] = Entry{std::move(help), std::move(handler)};
}

const ConsoleCommands::Handler* ConsoleCommands::Find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second.handler;
}

std::map<std::string, std::string> ConsoleCommands::Help() const {
    std::map<std::string, std::string> out;
    for (auto& [name, e] : commands_) out[name] = e.help;
    return out;
}

// A field that is present but null counts as given.
bool HasArg(const nlohmann::json& request, const char* field) { return request.contains(field); }

double NumberArg(const nlohmann::json& request, const char* field, double min, double max) {
    if (!request.contains(field)) throw ConsoleError(fmt::format("missing \"{}\"", field));
    const auto& v = request.at(field);
    if (!v.is_number()) throw ConsoleError(fmt::format("\"{}\" must be a number", field));
    double d = v.get<double>();
    // The bounds are inclusive: with 1 to 3, 3 passes and 3.5 is refused. NaN would slip through
    // both comparisons, hence the separate test.
    if (!std::isfinite(d) || d < min || d > max)
        throw ConsoleError(fmt::format("\"{}\" must be between {} and {}", field, min, max));
    return d;
}

std::string StringArg(const nlohmann::json& request, const char* field) {
    // Only absence and type are checked; an empty string is returned as it is.
    if (!request.contains(field)) throw ConsoleError(fmt::format("missing \"{}\"", field));
    const auto& v = request.at(field);
    if (!v.is_string()) throw ConsoleError(fmt::format("\"{}\" must be a string", field));
    return v.get<std::string>();
}

}  // namespace paw::app
