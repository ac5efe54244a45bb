// The engine's log: plain text lines, written to stderr and to any attached capture.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace paw {

/// Debug lines are for whoever reads the log through a sink (tests, the console's log); they are
/// never echoed to stderr.
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, const std::string& line);

    /// Whether lines other than debug lines also go to stderr (on by default; the console turns it
    /// off to keep its stdout protocol clean and collects lines itself).
    static void SetEcho(bool echo);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Sinks();
    static bool& Echo();
};

/// Collects log lines for as long as it lives; tests read `lines`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    /// Lines since the last call to TakeNew.
    std::vector<std::string> TakeNew();
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    size_t taken_ = 0;
    int id_ = 0;
};

}  // namespace paw
