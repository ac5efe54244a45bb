// ConsoleCommands: the automation console's command table. Each command takes the request's JSON
// object and returns the fields of its answer; it throws ConsoleError to answer an error.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::game {
class GameManager;
}

namespace paw::app {

class App;

class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConsoleContext {
    App& app;
    /// Set by a command to end the console after its answer.
    bool quit = false;
};

class ConsoleCommands {
public:
    using Handler = std::function<nlohmann::ordered_json(ConsoleContext&, const nlohmann::json& request)>;

    void Add(const std::string& name, std::string help, Handler handler);
    const Handler* Find(const std::string& name) const;
    /// Name → one-line help, in name order.
    std::map<std::string, std::string> Help() const;

private:
    struct Entry {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Entry> commands_;
};

// Reading arguments of a request; each throws ConsoleError naming the field.
double NumberArg(const nlohmann::json& request, const char* field, double min, double max);
std::string StringArg(const nlohmann::json& request, const char* field);
bool HasArg(const nlohmann::json& request, const char* field);

/// Queues a pointer down and up at `world` for the next frame; answers the screen point.
Vec2 QueueTapAt(Scene& scene, Vec2 world);
/// The first object of that name, depth first over the roots, inactive ones included.
SceneObject* FindAnywhere(Scene& scene, const std::string& name);
/// The running game manager; ConsoleError when the game has none.
game::GameManager& RunningGame();
/// The time fields of an answer that ran frames: `frame`, `gameSeconds`, `unix`.
nlohmann::ordered_json TimeFields();
/// Throws ConsoleError while the app is paused (a paused app runs no frames).
void RequireRunning(App& app);

/// The commands every build has: time, clock, lifecycle, scene inspection, taps, screenshots,
/// log and quit. Later subsystems add theirs to the same table.
void AddEngineCommands(ConsoleCommands& commands);
/// The game core's commands: state, save, eval, call.
void AddGameCommands(ConsoleCommands& commands);
/// The running stage's commands: stage, route, tapObject.
void AddStageCommands(ConsoleCommands& commands);
/// The audio manager's state and switches.
void AddAudioCommands(ConsoleCommands& commands);
/// The UI's widgets and the pointer on them: ui, click, press, release, drag, probeCanvas.
void AddUiCommands(ConsoleCommands& commands);
/// The ads: whether a rewarded video is ready and what the next request does.
void AddAdsCommands(ConsoleCommands& commands);
/// Purchases for money: the test purchase and what the next one does.
void AddPurchaseCommands(ConsoleCommands& commands);
/// The tutorial's step and highlight: tutorial.
void AddTutorialCommands(ConsoleCommands& commands);
/// The analytics events sent since the previous ask: analytics.
void AddAnalyticsCommands(ConsoleCommands& commands);
/// The publisher's log: its queues and counts: publisher.
void AddPublisherCommands(ConsoleCommands& commands);
/// The clipboard the settings screen copies the save to and pastes it from: clipboard.
void AddClipboardCommands(ConsoleCommands& commands);
/// The stage's operations of `call` (UnlockProduct, UpgradeProduct, UpgradeStage, PromoteProduct,
/// ResetPromote, NextStage); none for another operation.
std::optional<nlohmann::ordered_json> StageCall(const std::string& op, const nlohmann::json& request);
/// The collection's operations of `call` (CosmeticHandle, LevelUpCosmetic, ResetCosmetic,
/// MergeCosmetic, OpenCosmeticReward); none for another operation.
std::optional<nlohmann::ordered_json> CosmeticCall(const std::string& op, const nlohmann::json& request);
/// Adds the worn items, the better-item markers and the cosmetic income to a `state` answer.
void AddCosmeticState(nlohmann::ordered_json& state);

}  // namespace paw::app
