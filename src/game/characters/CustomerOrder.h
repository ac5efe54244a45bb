// CustomerOrder: the bubble above a customer that shows what it still wants — a picture and a
// count per product.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer2D.h"
#include "game/core/Enums.h"

namespace paw::game {

class CustomerOrder final : public Behaviour {
public:
    static constexpr const char* kMakeUpdateSorting = "MakeUpdateSorting";

    /// Each entry has a child "Icon" (a sprite) and a child "CountText" (a text).
    std::vector<Ref<SceneObject>> orderObjs;
    /// What is shown and hidden (the bubble's root; this object when unset).
    Ref<SceneObject> canvas;
    Ref<Renderer2D> followRenderer;
    bool _UpdateSorting = true;

    /// Shows the bubble with one entry per product, in the map's order; further entries hide.
    void SetCustomerProduct(const std::map<ProductType, int>& orders);
    void Hide();
    bool Showing() const;

    /// A bubble with `entries` entries under `parent`, for figures whose template has none: side
    /// by side centred at `at`, or (`column`) stacked upwards from `at`, for figures that stand
    /// close together.
    static CustomerOrder* Make(SceneObject& parent, int entries, Renderer2D* follow, bool column = false,
                               Vec2 at = {0.0f, 1.35f});

protected:
    /// The bubble follows the figure's depth at most once per fixed step.
    void OnLateFrame() override;

private:
    static constexpr float kEntryWidth = 0.42f;
    static constexpr float kPadding = 0.12f;
    static constexpr float kRowHeight = 0.28f;
    static constexpr float kRowBubbleHeight = 0.4f;
    SceneObject& Root();
    /// Where entry `index` of `count` sits: side by side centred, or stacked upwards, first on top.
    static Vec2 EntryPosition(int index, int count, bool column);
    bool made_ = false;
    bool column_ = false;
};

}  // namespace paw::game
