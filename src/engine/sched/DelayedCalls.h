// DelayedCalls: calls scheduled by name some scaled seconds ahead, once or repeating.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paw {

class Behaviour;

class DelayedCalls {
public:
    /// `intervalSeconds` < 0: once. 0: every frame.
    void Schedule(Behaviour* owner, const std::string& name, float delaySeconds, float intervalSeconds,
                  std::function<void()> fn);
    void Cancel(const Behaviour* owner, const std::string& name);
    void CancelAll(const Behaviour* owner);
    bool IsScheduled(const Behaviour* owner, const std::string& name) const;
    bool AnyScheduled(const Behaviour* owner) const;
    /// Runs the calls that are due, earliest first. A call never runs in the frame that scheduled it,
    /// so a delay of 0 means "next frame".
    void RunDue();
    size_t Count() const;
    void Clear();

private:
    struct Call {
        uint64_t seq = 0;
        Behaviour* owner = nullptr;
        std::string name;
        double dueAt = 0.0;
        float interval = -1.0f;
        uint64_t frameMark = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };
    void Drop(Call& call);
    void Compact();

    std::vector<std::unique_ptr<Call>> calls_;
    uint64_t nextSeq_ = 1;
    int depth_ = 0;
};

}  // namespace paw
