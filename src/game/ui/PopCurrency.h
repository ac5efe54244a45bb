// PopCurrency: a coin or a diamond that flies from a point of the shop floor to its counter in
// half a second, then calls back (the level-up star's diamond reward lands this way).
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "game/core/Enums.h"

namespace paw::game {

class PopCurrency final : public Behaviour {
public:
    static constexpr float kFlightTime = 0.5f;

    Ref<SceneObject> goldTarget;
    Ref<SceneObject> diamondTarget;
    Ref<UiImage> icon;

    /// Only gold and diamonds fly; another type calls back at once.
    void Show(Vec2 fromWorld, CurrencyType type, std::function<void()> onComplete);
    /// The same from a widget of the interface (the level-up popup's diamond).
    void ShowFrom(const SceneObject& widget, CurrencyType type, std::function<void()> onComplete);

private:
    /// Flies from a point in the canvas's reference units.
    void Fly(Vec2 from, SceneObject* target, CurrencyType type, std::function<void()> onComplete);
    SceneObject* TargetOf(CurrencyType type) const;
    void Land();

    std::function<void()> onComplete_;
};

}  // namespace paw::game
