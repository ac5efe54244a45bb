// System and simulated wall clocks.
#include "engine/time/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace paw {

namespace {
std::mutex g_clockMutex;
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
/// The installed clock, read without the lock (the game asks for it many times a frame).
std::atomic<Clock*> g_current{nullptr};
}  // namespace

Clock& Clock::Current() {
    if (Clock* clock = g_current.load(std::memory_order_acquire)) return *clock;
    std::lock_guard lock(g_clockMutex);
    Clock* clock = Installed().get();
    g_current.store(clock, std::memory_order_release);
    return *clock;
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(g_clockMutex);
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
    g_current.store(Installed().get(), std::memory_order_release);
}

int64_t SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::NowPrecise() const {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

int64_t SimulatedClock::Now() const {
    // Guard against 0.9999999 turning into the previous second after many small advances.
    return static_cast<int64_t>(std::floor(now_ + 1e-6));
}

}  // namespace paw
