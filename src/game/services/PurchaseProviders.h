// The payment service the purchase manager sells through. This build has no payment service: its
// local one (LocalTestPurchases) asks the player to confirm a test purchase that charges nothing;
// tests bring fakes.
#pragma once

#include <functional>
#include <string>

namespace paw::game {

/// One item offered for money: its store identifier, its name and its price as shown.
struct PurchaseRequest {
    std::string productId;
    std::string name;
    std::string price;
};

enum class PurchaseResult { Paid, Declined, Failed };

class PurchaseProvider {
public:
    virtual ~PurchaseProvider() = default;
    /// The service's name, for the log.
    virtual std::string Name() const = 0;
    /// Sells `request`; `done` is called with the answer (on the main thread).
    virtual void Purchase(const PurchaseRequest& request, std::function<void(PurchaseResult)> done) = 0;
};

}  // namespace paw::game
