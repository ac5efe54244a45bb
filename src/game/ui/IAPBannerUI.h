// IAPBannerUI: a special pack's popup — the pack's content as the store shows it, its buy button,
// and for the daily pack the time left until the next one.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/Enums.h"
#include "game/ui/BaseUI.h"
#include "game/ui/StoreItemUI.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class StorePackItem;

class IAPBannerUI final : public BaseUI {
public:
    StoreItemType bannerType = StoreItemType::None;
    Ref<StorePackItem> pack;
    Ref<UiText> timeText;
    Ref<UIButton> exitBtn;

    /// The popup of `type` under `parent` (hidden).
    static IAPBannerUI& Build(SceneObject& parent, StoreItemType type);

    /// Fills the popup from its row of the store table and shows it; `buy` sells it.
    void Show(StoreItemUI::BuyAction buy);
    /// The daily pack's time left, as the main screen's pack button shows it.
    void SetTimeText(const std::string& text);

private:
    void Exit();
};

}  // namespace paw::game
