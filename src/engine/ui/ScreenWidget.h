// ScreenWidget: a thing of the world that belongs to the interface — a label on the shop floor
// that opens a popup. Tools that list the interface (the console's `ui`) list it beside the
// canvases' widgets, with its place on the screen.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace paw {

class ScreenWidget {
public:
    virtual ~ScreenWidget() = default;
    /// Where it is on the screen now, in pixels (origin top-left); false when it has no place.
    virtual bool WidgetScreenRect(Rect& rect) const = 0;
    /// What it says, as one line.
    virtual std::string WidgetText() const = 0;
};

}  // namespace paw
