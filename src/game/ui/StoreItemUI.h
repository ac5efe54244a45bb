// StoreItemUI: one item of the store — its cost label, an optional name and value label, the buy
// button and the row of the store table it sells; a press runs the store's buy action with that
// row. As it stands it is a booster: its value is the buff's length or the gold it grants.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StoreConfigData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

struct UiPlace;

class StoreItemUI : public Behaviour {
public:
    using BuyAction = std::function<void(const StoreConfigData&)>;

    Ref<UiText> costText, nameText, valueText;
    Ref<UIButton> buyBtn;
    StoreConfigData data;
    BuyAction callback;

    /// A booster's widget under `parent`.
    static StoreItemUI& Build(SceneObject& parent, const std::string& name, const UiPlace& place);

    /// Shows `row` and sells it through `action`.
    virtual void SetData(const StoreConfigData& row, BuyAction action);
    /// Runs the buy action with the row (the buy button).
    virtual void Buy();
    /// A booster's value: "{0}m" for a timed buff bought with diamonds, the gold of an
    /// x4hRevenue, else nothing.
    static std::string BoosterValue(const StoreConfigData& row);
    /// The sprite of a reward type's icon.
    static std::string RewardSprite(RewardType type);

protected:
    /// Hooks the buy button to Buy (once).
    void BindBuy();

private:
    bool bound_ = false;
};

}  // namespace paw::game
