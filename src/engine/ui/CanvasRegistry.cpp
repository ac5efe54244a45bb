// The canvas registry and its scene order.
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace paw {

namespace {
struct Registry {
    std::vector<Canvas*> all;
    bool membersChanged = true;
    const Scene* scene = nullptr;
    uint64_t version = 0;
    std::vector<Canvas*> ordered;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Where a walk of the tree meets this component: the object's place under each ancestor from the
/// root down (1 + its sibling index), then 0 and the component's index, so that an object's own
/// components sort before anything under its children.
std::vector<size_t> ScenePlace(const Canvas& canvas) {
    const SceneObject& owner = canvas.object();
    std::vector<size_t> place;
    for (const SceneObject* o = &owner; o; o = o->parent()) place.push_back(o->SiblingIndex() + 1);
    std::reverse(place.begin(), place.end());
    place.push_back(0);
    const auto& components = owner.components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &canvas) place.push_back(i);
    return place;
}
}  // namespace

void CanvasRegistry::Add(Canvas* canvas) {
    Registry& r = TheRegistry();
    r.all.push_back(canvas);
    r.membersChanged = true;
}

void CanvasRegistry::Remove(Canvas* canvas) {
    Registry& r = TheRegistry();
    std::erase(r.all, canvas);
    std::erase(r.ordered, canvas);
    r.membersChanged = true;
}

const std::vector<Canvas*>& CanvasRegistry::InSceneOrder(const Scene& scene) {
    Registry& r = TheRegistry();
    const uint64_t version = Scene::StructureVersion();
    if (r.membersChanged || r.scene != &scene || r.version != version) {
        std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
        for (Canvas* c : r.all)
            if (const SceneObject* owner = c->ownerObject(); owner && owner->scene() == &scene)
                placed.emplace_back(ScenePlace(*c), c);
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        r.ordered.clear();
        for (auto& p : placed) r.ordered.push_back(p.second);
        r.membersChanged = false;
        r.scene = &scene;
        r.version = version;
    }
    return r.ordered;
}

}  // namespace paw
