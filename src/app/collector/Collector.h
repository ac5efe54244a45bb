// Collector: a small HTTP server for developers that stands in for the publisher's log and
// remote-configuration services on 127.0.0.1, so a game's records can be watched as they arrive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace paw::app {

struct CollectorSettings {
    /// 0: any free port.
    int port = 0;
    /// Where each path's records go, one JSON line each, in "<path>.jsonl".
    std::string outDir;
    /// The answer to the configuration request; empty: an answer with no configuration.
    std::string configAnswer;
    /// The share of requests answered 500, drawn from `seed`.
    double failRate = 0.0;
    int delayMs = 0;
    uint64_t seed = 1;
};

// Every POST to a path of letters, digits and dashes ("/resource-log") appends its JSON body, on
// one line, to the out folder's "<path>.jsonl" and answers "{}"; a body that is not JSON answers
// 400. The configuration path answers the configured text and is recorded as the other posts
// are. Anything else answers 404. One line per request goes to stdout.
//
// A page served from this machine (an http(s) origin on 127.0.0.1, localhost or [::1]: the browser
// build) may post too: its OPTIONS question is answered 204 with what it may send, and every
// answer to it names its origin as allowed. A page from anywhere else gets no such header, so its
// browser keeps the answers from it.
class Collector {
public:
    static constexpr const char* kConfigPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
    /// The file the configuration requests are recorded in.
    static constexpr const char* kConfigRecords = "getRemoteConfigsByFilters";

    explicit Collector(CollectorSettings settings);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    /// Binds 127.0.0.1 on the settings' port; returns the port bound, or -1 (with `error`).
    int Bind(std::string& error);
    /// Answers requests until Stop (from another thread or a signal's waiter).
    void Serve();
    /// Waits until Serve, on another thread, answers (a Stop before that would be lost).
    void WaitUntilServing() const;
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The `collector` sub-command: reads the configuration answer, binds, prints where it listens
/// and serves until SIGINT or SIGTERM; returns the process exit code.
int RunCollector(const Options& options);

}  // namespace paw::app
