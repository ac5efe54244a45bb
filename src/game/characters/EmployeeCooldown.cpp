// The cooldown ring's timing and look.
#include "game/characters/EmployeeCooldown.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace paw::game {

// Times a wait by growing a fill from 0 to 1 and drawing it as a bar's width, with the object's
// active state serving as the running flag. SetCooldown arms and shows it, OnFrame advances it and
// then runs the stored action, and OnLateFrame keeps the bar drawn just above the figure it
// follows.
void EmployeeCooldown::SetCooldown(float seconds, std::function<void()> finish) {
    fillAmount = 0.0f;
    duration = seconds;
    finishAction = std::move(finish);
    object().SetActive(true);
    ShowFill();
}

void EmployeeCooldown::Hide() { object().SetActive(false); }

bool EmployeeCooldown::Running() const { return object().activeInHierarchy(); }

void EmployeeCooldown::OnFrame() {
    // A 2 second wait grows by 0.01 in a 0.02 second frame; a duration of zero or less adds 1 and
    // finishes on the first frame.
    fillAmount += duration > 0.0f ? Time::delta / duration : 1.0f;
    ShowFill();
    if (fillAmount < 1.0f) return;
    // Hidden first: the action may start the next wait at once.
    auto action = std::move(finishAction);
    // Cleared before the action runs, so that an action stored by a new SetCooldown is not wiped.
    finishAction = nullptr;
    Hide();
    if (action) action();
}

void EmployeeCooldown::OnLateFrame() {
    ShapeRenderer* bar = img.Get();
    const Renderer2D* follow = followRenderer.Get();
    if (!bar || !follow) return;
    bar->SetSortingLayer(follow->sortingLayer());
    bar->sortingOrder = follow->sortingOrder + 3;
}

void EmployeeCooldown::ShowFill() {
    if (ShapeRenderer* bar = img.Get()) {
        float f = fillAmount < 0.0f ? 0.0f : (fillAmount > 1.0f ? 1.0f : fillAmount);
        bar->size.x = barWidth * f;
    }
}

}  // namespace paw::game
