// ToolScissors: the tailor's scissors, drawn just above the staff member while cutting.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

class ToolScissors : public CookToolController {
public:
    static constexpr const char* kCutAnimation = "Cut";
    /// How far above the staff member the scissors are drawn while in use.
    static constexpr int kOrderAboveStaff = 2;

    Ref<SkeletonAnimation> _Obj;
    /// The draw order of _Obj's renderer as placed, taken at set-up and restored on Deactivated.
    int _OriginOrder = 0;

    /// Records the draw order and freezes the scissors.
    void Initialize() override;
    void Activated() override;
    /// Draws the scissors kOrderAboveStaff above `Staff` (the staff member's renderer; null: the
    /// order stays), then runs the overridable Activated. The staff call it only for a station
    /// whose class is exactly ToolScissors.
    void Activated(Renderer2D* Staff);
    /// Freezes and puts the draw order back.
    void Deactivated() override;
};

}  // namespace paw::game
