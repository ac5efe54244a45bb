// NewProductUI: the popup beside a locked product's station — what the product is, what it costs
// to open, and the button that buys it.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/config/StageProductConfigData.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class NewProductUI final : public Behaviour {
public:
    Ref<UiText> costText, nameText;
    Ref<UiImage> backGround;
    Ref<UiImage> tail;
    Ref<UiImage> productIcon;
    Ref<UIButton> unlockBtn;
    std::optional<StageProductConfigData> productConfig;

    static NewProductUI& Build(SceneObject& parent);
    void Show(const StageProductConfigData& config);
    void UpdateButtonState();

private:
    void Unlock();
};

}  // namespace paw::game
