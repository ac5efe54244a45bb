// ConsoleRequest: one line of the automation console read as a request and answered as one line,
// with the command itself left to a dispatcher (so the reading needs no game).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace paw::app {

class ConsoleRequest {
public:
    /// No command takes values nested deeper than this.
    static constexpr size_t kMaxNesting = 64;

    /// Gives the fields of the answer to the request {"cmd": name, ...}; throws ConsoleError to
    /// answer an error (any other exception is an internal error).
    using Dispatch = std::function<nlohmann::ordered_json(const std::string& name, const nlohmann::json& request)>;

    /// The answer line to one request line (without newlines): {"id":…,"ok":true,…fields} or
    /// {"ok":false,"error":"…"}. Never throws; the answer is valid UTF-8 whatever the line holds.
    static std::string Answer(const std::string& line, const Dispatch& dispatch);
    /// The deepest nesting of arrays and objects in a line, brackets inside texts not counted.
    static size_t NestingDepth(const std::string& line);
};

}  // namespace paw::app
