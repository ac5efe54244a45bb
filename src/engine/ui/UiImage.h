// UiImage: a picture or a plain colour filling its rectangle. Simple (optionally keeping the
// picture's proportions), sliced (nine-slice: the corners keep their size, the edges and middle
// stretch) or filled (a horizontal or vertical part of it, or a pie wedge of it, for progress
// bars and timers).
#pragma once

#include <string>

#include "engine/ui/UiGraphic.h"

namespace paw {

enum class UiImageType { Simple, Sliced, Filled };
enum class UiFillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and
/// for radial fills the edge whose middle the wedge starts from.
enum class UiFillOrigin { Left, Right, Bottom, Top };

/// Nine-slice borders in reference pixels, which are also the picture's own (nominal) pixels.
struct UiBorder {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class UiImage final : public UiGraphic {
public:
    /// Name under sprites/; empty draws a plain rectangle of the colour.
    std::string sprite;
    /// Drawn instead of `sprite` when set (a button's pressed or disabled picture).
    std::string overrideSprite;
    UiImageType type = UiImageType::Simple;
    /// Simple images: the picture keeps its proportions, centred in the rectangle.
    bool preserveAspect = false;
    UiFillMethod fillMethod = UiFillMethod::Horizontal;
    UiFillOrigin fillOrigin = UiFillOrigin::Left;
    /// Filled images: the part shown, 0..1.
    float fillAmount = 1.0f;
    /// Radial fills: the wedge grows clockwise on screen (else counter-clockwise).
    bool fillClockwise = true;
    /// Mirroring about the vertical (flipX) and horizontal (flipY) axis.
    bool flipX = false;
    bool flipY = false;
    UiBorder border;

    const std::string& shownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    /// Sizes the object's UiRect to the picture's own size; false when the picture is unknown.
    bool SetNativeSize(Renderer& renderer);

    void Draw(Renderer& renderer, const Rect& rect, float scale) const override;

private:
    void DrawSliced(Renderer& renderer, const Rect& rect, float scale) const;
    void DrawRadial(Renderer& renderer, const Rect& rect) const;
    void DrawPart(Renderer& renderer, const Rect& target, Rect source, bool mirror) const;
};

}  // namespace paw
