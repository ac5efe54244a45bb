// The console's request path: one line → read, dispatched to commands that read their arguments
// as the game's do, and answered. Every line gets one answer line of valid JSON.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleRequest.h"

using namespace paw::app;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Stand-ins for the game's commands (which need a running game): they take the app's context,
// which no stand-in reads, so they are kept as functions of the request alone.
using Command = std::function<ordered_json(const json& request)>;

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = [] {
        std::map<std::string, Command> c;
        c["advance"] = [](const json& r) {
            double seconds = NumberArg(r, "seconds", 0.0, 3600.0);
            return ordered_json{{"seconds", seconds}};
        };
        c["tap"] = [](const json& r) {
            return ordered_json{{"x", NumberArg(r, "x", -1e6, 1e6)}, {"y", NumberArg(r, "y", -1e6, 1e6)}};
        };
        c["call"] = [](const json& r) {
            ordered_json out{{"method", StringArg(r, "method")}};
            if (HasArg(r, "args")) out["args"] = r["args"];  // answers echo what they were given
            return out;
        };
        c["set"] = [](const json& r) {
            ordered_json out{{"name", StringArg(r, "name")}};
            if (HasArg(r, "value")) out["value"] = r["value"];
            return out;
        };
        return c;
    }();
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string line(reinterpret_cast<const char*>(bytes), size);
    std::string answer = ConsoleRequest::Answer(line, [](const std::string& name, const json& request) {
        auto command = Commands().find(name);
        if (command == Commands().end()) throw ConsoleError("unknown command '" + name + "'");
        return command->second(request);
    });
    // The answer is one line of JSON: it parses, holds "ok", and has no newline.
    if (answer.find('\n') != std::string::npos) std::abort();
    json parsed = json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok")) std::abort();
    return 0;
}
