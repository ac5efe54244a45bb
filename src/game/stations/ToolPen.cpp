// ToolPen: the writing loop.
#include "game/stations/ToolPen.h"

namespace paw::game {

void ToolPen::Activated() { Loop(_Obj, kWriteAnimation, 1.0f); }

}  // namespace paw::game
