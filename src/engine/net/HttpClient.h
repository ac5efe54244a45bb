// HttpClient: HTTP requests for the game's online services (the publisher's log and remote
// configuration, the country lookup). A client performs one request and waits for its answer;
// `Send` does the same on a worker thread and hands the answer on through the installed
// delivery (the game's main thread). The process-wide client is an offline one, which answers
// every request with an error, until a real one is installed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace paw {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    /// Header lines as name and value ("Content-Type", "application/json; charset=utf-8").
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The whole request, connecting included.
    double timeoutSeconds = 5.0;
};

struct HttpResponse {
    /// The status of the answer; 0 when none arrived.
    int status = 0;
    std::string body;
    /// Why no answer arrived (empty when one did): no connection, a time-out, a bad address…
    std::string error;
    bool timedOut = false;

    /// An answer with a success status (2xx).
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Done = std::function<void(HttpResponse)>;
    /// Runs a function on the thread the answers belong to.
    using Delivery = std::function<void(std::function<void()>)>;

    virtual ~HttpClient() = default;

    /// Sends `request` and waits for its answer. Safe to call from any thread; never throws.
    virtual HttpResponse Perform(const HttpRequest& request) = 0;

    /// Sends `request` on a worker thread; `done` gets the answer through the delivery.
    void Send(HttpRequest request, Done done);

    /// The installed client (the offline one until another is installed).
    static HttpClient& Current();
    /// Null: back to the offline client.
    static void Install(std::shared_ptr<HttpClient> client);
    /// How `Send` hands answers on; by default on the worker thread itself.
    static void SetDelivery(Delivery delivery);
    /// Waits for the requests `Send` has started, then stops its workers (at quit, and between
    /// tests).
    static void StopWorkers();
    /// The workers `Send` keeps (running, or finished and not yet reaped by a later `Send`).
    static size_t WorkerCount();
};

/// A client with no network: every request fails at once with "offline".
class OfflineHttpClient final : public HttpClient {
public:
    HttpResponse Perform(const HttpRequest& request) override;
};

}  // namespace paw
