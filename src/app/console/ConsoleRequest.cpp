// Reading a console line and writing its answer.
#include "app/console/ConsoleRequest.h"

#include "app/console/ConsoleCommands.h"
#include "engine/core/JsonNesting.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

size_t ConsoleRequest::NestingDepth(const std::string& line) { return JsonNestingDepth(line); }

std::string ConsoleRequest::Answer(const std::string& line, const Dispatch& dispatch) {
    ordered_json answer;
    json request;
    // Every answer is written with bytes that are not UTF-8 replaced: an error may quote the line.
    auto written = [&answer] { return answer.dump(-1, ' ', false, json::error_handler_t::replace); };
    // A request nested deeper than any command needs is refused before it is read: copying or
    // writing a value nested thousands deep would run out of stack.
    if (NestingDepth(line) > kMaxNesting) {
        answer["ok"] = false;
        answer["error"] = "malformed JSON: nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return written();
    }
    try {
        request = json::parse(line);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond a double's range
        answer["ok"] = false;
        answer["error"] = std::string("malformed JSON: ") + e.what();
        return written();
    }
    if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
    try {
        if (!request.is_object())
            throw ConsoleError("a request is a JSON object like {\"cmd\":\"advance\",\"seconds\":1}");
        if (!request.contains("cmd") || !request["cmd"].is_string()) throw ConsoleError("missing \"cmd\"");
        ordered_json fields = dispatch(request["cmd"].get<std::string>(), request);
        answer["ok"] = true;
        for (auto& [k, v] : fields.items()) answer[k] = v;
    } catch (const ConsoleError& e) {
        answer["ok"] = false;
        answer["error"] = e.what();
    } catch (const std::exception& e) {
        answer["ok"] = false;
        answer["error"] = std::string("internal error: ") + e.what();
    }
    return written();
}

}  // namespace paw::app
