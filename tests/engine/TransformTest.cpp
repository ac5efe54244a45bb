// World transforms: the kept world position must follow every change above it in the hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/EngineFixture.h"

namespace paw::test {
namespace {

using TransformTest = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(TransformTest, AKeptWorldPositionFollowsChangesAboveIt) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& root, SceneObject& mid, SceneObject& other)> change;
        Vec2 leaf;  // the leaf's world position afterwards
    };
    // root at (10, 0) > mid at (1, 0) > leaf at (0, 2); other at (0, 100) holds nothing.
    const std::vector<Case> cases = {
        {"nothing changes", [](auto&, auto&, auto&) {}, {11, 2}},
        {"the root moves",
         [](SceneObject& r, auto&, auto&) {
             r.transform().SetLocalPosition({20, 5});
         },
         {21, 7}},
        {"the root turns a quarter", [](SceneObject& r, auto&, auto&) { r.transform().SetLocalRotation(90); }, {8, 1}},
        {"the middle scales",
         [](auto&, SceneObject& m, auto&) {
             m.transform().SetLocalScale({3, 3});
         },
         {11, 6}},
        {"the middle is placed in world space",
         [](auto&, SceneObject& m, auto&) {
             m.transform().SetPosition({0, 0});
         },
         {0, 2}},
        {"the middle moves to another parent",
         [](auto&, SceneObject& m, SceneObject& o) { m.SetParent(&o); },
         {1, 102}},
        {"the middle moves to another parent keeping its place",
         [](auto&, SceneObject& m, SceneObject& o) { m.SetParent(&o, true); },
         {11, 2}},
        {"the middle becomes a root", [](auto&, SceneObject& m, auto&) { m.SetParent(nullptr); }, {1, 2}},
    };
    for (const Case& c : cases) {
        SceneObject* root = scene.CreateObject("Root");
        SceneObject* other = scene.CreateObject("Other");
        SceneObject* mid = root->CreateChild("Mid");
        SceneObject* leaf = mid->CreateChild("Leaf");
        root->transform().SetLocalPosition({10, 0});
        other->transform().SetLocalPosition({0, 100});
        mid->transform().SetLocalPosition({1, 0});
        leaf->transform().SetLocalPosition({0, 2});
        ExpectNear(leaf->transform().position(), {11, 2}, "before");  // kept from here on
        c.change(*root, *mid, *other);
        ExpectNear(leaf->transform().position(), c.leaf, c.what);
        ExpectNear(leaf->transform().TransformPoint({0, 0}), c.leaf, c.what);
        ExpectNear(mid->transform().InverseTransformPoint(leaf->transform().position()), {0, 2}, c.what);
        scene.Destroy(root);
        scene.Destroy(other);
        scene.FlushDestroys();
    }
}

TEST_F(TransformTest, AnAdoptedTreeTakesItsNewParentsPlace) {
    SceneObject* parent = scene.CreateObject("Parent");
    parent->transform().SetLocalPosition({5, 5});
    auto tree = std::make_unique<SceneObject>("Tree");
    SceneObject* leaf = tree->CreateChild("Leaf");
    leaf->transform().SetLocalPosition({1, 1});
    ExpectNear(leaf->transform().position(), {1, 1}, "detached");
    parent->AddChild(std::move(tree));
    ExpectNear(leaf->transform().position(), {6, 6}, "adopted");
}

}  // namespace
}  // namespace paw::test
