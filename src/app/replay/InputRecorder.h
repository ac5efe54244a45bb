// InputRecorder: writes a Recording of the game being played as it goes: it hears the input the
// window queues (and the app's pauses), and the app tells it each frame's length before running
// the frame.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/replay/Recording.h"
#include "engine/input/InputObserver.h"

namespace paw::app {

class InputRecorder final : public InputObserver {
public:
    /// Creates `path` and writes the header; null with `error` when the file cannot be written.
    static std::unique_ptr<InputRecorder> Create(const std::string& path, const RecordingHeader& header,
                                                 std::string& error);
    /// Stops hearing the input (the file is closed, with or without its end line).
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void OnPointer(const PointerEvent& event) override;
    void OnWheel(Vec2 screen, float amount) override;
    void OnText(const std::string& utf8) override;
    void OnKey(Key key) override;
    void OnPause(bool paused);

    /// Writes the frame about to run, `seconds` long, with the input heard since the last one.
    void Frame(float seconds);
    /// Writes the end line with the input heard after the last frame and the state the run ended
    /// in; false when the file could not be written in full.
    bool Finish(const std::string& hash);

private:
    explicit InputRecorder(std::FILE* file) : file_(file) {}
    void Write(const std::string& line);

    std::FILE* file_;
    bool failed_ = false;
    RecordedFrame next_;
};

}  // namespace paw::app
