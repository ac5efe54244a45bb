// The counters.
#include "game/ui/CommonUI.h"

#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"

namespace paw::game {

// Writes both counters from the save at the moment of the call; without a GameManager they keep
// their last text, and a missing label is skipped.
void CommonUI::RefreshCurrency() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return;
    const GameData& data = gm->GameDataTree();
    if (UiText* gold = goldText.Get()) gold->text = GameUtilities::ConvertGold(data.CurrentStage.Gold);
    if (UiText* diamonds = diamondText.Get()) diamonds->text = std::to_string(data.Diamond);
}

}  // namespace paw::game
