// MerchandiseUI: the boosts screen — every boost of the table in a scrolling list, bought in table
// order with diamonds and raised level by level.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/config/MerchandiseConfigData.h"
#include "game/core/data/MerchandiseData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
class UiScrollView;
}  // namespace paw

namespace paw::game {

class MerchandiseItem;

class MerchandiseUI final : public BaseUI {
public:
    Ref<SceneObject> container;
    Ref<SceneObject> itemObj;
    Ref<Button> bgClose;
    Ref<UIButton> closeBtn;
    Ref<UiScrollView> scrollRect;
    std::vector<std::shared_ptr<MerchandiseItem>> items;
    bool lastUnlock = false;
    bool canUnlock = false;

    static MerchandiseUI& Build(SceneObject& parent);

    /// Shows a row for each of `rows`, with the player's `records`; the first boost not bought is
    /// the one that can be bought. `refreshPos` scrolls back to the top.
    void SetData(const std::vector<MerchandiseConfigData>& rows, const std::vector<MerchandiseData>& records,
                 const std::function<void(MerchandiseType)>& callback, bool refreshPos);

private:
    void Close(bool releaseTutorial);
};

}  // namespace paw::game
