// ProbeCanvas: a small canvas of the console's own, a button that shows a hidden panel. Scripts
// use it to check the pointer's whole way, from a click in the window to a handler, on a build
// whose own screens may not have the controls they look for.
#pragma once

#include <string>

namespace paw {
class Scene;
}

namespace paw::app {

struct ProbeCanvas {
    /// The paths of the button and of the panel it shows.
    std::string button;
    std::string panel;
};

/// Adds the canvas on top of every other one, its panel hidden; when it is there already, hides
/// the panel again.
ProbeCanvas BuildProbeCanvas(Scene& scene);

}  // namespace paw::app
