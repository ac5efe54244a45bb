// DeveloperMode: whether this run offers the developer's tools (the developer panel and what
// opens it). The app switches it on for `--developer`; players never see them.
#pragma once

namespace paw::game {

struct DeveloperMode {
    static inline bool enabled = false;
};

}  // namespace paw::game
