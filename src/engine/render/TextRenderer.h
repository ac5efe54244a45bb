// TextRenderer: a line (or lines) of text in the world, sized in world units.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"

namespace paw {

class TextRenderer final : public Renderer2D {
public:
    std::string text;
    float fontSize = 0.5f;  // world units per line
    TextAlign align = TextAlign::Center;
    bool bold = false;

    void Emit(const RenderContext& ctx) const override;
};

}  // namespace paw
