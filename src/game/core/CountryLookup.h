// CountryLookup: finds the player's two-letter country code for the consent step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/GeoLocation.h"

namespace paw::game {

// The lookup always answers later than the call, so callers behave the same whether the answer
// comes from the network or not. This base class has no network client: it answers the empty
// text at the next frame, which sends consent to the device's own region code. A lookup over
// HTTP derives from it, sends its request in GetCountry and finishes through DeliverAnswer or
// DeliverNetworkError.
class CountryLookup {
public:
    using Callback = std::function<void(std::string)>;

    virtual ~CountryLookup() = default;

    virtual void GetCountry(Callback callback);

    /// The installed lookup; this offline one until another is installed.
    static CountryLookup& Current();
    /// Null: back to the offline lookup.
    static void Install(std::shared_ptr<CountryLookup> lookup);

    /// A location decoded from the service's JSON body; none, with the reason in `error`, when
    /// the body is not a JSON object of that shape.
    static std::optional<GeoLocation> Decode(const std::string& body, std::string& error);

protected:
    /// Hands on the country code of a body that arrived, or the empty text (and a log line)
    /// when it does not decode.
    static void DeliverAnswer(const std::string& body, const Callback& callback);
    /// Hands on the empty text after a request that failed, then logs the failure.
    static void DeliverNetworkError(const std::string& error, const Callback& callback);
    /// Runs `fn` at the next frame of the current scene (at once when there is no scene).
    static void AtNextFrame(std::function<void()> fn);
};

}  // namespace paw::game
