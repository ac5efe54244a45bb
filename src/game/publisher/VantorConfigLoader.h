// VantorConfigLoader: the remote configuration's start: the configuration instances are made, the
// last stored answer is applied, then the endpoint is asked and its answer applied and stored.
// Runs off the main thread (the request may wait up to 100 seconds); `Run` itself blocks.
#pragma once

#include <string>

#include "game/publisher/VantorIdentity.h"

namespace paw {
class HttpClient;
}

namespace paw::game {

class VantorData;

class VantorConfigLoader {
public:
    /// The publisher's name in capitals followed by "_CONFIG".
    static constexpr const char* kStoreKey = "VANTOR_CONFIG";
    static constexpr const char* kPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
    static constexpr double kTimeoutSeconds = 100.0;

    /// `host`: where the configuration is asked; empty: only the stored answer applies and
    /// nothing is requested. `http` null: the process-wide client at the time of the request.
    VantorConfigLoader(VantorData& store, HttpClient* http, std::string host, VantorIdentity identity)
        : store_(store), http_(http), host_(std::move(host)), identity_(std::move(identity)) {}

    void Run();
    /// The request body (`SendConfig`) for the current state. The caller holds the
    /// configuration's mutex.
    std::string RequestBody() const;

private:
    /// Applies an answer (`ReceiveConfig`); false when it is not one.
    static bool ApplyAnswer(const std::string& text);

    VantorData& store_;
    HttpClient* http_;
    std::string host_;
    VantorIdentity identity_;
};

}  // namespace paw::game
