// LocalTestPurchases: the payment service of a build without one. A purchase is a confirmation
// (TestPurchaseUI) that says no money is charged; Buy pays, Cancel does not. What the next
// purchase does may be set beforehand (the console's `purchase`): asked, or answered at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/services/PurchaseProviders.h"
#include "game/ui/TestPurchaseUI.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

class LocalTestPurchases final : public PurchaseProvider {
public:
    enum class Outcome { Ask, Approve, Decline };

    /// The confirmation is made under `holder`.
    explicit LocalTestPurchases(SceneObject& holder);

    std::string Name() const override { return "LocalTestPurchase"; }
    void Purchase(const PurchaseRequest& request, std::function<void(PurchaseResult)> done) override;

    /// The next purchase's outcome (once; then Ask again).
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    Outcome NextOutcome() const { return next_; }
    bool Asking() const;
    TestPurchaseUI* Screen() const { return screen_.Get(); }

private:
    Ref<TestPurchaseUI> screen_;
    Outcome next_ = Outcome::Ask;
};

}  // namespace paw::game
