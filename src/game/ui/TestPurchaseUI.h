// TestPurchaseUI: the confirmation this build shows where a payment sheet would be. It says plainly
// that no money is charged, names the item and its price, and reports Buy or Cancel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/ui/UIButton.h"

namespace paw::game {

struct PurchaseRequest;

class TestPurchaseUI final : public Behaviour {
public:
    static constexpr const char* kNotice = "Test purchase: no money is charged";
    /// Over the screens and the tutorial, as a payment sheet would be; under the consent screen.
    static constexpr int kSortOrder = 25;

    Ref<Canvas> canvas;
    Ref<UiText> itemText, priceText;
    Ref<UIButton> buyBtn, cancelBtn;

    /// Shows the confirmation for `request`; `answered(true)` on Buy, `answered(false)` on Cancel.
    void Ask(const PurchaseRequest& request, std::function<void(bool buy)> answered);
    bool IsAsking() const { return asking_; }
    /// Answers as the buttons do.
    void Answer(bool buy);

protected:
    void OnCreate() override;

private:
    void Build();
    void SetShown(bool shown);

    bool asking_ = false;
    std::function<void(bool)> answered_;
};

}  // namespace paw::game
