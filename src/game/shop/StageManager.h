// StageManager: creates, replaces and completes the running stage.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/core/SingletonMonoDontDestroy.h"

namespace paw::game {

class StageController;

class StageManager final : public SingletonMonoDontDestroy<StageManager> {
public:
    /// The template of stage `stageId` ("Stages/Stage3").
    static std::string StageTemplate(int stageId);

    /// A stage was made and is about to start: listeners of its events subscribe now.
    Event<StageController&> StageCreated;
    /// The current stage was completed: its number and the seconds it was played.
    Event<int, int> StageCompleted;

    /// The running stage, or null.
    StageController* CurrentStage() const { return currentStage_.Get(); }
    /// The running stage of the manager, when both exist (no manager is made for the asking).
    static StageController* Current();
    /// Makes a stage built elsewhere (a tool's or a test's) the running one.
    void SetCurrentStage(StageController* stage) { currentStage_ = stage; }

    /// Replaces the running stage with the save's current stage, started at once. False (logged)
    /// when its template does not load.
    bool LoadStage();
    /// Completes the current stage: its level events and reward, the next stage number and a fresh
    /// stage record, then the stage change routine.
    void NextStage();

protected:
    /// A shop draws with its own sorting layers.
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Makes the stage's object under the manager (inactive when `inactive`); null when the
    /// template does not load.
    StageController* MakeStage(int stageId, bool inactive);
    void DestroyCurrent();
    static Routine ChangeStageRoutine(Ref<StageManager> self, int stageId);

    Ref<StageController> currentStage_;
};

}  // namespace paw::game
