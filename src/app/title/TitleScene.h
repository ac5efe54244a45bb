// The title scene: shown until the shop itself boots; exercises text, shapes, tweens, routines
// and taps so that every run mode has something to show.
#pragma once

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::app {

/// Builds the title scene (camera included) into `scene`; returns its root.
SceneObject* BuildTitleScene(Scene& scene);

}  // namespace paw::app
