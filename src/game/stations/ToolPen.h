// ToolPen: the scribe's pen, a pair of scissors with its own writing animation.
#pragma once

#include "game/stations/ToolScissors.h"

namespace paw::game {

/// Not matched by the staff's exact ToolScissors check, so in play it is never raised above the
/// staff member.
class ToolPen : public ToolScissors {
public:
    static constexpr const char* kWriteAnimation = "Anim";

    using ToolScissors::Activated;
    void Activated() override;
};

}  // namespace paw::game
