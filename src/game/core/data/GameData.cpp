// GameData: the fresh tree takes the wall clock for its two times.
#include "game/core/data/GameData.h"

#include "engine/time/Clock.h"

namespace paw::game {

// Two reads, as the design states ("once for each"); with a simulated clock both are equal.
GameData::GameData() : LastTime(Clock::UnixNow()), NextTimeOpenWoodenChest(Clock::UnixNow()) {}

}  // namespace paw::game
