// Point queries over the scene's colliders.
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Renderer2D.h"

namespace paw {

namespace {
// Finds the colliders that contain a world point and ranks them by what is drawn on top.
// PointQuery walks the scene from its roots through Collect, which gathers one Hit per matching
// collider, then sorts the hits; OverlapPoint runs the same full query and keeps the first.
struct Hit {
    Collider2D* collider;
    int layer;
    int order;
    size_t sequence;
};

void Collect(const SceneObject& object, Vec2 world, const Renderer2D* inherited, std::vector<Hit>& out,
             size_t& sequence) {
    // Returning here skips the whole subtree, so nothing below an inactive or dying object is
    // tested.
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const Renderer2D* renderer = object.GetComponent<Renderer2D>();
    // The nearest renderer at or above the object ranks its colliders; with none up to the root,
    // layer and order count as 0.
    if (!renderer) renderer = inherited;
    for (auto& c : object.components()) {
        auto* col = ComponentCast<Collider2D>(c.get());
        if (!col || !col->enabled || c->IsDestroying()) continue;
        ++sequence;
        if (col->OverlapPoint(world)) {
            out.push_back(
                {col, renderer ? renderer->sortingLayerIndex() : 0, renderer ? renderer->sortingOrder : 0, sequence});
        }
    }
    for (auto& ch : object.children()) Collect(*ch, world, renderer, out, sequence);
}
}  // namespace

std::vector<Collider2D*> Physics2D::PointQuery(Vec2 world, const Scene* scene) {
    if (!scene) scene = Scene::Current();
    std::vector<Collider2D*> result;
    if (!scene) return result;
    std::vector<Hit> hits;
    size_t sequence = 0;
    for (auto& r : scene->roots()) Collect(*r, world, nullptr, hits, sequence);
    // Sequence numbers are unique and grow from parent to child, so they settle every tie: of
    // orders 2, 5 and 5 in one layer, the 5 met later leads.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.sequence > b.sequence;
    });
    result.reserve(hits.size());
    for (auto& h : hits) result.push_back(h.collider);
    return result;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, const Scene* scene) {
    auto hits = PointQuery(world, scene);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace paw
