// The tutorial's steps: resuming, triggering, completing, and what the stage tells it.
#include "game/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sched/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::game {

// Moves a saved step number through the tutorial table and shows the step it stands for. OnCreate
// first pulls a half-done step back, then listens to stages, whose loading may push the step
// forward again. A stage's cue leads to TriggerTutorial, which starts a camera move or a
// highlight; the end of the move or a press on the target reaches CompleteStep, which saves the
// row's nextId. IsShowTutorial and focusing_ keep two steps from running at once, and currentStep
// carries the row from the trigger to its completion.
int TutorialManager::ResumeStep(int saved) {
    // Also catches numbers below the first step, so a save holding 0 starts at 1001.
    if (saved <= 1003) return 1001;
    switch (saved) {
        case 1004:
        case 1006:
            return 1005;
        case 1008:
            return 1007;
        case 1009:
        case 1011:
            return 1010;
        case 1013:
            return 1012;
        case 1015:
        case 1016:
            return 1014;
        case 1017:
        case 1019:
        case 1020:
            return 1018;
        // Steps that need no lead-in resume as they are, and so does any number past 1020.
        default:
            return saved;
    }
}

// Works in two stages: the table walk passes over rows of earlier stages, then two stage-1 rules
// may jump further. In stage 1, step 1002 with a product in the shop becomes 1005, and 1010 in the
// same call if no upgrades are configured or the products are complete.
int TutorialManager::CatchUp(int step, const GameData& data, const StageController& stage) {
    const LocalDataManager* tables = LocalDataManager::Instance();
    if (!tables) return step;
    // The table is walked along its nextIds (a loop in it stops after as many steps as it has).
    const size_t rows = tables->TutorialConfig() ? tables->TutorialConfig()->dataList.size() : 0;
    for (size_t i = 0; i < rows; ++i) {
        const TutorialConfig* row = tables->GetTutorialConfig(step);
        // Stops at the first row of the current or a later stage, or where the table has no row,
        // which leaves the step at a number that shows nothing.
        if (!row || row->stageId >= data.StageId) break;
        step = row->nextId;
    }
    if (data.StageId != 1 || step >= kStageOneDoneStep) return step;
    if (step < kLabelStep && !data.CurrentStage.CurrentProducts.empty()) step = kLabelStep;
    const StageConfigData& config = stage.StageConfig();
    // The test for a positive completeLevel matters: with 0, a shop without any levels would
    // already count as complete.
    const bool complete = config.completeLevel > 0 && stage.TotalProductLevel() >= config.completeLevel;
    if (step >= kLabelStep && (config.upgrades.empty() || complete)) step = kStageOneDoneStep;
    return step;
}

void TutorialManager::CatchUpSave(const StageController& stage) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    // A reference into the game data, so the assignment below changes the live step; this function
    // does not call SaveGameData itself.
    int& step = gm->gameData().TutorialStep;
    const int caught = CatchUp(step, gm->GameDataTree(), stage);
    if (caught == step) return;
    Log::Infof("Tutorial: step {} is behind this game; it goes on at {}", step, caught);
    step = caught;
}

void TutorialManager::OnCreate() {
    KnowInstance();
    TutorialGate::SetTutorialRuns(true);
    if (GameManager* gm = GameManager::Existing()) {
        int& step = gm->gameData().TutorialStep;
        const int resumed = ResumeStep(step);
        if (resumed != step) Log::Infof("Tutorial: step {} resumes at {}", step, resumed);
        step = resumed;
    }
    Build();
    // Comes after the step is resumed, because a stage that is already running may be caught up
    // right here, starting from that step.
    ListenToStages();
}

void TutorialManager::OnDestroy() { TutorialGate::SetTutorialRuns(false); }

void TutorialManager::ListenToStages() {
    // Subscribing twice would handle each cue twice. The flag is set only once a StageManager is
    // found, so a call made too early can be repeated.
    if (listening_) return;
    StageManager* stages = StageManager::Instance();
    if (!stages) return;
    listening_ = true;
    stages->StageCreated.Subscribe(*this, [this](StageController& stage) {
        // A highlight never outlives its stage.
        HideBlockUI(false);
        ListenToStage(stage);
    });
    // This stage was created before the subscription above, so it is hooked up by hand.
    if (StageController* running = StageManager::Current()) ListenToStage(*running);
}

