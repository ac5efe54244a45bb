// ProductController: a unit of product that staff carry and put down, with its price label.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/core/Enums.h"

namespace paw::game {

/// Pooled ("Product"). The unit keeps itself at the followed object plus `_Offset`, so whoever
/// carries it only has to name what it sticks to.
class ProductController final : public Behaviour {
public:
    Ref<SpriteRenderer> productRenderer;
    Ref<TextRenderer> costText;
    /// The price label object (costText sits on it or below it).
    Ref<SceneObject> _TxtCoinPosition;
    Ref<SceneObject> _Follow;
    Vec2 _Offset{};
    ProductType _Type = ProductType::None;
    double _Cost = 0.0;

    SpriteRenderer* Renderer() const { return productRenderer.Get(); }
    ProductType Type() const { return _Type; }
    double Cost() const { return _Cost; }
    SceneObject* Follow() const { return _Follow.Get(); }

    /// `showCost` is kept for the callers' sake; they show the label with ShowCost.
    void SetProductData(ProductType type, bool showCost, SceneObject* follow, double cost);
    /// Child of `parent` at local zero, following `follow`, or `parent` when `follow` is null.
    void SetParent(SceneObject* parent, SceneObject* follow);
    void SetFollow(SceneObject* follow) { _Follow = follow; }
    void SetOffset(Vec2 offset) { _Offset = offset; }

    /// Shows the price label with the short gold text of the cost; a unit worth nothing shows none.
    void ShowCost();
    void HideCost();
    /// Drawn just above `surface` (its layer, its order + 2).
    void SetOverLap(const Renderer2D* surface);

protected:
    /// Follows late in the frame, after routines and tweens have moved the target, so the unit is
    /// drawn where its target ends the frame (also in the frame it was handed over).
    void OnLateFrame() override;
};

}  // namespace paw::game
