// The title scene: shown until the shop itself boots; exercises text, shapes, tweens, routines
// and taps so that every run mode has something to show.
#pragma once

#include <cstddef>
#include <string>

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::app {

/// Builds the title scene (camera included) into `scene`; returns its root.
SceneObject* BuildTitleScene(Scene& scene);

/// Shows `text` on the title's message panel (the loading screen's word on why the boot stopped),
/// wrapped to fit the panel; an empty text hides the panel again.
void ShowTitleMessage(SceneObject& title, const std::string& text);

/// Breaks `text` into lines of at most `width` characters at spaces (a longer word keeps a line
/// of its own).
std::string WrapText(const std::string& text, size_t width);

}  // namespace paw::app
