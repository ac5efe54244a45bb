// StageUpgradeUI: the list of the running stage's shop upgrades not yet bought, a row each, with
// a notice once everything is bought and, from stage 4, the piggy bank that shop upgrades fill.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StageUpgradeConfigData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
class UiScrollView;
}  // namespace paw

namespace paw::game {

class StageUpgradeItem;

class StageUpgradeUI final : public BaseUI {
public:
    /// Stages from which the piggy bank shows.
    static constexpr int kPiggyFromStage = 4;

    Ref<SceneObject> container;
    std::vector<Ref<StageUpgradeItem>> items;
    Ref<SceneObject> emptyObj;
    Ref<SceneObject> scrollView;
    Ref<UiScrollView> scroll;
    Ref<Button> bgClose;
    Ref<UIButton> closeBtn;
    Ref<SceneObject> piggyObj;
    Ref<UiText> piggyDiamondText;
    Ref<UiImage> progressImg;
    Ref<UIButton> buyPiggyBtn;

    static StageUpgradeUI& Build(SceneObject& parent);

    /// Shows the list of pending upgrades, in order.
    void SetData(const std::vector<StageUpgradeConfigData>& dataList);
    void RefreshUpgradeState();
    void RefreshPiggyBank();
    /// Buys a row's upgrade — when the gold still pays its discounted price.
    void UnlockItem(const StageUpgradeConfigData& data);

private:
    void BuyPiggyBank();
    void Close(bool releaseTutorial);
    StageUpgradeItem& Row(size_t index);
};

}  // namespace paw::game
