// CarAnimationController: a cargo vehicle's body — a coloured body layer and an outline layer,
// each played by its own frame animator, painted in a colour drawn when the vehicle is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/Renderer2D.h"

namespace paw::game {

class CarAnimationController : public Behaviour {
public:
    static constexpr const char* kSideState = "CarLeftRightAnimation";
    static constexpr const char* kTurnState = "CarTurnAnimation";
    static constexpr const char* kTopDownState = "CarTopDownAnimation";

    /// The body sprite, painted from `_ListColor`.
    Ref<Renderer2D> _MainRenderer;
    Ref<FrameAnimator> _AnimatorColor;
    Ref<FrameAnimator> _AnimatorLine;
    std::vector<Color> _ListColor;
    /// The vehicle's own drawing (driver, wheels, windows); the body and its outline are drawn
    /// just below it, wherever the figure sorts.
    Ref<Renderer2D> _FigureRenderer;

    void DoIdle() { Switch(kSideState); }
    void DoTurn() { Switch(kTurnState); }
    void DoTopDown() { Switch(kTopDownState); }
    void SetTopDown() { DoTopDown(); }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    /// Both layers at once, without blending.
    void Switch(const std::string& state);
    Ref<Renderer2D> lineRenderer_;
};

}  // namespace paw::game
