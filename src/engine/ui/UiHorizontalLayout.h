// UiHorizontalLayout: children left to right (see UiLinearLayout).
#pragma once

#include "engine/ui/UiLinearLayout.h"

namespace paw {

class UiHorizontalLayout final : public UiLinearLayout {
public:
    UiHorizontalLayout() : UiLinearLayout(false) {}
};

}  // namespace paw
