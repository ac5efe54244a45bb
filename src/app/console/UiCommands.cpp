// Console commands of the UI: the widgets on the screen, and presses, releases, clicks and drags
// on them.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/ProbeCanvas.h"
#include "app/console/UiWidgets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Upper limit for a drag's "seconds". Drag runs all its frames inside the one command, so this
// also limits how many a single request can ask for.
constexpr double kMaxDragSeconds = 3600.0;
// Used on both sides of zero, so points off the screen, negative ones included, are accepted.
constexpr double kMaxCoordinate = 1e6;

/// The console's own pointer: where its press is held, if one is.
struct ConsolePointer {
    // Set by "press" and emptied by "release"; "click", "press" and "drag" refuse to start while
    // it holds a point. It follows what has been queued, so it is already set before the frame
    // that delivers the press.
    std::optional<Vec2> held;
};

// The two numbers in braces become a JSON array, each rounded to a tenth: (270.04, 480) gives
// [270.0, 480.0].
ordered_json ScreenPoint(Vec2 p) {
    return {std::round(static_cast<double>(p.x) * 10.0) / 10.0, std::round(static_cast<double>(p.y) * 10.0) / 10.0};
}

/// The widget at the request's `path`, which must be on the screen.
SceneObject& VisibleWidgetAt(Scene& scene, const json& request) {
    std::string path = StringArg(request, "path");
    SceneObject* object = scene.FindPath(path);
    // An object that exists but is no widget gets the same error as a path that finds nothing; a
    // widget that is merely hidden gets the next one.
    if (!object || !IsWidget(*object)) throw ConsoleError(fmt::format("no widget at path '{}'", path));
    if (!IsVisibleWidget(scene, *object)) throw ConsoleError(fmt::format("the widget '{}' is not visible", path));
    return *object;
}

/// A point [x, y] in screen pixels.
Vec2 PointArg(const json& request, const char* field) {
    // Checked before at(), which would otherwise throw the JSON library's own exception for a
    // missing field instead of a ConsoleError.
    if (!request.contains(field)) throw ConsoleError(fmt::format("missing \"{}\"", field));
    const json& v = request.at(field);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ConsoleError(fmt::format("\"{}\" must be a point [x, y] in screen pixels", field));
    // NumberArg looks a number up by field name, so the two array elements are given names here to
    // pass through its range limits.
    json coordinates = {{"x", v[0]}, {"y", v[1]}};
    return {static_cast<float>(NumberArg(coordinates, "x", -kMaxCoordinate, kMaxCoordinate)),
            static_cast<float>(NumberArg(coordinates, "y", -kMaxCoordinate, kMaxCoordinate))};
}

// "press" and "drag" queue their events with pointer id 0, so starting another one during a held
// press would send a second Down before the first one's Up. Callers run this before they queue
// anything.
void RequireNoHeldPress(const ConsolePointer& pointer) {
    if (pointer.held) throw ConsoleError("a press is held; send release first");
}

ordered_json ListWidgets(Scene& scene, const json& request) {
    ordered_json widgets = ordered_json::array();
    // An empty path counts as no path. This branch adds no "visible" field, because VisibleWidgets
    // has already left out what does not show.
    if (!HasArg(request, "path") || StringArg(request, "path").empty()) {
        for (SceneObject* o : VisibleWidgets(scene)) widgets.push_back(DescribeWidget(*o));
        return ordered_json{{"widgets", widgets}};
    }
    std::string path = StringArg(request, "path");
    SceneObject* root = scene.FindPath(path);
    // The root only has to exist. It need not be a widget, so a plain container can be given to
    // list what lies under it.
    if (!root) throw ConsoleError(fmt::format("no object at path '{}'", path));
    for (SceneObject* o : WidgetsUnder(*root)) {
        ordered_json w = DescribeWidget(*o);
        w["visible"] = IsVisibleWidget(scene, *o);
        widgets.push_back(w);
    }
    return ordered_json{{"widgets", widgets}};
}

