// SalePop: "+N" with a coin rising from the counter where a unit was paid for, fading as it goes,
// then back to its pool.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace paw::game {

class SalePop final : public Behaviour {
public:
    static constexpr const char* kPoolName = "SalePop";
    static constexpr float kSeconds = 0.9f;
    static constexpr float kRise = 0.55f;

    Ref<TextRenderer> amountText;
    Ref<SpriteRenderer> coin;

    /// Shows the gold paid rising from `position` (world units).
    void Show(double gold, Vec2 position);

protected:
    void OnFrame() override;

private:
    void SetAlpha(float alpha);

    Vec2 start_{};
    float elapsed_ = 0.0f;
    bool running_ = false;
};

}  // namespace paw::game
