// PurchaseManager: sells store items for money through the payment service it is given (this
// build's own test purchases without one). One purchase is open at a time, and it pays at most
// once: a second or late answer from the service grants nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/SingletonMonoDontDestroy.h"
#include "game/services/PurchaseProviders.h"

namespace paw::game {

class PurchaseManager final : public SingletonMonoDontDestroy<PurchaseManager> {
public:
    /// The running manager, made on first use.
    static PurchaseManager* Ensure();

    /// The service to sell through; without one, this build's test purchases.
    void SetProvider(std::shared_ptr<PurchaseProvider> provider);
    PurchaseProvider* provider();

    /// Sells `request`; `done(true)` once when it was paid, `done(false)` when it was not. While
    /// another purchase is open the request is refused (`done(false)`).
    void Buy(const PurchaseRequest& request, std::function<void(bool paid)> done);
    bool Pending() const { return pending_; }
    /// The item of the open purchase, or of the last one.
    const std::string& LastProductId() const { return lastProductId_; }

protected:
    void OnCreate() override;

private:
    std::shared_ptr<PurchaseProvider> provider_;
    bool pending_ = false;
    /// Counts purchases, so an answer knows whether it is the open one's.
    int serial_ = 0;
    std::string lastProductId_;
};

}  // namespace paw::game
