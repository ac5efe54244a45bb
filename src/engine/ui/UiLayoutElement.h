// UiLayoutElement: what a child tells the layout group above it — a preferred size of its own, or
// that the group leaves it alone.
#pragma once

#include "engine/core/Component.h"

namespace paw {

class UiLayoutElement final : public Component {
public:
    /// The group neither places nor counts this child.
    bool ignoreLayout = false;
    /// Sizes in reference units the group uses instead of the child's own; below 0: not set.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace paw
