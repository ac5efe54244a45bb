// EmployeeCooldown: the ring above a member of staff that fills while it waits or makes a unit,
// and runs what comes next when it is full.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ShapeRenderer.h"

namespace paw::game {

class EmployeeCooldown final : public Behaviour {
public:
    /// The fill, drawn as a bar whose width follows the fill; optional.
    Ref<ShapeRenderer> img;
    /// The figure's renderer, whose layer and order the ring follows.
    Ref<Renderer2D> followRenderer;
    std::function<void()> finishAction;
    float duration = 0.0f;
    float fillAmount = 0.0f;
    /// The full width of the bar.
    float barWidth = 0.6f;

    /// Starts filling from 0 and shows the ring; `finishAction` runs when it is full.
    void SetCooldown(float seconds, std::function<void()> finish);
    void Hide();
    bool Running() const;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void ShowFill();
};

}  // namespace paw::game
