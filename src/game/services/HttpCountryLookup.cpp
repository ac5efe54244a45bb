// The country lookup over HTTP.
#include "game/services/HttpCountryLookup.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/core/timers/AsyncDispatcher.h"

namespace paw::game {

// Lives on the main thread only; the worker's answer reaches it through the dispatcher.
struct HttpCountryLookup::State {
    std::string url;
    double timeoutSeconds = kTimeoutSeconds;
    bool sent = false;
    std::optional<std::string> answer;
    std::vector<Callback> waiting;

    void Settle(const std::string& country) {
        answer = country;
        std::vector<Callback> callbacks;
        callbacks.swap(waiting);
        for (const Callback& callback : callbacks)
            if (callback) callback(country);
    }
};

HttpCountryLookup::HttpCountryLookup(std::string url, double timeoutSeconds) : state_(std::make_shared<State>()) {
    state_->url = std::move(url);
    state_->timeoutSeconds = timeoutSeconds;
}

bool HttpCountryLookup::sent() const { return state_->sent; }

void HttpCountryLookup::GetCountry(Callback callback) {
    if (state_->answer) {
        AtNextFrame([callback = std::move(callback), country = *state_->answer] {
            if (callback) callback(country);
        });
        return;
    }
    state_->waiting.push_back(std::move(callback));
    if (state_->sent) return;
    state_->sent = true;
    // The boot waits for this answer before the game manager makes its own dispatcher.
    AsyncDispatcher::Instance();

    HttpRequest request;
    request.method = "GET";
    request.url = state_->url;
    request.timeoutSeconds = state_->timeoutSeconds;
    std::weak_ptr<State> weak = state_;
    HttpClient::Current().Send(std::move(request), [weak](HttpResponse response) {
        auto handle = [weak, response = std::move(response)] {
            std::shared_ptr<State> state = weak.lock();
            if (!state) return;  // the lookup went with its boot
            const Callback settle = [state](const std::string& country) { state->Settle(country); };
            if (response.Ok())
                DeliverAnswer(response.body, settle);
            else
                DeliverNetworkError(
                    response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error, settle);
        };
        // The installed delivery may already be the main thread; otherwise hop there.
        if (AsyncDispatcher::InMainThread())
            handle();
        else
            AsyncDispatcher::Dispatcher(std::move(handle));
    });
}

}  // namespace paw::game