void TutorialManager::ListenToStage(StageController& stage) {
    // A save ahead of the tutorial (an older game's, or one moved on by the developer panel) has
    // its step caught up before the stage's start asks for it.
    Ref<StageController> loaded(&stage);
    stage.events.Loaded.Subscribe(*this, [loaded](int) {
        if (loaded) CatchUpSave(*loaded);
    });
    // A stage whose id and configuration are already filled in is caught up at once instead of
    // waiting for Loaded.
    if (stage.StageId() != 0 && stage.StageConfig().id != 0) CatchUpSave(stage);
    stage.events.TutorialCue.Subscribe(*this, [this](float delay) { TriggerTutorial(delay); });
    stage.events.TutorialInputReleased.Subscribe(*this, [this](const SceneObject* pressed) {
        // Only what the step highlights completes it: another thing that shares the hole (a label
        // under a box) does not.
        if (pressed && !IsHighlighted(*pressed)) return;
        HideBlockUI(true);
    });
}

void TutorialManager::SkipStep(int step, const std::string& why) {
    // The set is shared with the waiting message in TriggerTutorial, so a step that has logged
    // either message stays quiet afterwards.
    if (skipped_.insert(step).second) Log::Warning(fmt::format("Tutorial: step {} shows nothing: {}", step, why));
}

// The steps of the merchandise, the store, the cosmetics and the marketing wait for their screens.
bool TutorialManager::StepWaits(int step) const {
    const UIManager* ui = UIManager::Existing();
    // Without a UIManager every step waits, even one that needs no screen.
    if (!ui) return true;
    if (step >= 1012 && step <= 1013) return !UIManager::HasScreen(ui->merchandiseUI);
    if (step >= 1014 && step <= 1016) return !UIManager::HasScreen(ui->storeUI);
    if (step == 1017) return !UIManager::HasScreen(ui->cosmeticRewardUI);
    if (step >= 1018 && step <= 1020) return !UIManager::HasScreen(ui->cosmeticUI);
    if (step >= 1021 && step <= 1022) return !UIManager::HasScreen(ui->marketingUI);
    return false;
}

void TutorialManager::TriggerTutorial(float delayBlock) {
    GameManager* gm = GameManager::Existing();
    const LocalDataManager* tables = LocalDataManager::Instance();
    if (!gm || !tables) return;
    const int step = gm->GameDataTree().TutorialStep;
    const TutorialConfig* row = tables->GetTutorialConfig(step);
    if (!row) return;  // the tutorial is over
    // Set before the stage and screen checks, so it may hold a row that is not on show;
    // IsShowTutorial tells whether a highlight is up.
    currentStep = *row;
    const StageController* stage = StageManager::Current();
    if (!stage || row->stageId != stage->StageId()) return;
    // A second call while a step shows leaves it as it is.
    if (IsShowTutorial || focusing_) return;
    if (StepWaits(step)) {
        if (skipped_.insert(step).second) Log::Info(fmt::format("Tutorial: step {} waits for its screen", step));
        return;
    }
    std::string error;
    std::optional<TutorialTarget> target = TutorialTarget::Parse(row->param, row->type, error);
    if (!target) return SkipStep(step, error);
    Scene* scene = object().scene();
    switch (row->type) {
        case TutorialType::CameraFocus:
            if (SceneObject* found = target->Find(*scene)) return FocusCamera(*found);
            return SkipStep(step, "no " + row->param + " to look at");
        case TutorialType::ObjectInteraction: {
            SceneObject* found = target->Find(*scene);
            // An inactive object cannot be located, so its highlight would come down again in the
            // next late frame.
            if (!found || !found->activeInHierarchy()) return SkipStep(step, "no " + row->param + " on the stage");
            return ShowBlockUI(delayBlock, *found, target->size, kOffset);
        }
        case TutorialType::UIInteraction:
            if (UIManager* ui = UIManager::Existing()) ui->ActiveUIForTutorial();
            return ShowUiStep(*target, delayBlock);
    }
}

