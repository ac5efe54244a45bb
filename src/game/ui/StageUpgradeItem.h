// StageUpgradeItem: one row of the shop-upgrade list — the upgrade's picture (a product's with a
// tag for its kind), its name and effect, its price and the button that buys it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StageUpgradeConfigData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class StageUpgradeItem final : public Behaviour {
public:
    static constexpr float kHeight = 176.0f;

    Ref<SceneObject> rootObj;
    Ref<UiImage> icon, tagImg;
    Ref<UiText> nameText, descriptionText, costText;
    Ref<UIButton> unlockBtn;
    std::optional<StageUpgradeConfigData> data;
    std::function<void(const StageUpgradeConfigData&)> callback;

    /// A new row, under `parent`, built from the row's named children.
    static StageUpgradeItem& Build(SceneObject& parent, const std::string& name);

    void SetData(const StageUpgradeConfigData& upgrade, std::function<void(const StageUpgradeConfigData&)> action);
    /// Enabled while the stage's gold reaches the listed price.
    void RefreshButton();
    /// The description with its "{0}" replaced by the upgrade's value.
    static std::string Describe(const StageUpgradeConfigData& upgrade);
};

}  // namespace paw::game
