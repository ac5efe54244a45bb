// ManagerTemplates: makes a manager object from its template under "Managers/" when the template
// exists; creates nothing (and logs nothing) when it does not.
#pragma once

#include <string>

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::game {

class ManagerTemplates {
public:
    static SceneObject* Instantiate(Scene& scene, const std::string& path);
};

}  // namespace paw::game
