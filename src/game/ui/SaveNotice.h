// SaveNotice: a strip near the top of the screen saying that progress cannot be saved (or that a
// save of a newer version was kept aside). It takes no taps and draws over every screen.
#pragma once

#include <string>

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::game {

class SaveNotice {
public:
    static constexpr const char* kRootName = "SaveNotice";

    /// Shows `text` (made on first use, at the scene's root); an empty text hides the notice.
    static void Show(Scene& scene, const std::string& text);
    /// The text shown, empty when hidden.
    static std::string Shown(Scene& scene);

private:
    static SceneObject& Build(Scene& scene);
};

}  // namespace paw::game
