// The flight: from the world point's place on the screen to the counter's icon, easing in.
#include "game/ui/PopCurrency.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sched/Ease.h"
#include "engine/sched/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameSettings.h"

namespace paw::game {

namespace {
// A screen point in the canvas's reference units (origin bottom-left, y up).
Vec2 ToReference(const Canvas& canvas, Vec2 screenPoint) {
    // Screen points count y downwards from the top, so y is flipped before scaling. On a screen
    // 1600 high with a scale of 2, the point (400, 600) becomes (200, 500).
    Vec2 screen = Canvas::CurrentScreen();
    float scale = canvas.ScaleFor(screen);
    return {screenPoint.x / scale, (screen.y - screenPoint.y) / scale};
}
}  // namespace

// Any other type gives null, which Fly answers by calling back at once.
SceneObject* PopCurrency::TargetOf(CurrencyType type) const {
    return type == CurrencyType::Gold      ? goldTarget.Get()
           : type == CurrencyType::Diamond ? diamondTarget.Get()
                                           : nullptr;
}

void PopCurrency::Show(Vec2 fromWorld, CurrencyType type, std::function<void()> onComplete) {
    auto* rect = object().GetComponent<UiRect>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    Camera* camera = Camera::Main(object().scene());
    if (!canvas || !camera) {
        if (onComplete) onComplete();
        return;
    }
    Fly(ToReference(*canvas, camera->WorldToScreen(fromWorld, Canvas::CurrentScreen())), TargetOf(type), type,
        std::move(onComplete));
}

void PopCurrency::ShowFrom(const SceneObject& widget, CurrencyType type, std::function<void()> onComplete) {
    const auto* from = widget.GetComponent<UiRect>();
    if (!from) {
        if (onComplete) onComplete();
        return;
    }
    // The centre of the widget, already in canvas units, so it needs no conversion through the
    // camera.
    Rect r = from->CanvasRect();
    Fly({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, TargetOf(type), type, std::move(onComplete));
}

void PopCurrency::Fly(Vec2 from, SceneObject* target, CurrencyType type, std::function<void()> onComplete) {
    if (GameSettings::ReducedMotion()) {  // the currency lands where it is counted, at once
        Tween::KillAll(object(), false);
        if (onComplete_) Land();
        if (onComplete) onComplete();
        return;
    }
    auto* rect = object().GetComponent<UiRect>();
    UiRect* targetRect = target ? target->GetComponent<UiRect>() : nullptr;
    // This test comes before KillAll, so a call with no target leaves a flight already under way
    // alone.
    if (!rect || !targetRect) {
        if (onComplete) onComplete();
        return;
    }
    // The old tween is stopped first, then Land runs its callback. Both must happen before the new
    // callback is stored, which would overwrite the old one and lose whatever it was to do.
    Tween::KillAll(object(), false);
    if (onComplete_) Land();  // an earlier flight lands at once
    onComplete_ = std::move(onComplete);
    if (UiImage* image = icon.Get()) image->sprite = type == CurrencyType::Gold ? "icons/Gold" : "icons/Diamond";
    Rect aim = targetRect->CanvasRect();
    Vec2 to{aim.x + aim.w * 0.5f, aim.y + aim.h * 0.5f};
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = from;
    object().SetActive(true);
    Ref<PopCurrency> self(this);
    // InQuad squares the progress. Halfway through the time t is 0.25, so a flight from (200, 500)
    // to (1000, 900) is then at (400, 600).
    Tween::Float(object(), 0.0f, 1.0f, kFlightTime,
                 [self, from, to](float t) {
                     if (!self) return;
                     if (auto* r = self->object().GetComponent<UiRect>()) r->anchoredPosition = from + (to - from) * t;
                 })
        .SetEase(Ease::InQuad)
        .OnComplete([self] {
            if (self) self->Land();
        });
}

// The object is hidden and onComplete_ emptied before the callback runs. The callback may
// therefore start a new flight: it will not be hidden afterwards, nor will this callback run
// twice.
void PopCurrency::Land() {
    object().SetActive(false);
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

}  // namespace paw::game
