// Recording the input of a played game.
#include "app/replay/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "app/replay/RecordingFile.h"
#include "engine/input/Input.h"

namespace paw::app {

// Mode "w" empties an existing file. The header is written before the recorder starts to observe,
// so it is the first line. A failed header write still returns a recorder; the failure is kept and
// reported by Finish.
std::unique_ptr<InputRecorder> InputRecorder::Create(const std::string& path, const RecordingHeader& header,
                                                     std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(file));
    recorder->Write(RecordingFile::HeaderLine(header));
    Input::SetObserver(recorder.get());
    return recorder;
}

// Stops observing before the file closes, so no input reaches a recorder that is going away. Input
// not yet written by Frame or Finish is dropped.
InputRecorder::~InputRecorder() {
    Input::SetObserver(nullptr);
    std::fclose(file_);
}

void InputRecorder::OnPointer(const PointerEvent& event) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Pointer;
    in.phase = event.phase;
    in.screen = event.screen;
    in.pointerId = event.pointerId;
    next_.inputs.push_back(in);
}

void InputRecorder::OnWheel(Vec2 screen, float amount) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Wheel;
    in.screen = screen;
    in.amount = amount;
    next_.inputs.push_back(in);
}

void InputRecorder::OnText(const std::string& utf8) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Text;
    in.text = utf8;
    next_.inputs.push_back(std::move(in));
}

void InputRecorder::OnKey(Key key) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Key;
    in.key = key;
    next_.inputs.push_back(in);
}

// Called by the app rather than through InputObserver, but added to the same list, so a pause
// keeps its place among the other inputs.
void InputRecorder::OnPause(bool paused) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Pause;
    in.paused = paused;
    next_.inputs.push_back(in);
}

void InputRecorder::Frame(float seconds) {
    next_.seconds = seconds;
    Write(RecordingFile::FrameLine(next_));
    next_.inputs.clear();
    // Moves on after the line is written, so indices start at 0 and `index` equals the number of
    // frames written, which Finish relies on.
    ++next_.index;
}

bool InputRecorder::Finish(const std::string& hash) {
    Write(RecordingFile::EndLine(next_.index, next_.inputs, hash));
    // Buffered lines may fail only when flushed, so this comes before the verdict.
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

void InputRecorder::Write(const std::string& line) {
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF) failed_ = true;
}

}  // namespace paw::app
