// HttpCountryLookup: the country lookup over HTTP, one GET to the deployment's geolocation
// address per boot.
#pragma once

#include <memory>
#include <string>

#include "game/core/CountryLookup.h"

namespace paw::game {

// The first GetCountry sends the request; callers that come while it is out wait for the same
// answer, and later ones get it again at the next frame, so the service is asked once per lookup
// (the app makes one per boot). The answer is handled on the main thread. A failure of any kind
// (no answer, a time-out, a status other than 2xx, a body that does not decode) answers the
// empty text, which leaves the decision to the device's region.
class HttpCountryLookup final : public CountryLookup {
public:
    static constexpr double kTimeoutSeconds = 5.0;

    explicit HttpCountryLookup(std::string url, double timeoutSeconds = kTimeoutSeconds);

    void GetCountry(Callback callback) override;

    /// Whether the request has been sent.
    bool sent() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace paw::game
