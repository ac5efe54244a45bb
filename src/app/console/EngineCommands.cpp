// The console commands every build has.
#include <fmt/format.h>

#include <cmath>

#include "app/App.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

// Lets a console client drive the engine and look into its scene. Game time moves by running
// frames, with `advance` or `frames`, while `clock` moves only the wall clock. Both frame commands
// refuse to run while the app is paused and end with the same time fields, so a client can see
// where it stands. Objects are looked up by name over the whole scene or by path, and a tap is
// only queued, so a frame has to run before the game can react to it.
SceneObject* FindAnywhere(Scene& scene, const std::string& name) {
    for (auto& root : scene.roots()) {
        // A root being destroyed can still be in the list; it is skipped together with everything
        // below it.
        if (root->IsDestroying()) continue;
        if (root->name() == name) return root.get();
        // The whole subtree is searched before the next root is looked at, so a deep match under
        // the first root wins over a second root of that name.
        if (auto* found = root->FindInChildren(name, true)) return found;
    }
    return nullptr;
}

// Input takes screen points, so the world point is converted with the main camera as it stands
// now. If the camera moves before the frame runs, the tap stays at the screen point computed here.
Vec2 QueueTapAt(Scene& scene, Vec2 world) {
    Camera* camera = Camera::Main(&scene);
    if (!camera) throw ConsoleError("the scene has no camera");
    Vec2 screen = camera->WorldToScreen(world);
    Input::QueueTap(screen);
    return screen;
}

ordered_json TimeFields() {
    ordered_json out;
    out["frame"] = Time::frameCount;
    // Rounded to milliseconds, so 1.23456 is answered as 1.235.
    out["gameSeconds"] = std::round(Time::time * 1000.0) / 1000.0;
    out["unix"] = Clock::UnixNow();
    return out;
}

void RequireRunning(App& app) {
    if (app.paused()) throw ConsoleError("the app is paused; send resume first (clock moves time without frames)");
}

namespace {
// At the 70 frames a second named in the help of `advance`, this limit comes to 86400 × 70 =
// 6,048,000 frames, which stays below kMaxFrames.
constexpr double kMaxAdvanceSeconds = 86400.0;
constexpr double kMaxFrames = 10'000'000.0;

// Builds the answer of `find`. The tag and text fields appear only when the object has a tag or a
// text renderer, so a reader must test for them.
ordered_json Describe(SceneObject& o) {
    ordered_json out;
    out["name"] = o.name();
    out["path"] = o.Path();
    out["active"] = o.activeInHierarchy();
    out["activeSelf"] = o.activeSelf();
    Vec2 p = o.transform().position();
    out["position"] = {p.x, p.y};
    if (!o.tag().empty()) out["tag"] = o.tag();
    json components = json::array();
    // Components already being destroyed are left out, as such objects are in the searches.
    for (auto& c : o.components())
        if (!c->IsDestroying()) components.push_back(c->TypeName());
    out["components"] = components;
    if (auto* text = o.GetComponent<TextRenderer>()) out["text"] = text->text;
    out["children"] = o.childCount();
    return out;
}
}  // namespace

