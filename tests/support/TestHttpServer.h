// TestHttpServer: a real HTTP server on 127.0.0.1 for tests of what the game sends, with scripted
// answers per path, a log of the requests it received, and a stop and restart on the same port
// (a service that goes away and comes back).
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paw::test {

class TestHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body = "{}";
        /// The answer waits this long first (cut short when the server stops).
        int delayMs = 0;
        std::string contentType = "application/json";
        /// Extra header lines ("Location", "/elsewhere").
        std::vector<std::pair<std::string, std::string>> headers;
    };
    static Answer Reply(int status, std::string body = "{}", int delayMs = 0) {
        Answer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.delayMs = delayMs;
        return answer;
    }
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;

        std::string Header(const std::string& name) const {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };

    TestHttpServer() = default;
    ~TestHttpServer() { Stop(); }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Listens on 127.0.0.1:`port` (0: a free port); false when it cannot bind.
    bool Start(int port = 0) {
        Stop();
        auto server = std::make_unique<httplib::Server>();
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        const char* any = ".*";
        server->Get(any, handler);
        server->Post(any, handler);
        server->Put(any, handler);
        server->Patch(any, handler);
        server->Delete(any, handler);
        server->Options(any, handler);
        const int bound =
            port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
        if (bound <= 0) return false;
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = false;
        }
        port_ = bound;
        server_ = std::move(server);
        thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
        // A stop before the server runs would be lost, and the thread would never end.
        while (!server_->is_running()) std::this_thread::yield();
        return true;
    }

    /// Stops listening; answers still waiting on a delay are sent at once. The log stays.
    void Stop() {
        if (!server_) return;
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_->stop();
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }

    /// Listens again on the port it had.
    bool Restart() { return Start(port_); }

    int port() const { return port_; }
    /// "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// Every request to `path` (any method) gets `answer`; unscripted paths answer 404.
    void Script(const std::string& path, Answer answer) { Script(path, std::vector<Answer>{std::move(answer)}); }
    /// The requests to `path` get these answers in turn; the last one repeats.
    void Script(const std::string& path, std::vector<Answer> answers) {
        std::lock_guard<std::mutex> guard(lock_);
        scripts_[path] = std::deque<Answer>(answers.begin(), answers.end());
    }

    std::vector<Received> Requests() const {
        std::lock_guard<std::mutex> guard(lock_);
        return received_;
    }
    std::vector<Received> RequestsTo(const std::string& path) const {
        std::vector<Received> out;
        for (Received& r : Requests())
            if (r.path == path) out.push_back(std::move(r));
        return out;
    }
    /// Waits until `count` requests have arrived in all, or `limit` has passed; whether they did.
    bool WaitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock<std::mutex> guard(lock_);
        return arrived_.wait_for(guard, limit, [&] { return received_.size() >= count; });
    }

    /// A port on 127.0.0.1 that nothing listens on (bound a moment, then let go).
    static int UnusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof(address);
        int port = -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        Answer answer;
        answer.status = 404;
        answer.body = R"({"error":"no answer scripted"})";
        {
            std::lock_guard<std::mutex> guard(lock_);
            received_.push_back(Received{req.method, req.path, req.body, req.headers});
            auto it = scripts_.find(req.path);
            if (it != scripts_.end() && !it->second.empty()) {
                answer = it->second.front();
                if (it->second.size() > 1) it->second.pop_front();
            }
        }
        arrived_.notify_all();
        if (answer.delayMs > 0) {
            std::unique_lock<std::mutex> guard(lock_);
            wake_.wait_for(guard, std::chrono::milliseconds(answer.delayMs), [this] { return stopping_; });
        }
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers) res.set_header(name, value);
        res.set_content(answer.body, answer.contentType.c_str());
    }

    mutable std::mutex lock_;
    std::condition_variable arrived_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Answer>> scripts_;
    std::vector<Received> received_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace paw::test
