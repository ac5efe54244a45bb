// Manager templates: a missing template is an ordinary answer ("no such manager"), so it is
// checked for quietly before the template loader, which reports missing files as errors.
#include "game/core/ManagerTemplates.h"

#include "engine/core/Content.h"
#include "engine/core/Templates.h"

namespace paw::game {

SceneObject* ManagerTemplates::Instantiate(Scene& scene, const std::string& path) {
    if (!Content::Resolve(path + ".json")) return nullptr;
    return paw::Instantiate(path, nullptr, &scene);
}

}  // namespace paw::game
