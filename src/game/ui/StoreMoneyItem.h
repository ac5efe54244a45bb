// StoreMoneyItem: a gem pack of the store. Before its first purchase it shows the plain amount
// struck in its original-amount label, the doubling mark and twice the amount; afterwards the
// plain amount alone.
#pragma once

#include "game/ui/StoreItemUI.h"

namespace paw::game {

class StoreMoneyItem final : public StoreItemUI {
public:
    Ref<UiText> originalText;
    Ref<SceneObject> x2Obj;

    static StoreMoneyItem& Build(SceneObject& parent, const std::string& name, const UiPlace& place);
    void SetData(const StoreConfigData& row, BuyAction action) override;
};

}  // namespace paw::game
