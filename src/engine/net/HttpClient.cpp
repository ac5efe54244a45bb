// The process-wide HTTP client and the workers behind Send.
#include "engine/net/HttpClient.h"

#include <atomic>
#include <memory>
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

struct Worker {
    std::thread thread;
    /// Set by the worker as its last step, so a finished one can be joined without waiting.
    std::shared_ptr<std::atomic<bool>> finished;
};

std::vector<Worker>& Workers() {
    static std::vector<Worker> workers;
    return workers;
}

// Takes the finished workers out of the list (under the lock); they are joined outside it.
std::vector<Worker> TakeFinished() {
    std::vector<Worker> finished;
    auto& workers = Workers();
    for (auto it = workers.begin(); it != workers.end();) {
        if (it->finished->load()) {
            finished.push_back(std::move(*it));
            it = workers.erase(it);
        } else {
            ++it;
        }
    }
    return finished;
}

void Join(std::vector<Worker>& workers) {
    for (Worker& worker : workers)
        if (worker.thread.joinable()) worker.thread.join();
}
}  // namespace

HttpResponse OfflineHttpClient::Perform(const HttpRequest&) {
    HttpResponse response;
    response.error = "offline";
    return response;
}

void HttpClient::Send(HttpRequest request, Done done) {
    std::vector<Worker> finished;
    {
        std::lock_guard<std::mutex> guard(Lock());
        // A long run sends many requests: the workers that are done go now rather than at quit.
        finished = TakeFinished();
        // The client stays alive while the worker uses it, even if another is installed meanwhile.
        std::shared_ptr<HttpClient> client = Installed();
        HttpClient* self = this;
        if (self != client.get()) client.reset();  // a client that is not the installed one is the caller's
        Delivery delivery = Deliver();
        auto flag = std::make_shared<std::atomic<bool>>(false);
        std::thread thread(
            [self, client, request = std::move(request), done = std::move(done), delivery, flag]() mutable {
                HttpResponse response = self->Perform(request);
                if (done) {
                    if (delivery)
                        delivery([done = std::move(done), response = std::move(response)]() mutable {
                            done(std::move(response));
                        });
                    else
                        done(std::move(response));
                }
                done = nullptr;  // what the answer's handler holds goes before the worker counts as finished
                flag->store(true);
            });
        Workers().push_back(Worker{std::move(thread), std::move(flag)});
    }
    Join(finished);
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
    // An answer handled on a worker may send again: wait until no worker is left.
    for (;;) {
        std::vector<Worker> running;
        {
            std::lock_guard<std::mutex> guard(Lock());
            running.swap(Workers());
        }
        if (running.empty()) return;
        Join(running);
    }
}

size_t HttpClient::WorkerCount() {
    std::lock_guard<std::mutex> guard(Lock());
    return Workers().size();
}

}  // namespace paw
