// The canvas registry: after every kind of change to the tree it lists a scene's canvases in the
// order a walk of the whole tree finds them, and drawing order follows from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"

namespace paw::test {
namespace {

using CanvasRegistryTest = EngineTest;

/// What a walk of the whole tree finds, inactive canvases included.
std::vector<Canvas*> Walked(const Scene& scene) { return scene.FindObjectsOfType<Canvas>(true); }

TEST_F(CanvasRegistryTest, KeepsTheWalkOrderThroughAddsRemovesMovesAndReorders) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B");
    SceneObject* a1 = a->CreateChild("A1");
    SceneObject* a2 = a->CreateChild("A2");
    Canvas* onB = b->AddComponent<Canvas>();
    Canvas* onA2 = a2->AddComponent<Canvas>();
    Canvas* onA = a->AddComponent<Canvas>();  // the object's own comes before its children's
    Canvas* onA1 = a1->AddComponent<Canvas>();
    Canvas* detached = nullptr;
    auto outside = std::make_unique<SceneObject>("Outside");
    detached = outside->AddComponent<Canvas>();

    struct Step {
        const char* label;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"built", [] {}},
        {"a child moved first", [&] { a2->SetSiblingIndex(0); }},
        {"a root moved first", [&] { b->SetSiblingIndex(0); }},
        {"reparented", [&] { a1->SetParent(b); }},
        {"back to the root", [&] { a1->SetParent(nullptr); }},
        {"a second canvas on one object", [&] { a2->AddComponent<Canvas>(); }},
        {"a tree adopted", [&] { scene.Adopt(std::move(outside), a); }},
        {"deactivated (still listed)", [&] { a->SetActive(false); }},
        {"reactivated", [&] { a->SetActive(true); }},
        {"a canvas destroyed",
         [&] {
             scene.Destroy(onA);
             scene.FlushDestroys();
         }},
        {"an object destroyed",
         [&] {
             scene.Destroy(a2);
             scene.FlushDestroys();
         }},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(CanvasRegistry::InSceneOrder(scene), Walked(scene)) << step.label;
    }
    const auto& listed = CanvasRegistry::InSceneOrder(scene);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), detached), 1) << "the adopted tree's canvas";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), onA2), 0) << "gone with its object";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), onB), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), onA1), 1);
}

TEST_F(CanvasRegistryTest, DrawingOrderSkipsInactiveDyingAndNestedCanvasesAndSortsByOrder) {
    SceneObject* back = scene.CreateObject("Back");
    SceneObject* front = scene.CreateObject("Front");
    SceneObject* hidden = scene.CreateObject("Hidden");
    Canvas* backCanvas = back->AddComponent<Canvas>();
    Canvas* frontCanvas = front->AddComponent<Canvas>();
    hidden->AddComponent<Canvas>();
    back->CreateChild("Nested")->AddComponent<Canvas>();
    hidden->SetActive(false);
    backCanvas->sortOrder = 5;
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{frontCanvas, backCanvas}));

    backCanvas->sortOrder = 0;
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{backCanvas, frontCanvas})) << "ties: scene order";
    front->SetSiblingIndex(0);
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{frontCanvas, backCanvas})) << "after a reorder";
    scene.Destroy(front);
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{backCanvas})) << "on its way out";
}

}  // namespace
}  // namespace paw::test
