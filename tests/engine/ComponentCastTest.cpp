// Component lookups by type: the remembered casts must answer exactly what dynamic_cast answers,
// for bases, derived classes and interfaces held at an offset, whatever order types are met in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Ring final : Circle {};
struct Tappable {
    virtual ~Tappable() = default;
    int taps = 0;
};
// The interface sits behind the component part, so a cast to it moves the pointer.
struct Button final : Shape, Tappable {};
struct Plain final : Component {};

using ComponentCastTest = EngineTest;

TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryPairInAnyOrder) {
    std::vector<std::unique_ptr<Component>> all;
    all.push_back(std::make_unique<Ring>());
    all.push_back(std::make_unique<Plain>());
    all.push_back(std::make_unique<Button>());
    all.push_back(std::make_unique<Circle>());
    all.push_back(std::make_unique<Shape>());
    all.push_back(std::make_unique<Ring>());
    // Twice over: the first pass fills the remembered offsets, the second reads them.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& c : all) {
            Component* raw = c.get();
            EXPECT_EQ(ComponentCast<Shape>(raw), dynamic_cast<Shape*>(raw));
            EXPECT_EQ(ComponentCast<Circle>(raw), dynamic_cast<Circle*>(raw));
            EXPECT_EQ(ComponentCast<Ring>(raw), dynamic_cast<Ring*>(raw));
            EXPECT_EQ(ComponentCast<Button>(raw), dynamic_cast<Button*>(raw));
            EXPECT_EQ(ComponentCast<Tappable>(raw), dynamic_cast<Tappable*>(raw));
            EXPECT_EQ(ComponentCast<const Plain>(raw), dynamic_cast<const Plain*>(raw));
            EXPECT_EQ(ComponentCast<Behaviour>(raw), nullptr);
        }
    }
    EXPECT_EQ(ComponentCast<Shape>(nullptr), nullptr);
}

TEST_F(ComponentCastTest, GetComponentFindsDerivedClassesAndInterfacesAndSkipsDestroyedOnes) {
    SceneObject* o = scene.CreateObject("O");
    auto* plain = o->AddComponent<Plain>();
    auto* button = o->AddComponent<Button>();
    auto* ring = o->AddComponent<Ring>();
    EXPECT_EQ(o->GetComponent<Shape>(), button) << "the first that is one, in the order they were added";
    EXPECT_EQ(o->GetComponent<Circle>(), ring);
    Tappable* tappable = o->GetComponent<Tappable>();
    ASSERT_EQ(tappable, static_cast<Tappable*>(button));
    tappable->taps = 3;
    EXPECT_EQ(button->taps, 3);
    EXPECT_EQ(o->GetComponents<Shape>(), (std::vector<Shape*>{button, ring}));
    EXPECT_EQ(plain->GetComponent<Ring>(), ring);

    scene.Destroy(button);
    EXPECT_EQ(o->GetComponent<Shape>(), ring) << "a component on its way out is not found";
    EXPECT_EQ(o->GetComponent<Tappable>(), nullptr);
    scene.FlushDestroys();
    EXPECT_EQ(scene.FindObjectsOfType<Circle>(), (std::vector<Circle*>{ring}));
}

}  // namespace
}  // namespace paw::test