/// Runs the frames of a drag: the press at `from` in the first, a move along the line in each
/// one after it, the release at `to` in the last.
ordered_json Drag(App& app, Vec2 from, Vec2 to, double seconds) {
    // Rounds to the nearest whole frame and never goes below one: at a rate of 60, 0.5 s would be
    // 30 frames, while 0 s still gives the single frame that carries the whole drag.
    const uint64_t frames =
        std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(seconds * FrameLoop::kTargetFrameRate)));
    uint64_t ran = 0;
    for (uint64_t i = 0; i < frames; ++i) {
        if (i == 0) Input::Queue({PointerPhase::Down, from, 0});
        if (i > 0 || frames == 1) {
            // Spreads the moves so that the last one lands on `to`: with 5 frames the press is in
            // frame 0 and the moves in frames 1 to 4 have t = 0.25, 0.5, 0.75 and 1. A single
            // frame would divide by zero, so it takes t = 1 and gets press, move and release
            // together.
            float t = frames == 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(frames - 1);
            Input::Queue({PointerPhase::Move, from + (to - from) * t, 0});
        }
        // Queued after the move of the same frame, so the pointer has already reached `to` when it
        // is released.
        if (i == frames - 1) Input::Queue({PointerPhase::Up, to, 0});
        // The events go into the queue before the frame is advanced, so that they belong to it.
        // The reply reports the sum of what AdvanceFrames returns, not the planned number.
        ran += app.AdvanceFrames(1);
    }
    ordered_json out;
    out["frames"] = ran;
    out.update(TimeFields());
    return out;
}
}  // namespace

void AddUiCommands(ConsoleCommands& commands) {
    // The pointer commands capture this by value, so they share one state that lives as long as
    // any of their handlers does.
    auto pointer = std::make_shared<ConsolePointer>();
    commands.Add("ui",
                 "the visible widgets in drawing order, or every widget under {\"path\": \"Root/Child\"} with "
                 "\"visible\"",
                 [](ConsoleContext& ctx, const json& req) { return ListWidgets(ctx.app.scene(), req); });
    commands.Add("click", "a press and release at the centre of the widget {\"path\": P} in the next frame",
                 [pointer](ConsoleContext& ctx, const json& req) {
                     SceneObject& widget = VisibleWidgetAt(ctx.app.scene(), req);
                     RequireNoHeldPress(*pointer);
                     Vec2 at = WidgetCentre(widget);
                     // Only queues the tap: the reply is made before a frame has run, so it shows
                     // where the click goes and not what it caused.
                     Input::QueueTap(at);
                     return ordered_json{{"screen", ScreenPoint(at)}};
                 });
    commands.Add("press", "a press at the centre of the widget {\"path\": P} in the next frame, held until release",
                 [pointer](ConsoleContext& ctx, const json& req) {
                     SceneObject& widget = VisibleWidgetAt(ctx.app.scene(), req);
                     RequireNoHeldPress(*pointer);
                     Vec2 at = WidgetCentre(widget);
                     Input::Queue({PointerPhase::Down, at, 0});
                     // Keeps the point rather than the widget, so a release without a path still
                     // has a place to go if the widget has since moved or disappeared.
                     pointer->held = at;
                     return ordered_json{{"screen", ScreenPoint(at)}};
                 });
    commands.Add("release", "ends the console's press, over the widget {\"path\": P} or where it was pressed",
                 [pointer](ConsoleContext& ctx, const json& req) {
                     if (!pointer->held) throw ConsoleError("no press is held; send press first");
                     Vec2 at = *pointer->held;
                     // If this widget is missing or hidden the command throws before the Up is
                     // queued, so the press stays held and "release" can be sent again.
                     if (HasArg(req, "path")) at = WidgetCentre(VisibleWidgetAt(ctx.app.scene(), req));
                     Input::Queue({PointerPhase::Up, at, 0});
                     pointer->held.reset();
                     return ordered_json{{"screen", ScreenPoint(at)}};
                 });
    commands.Add("drag",
                 "runs the frames of a drag {\"from\": [x, y], \"to\": [x, y], \"seconds\": S} in screen pixels",
                 [pointer](ConsoleContext& ctx, const json& req) {
                     // The arguments, the held press and the running state are all checked before
                     // Drag queues its Down, so a refused request leaves no half-finished drag
                     // behind.
                     Vec2 from = PointArg(req, "from"), to = PointArg(req, "to");
                     double seconds = NumberArg(req, "seconds", 0.0, kMaxDragSeconds);
                     RequireNoHeldPress(*pointer);
                     RequireRunning(ctx.app);
                     return Drag(ctx.app, from, to, seconds);
                 });
    commands.Add("probeCanvas",
                 "adds a small canvas of the console's own: a button that shows a hidden panel (for checking "
                 "the pointer path end to end)",
                 [](ConsoleContext& ctx, const json&) {
                     ProbeCanvas probe = BuildProbeCanvas(ctx.app.scene());
                     return ordered_json{{"button", probe.button}, {"panel", probe.panel}};
                 });
}

}  // namespace paw::app