// The handlers capture nothing: they reach what they work on through the context's app or the
// engine's static classes, at the time of the request.
void AddEngineCommands(ConsoleCommands& commands) {
    commands.Add("advance", "run frames for {\"seconds\": N} of game time (70 frames a second)",
                 [](ConsoleContext& ctx, const json& req) {
                     // Arguments are read before the pause check, so a bad number is reported even
                     // while the app is paused.
                     double seconds = NumberArg(req, "seconds", 0.0, kMaxAdvanceSeconds);
                     RequireRunning(ctx.app);
                     ordered_json out;
                     out["frames"] = ctx.app.AdvanceSeconds(seconds);
                     // Merged in after the frames have run, so these are the times after the last
                     // one.
                     out.update(TimeFields());
                     return out;
                 });
    commands.Add("frames", "run {\"count\": N} frames", [](ConsoleContext& ctx, const json& req) {
        double count = NumberArg(req, "count", 0.0, kMaxFrames);
        // 2.5 is refused while 3.0 passes. Whole numbers up to kMaxFrames are exact in a double,
        // so the cast below loses nothing.
        if (count != std::floor(count)) throw ConsoleError("\"count\" must be a whole number");
        RequireRunning(ctx.app);
        ordered_json out;
        out["frames"] = ctx.app.AdvanceFrames(static_cast<uint64_t>(count));
        out.update(TimeFields());
        return out;
    });
    commands.Add("clock",
                 "read the wall clock, or move it without running frames: {\"set\": UNIX} or {\"add\": SECONDS}",
                 [](ConsoleContext& ctx, const json& req) {
                     // Null when the run uses the system clock; reading the time still works then,
                     // and only `set` and `add` are refused.
                     SimulatedClock* clock = ctx.app.simulatedClock();
                     bool set = HasArg(req, "set"), add = HasArg(req, "add");
                     if (set && add) throw ConsoleError("give \"set\" or \"add\", not both");
                     if ((set || add) && !clock) throw ConsoleError("this run uses the system clock");
                     if (set) {
                         double t = NumberArg(req, "set", 0.0, 253402300799.0);
                         // Doubles hold whole numbers of this size exactly, so the cast below
                         // gives the very second asked for.
                         if (t != std::floor(t)) throw ConsoleError("\"set\" must be whole seconds");
                         clock->Set(static_cast<int64_t>(t));
                     } else if (add) {
                         // A negative amount is accepted, and unlike `set` this need not be a
                         // whole number.
                         clock->Add(NumberArg(req, "add", -1e10, 1e10));
                     }
                     ordered_json out;
                     // Read after any change, so the answer shows the new time.
                     out["unix"] = Clock::UnixNow();
                     return out;
                 });
    commands.Add("pause", "the app goes to the background (the game hears OnAppPause(true))",
                 [](ConsoleContext& ctx, const json&) {
                     // From here on `advance` and `frames` answer an error until `resume` is sent.
                     ctx.app.SetPaused(true);
                     return ordered_json{{"paused", true}};
                 });
    commands.Add("resume", "the app comes back to the foreground", [](ConsoleContext& ctx, const json&) {
        ctx.app.SetPaused(false);
        return ordered_json{{"paused", false}};
    });
    commands.Add("find", "describe the first object named {\"name\": N} (inactive ones included)",
                 [](ConsoleContext& ctx, const json& req) {
                     std::string name = StringArg(req, "name");
                     SceneObject* o = FindAnywhere(ctx.app.scene(), name);
                     if (!o) throw ConsoleError(fmt::format("no object named '{}'", name));
                     return Describe(*o);
                 });
    commands.Add("tree", "names of the children of {\"path\": \"Root/Child\"}, or of the roots without a path",
                 [](ConsoleContext& ctx, const json& req) {
                     json names = json::array();
                     // An empty path means the same as none. HasArg comes first because StringArg
                     // throws on a missing field.
                     if (!HasArg(req, "path") || StringArg(req, "path").empty()) {
                         for (auto& r : ctx.app.scene().roots())
                             if (!r->IsDestroying()) names.push_back(r->name());
                     } else {
                         std::string path = StringArg(req, "path");
                         SceneObject* o = ctx.app.scene().FindPath(path);
                         if (!o) throw ConsoleError(fmt::format("no object at path '{}'", path));
                         // Lists one level only; a client walks deeper by asking again with a
                         // longer path.
                         for (auto& ch : o->children())
                             if (!ch->IsDestroying()) names.push_back(ch->name());
                     }
                     return ordered_json{{"children", names}};
                 });
    commands.Add("tapWorld", "a pointer down and up at world point {\"x\": X, \"y\": Y} in the next frame",
                 [](ConsoleContext& ctx, const json& req) {
                     // The bounds also keep the narrowing to float below well within its range.
                     double x = NumberArg(req, "x", -1e6, 1e6), y = NumberArg(req, "y", -1e6, 1e6);
                     Vec2 screen = QueueTapAt(ctx.app.scene(), {static_cast<float>(x), static_cast<float>(y)});
                     return ordered_json{{"screen", {screen.x, screen.y}}};
                 });
    commands.Add("screenshot", "render the current state to the PNG {\"path\": FILE} (no frame runs)",
                 [](ConsoleContext& ctx, const json& req) {
                     std::string path = StringArg(req, "path");
                     if (path.empty()) throw ConsoleError("\"path\" is empty");
                     std::string error;
                     if (!ctx.app.Screenshot(path, error)) throw ConsoleError("screenshot failed: " + error);
                     return ordered_json{{"path", path}};
                 });
    commands.Add("quit", "end the console", [](ConsoleContext& ctx, const json&) {
        // Only a flag: Handle copies it once this handler returns, and the loop stops after
        // writing the answer.
        ctx.quit = true;
        return ordered_json{};
    });
}

}  // namespace paw::app
