// CutOffMask: a dark cover over the whole interface with a hole where its mask is — the tutorial
// darkens everything but the thing it points at. Drawn as the four bands around the hole; a press
// in the hole goes through to what lies below, a press on the cover stops at it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace paw::game {

class CutOffMask final : public UiGraphic {
public:
    /// The hole: the rectangle of this object, in screen pixels when drawn. None: no hole.
    Ref<UiRect> mask;

    CutOffMask() { color = Color::Hex(0x000000, 0.6f); }

    /// The hole in screen pixels (empty when there is none).
    Rect Hole() const;
    /// Whether a press at `screen` falls on the cover (outside the hole).
    bool Covers(Vec2 screen, const Rect& whole) const;
    bool Hits(Vec2 screen, const Rect& rect) const override { return Covers(screen, rect); }
    void Draw(Renderer& renderer, const Rect& rect, float scale) const override;
};

}  // namespace paw::game
