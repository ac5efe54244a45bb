// The engine's log and its capture.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace paw {

// Sends each log line to stderr and to the registered sinks, with one mutex guarding the sink list
// and the echo flag. LogCapture is such a sink: it registers itself when built, stores lines under
// its own mutex and unregisters when destroyed.
std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

std::vector<Log::Entry>& Log::Sinks() {
    static std::vector<Entry> sinks;
    return sinks;
}

bool& Log::Echo() {
    static bool echo = true;
    return echo;
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(Mutex());
    Echo() = echo;
}

void Log::Write(LogLevel level, const std::string& line) {
    std::vector<Entry> sinks;
    {
        std::lock_guard lock(Mutex());
        if (Echo() && level != LogLevel::Debug) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        // Sinks are called from a copy after the lock is released, so a sink may itself log or add
        // and remove sinks without deadlocking on this non-recursive mutex.
        sinks = Sinks();
    }
    for (auto& e : sinks) e.sink(level, line);
}

int Log::AddSink(Sink sink) {
    // Changed only under the lock; ids count up from 1 and are not reused after removal.
    static int nextId = 1;
    std::lock_guard lock(Mutex());
    int id = nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(Mutex());
    auto& s = Sinks();
    s.erase(std::remove_if(s.begin(), s.end(), [id](const Entry& e) { return e.id == id; }), s.end());
}

LogCapture::LogCapture() {
    id_ = Log::AddSink([this](LogLevel, const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::TakeNew() {
    std::lock_guard lock(mutex_);
    // With five lines and taken_ at 3, this returns the last two and moves taken_ to 5.
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    // Must return to zero with the lines, or TakeNew would start past the end.
    taken_ = 0;
}

}  // namespace paw
