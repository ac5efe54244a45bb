// The console's clipboard command: what the game would paste, and text put on it as a player
// would copy it.
#include <nlohmann/json.hpp>

#include "app/console/ConsoleCommands.h"
#include "engine/platform/Clipboard.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

void AddClipboardCommands(ConsoleCommands& commands) {
    commands.Add("clipboard", "the clipboard's text (null when it holds none); {\"set\": text} puts text on it",
                 [](ConsoleContext&, const json& req) {
                     if (HasArg(req, "set") && !Clipboard::Current().SetText(StringArg(req, "set")))
                         throw ConsoleError("the clipboard refused the text");
                     ordered_json out;
                     std::optional<std::string> text = Clipboard::Current().Text();
                     out["text"] = text ? ordered_json(*text) : ordered_json(nullptr);
                     return out;
                 });
}

}  // namespace paw::app
