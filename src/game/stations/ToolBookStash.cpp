// ToolBookStash: the use and idle loops.
#include "game/stations/ToolBookStash.h"

namespace paw::game {

void ToolBookStash::PlayActionAnimation() { Loop(_Obj, kActionAnimation, _TimeScale); }

void ToolBookStash::ClearTrack() { Loop(_Obj, kIdleAnimation, 1.0f); }

}  // namespace paw::game
