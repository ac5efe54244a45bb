// AddBoxController: the box's look, its openable delay in the tutorial, and its opening.
#include "game/shop/AddBoxController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/Tween.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameData.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

namespace {
// Takes a pooled box through one opening per setup. SetData stores the callback, dresses the
// skeleton and allows opening either at once or, while the saved tutorial step equals
// kTutorialStep, after a delayed tween. OnExcute, reached from a press or from OpenAddBoxAt, uses
// up that permission, calls the callback and returns the object to its pool. The constructor and
// destructor keep a shared list of the boxes.
bool AtTutorialBoxStep() {
    GameManager* gm = GameManager::Existing();
    const GameData* data = gm ? &gm->gameData() : nullptr;
    return data && data->TutorialStep == AddBoxController::kTutorialStep;
}
// Built on first call, so a box can register however early it is constructed. The raw pointers
// stay valid because the destructor removes its own entry.
std::vector<AddBoxController*>& Boxes() {
    static std::vector<AddBoxController*> boxes;
    return boxes;
}
}  // namespace

AddBoxController::AddBoxController() { Boxes().push_back(this); }

AddBoxController::~AddBoxController() {
    auto& boxes = Boxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

const std::vector<AddBoxController*>& AddBoxController::All() { return Boxes(); }

void AddBoxController::OnCreate() {
    if (!skeleton) skeleton = object().GetComponent<SkeletonAnimation>();
}

void AddBoxController::SetData(bool addCharacter, std::function<void(Vec2)> openCallback) {
    callback = std::move(openCallback);
    canOpen = false;
    // A box back from its pool may still have the unlock of its last use pending.
    Tween::KillAll(*this);

    if (SkeletonAnimation* anim = skeleton.Get()) {
        size_t look = addCharacter ? 0 : 1;
        if (look < dataAsset.size())
            anim->SetData(dataAsset[look]);
        else
            Log::Error("AddBoxController: no skeleton " + std::to_string(look) + " on " + object().name());
        anim->timeScale = 1.0f;
        if (!anim->SetAnimation(0, kOpenAnimation, true))
            Log::Error("AddBoxController: no animation \"Open\" on " + object().name());
    }

    if (AtTutorialBoxStep()) {
        if (StageController* stage = StageManager::Current()) stage->events.TutorialCue.Emit(kTutorialHighlightDelay);
        // canOpen stays false from the top of SetData until this fires, 0.75 s after the
        // highlight. The tween is tied to this box, which lets KillAll cancel it on reuse.
        Tween::Delay(*this, kTutorialOpenDelay, [this] { canOpen = true; });
    } else {
        canOpen = true;
    }
    // Reads the current height, so the box must be placed before SetData is called.
    SetOrder();
}

void AddBoxController::SetOrder() {
    SkeletonAnimation* anim = skeleton.Get();
    if (!anim) return;
    // At y = 1.26 the product 50.4 becomes 50 and the order 450; at y = -1.26 it is 550.
    anim->renderer().sortingOrder = kBaseOrder - static_cast<int>(transform().position().y * kOrderPerUnit);
}

void AddBoxController::OnExcute() {
    if (!canOpen) return;
    // One opening per SetData: a second tap before the box is back in its pool places nothing.
    canOpen = false;
    // Taken out first, so the callback may set a new one without destroying the function that is
    // running.
    std::function<void(Vec2)> opened = std::move(callback);
    callback = nullptr;

    if (StageController* stage = StageManager::Current()) stage->events.TutorialInputReleased.Emit(&object());
    GameAudioManager::Play(AudioType::UnlockStash);
    if (opened) opened(transform().position());
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
        pools->ReturnObject(&object(), Constants::ADDBOX_POOL_NAME);
}

void AddBoxController::OnPointerDown(const PointerEventData& /*data*/) { OnExcute(); }

}  // namespace paw::game
