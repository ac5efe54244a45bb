// TutorialManager: leads a new player through the numbered steps of the tutorial table. The shop
// and the screens say when a step's moment has come (the stage's TutorialCue); a step then moves
// the camera to a point of the shop, or darkens the screen and blocks every press but one, on the
// shop-floor object or the control it highlights. Pressing that (TutorialInputReleased) takes the
// highlight down and saves the next step. The saved step is the only lasting state.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/config/TutorialConfig.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/ui/CutOffMask.h"

namespace paw::game {

class StageController;
struct GameData;

class TutorialManager final : public SingletonMonoDontDestroy<TutorialManager> {
public:
    /// The hole's margin around the highlighted thing, and how much larger the frame starts.
    static constexpr float kOffset = 10.0f;
    static constexpr float kFrameGrowth = 200.0f;
    /// Seconds of the camera's move and of the frame's shrinking.
    static constexpr float kFocusSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.5f;
    /// A screen control's frame waits this much longer than asked (its screen opens first).
    static constexpr float kControlExtraDelay = 0.1f;
    /// The steps that lead into the stage-4 store and the cosmetic screen.
    static constexpr int kAdsStep = 1014;
    /// The label's step, and the step that follows the shop upgrades of stage 1.
    static constexpr int kLabelStep = 1005;
    static constexpr int kStageOneDoneStep = 1010;
    static constexpr int kCosmeticButtonStep = 1018;

    // --- the scene's parts (built when the manager is made) ---
    Ref<Canvas> canvas;
    Ref<SceneObject> cameraTr;
    /// A point put on a shop-floor target to find where it shows on the screen.
    Ref<SceneObject> tutorialSceneFocus;
    /// The highlight frame over the target.
    Ref<UiRect> tutorialUIFocus;
    /// The layer that holds the frame, the blocks, the shade and the pointer.
    Ref<UiRect> blockUI;
    /// Four invisible panels around the frame that stop presses outside its hole.
    Ref<UiRect> topBlock, bottomBlock, leftBlock, rightBlock;
    /// Stops every press while the frame is on its way.
    Ref<SceneObject> avoidTouch;
    /// The shade over everything but the hole, and the hole it leaves.
    Ref<CutOffMask> shade;
    Ref<UiRect> hole;
    /// A paw pointing at the hole.
    Ref<UiRect> pointer;

    /// A highlight is up (from the moment it is asked for until it is taken down).
    bool IsShowTutorial = false;
    /// The row of the step last triggered.
    std::optional<TutorialConfig> currentStep;

    /// Shows the saved step if its stage is running, its frame after `delayBlock` seconds.
    void TriggerTutorial(float delayBlock);
    /// Takes a shown highlight down, completing its step when asked; nothing without one.
    void HideBlockUI(bool completeStep);
    /// Saves the current row's next step.
    void CompleteStep();
    /// Highlights a shop-floor object: a frame of `size` stage units (shrinking from 200 reference
    /// units larger) and a hole `offset` wider on each side.
    void ShowBlockUI(float delayShow, SceneObject& target, Vec2 size, float offset);
    /// Highlights a screen control. The frame follows the control, framed on its middle, whether
    /// the row hangs it in the control (`setParent`) or beside it.
    void ShowBlockUI(float delayShow, bool setParent, UiRect& target, float offset);

    /// The step a save resumes at: a step left half done goes back to the one leading into it.
    static int ResumeStep(int saved);
    /// The step a game on `stage` can still reach from `step`: the steps of stages the player has
    /// left are passed over, and so are stage-1 steps whose moment is gone (the first order of a
    /// shop that has its product; shop upgrades when none is left to buy, or the products already
    /// complete) — the stage's controls wait for the tutorial, which would wait for ever.
    static int CatchUp(int step, const GameData& data, const StageController& stage);

    // --- what the console and the bot read ---
    /// The highlighted object, while a highlight is up.
    SceneObject* Target() const;
    /// The hole in screen pixels once the frame is placed (empty before and without a highlight).
    Rect HoleOnScreen() const;
    /// Whether only the hole takes presses now (the frame has stopped shrinking).
    bool Settled() const;
    /// Whether `pressed` is the highlighted object, inside it or its immediate holder.
    bool IsHighlighted(const SceneObject& pressed) const;
    /// Whether the camera is on its way to a step's point.
    bool Focusing() const { return focusing_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    enum class Phase { None, Waiting, Shrinking, Settled };
    void Build();
    void ListenToStages();
    void ListenToStage(StageController& stage);
    static void CatchUpSave(const StageController& stage);
    void FocusCamera(SceneObject& target);
    void ShowUiStep(const TutorialTarget& target, float delay);
    /// Whether the step leads into a screen this build does not have yet (it waits for it).
    bool StepWaits(int step) const;
    /// Logs once per step why it shows nothing.
    void SkipStep(int step, const std::string& why);
    void BeginHighlight(float delay, float offset);
    void Place();
    /// The frame's centre and size in the tutorial canvas's units, from where the target is now;
    /// false when the target is gone.
    bool Locate(Vec2& centre, Vec2& size) const;
    void LayBlocks(Vec2 centre, Vec2 size);
    void ShowParts(bool frame, bool blocks);
    Vec2 ScreenToCanvas(Vec2 screen) const;
    float CanvasScale() const;

    Phase phase_ = Phase::None;
    Ref<SceneObject> target_;
    Ref<UiRect> targetRect_;
    Vec2 stageSize_{};
    float offset_ = kOffset;
    float shrink_ = 0.0f;  // 1 when the frame has its final size
    float bob_ = 0.0f;
    bool focusing_ = false;
    bool listening_ = false;
    std::set<int> skipped_;
};

}  // namespace paw::game
