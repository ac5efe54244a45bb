// Clock: the wall clock in Unix seconds. The window uses the system clock; headless runs use a
// simulated clock advanced by frame time and set by tests and the console.
#pragma once

#include <cstdint>
#include <memory>

namespace paw {

class Clock {
public:
    virtual ~Clock() = default;
    /// Whole seconds since 1970 (UTC).
    virtual int64_t Now() const = 0;
    /// Seconds with a fraction, for code that needs finer steps.
    virtual double NowPrecise() const = 0;
    /// Called by the frame loop with the unscaled frame time.
    virtual void Advance(double /*seconds*/) {}

    /// The clock the game reads; a system clock until another is installed.
    static Clock& Current();
    static void Install(std::shared_ptr<Clock> clock);
    static int64_t UnixNow() { return Current().Now(); }
};

class SystemClock final : public Clock {
public:
    int64_t Now() const override;
    double NowPrecise() const override;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(double startUnix) : now_(startUnix) {}
    int64_t Now() const override;
    double NowPrecise() const override { return now_; }
    void Advance(double seconds) override { now_ += seconds; }
    void Set(int64_t unixTime) { now_ = static_cast<double>(unixTime); }
    void Add(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace paw
