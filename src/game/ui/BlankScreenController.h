// BlankScreenController: grows or shrinks a mask rectangle to its shown or hidden size over
// `_MoveTime` seconds with a cosine ease (the curtain of a screen change).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace paw::game {

class BlankScreenController final : public Behaviour {
public:
    Ref<UiRect> _MaskObj;
    Vec2 _ShowScale{};
    Vec2 _HideScale{};
    Vec2 _ScaleVec{};
    Vec2 _OriginVec{};
    bool _OnShow = false;
    bool _OnHide = false;
    float _TimeCount = 0.0f;
    float _MoveTime = 1.0f;

    void Show();
    void Hide();
    /// The mask's current size becomes the shown size.
    void SetShowScale();
    /// The size `t` seconds into a move from `origin` by `delta` over `moveTime` seconds.
    static Vec2 SizeAt(Vec2 origin, Vec2 delta, float t, float moveTime);

protected:
    void OnCreate() override { Show(); }
    void OnFrame() override;

private:
    void StartMove(Vec2 target, bool showing);
};

}  // namespace paw::game
