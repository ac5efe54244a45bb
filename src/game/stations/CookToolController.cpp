// CookToolController: the shared station steps (freezing, looping, effects, repeated beats).
#include "game/stations/CookToolController.h"

#include "engine/core/SceneObject.h"

namespace paw::game {

// Gives stations null-tolerant steps for skeletons and particle effects, so that they can pass
// scene references without checking them first. The animation steps work on track 0 and report
// whether the animation started, while PlayAndRepeat builds a timed chain from named Invoke calls.
void CookToolController::Freeze(SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    skeleton->ClearTracks();
    skeleton->SetToSetupPose();
    skeleton->timeScale = 0.0f;
}

bool CookToolController::Loop(SkeletonAnimation* skeleton, const std::string& name) {
    return skeleton && skeleton->SetAnimation(0, name, true);
}

// The speed is set after the loop has started. A skeleton stopped by Freeze needs this overload,
// since the other one leaves timeScale at 0.
bool CookToolController::Loop(SkeletonAnimation* skeleton, const std::string& name, float speed) {
    if (!Loop(skeleton, name)) return false;
    skeleton->timeScale = speed;
    return true;
}

bool CookToolController::PlayOnce(SkeletonAnimation* skeleton, const std::string& name, float speed) {
    if (!skeleton || !skeleton->SetAnimation(0, name, false)) return false;
    skeleton->timeScale = speed;
    return true;
}

void CookToolController::Show(Component* part) {
    if (part) part->object().SetActive(true);
}

void CookToolController::ShowAndPlay(ParticleEffect* effect) {
    if (!effect) return;
    Show(effect);
    effect->Play();
}

void CookToolController::StopEffect(ParticleEffect* effect) {
    if (effect) effect->Stop();
}

void CookToolController::PlayAndRepeat(const std::string& name, float interval, ParticleEffect* effect,
                                       std::function<void()> again) {
    // Returning here also leaves a call already pending under this name in place.
    if (!effect) return;
    effect->Play();
    CancelInvoke(name);
    Invoke(name, interval, std::move(again));
}

}  // namespace paw::game
