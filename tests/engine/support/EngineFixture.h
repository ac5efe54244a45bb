// Shared test scaffolding: a scene with its frame loop, and a behaviour that journals its hooks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace paw::test {

using Journal = std::vector<std::string>;

/// Writes "<label>:<hook>" into a journal for every lifecycle hook, then runs the action set for
/// that hook, if any. Actions let a test act from inside a phase (create, destroy, deactivate).
class Recorder : public Behaviour {
public:
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    /// hook: create, enable, start, fixed, frame, late, disable, destroy.
    Recorder& On(const std::string& hook, std::function<void()> action) {
        actions_[hook] = std::move(action);
        return *this;
    }
    /// Leaves OnStart and the per-frame hooks out of the journal, for tests that watch activation.
    Recorder& Quiet() {
        quiet_ = true;
        return *this;
    }
    const std::string& label() const { return label_; }
    void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }

protected:
    void OnCreate() override { Hook("create", false); }
    void OnEnable() override { Hook("enable", false); }
    void OnStart() override { Hook("start", true); }
    void OnFixedStep() override { Hook("fixed", true); }
    void OnFrame() override { Hook("frame", true); }
    void OnLateFrame() override { Hook("late", true); }
    void OnDisable() override { Hook("disable", false); }
    void OnDestroy() override { Hook("destroy", false); }

private:
    void Hook(const std::string& hook, bool routine) {
        if (!(routine && quiet_)) Note(hook);
        if (auto it = actions_.find(hook); it != actions_.end() && it->second) {
            // Copied: the action may replace itself.
            auto action = it->second;
            action();
        }
    }

    Journal* journal_;
    std::string label_;
    std::map<std::string, std::function<void()>> actions_;
    bool quiet_ = false;
};

/// A fresh scene and frame loop per test; global input state is cleared on both sides.
/// Members are public so that tables of cases can hold lambdas that act on the fixture.
class EngineTest : public ::testing::Test {
public:
    EngineTest() { Input::Reset(); }
    ~EngineTest() override { Input::Reset(); }

    /// Runs `n` headless frames (1/70 s each).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    Recorder* AddRecorder(SceneObject* object, const std::string& label) {
        return object->AddComponent<Recorder>(journal, label);
    }
    /// The journal so far, then cleared.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    Scene scene;
    FrameLoop loop{scene};
};

}  // namespace paw::test
