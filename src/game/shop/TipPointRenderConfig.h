// TipPointRenderConfig: marks a counter slot's tip point with the surface a coin lies on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer2D.h"

namespace paw::game {

/// A coin laid at the point draws its shadow and itself just above `_Surface`.
class TipPointRenderConfig : public Component {
public:
    Ref<Renderer2D> _Surface;

    Renderer2D* Surface() const { return _Surface.Get(); }
};

}  // namespace paw::game
