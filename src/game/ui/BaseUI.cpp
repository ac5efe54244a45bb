// Screens shown and hidden, and the screen-time report.
#include "game/ui/BaseUI.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiCanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/ui/UIManager.h"

namespace paw::game {

bool BaseUI::IsShown() const { return object().activeInHierarchy(); }

void BaseUI::ShowScreen() {
    const bool wasShown = IsShown();
    object().SetActive(true);
    object().SetAsLastSibling();  // the screen opened last is drawn over the others
    // A screen with an animation fades in (its presses are taken from the start); with reduced
    // motion it is there at once, at full strength even if an earlier fade was cut short.
    if (!wasShown)
        if (auto* fade = object().GetComponent<UiAnimation>()) {
            if (!GameSettings::ReducedMotion())
                fade->Play("FadeIn");
            else if (auto* group = object().GetComponent<UiCanvasGroup>())
                group->alpha = fade->restAlpha();
        }
}

void BaseUI::Hide() { object().SetActive(false); }

void BaseUI::OnEnable() { openTime = Clock::UnixNow(); }

void BaseUI::OnDisable() {
    UIManager* ui = UIManager::Existing();
    const GameManager* gm = GameManager::Existing();
    if (!ui || !gm) return;
    ui->ScreenSessionEnded.Emit(ScreenSession{gm->GameDataTree().StageId, Clock::UnixNow() - openTime, UIName});
}

}  // namespace paw::game
