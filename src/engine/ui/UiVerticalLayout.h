// UiVerticalLayout: children top to bottom (see UiLinearLayout).
#pragma once

#include "engine/ui/UiLinearLayout.h"

namespace paw {

class UiVerticalLayout final : public UiLinearLayout {
public:
    UiVerticalLayout() : UiLinearLayout(true) {}
};

}  // namespace paw
