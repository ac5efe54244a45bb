// SaveTransfer: the save as one line of text that survives a clipboard, a chat message or an
// e-mail ("PAW1:" and the base64 of data.json), and the checks a text passes before it may
// replace a save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/GameData.h"

namespace paw::game {

class SaveTransfer {
public:
    /// Marks the text as a save of this game and the version of its wrapping.
    static constexpr std::string_view kPrefix = "PAW1:";

    /// What Check gives: the save's JSON and tree, or why the text cannot be used.
    struct Checked {
        /// The save's JSON text as it will be written to data.json.
        std::string json;
        std::optional<GameData> data;
        /// One line saying why the text was refused; empty when it can be used.
        std::string error;
        /// Values the reader brings into range on loading, one line each.
        std::vector<std::string> clamped;

        bool ok() const { return data.has_value(); }
    };

    /// The save's JSON as one line: the prefix and the base64 of the text (no line breaks).
    static std::string Encode(std::string_view saveJson);
    /// The JSON inside an exported text, or nullopt when it is not one. Spaces and line breaks
    /// around and inside the base64 are ignored (a mail program may wrap it); a plain JSON object
    /// (a data.json) is taken as it is.
    static std::optional<std::string> Decode(std::string_view text);
    /// Decodes and reads the text as the game would read its data.json: the same type checks and
    /// range rules. A text the game would refuse to load is refused here, with the reader's reason.
    static Checked Check(std::string_view text);

    static std::string Base64(std::string_view bytes);
    /// Nullopt for a character outside the base64 alphabet or a wrong length or padding.
    static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace paw::game