void TutorialManager::ShowUiStep(const TutorialTarget& target, float delay) {
    const int step = currentStep ? currentStep->id : 0;
    SceneObject* found = target.Find(*object().scene());
    // Switches on only the control itself; under an inactive ancestor it still fails the check
    // below.
    if (found && target.UnderParent() && !found->activeSelf()) found->SetActive(true);
    UiRect* rect = found ? found->GetComponent<UiRect>() : nullptr;
    // A control that cannot be seen cannot be pressed: no block then, whatever the table says.
    if (!rect || !found->activeInHierarchy())
        return SkipStep(step, "no control " + target.parent + "|" + target.name + " on the screen");
    // Relies on currentStep being set, which TriggerTutorial does before it calls this.
    ShowBlockUI(delay, currentStep->setParent, *rect, kOffset);
}

void TutorialManager::FocusCamera(SceneObject& target) {
    CameraManager* pan = CameraManager::IsNull() ? nullptr : CameraManager::Instance();
    if (!pan) return SkipStep(currentStep ? currentStep->id : 0, "no camera to move");
    cameraTr = Ref<SceneObject>(&pan->object());
    focusing_ = true;
    // No press while the view moves: a label tapped now would skip the steps that teach it.
    if (SceneObject* block = avoidTouch.Get()) block->SetActive(true);
    const float from = pan->CameraPos().y;
    const float to = target.transform().position().y;
    Ref<CameraManager> camera(pan);
    // Only the height is animated; x is set to 0 with each update.
    Tween::Float(*this, from, to, kFocusSeconds, [camera](float y) {
        if (CameraManager* c = camera.Get()) c->SetCameraPos({0.0f, y});
    }).OnComplete([this] {
        // The order counts: TriggerTutorial returns while focusing_ is set, and it reads the step
        // that CompleteStep has just stored.
        focusing_ = false;
        if (SceneObject* block = avoidTouch.Get()) block->SetActive(false);
        CompleteStep();
        TriggerTutorial(0.0f);
    });
}

void TutorialManager::HideBlockUI(bool completeStep) {
    if (!IsShowTutorial) return;
    // Ends a pending delay or shrink; a delay left over from this highlight could place the next
    // one too early.
    Tween::KillAll(*this);
    phase_ = Phase::None;
    target_ = {};
    targetRect_ = {};
    ShowParts(false, false);
    if (SceneObject* block = avoidTouch.Get()) block->SetActive(false);
    IsShowTutorial = false;
    // Runs after IsShowTutorial is cleared, since CompleteStep may trigger step 1018 at once and
    // that call would return while the flag is set.
    if (completeStep) CompleteStep();
}

void TutorialManager::CompleteStep() {
    if (!currentStep) return;
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    UIManager* ui = UIManager::Existing();
    if (currentStep->toHomeScreen && ui) ui->HidePopups();
    // currentStep stays on the finished row until the next trigger, so the following step is taken
    // from the row and not by adding one to its id.
    const int next = currentStep->nextId;
    Log::Infof("Tutorial: step {} done, next {}", currentStep->id, next);
    gm->gameData().TutorialStep = next;
    gm->SaveGameData();
    if (next == kAdsStep && ui) ui->EnableAdsFeature();
    if (next == kCosmeticButtonStep) TriggerTutorial(0.0f);
}

SceneObject* TutorialManager::Target() const { return IsShowTutorial ? target_.Get() : nullptr; }

bool TutorialManager::IsHighlighted(const SceneObject& pressed) const {
    const SceneObject* target = Target();
    // A press inside the target counts, and a control whose named part (its picture) is the target.
    return target && (&pressed == target || pressed.IsChildOf(target) || target->parent() == &pressed);
}

// False during the delay and the shrinking, while avoidTouch still takes the presses.
bool TutorialManager::Settled() const { return IsShowTutorial && phase_ == Phase::Settled; }

}  // namespace paw::game
