// The console's view of the tutorial: the saved step, and what its highlight points at.
#include <cmath>

#include "app/App.h"
#include "app/console/ConsoleCommands.h"
#include "engine/core/SceneObject.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/tutorial/TutorialManager.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Widens to double before rounding, so the JSON gets a short number instead of a float's stray
// digits: 12.34 becomes 123.4, rounds to 123 and comes out as 12.3.
double Tenth(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

// Takes a snapshot and changes nothing. Only the running game is required; the tables, the step's
// row and the tutorial manager may each be absent, which yields null or false in the fields that
// depend on them.
ordered_json Describe() {
    const game::GameManager* gm = game::GameManager::Existing();
    if (!gm) throw ConsoleError("no game is running");
    const int step = gm->GameDataTree().TutorialStep;
    const game::LocalDataManager* tables = game::LocalDataManager::Instance();
    const game::TutorialConfig* row = tables ? tables->GetTutorialConfig(step) : nullptr;
    const game::TutorialManager* tutorial = game::TutorialManager::Existing();
    ordered_json out;
    out["step"] = step;
    // Derived from the missing row, so it is true for a step the table does not hold and also
    // while there are no tables at all.
    out["finished"] = row == nullptr;
    out["type"] = row ? json(game::EnumName(row->type)) : json(nullptr);
    out["stageId"] = row ? json(row->stageId) : json(nullptr);
    out["param"] = row ? json(row->param) : json(nullptr);
    out["showing"] = tutorial && tutorial->IsShowTutorial;
    out["settled"] = tutorial && tutorial->Settled();
    out["focusing"] = tutorial && tutorial->Focusing();
    const SceneObject* target = tutorial ? tutorial->Target() : nullptr;
    out["target"] = target ? json(target->Path()) : json(nullptr);
    const Rect hole = tutorial ? tutorial->HoleOnScreen() : Rect{};
    // The test uses the unrounded sizes, so a hole 0.04 wide still counts and is printed with a
    // width of 0.0.
    out["hole"] = hole.w > 0.0f && hole.h > 0.0f ? json{Tenth(hole.x), Tenth(hole.y), Tenth(hole.w), Tenth(hole.h)}
                                                 : json(nullptr);
    return out;
}
}  // namespace

void AddTutorialCommands(ConsoleCommands& commands) {
    commands.Add("tutorial",
                 "the saved tutorial step and its row, whether a highlight shows (and has settled), the "
                 "highlighted object's path and the hole [x, y, w, h] in screen pixels",
                 [](ConsoleContext&, const json&) { return Describe(); });
}

}  // namespace paw::app
