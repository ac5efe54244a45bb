// UiContentSizeFitter: sizes its object to its content on either axis — the preferred size of the
// layout group on the same object (padding, children, spacing), or else of its UiLayoutElement.
// A scroll view's content uses it to be as tall as its list.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiLayoutController.h"

namespace paw {

enum class UiFitMode { Unconstrained, PreferredSize };

class UiContentSizeFitter final : public UiLayoutController {
public:
    UiFitMode horizontalFit = UiFitMode::Unconstrained;
    UiFitMode verticalFit = UiFitMode::Unconstrained;

    /// Sizes the object's UiRect now (the rebuilder calls this, children first).
    void Fit();

protected:
    size_t Signature() const override;
};

}  // namespace paw
