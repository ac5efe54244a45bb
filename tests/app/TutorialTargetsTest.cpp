// The tutorial's stage-1 steps name things the shipped game has: each row's target is found by
// its parent's and its own name in a booted game with its interface, as the tutorial will look
// for it (the add-box of step 1004 exists only once a product is bought, so it is looked for as
// a pool's object name).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/support/RunCommand.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/UIManager.h"

namespace paw::app {
namespace {

// By name anywhere in the scene, hidden objects included (a step's popup is open when it shows).
SceneObject* FindAnywhere(Scene& scene, const std::string& name) {
    for (auto& root : scene.roots()) {
        if (root->name() == name) return root.get();
        if (SceneObject* found = root->FindInChildren(name, true)) return found;
    }
    return nullptr;
}

SceneObject* FindTarget(Scene& scene, const std::string& parent, const std::string& name) {
    if (parent.empty()) return FindAnywhere(scene, name);
    SceneObject* root = FindAnywhere(scene, parent);
    return root ? root->FindInChildren(name, true) : nullptr;
}

TEST(TutorialTargets, EveryStageOneStepNamesAThingOfTheGame) {
    Options options;
    options.mode = RunMode::Headless;
    options.clockStart = 1'700'000'000;
    options.region = "US";
    options.dataDir = (test::ProcessTempFolder("paw-tutorial-targets")).string();
    std::filesystem::create_directories(options.dataDir);
    App app(options);
    app.AdvanceSeconds(5.0);
    // The upgrade list's rows are made when it first opens.
    if (game::UIManager* ui = game::UIManager::Existing()) ui->OpenStageUpgrade();
    const game::LocalDataManager* tables = game::LocalDataManager::Instance();
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(tables->TutorialConfig(), nullptr);
    int checked = 0;
    for (const auto& row : tables->TutorialConfig()->dataList) {
        if (row.stageId != 1) continue;
        SCOPED_TRACE(row.id);
        const size_t bar = row.param.find('|');
        ASSERT_NE(bar, std::string::npos) << row.param;
        const std::string parent = row.param.substr(0, bar);
        std::string name = row.param.substr(bar + 1);
        name = name.substr(0, name.find('|'));
        if (name == "AddSlotBox") continue;  // placed when a product is bought
        EXPECT_NE(FindTarget(app.scene(), parent, name), nullptr) << row.param;
        ++checked;
    }
    EXPECT_GE(checked, 9);
}

}  // namespace
}  // namespace paw::app
