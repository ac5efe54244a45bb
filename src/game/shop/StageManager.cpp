// Loading, replacing and completing stages.
#include "game/shop/StageManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "game/core/GameManager.h"
#include "game/shop/StageComponents.h"
#include "game/shop/StageController.h"

namespace paw::game {

std::string StageManager::StageTemplate(int stageId) { return "Stages/Stage" + std::to_string(stageId); }

StageController* StageManager::Current() {
    StageManager* manager = Existing();
    if (!manager) {
        // Not asked for yet (it registers itself when it is made from its template or found).
        if (IsQuitting()) return nullptr;
        Scene* scene = Scene::Current();
        manager = scene ? scene->FindObjectOfType<StageManager>() : nullptr;
        // Called for its side effect of registering the manager, and only once one was found in
        // the scene, so that asking for the stage never creates a manager.
        if (manager) Instance();
    }
    return manager ? manager->CurrentStage() : nullptr;
}

// Each failure destroys what was made so far and returns null. StageCreated fires before the
// caller stores the result, so listeners must use the controller they are handed; CurrentStage()
// does not return it yet.
StageController* StageManager::MakeStage(int stageId, bool inactive) {
    auto tmpl = Templates::Load(StageTemplate(stageId));
    if (!tmpl) {
        Log::Error("Stage " + std::to_string(stageId) + " cannot load: " + tmpl.error);
        return nullptr;
    }
    SceneObject* parent = &object();
    if (inactive) {
        // Built under an inactive holder, so nothing of it starts before it is moved out.
        parent = object().CreateChild("(loading)");
        parent->SetActive(false);
    }
    SceneObject* made = Instantiate(*tmpl, parent);
    if (!made) {
        if (inactive) scene()->Destroy(parent);
        return nullptr;
    }
    made->transform().SetLocalPosition({0.0f, 0.0f});
    auto* controller = made->GetComponent<StageController>();
    if (!controller) {
        Log::Error("Stage template " + StageTemplate(stageId) + " has no StageController");
        // Destroying the holder takes the stage inside it along. Without a holder the parent is
        // the manager's own object, which has to stay, so only the stage goes.
        scene()->Destroy(inactive ? parent : made);
        return nullptr;
    }
    StageCreated.Emit(*controller);
    return controller;
}

void StageManager::DestroyCurrent() {
    if (StageController* stage = currentStage_.Get()) scene()->Destroy(&stage->object());
    currentStage_.Reset();
}

// The old stage is destroyed before the new one is made, so a failed load leaves no current stage.
// A missing GameManager also gives false, but leaves the old stage alone.
bool StageManager::LoadStage() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    gm->services().ShowLoading();
    DestroyCurrent();
    StageController* stage = MakeStage(gm->gameData().StageId, false);
    currentStage_ = stage;
    return stage != nullptr;
}

void StageManager::NextStage() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    GameData& data = gm->gameData();
    StageController* stage = currentStage_.Get();
    // Sent before the save data changes, so listeners get the finished stage's number and time.
    // The old stage also still exists here, which the reward below needs for its config.
    StageCompleted.Emit(data.StageId, data.PlayLevelTime);
    if (stage) {
        const StageConfigData& config = stage->StageConfig();
        gm->AddPlayerReward({config.expandReward}, 1, "Complete Stage: " + std::to_string(config.id));
    }
    // Stage numbers stop at 7: 5 becomes 6, 6 becomes 7, and 7 stays 7.
    data.StageId = data.StageId + 1 > 6 ? 7 : data.StageId + 1;
    data.PlayLevelTime = 0;
    data.CurrentStage = StageData{};
    // Saved before the change routine starts, so the save already names the new stage with a fresh
    // record while the old one is being replaced.
    gm->SaveGameData();
    StartRoutine(ChangeStageRoutine(Ref<StageManager>(this), data.StageId));
}

// Static and holding the manager by Ref, so the routine can notice after its wait that the manager
// has gone.
Routine StageManager::ChangeStageRoutine(Ref<StageManager> self, int stageId) {
    if (!self) co_return;
    if (GameManager* gm = GameManager::Instance()) gm->services().ShowLoading();
    if (StageController* old = self->currentStage_.Get()) old->ResetPromote();
    self->DestroyCurrent();
    StageController* next = self->MakeStage(stageId, true);
    self->currentStage_ = next;
    if (!next) co_return;
    // Remembered before the move below, after which parent() would be the manager and no longer
    // the temporary holder.
    Ref<SceneObject> holder(next->object().parent());
    co_await FixedStep();
    if (!self || !next) co_return;
    next->object().SetParent(&self->object());
    next->transform().SetLocalPosition({0.0f, 0.0f});
    if (holder) self->scene()->Destroy(holder.Get());
}

void StageManager::OnCreate() { SetShopSortingLayers(); }

void StageManager::OnDestroy() { currentStage_.Reset(); }

}  // namespace paw::game
