// MerchandiseItem: one row of the boosts screen — the boost's picture, its level, what it does now
// and after the next raise, and the button that buys or raises it with its price. It wraps a row
// object made by the screen and finds the row's parts by name.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Enums.h"
#include "game/core/config/MerchandiseConfigData.h"
#include "game/core/data/MerchandiseData.h"
#include "game/ui/UIButton.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

class MerchandiseItem final {
public:
    static constexpr float kHeight = 210.0f;

    Ref<SceneObject> rootObj;
    Ref<SceneObject> lockObj, unlockObj;
    Ref<UiImage> icon;
    Ref<UiText> levelText;
    Ref<SceneObject> diamondObj;
    Ref<UiText> descriptionText, nextUpgradeText;
    Ref<UIButton> btn;
    Ref<UiText> costText;
    game::MerchandiseType merchandiseType = game::MerchandiseType::IncreaseTipRate;
    std::function<void(game::MerchandiseType)> callback;

    /// Wraps `row` (a row object built by BuildRow) and wires its button to this item.
    static std::shared_ptr<MerchandiseItem> Create(SceneObject& row);
    /// A new, empty row object under `parent`, with the parts an item finds by name.
    static SceneObject& BuildRow(SceneObject& parent, const std::string& name);

    game::MerchandiseType MerchandiseType() const { return merchandiseType; }

    /// Shows `row`'s boost: locked with its price when `record` is none (its button usable only
    /// when `canUnlock`), else its level, its effect now and after a raise, and the raise's price.
    void SetData(const MerchandiseConfigData& row, const MerchandiseData* record, bool canUnlock,
                 std::function<void(game::MerchandiseType)> action);

    /// A boost's value as the screen writes it: × 100, at most one decimal, no trailing zeros.
    static std::string Percent(float value);
    /// The row's description with its {0} filled by the value, set off in the text.
    static std::string Describe(const MerchandiseConfigData& row, float value);
    /// "10% > 11%", the second part coloured.
    static std::string NextLevel(float now, float next);

private:
    void Press() const;
};

}  // namespace paw::game
