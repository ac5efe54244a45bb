// The process-wide HTTP client and the workers behind Send.
#include "engine/net/HttpClient.h"

#include <mutex>
#include <thread>

namespace paw {

namespace {
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<HttpClient>& Installed() {
    static std::shared_ptr<HttpClient> client = std::make_shared<OfflineHttpClient>();
    return client;
}

HttpClient::Delivery& Deliver() {
    static HttpClient::Delivery delivery;
    return delivery;
}

std::vector<std::thread>& Workers() {
    static std::vector<std::thread> workers;
    return workers;
}
}  // namespace

HttpResponse OfflineHttpClient::Perform(const HttpRequest&) {
    HttpResponse response;
    response.error = "offline";
    return response;
}

void HttpClient::Send(HttpRequest request, Done done) {
    std::lock_guard<std::mutex> guard(Lock());
    // The client stays alive while the worker uses it, even if another is installed meanwhile.
    std::shared_ptr<HttpClient> client = Installed();
    HttpClient* self = this;
    if (self != client.get()) client.reset();  // a client that is not the installed one is the caller's
    Delivery delivery = Deliver();
    Workers().emplace_back([self, client, request = std::move(request), done = std::move(done), delivery]() mutable {
        HttpResponse response = self->Perform(request);
        if (!done) return;
        if (delivery)
            delivery([done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
        else
            done(std::move(response));
    });
}

HttpClient& HttpClient::Current() {
    std::lock_guard<std::mutex> guard(Lock());
    return *Installed();
}

void HttpClient::Install(std::shared_ptr<HttpClient> client) {
    std::lock_guard<std::mutex> guard(Lock());
    Installed() = client ? std::move(client) : std::make_shared<OfflineHttpClient>();
}

void HttpClient::SetDelivery(Delivery delivery) {
    std::lock_guard<std::mutex> guard(Lock());
    Deliver() = std::move(delivery);
}

void HttpClient::StopWorkers() {
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> guard(Lock());
        running.swap(Workers());
    }
    for (std::thread& worker : running)
        if (worker.joinable()) worker.join();
}

}  // namespace paw
