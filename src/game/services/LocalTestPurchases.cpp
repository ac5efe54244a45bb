// Test purchases: confirmed by the player, or answered as the console set.
#include "game/services/LocalTestPurchases.h"

#include "engine/core/SceneObject.h"

namespace paw::game {

// Answers a purchase either at once, from a preset outcome, or through a confirmation screen made
// under the holder. Approve and Decline call done before Purchase returns and need no screen; Ask
// answers Failed if the screen is gone.
LocalTestPurchases::LocalTestPurchases(SceneObject& holder) {
    screen_ = Ref<TestPurchaseUI>(holder.CreateChild("TestPurchase")->AddComponent<TestPurchaseUI>());
}

bool LocalTestPurchases::Asking() const {
    const TestPurchaseUI* screen = screen_.Get();
    return screen && screen->IsAsking();
}

void LocalTestPurchases::Purchase(const PurchaseRequest& request, std::function<void(PurchaseResult)> done) {
    const Outcome outcome = next_;
    // Reset before done runs, so that an outcome set from inside done is kept for the following
    // purchase.
    next_ = Outcome::Ask;
    TestPurchaseUI* screen = screen_.Get();
    if (outcome == Outcome::Approve) return done(PurchaseResult::Paid);
    if (outcome == Outcome::Decline) return done(PurchaseResult::Declined);
    if (!screen) return done(PurchaseResult::Failed);
    screen->Ask(request,
                [done = std::move(done)](bool buy) { done(buy ? PurchaseResult::Paid : PurchaseResult::Declined); });
}

}  // namespace paw::game
