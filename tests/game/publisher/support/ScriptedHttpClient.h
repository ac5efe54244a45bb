// ScriptedHttpClient: answers each request by the path it goes to — a success, an error status or
// a time-out — as a test scripts it, and keeps every request it was asked.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace paw::game::testing {

class ScriptedHttpClient final : public HttpClient {
public:
    struct Answer {
        int status = 200;
        bool timeout = false;
        std::string body;
    };
    static Answer Ok(std::string body = "") { return {200, false, std::move(body)}; }
    static Answer Status(int status) { return {status, false, ""}; }
    static Answer Timeout() { return {0, true, ""}; }

    explicit ScriptedHttpClient(std::string host) : host_(std::move(host)) {}

    /// Every request to `path` gets this answer from now on.
    void Always(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        always_[path] = std::move(answer);
        next_.erase(path);
    }
    /// The next requests to `path` get these answers, then the lasting one (a success unless set).
    void Next(const std::string& path, std::vector<Answer> answers) {
        std::lock_guard lock(mutex_);
        for (Answer& a : answers) next_[path].push_back(std::move(a));
    }

    HttpResponse Perform(const HttpRequest& request) override {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        const std::string path = PathOf(request.url);
        Answer answer = always_.count(path) ? always_[path] : Ok();
        if (auto it = next_.find(path); it != next_.end() && !it->second.empty()) {
            answer = it->second.front();
            it->second.pop_front();
        }
        HttpResponse response;
        if (answer.timeout) {
            response.timedOut = true;
            response.error = "timed out";
            return response;
        }
        response.status = answer.status;
        response.body = answer.body;
        return response;
    }

    std::vector<HttpRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<HttpRequest> RequestsTo(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<HttpRequest> out;
        for (const HttpRequest& r : requests_)
            if (PathOf(r.url) == path) out.push_back(r);
        return out;
    }
    std::string PathOf(const std::string& url) const {
        return url.rfind(host_, 0) == 0 ? url.substr(host_.size()) : url;
    }

private:
    std::string host_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> always_;
    std::map<std::string, std::deque<Answer>> next_;
    std::vector<HttpRequest> requests_;
};

}  // namespace paw::game::testing
