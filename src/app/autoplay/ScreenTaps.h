// ScreenTaps: how the bot presses things as a player does — widgets at their place on the screen,
// things of the shop floor where nothing covers them, after scrolling the shop to bring them into
// view.
#pragma once

#include "engine/core/Math.h"

namespace paw {
class SceneObject;
}

namespace paw::app {

class ScreenTaps {
public:
    /// Whether the widget is shown, on the screen and takes presses now.
    static bool Pressable(const SceneObject& widget);
    /// A press and release at the widget's centre (next frame); false when it is not pressable.
    static bool Click(const SceneObject& widget);
    /// Taps a thing of the shop floor on a part of it that nothing covers (neither the interface
    /// nor another thing). Off the screen or under a bar, the shop scrolls to it instead (a drag;
    /// true when the view moved) and the tap waits for the next try — unless `scrollToIt` is
    /// off (a tip coin is picked up when it is in view, not fetched).
    static bool TapOn(const SceneObject& target, bool scrollToIt = true);
    /// Moves the shop so that the thing sits in the middle of the view (as far as the shop's edges
    /// allow); false when the view did not move.
    static bool ScrollToMiddle(const SceneObject& target);
    /// A turn of the mouse wheel over `view` towards `widget` (a row out of a list's window);
    /// false when the widget is already in it.
    static bool ScrollTowards(const SceneObject& widget, const SceneObject& view);
    /// Whether a screen of the popup canvas (a list, the store, the collection…) is shown over the
    /// shop.
    static bool ScreenShown();
    /// A tap on the shop floor where nothing takes it (it closes what a press elsewhere closes).
    static bool TapFloor();
};

}  // namespace paw::app
