// The remote configuration's request and answer.
#include "game/publisher/VantorConfigLoader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/publisher/VantorConfig.h"
#include "game/publisher/VantorData.h"

namespace paw::game {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Brings the configuration up to date in two passes: first from the answer stored by an earlier
// run, then from the endpoint. Both go through ApplyAnswer, which sets the running test's name and
// hands the entries to VantorConfig. The request body is built between the passes, so it reports
// the test state restored from the store. Only an answer that was applied replaces the stored one.
ordered_json Property(const char* name, const std::string& value) { return ConfigObject{name, value}.ToJson(); }
}  // namespace

std::string VantorConfigLoader::RequestBody() const {
    ordered_json body;
    body["CreatedDate"] = identity_.FirstUseTime;
    body["RunningAbTesting"] = VantorConfig::RunningAbTesting;
    // A missing counter reads as 0; 3 and 4 give the text "7", as property values are sent as
    // strings.
    const int64_t videos = store_.GetInt("Interstitial_Ad_Count") + store_.GetInt("Reward_Ad_Count");
    body["Properties"] = ordered_json::array({
        Property("deviceName", identity_.Platform),
        Property("numberOfVideos", std::to_string(videos)),
        Property("platform", identity_.Platform),
        Property("appversion", identity_.AppVersion),
        Property("level", std::to_string(store_.GetInt("Max_Level"))),
    });
    ordered_json testing = ordered_json::array();
    for (const ConfigObject& c : VantorConfig::TestingConfigs) testing.push_back(c.ToJson());
    body["AbTestingConfigs"] = testing;
    return body.dump();
}

bool VantorConfigLoader::ApplyAnswer(const std::string& text) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the next check.
    json answer = json::parse(text, nullptr, false);
    if (!answer.is_object()) return false;
    // Fetched as JSON and checked afterwards, because asking value() for a string would throw if
    // the answer holds null or a number here.
    const json running = answer.value("RunningAbTesting", json(""));
    VantorConfig::RunningAbTesting = running.is_string() ? running.get<std::string>() : "";
    // Without "Configs" an empty array is applied: fields keep their values and the list of tested
    // entries is emptied.
    VantorConfig::ApplyEntries(answer.value("Configs", json::array()));
    return true;
}

void VantorConfigLoader::Run() {
    std::unique_lock lock(VantorConfig::Mutex());
    VantorConfig::MakeInstances(VantorConfig::Types());
    VantorConfig::RunningAbTesting.clear();
    if (std::optional<std::string> stored = store_.Get(kStoreKey); stored && !ApplyAnswer(*stored))
        Log::Warning("Remote configuration: the stored answer does not read; the defaults stay");
    if (host_.empty()) {
        // Set here and after a failed request too, so it says that the attempt is over, not that
        // new values arrived.
        VantorConfig::UpdatedFromNet = true;
        return;
    }
    HttpRequest request;
    request.url = host_ + kPath;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Game-Id", identity_.GameId}};
    // Built while the lock is still held, since it reads RunningAbTesting and TestingConfigs.
    request.body = RequestBody();
    request.timeoutSeconds = kTimeoutSeconds;
    // The request may take long: the lock is not held over it, so records can read the A/B state.
    lock.unlock();
    HttpResponse response = (http_ ? *http_ : HttpClient::Current()).Perform(request);
    // Taken again because ApplyAnswer and UpdatedFromNet change the shared state.
    lock.lock();
    if (!response.Ok()) {
        Log::Warning(fmt::format("Remote configuration not updated: {}",
                                 response.error.empty() ? fmt::format("status {}", response.status) : response.error));
    } else if (!ApplyAnswer(response.body)) {
        Log::Warning("Remote configuration not updated: the answer is not a configuration");
    } else {
        // The raw body can go in as it is: the store expects JSON text, and this has just been
        // parsed as an object.
        store_.Set(kStoreKey, response.body);
    }
    VantorConfig::UpdatedFromNet = true;
}

}  // namespace paw::game
