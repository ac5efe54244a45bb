// TextAsset: a text resource shipped with the game, kept with the content path it was read from.
#pragma once

#include <string>

namespace paw::game {

struct TextAsset {
    /// The content path, as log lines name the resource.
    std::string name;
    std::string text;
};

}  // namespace paw::game
