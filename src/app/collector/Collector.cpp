// The developers' collector over cpp-httplib.
#include "app/collector/Collector.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

namespace paw::app {

namespace {
constexpr const char* kEmptyConfig = R"({"RunningAbTesting":"","Configs":[]})";
constexpr const char* kJson = "application/json";

// A page served from this machine (the browser build under `./dev web serve`): http or https on
// 127.0.0.1, localhost or [::1], with any port. Only such a page may read the answers.
bool IsLoopbackOrigin(const std::string& origin) {
    static const std::regex pattern(R"(https?://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?)");
    return std::regex_match(origin, pattern);
}

// What a browser asks before a page on another origin may post JSON with the game's headers, and
// what it looks for in every answer before the page may read it.
void AllowLoopbackPages(const httplib::Request& req, httplib::Response& res) {
    res.set_header("Vary", "Origin");
    const std::string origin = req.get_header_value("Origin");
    if (!IsLoopbackOrigin(origin)) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    if (req.method != "OPTIONS") return;
    res.set_header("Access-Control-Allow-Methods", "POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type, Game-Id");
    res.set_header("Access-Control-Max-Age", "600");
}
}  // namespace

struct Collector::State {
    CollectorSettings settings;
    httplib::Server server;
    std::mutex lock;  // the random source, the record files and stdout
    std::mt19937_64 random;

    bool Append(const std::string& name, const nlohmann::json& record) {
        std::lock_guard<std::mutex> guard(lock);
        std::ofstream file(std::filesystem::path(settings.outDir) / (name + ".jsonl"), std::ios::app);
        file << record.dump() << '\n';
        return static_cast<bool>(file.flush());
    }

    // Records a posted body under `name`; false (with the answer set) when it cannot be.
    bool Record(const std::string& name, const httplib::Request& req, httplib::Response& res) {
        nlohmann::json record;
        try {
            record = nlohmann::json::parse(req.body);
        } catch (const nlohmann::json::exception& e) {
            res.status = 400;
            res.set_content(nlohmann::json{{"error", std::string("the body is not JSON: ") + e.what()}}.dump(), kJson);
            return false;
        }
        if (!Append(name, record)) {
            res.status = 500;
            res.set_content(R"({"error":"the record could not be written"})", kJson);
            return false;
        }
        return true;
    }
};

Collector::Collector(CollectorSettings settings) : state_(std::make_unique<State>()) {
    state_->settings = std::move(settings);
    state_->random.seed(state_->settings.seed);
    State& s = *state_;
    if (s.settings.configAnswer.empty()) s.settings.configAnswer = kEmptyConfig;

    s.server.set_pre_routing_handler([&s](const httplib::Request& req, httplib::Response& res) {
        if (s.settings.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(s.settings.delayMs));
        AllowLoopbackPages(req, res);
        // A browser's question before the post: answered, never failed on purpose, never recorded.
        if (req.method == "OPTIONS") {
            res.status = 204;
            return httplib::Server::HandlerResponse::Handled;
        }
        bool fail = false;
        if (s.settings.failRate > 0.0) {
            std::lock_guard<std::mutex> guard(s.lock);
            fail = std::uniform_real_distribution<double>(0.0, 1.0)(s.random) < s.settings.failRate;
        }
        if (!fail) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 500;
        res.set_content(R"({"error":"a failure the collector was asked to make"})", kJson);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Registered before the general path, which it would otherwise never reach.
    s.server.Post(kConfigPath, [&s](const httplib::Request& req, httplib::Response& res) {
        if (!s.Record(kConfigRecords, req, res)) return;
        res.set_content(s.settings.configAnswer, kJson);
    });
    s.server.Post(R"(/([A-Za-z0-9-]+))", [&s](const httplib::Request& req, httplib::Response& res) {
        if (!s.Record(req.matches[1].str(), req, res)) return;
        res.set_content("{}", kJson);
    });
    s.server.set_logger([&s](const httplib::Request& req, const httplib::Response& res) {
        std::lock_guard<std::mutex> guard(s.lock);
        std::printf("%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        std::fflush(stdout);
    });
}

Collector::~Collector() { Stop(); }

int Collector::Bind(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(state_->settings.outDir, ec);
    if (ec) {
        error = "the folder " + state_->settings.outDir + " cannot be made: " + ec.message();
        return -1;
    }
    const int wanted = state_->settings.port;
    const int port = wanted == 0 ? state_->server.bind_to_any_port("127.0.0.1")
                                 : (state_->server.bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (port <= 0) {
        error = "127.0.0.1:" + std::to_string(wanted) + " cannot be bound (in use?)";
        return -1;
    }
    return port;
}

void Collector::Serve() { state_->server.listen_after_bind(); }

void Collector::WaitUntilServing() const {
    while (!state_->server.is_running()) std::this_thread::yield();
}

void Collector::Stop() { state_->server.stop(); }

int RunCollector(const Options& options) {
    CollectorSettings settings;
    settings.port = options.collectorPort;
    settings.outDir = options.collectorOut;
    settings.failRate = options.collectorFailRate;
    settings.delayMs = options.collectorDelayMs;
    settings.seed = options.seed;
    if (!options.collectorConfig.empty()) {
        std::ifstream file(options.collectorConfig, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) {
            std::fprintf(stderr, "pawmporium collector: %s cannot be read\n", options.collectorConfig.c_str());
            return 1;
        }
        settings.configAnswer = text.str();
    }

    // The signals are taken by a waiting thread, not a handler: stopping the server is not
    // something a handler may do.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Collector collector(settings);
    std::string error;
    const int port = collector.Bind(error);
    if (port < 0) {
        std::fprintf(stderr, "pawmporium collector: %s\n", error.c_str());
        return 1;
    }
    std::thread server([&collector] { collector.Serve(); });
    collector.WaitUntilServing();
    std::printf("collector listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    collector.Stop();
    server.join();
    std::printf("collector stopped\n");
    return 0;
}

}  // namespace paw::app
