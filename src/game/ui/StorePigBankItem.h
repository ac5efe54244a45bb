// StorePigBankItem: the store's piggy bank — its fill of diamonds over the capacity, the amount
// needed to take it, and the buy button, pressable from that amount on.
#pragma once

#include "engine/ui/UiImage.h"
#include "game/ui/StoreItemUI.h"

namespace paw::game {

class StorePigBankItem final : public StoreItemUI {
public:
    Ref<UiImage> progressImg;
    Ref<UiText> amountText, requireText;

    static StorePigBankItem& Build(SceneObject& parent, const std::string& name, const UiPlace& place);
    void SetData(const StoreConfigData& row, BuyAction action) override;
    /// The fill, the amounts and the button, as the save holds them now.
    void Refresh();
};

}  // namespace paw::game
