// Purchases for money and the answers that grant them.
#include "game/services/PurchaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/services/LocalTestPurchases.h"

namespace paw::game {

// Runs one purchase at a time through a provider and lets each be answered once. Buy marks the
// purchase open and gives it a serial number, which the answer must match before done is called.
// Without a provider set, the first use creates the local test purchases.
PurchaseManager* PurchaseManager::Ensure() {
    if (PurchaseManager* running = Existing()) return running;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    ResetSingleton();  // a process may run several games in a row (tests)
    return scene->CreateObject("PurchaseManager")->AddComponent<PurchaseManager>();
}

void PurchaseManager::OnCreate() { KnowInstance(); }

void PurchaseManager::SetProvider(std::shared_ptr<PurchaseProvider> provider) { provider_ = std::move(provider); }

PurchaseProvider* PurchaseManager::provider() {
    if (!provider_) provider_ = std::make_shared<LocalTestPurchases>(object());
    return provider_.get();
}

void PurchaseManager::Buy(const PurchaseRequest& request, std::function<void(bool)> done) {
    if (pending_) {
        Log::Info("Purchase of " + request.productId + " refused: " + lastProductId_ + " is still open");
        if (done) done(false);
        return;
    }
    PurchaseProvider* service = provider();
    // Set before the provider is called, since it may answer within the call, as a preset test
    // purchase does.
    pending_ = true;
    lastProductId_ = request.productId;
    const int serial = ++serial_;
    Ref<PurchaseManager> self(this);
    service->Purchase(request, [self, serial, done = std::move(done), id = request.productId](PurchaseResult result) {
        PurchaseManager* manager = self.Get();
        // If purchase 1 is settled and 2 is open, a repeated answer for 1 fails on the serial (1
        // against 2); with nothing open it fails on pending_.
        if (!manager || !manager->pending_ || serial != manager->serial_) {
            Log::Info("A purchase answer for " + id + " came with no purchase open; nothing is granted");
            return;
        }
        // Cleared before done runs, so that done may start the next purchase without being
        // refused.
        manager->pending_ = false;
        Log::Info("Purchase of " + id + (result == PurchaseResult::Paid ? ": paid" : ": not paid"));
        if (done) done(result == PurchaseResult::Paid);
    });
}

}  // namespace paw::game
