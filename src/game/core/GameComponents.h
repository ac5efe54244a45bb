// The game's component types, registered for templates.
#pragma once

namespace paw::game {

/// Registers the game's managers and components (idempotent). Call before any template loads.
void RegisterGameComponents();

}  // namespace paw::game
