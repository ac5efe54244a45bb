// World transforms: the kept world position must follow every change above it in the hierarchy.
#include <gtest/gtest.h>

#include <cmath>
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

// Points are mapped through copies of the parents' values; they must come out bit for bit as one
// parent at a time would map them (the simulation's results depend on the last bit).
TEST_F(TransformTest, MappingThroughTheKeptChainMatchesTheParentsOneByOne) {
    struct Values {
        Vec2 position;
        Vec2 scale;
        float degrees;
    };
    const std::vector<Values> levels = {{{3.1f, -7.7f}, {1.3f, 0.7f}, 33.3f},
                                        {{0.37f, 2.9f}, {-1.0f, 1.0f}, 0.0f},
                                        {{-5.5f, 0.01f}, {0.9f, 1.1f}, -71.9f}};
    std::vector<SceneObject*> chain;
    for (const Values& v : levels) {
        SceneObject* o = chain.empty() ? scene.CreateObject("Level") : chain.back()->CreateChild("Level");
        o->transform().SetLocalPosition(v.position);
        o->transform().SetLocalScale(v.scale);
        o->transform().SetLocalRotation(v.degrees);
        chain.push_back(o);
    }
    auto turn = [](Vec2 p, float degrees, bool back) {
        if (degrees == 0.0f) return p;
        float r = degrees * kPi / 180.0f;
        float c = std::cos(r), s = back ? -std::sin(r) : std::sin(r);
        return Vec2{p.x * c - p.y * s, p.x * s + p.y * c};
    };
    const Vec2 point{12.25f, -3.5f};
    Vec2 forward = point;
    for (size_t i = levels.size(); i-- > 0;)
        forward = turn(Vec2::Scale(forward, levels[i].scale), levels[i].degrees, false) + levels[i].position;
    Vec2 backward = point;
    for (const Values& v : levels) {
        Vec2 p = turn(backward - v.position, v.degrees, true);
        backward = {p.x / v.scale.x, p.y / v.scale.y};
    }
    for (int pass = 0; pass < 2; ++pass) {  // built, then kept
        Vec2 mapped = chain.back()->transform().TransformPoint(point);
        Vec2 unmapped = chain.back()->transform().InverseTransformPoint(point);
        EXPECT_EQ(mapped.x, forward.x);
        EXPECT_EQ(mapped.y, forward.y);
        EXPECT_EQ(unmapped.x, backward.x);
        EXPECT_EQ(unmapped.y, backward.y);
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

TEST_F(TransformTest, SettingTheSameWorldPositionAgainFollowsWhatChangedAbove) {
    // A follower sets one world position frame after frame; whatever changes above it in between,
    // it must land there.
    SceneObject* root = scene.CreateObject("root");
    SceneObject* mid = scene.CreateObject("mid", root);
    SceneObject* other = scene.CreateObject("other");
    SceneObject* leaf = scene.CreateObject("leaf", mid);
    root->transform().SetLocalPosition({10, 0});
    mid->transform().SetLocalScale({2, 2});
    other->transform().SetLocalPosition({0, 100});
    const Vec2 target{14, 6};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the root moves",
         [&] {
             root->transform().SetLocalPosition({20, 5});
         }},
        {"the middle turns", [&] { mid->transform().SetLocalRotation(30); }},
        {"the middle scales",
         [&] {
             mid->transform().SetLocalScale({0.75f, 3});
         }},
        {"the leaf is moved by hand",
         [&] {
             leaf->transform().SetLocalPosition({-7, 7});
         }},
        {"the leaf changes parents", [&] { leaf->SetParent(other); }},
        {"the new parent moves",
         [&] {
             other->transform().SetLocalPosition({1, 1});
         }},
    };
    for (auto& [what, change] : changes) {
        change();
        leaf->transform().SetPosition(target);
        ExpectNear(leaf->transform().position(), target, what);
        leaf->transform().SetPosition(target);
        ExpectNear(leaf->transform().position(), target, what);
    }
}

}  // namespace
}  // namespace paw::test
