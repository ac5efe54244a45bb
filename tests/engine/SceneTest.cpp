// Scene objects: lifecycle hooks, activation, deferred destroy, Ref, re-parenting and lookups.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Drives a Scene through its public calls and compares what the hooks wrote to a journal with the
// exact sequence expected. Recorder components append lines such as "L:create", Take() hands over
// the lines gathered so far, and Frames(n) runs the loop in between. Hook order is therefore
// checked as data, and a test that skips a Take() sees its setup lines mixed into the next
// comparison. The later tests use a fixed small tree, in which inactive and doomed objects must
// stay out of lookups that do not ask for them. The empty component types exist only to be
// searched for.
struct Marker : Component {};
struct OtherMarker : Component {};

using SceneTest = EngineTest;

TEST_F(SceneTest, ABehaviourIsCreatedOnceWhenItsObjectIsFirstActive) {
    SceneObject* live = scene.CreateObject("Live");
    // The recorder still runs every hook, but a quiet one leaves its per-frame lines out. Without
    // that, the three frames below would fill the journal that must stay empty.
    AddRecorder(live, "L")->Quiet();
    EXPECT_EQ(Take(), (Journal{"L:create", "L:enable"}));

    SceneObject* dormant = scene.CreateObject("Dormant");
    dormant->SetActive(false);
    AddRecorder(dormant, "D");
    Frames(3);
    EXPECT_TRUE(journal.empty()) << "nothing runs on an object that was never active";

    // Creation happens on the first activation only; the second activation adds just an enable.
    dormant->SetActive(true);
    dormant->SetActive(false);
    dormant->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"D:create", "D:enable", "D:disable", "D:enable"}));
}

// Components can be added before there is a scene, and their hooks are held back until the tree
// joins one. The parent's create and enable both come before the child's.
TEST_F(SceneTest, ADetachedTreeComesAliveWhenAdopted) {
    auto tree = std::make_unique<SceneObject>("Tree");
    tree->AddComponent<Recorder>(journal, "T");
    tree->CreateChild("Leaf")->AddComponent<Recorder>(journal, "L");
    EXPECT_TRUE(journal.empty());
    // Ownership moves into the scene here, so the returned raw pointer is the one to use from now
    // on.
    SceneObject* adopted = scene.Adopt(std::move(tree));
    EXPECT_EQ(Take(), (Journal{"T:create", "T:enable", "L:create", "L:enable"}));
    EXPECT_TRUE(adopted->child(0)->activeInHierarchy());
    EXPECT_EQ(adopted->child(0)->scene(), &scene);
}

TEST_F(SceneTest, ActivationWalksTheSubtreeDepthFirst) {
    SceneObject* root = scene.CreateObject("Root");
    SceneObject* first = root->CreateChild("First");
    SceneObject* grandchild = first->CreateChild("Grandchild");
    SceneObject* second = root->CreateChild("Second");
    SceneObject* off = root->CreateChild("Off");
    // Only the first pair spells out its type; the others are converted to it. All five recorders
    // are added while their objects are active, so each has had its create before anything is
    // switched off.
    for (auto [o, label] : {std::pair{root, "R"}, {first, "F"}, {grandchild, "G"}, {second, "S"}, {off, "O"}})
        AddRecorder(o, label);
    // Off is disabled by itself first, which is why no "O" line may show up when the root is
    // switched later.
    off->SetActive(false);
    Take();

    root->SetActive(false);
    // Grandchild comes before Second because a child's whole subtree is finished before its next
    // sibling.
    EXPECT_EQ(Take(), (Journal{"R:disable", "F:disable", "G:disable", "S:disable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The object's own flag is untouched by an ancestor, and that is what lets it come back when
    // the root does.
    EXPECT_TRUE(grandchild->activeSelf());

    root->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R:enable", "F:enable", "G:enable", "S:enable"}))
        << "a child that is off itself stays off";
    EXPECT_FALSE(off->activeInHierarchy());

    root->SetActive(true);
    EXPECT_TRUE(journal.empty()) << "no change, no hooks";
}

TEST_F(SceneTest, DisablingABehaviourCallsOnDisableAndStopsItsFrames) {
    SceneObject* o = scene.CreateObject("O");
    Recorder* r = AddRecorder(o, "R");
    // This frame uses up the one-time start hook, so the list at the end of the test holds no
    // "R:start".
    Frames(1);
    Take();

    r->SetEnabled(false);
    Frames(2);
    // Two frames passed and left neither a frame nor a late line.
    EXPECT_EQ(Take(), (Journal{"R:disable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());

    // The two switches are independent: with the object off, turning the behaviour on only stores
    // the flag, and the enable hook fires once both are on.
    o->SetActive(false);
    r->SetEnabled(true);
    EXPECT_TRUE(journal.empty()) << "enabling on an inactive object waits for the object";
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"R:enable", "R:frame", "R:late"}));
}

// Create depends on the object being active, while enable and start also need the behaviour
// switched on. Start then waits for the first frame in which it runs.
TEST_F(SceneTest, ADisabledBehaviourIsCreatedButNotEnabled) {
    SceneObject* o = scene.CreateObject("O");
    o->SetActive(false);
    Recorder* r = AddRecorder(o, "R");
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"R:create"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"R:enable", "R:start", "R:frame", "R:late"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* root = scene.CreateObject("Root");
    SceneObject* child = root->CreateChild("Child");
    SceneObject* dormant = root->CreateChild("Dormant");
    dormant->SetActive(false);
    Recorder* r = AddRecorder(root, "R");
    r->Quiet();
    AddRecorder(child, "C")->Quiet();
    AddRecorder(dormant, "D");
    // The refs watch four kinds of target: the destroyed object, an active child, a child that was
    // never active, and a component.
    Ref<SceneObject> rootRef(root), childRef(child), dormantRef(dormant);
    Ref<Recorder> recorderRef(r);
    std::string seenLater;
    // Watcher is a root of its own, so it survives. Its late hook runs after the frame hook that
    // asks for the destroy and shows whether the object can still be reached.
    AddRecorder(scene.CreateObject("Watcher"), "W")->Quiet().On("late", [&] {
        if (rootRef) seenLater = rootRef->name();
    });
    Frames(1);

    // Destroyed from OnFrame: the rest of the frame still reaches it through pointers.
    r->On("frame", [&] { scene.Destroy(root); });
    // The earlier frame has already stored "Root" here, so it must be emptied for the check below
    // to prove anything.
    seenLater.clear();
    Take();
    Frames(1);

    EXPECT_EQ(seenLater, "Root");
    // Disable runs over the whole subtree before the first destroy hook.
    EXPECT_EQ(Take(), (Journal{"R:disable", "C:disable", "R:destroy", "C:destroy"}))
        << "the dormant child never got OnCreate, so it gets no OnDestroy either";
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(dormantRef);
    EXPECT_FALSE(recorderRef);
    // What remains is Watcher and its recorder.
    EXPECT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.BehaviourCount(), 1u);
}

// Until the flush the object exists and its refs hold, yet it already counts as leaving: lookups
// pass over it and a second request adds nothing.
TEST_F(SceneTest, DestroyOutsideAFrameWaitsForTheNextFlush) {
    SceneObject* o = scene.CreateObject("O");
    Ref<SceneObject> ref(o);
    scene.Destroy(o);
    scene.Destroy(o);  // twice is harmless
    EXPECT_TRUE(ref);
    EXPECT_TRUE(o->IsDestroying());
    EXPECT_EQ(scene.Find("O"), nullptr) << "lookups skip what is on its way out";
    // Flushing by hand does the removal that the end of a frame would otherwise do.
    scene.FlushDestroys();
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroysAskedForByOnDestroyRunInTheSameFlush) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B");
    Ref<SceneObject> bRef(b);
    // The second request arrives while the flush is already working through the first.
    AddRecorder(a, "A")->Quiet().On("destroy", [&] { scene.Destroy(b); });
    AddRecorder(b, "B")->Quiet();
    Frames(1);
    Take();
    scene.Destroy(a);
    Frames(1);
    EXPECT_FALSE(bRef);
    // B is disabled only after A's destroy, because nobody had asked for B before that hook ran.
    EXPECT_EQ(Take(), (Journal{"A:disable", "A:destroy", "B:disable", "B:destroy"}));
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = scene.CreateObject("O");
    Recorder* r = AddRecorder(o, "R");
    o->AddComponent<Marker>();
    Ref<Recorder> ref(r);
    Take();
    scene.Destroy(r);
    // The lookup stops returning the component at once, although its hooks and its removal wait
    // for the flush.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Frames(1);
    // The recorder is not quiet, so the absence of start and frame lines shows that a component
    // marked for destruction is left out of the frame.
    EXPECT_EQ(Take(), (Journal{"R:disable", "R:destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_NE(o->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(o->components().size(), 1u);
}

TEST_F(SceneTest, TearingDownTheSceneRunsTheUsualHooks) {
    // The journal is declared outside the inner block because the recorders still write to it
    // while the scene is being destroyed.
    Journal j;
    {
        Scene s;
        s.CreateObject("A")->AddComponent<Recorder>(j, "A");
        SceneObject* off = s.CreateObject("Off");
        off->AddComponent<Recorder>(j, "O");
        // Off was active when its recorder was added, so it has been created and is owed a
        // destroy. Already disabled, it gets no second disable.
        off->SetActive(false);
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"A:disable", "A:destroy", "O:destroy"}));
}

// An object made during teardown goes through its full life, from create to destroy, so the scene
// has to keep clearing until no object is left.
TEST_F(SceneTest, TearingDownCopesWithOnDestroyMakingObjects) {
    Journal j;
    {
        Scene s;
        s.CreateObject("A")->AddComponent<Recorder>(j, "A")->On(
            "destroy", [&] { s.CreateObject("Spawned")->AddComponent<Recorder>(j, "S"); });
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"A:disable", "A:destroy", "S:create", "S:enable", "S:disable", "S:destroy"}));
}

TEST_F(SceneTest, RefsFollowTheirTarget) {
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, nullptr);

    SceneObject* o = scene.CreateObject("O");
    Marker* m = o->AddComponent<Marker>();
    Ref<SceneObject> a(o), b(o);
    // A ref to a derived component converts to a ref to its base and follows the same target.
    Ref<Component> asBase = Ref<Marker>(m);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Get(), o);
    EXPECT_EQ(asBase.Get(), m);

    b.Reset();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a) << "resetting one handle leaves the others";

    scene.Destroy(o);
    scene.FlushDestroys();
    // Destroying the object also ends its components, so the ref to the marker goes null without a
    // request of its own.
    EXPECT_FALSE(a);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(a, b) << "two null handles compare equal";
}

TEST_F(SceneTest, SetParentKeepsTheWorldPositionOnlyWhenAsked) {
    SceneObject* parent = scene.CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalScale({2, 2});
    struct Case {
        bool keep;
        Vec2 local;
        Vec2 world;
    };
    // Keeping the world position solves for the local one: (1 - 10) / 2 = -4.5 and (1 - 0) / 2 =
    // 0.5. Otherwise local (1, 1) stays and the world position becomes 10 + 2 * 1 = 12 and 0 + 2 *
    // 1 = 2.
    for (Case c : {Case{true, {-4.5f, 0.5f}, {1, 1}}, Case{false, {1, 1}, {12, 2}}}) {
        SCOPED_TRACE(c.keep);
        SceneObject* o = scene.CreateObject("O");
        // Still a root at this point, so world and local position are both (1, 1).
        o->transform().SetPosition({1, 1});
        o->SetParent(parent, c.keep);
        EXPECT_EQ(o->parent(), parent);
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, c.local.x);
        EXPECT_FLOAT_EQ(o->transform().localPosition().y, c.local.y);
        EXPECT_FLOAT_EQ(o->transform().position().x, c.world.x);
        EXPECT_FLOAT_EQ(o->transform().position().y, c.world.y);
    }
    // The first child is the one from the keeping case, with world position (1, 1). Detached with
    // that position kept, its local x is 1 again, and it joins the end of the root list.
    SceneObject* back = parent->child(0);
    back->SetParent(nullptr, true);
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(scene.roots().back().get(), back);
    EXPECT_FLOAT_EQ(back->transform().localPosition().x, 1.0f);
}

TEST_F(SceneTest, ReparentedObjectsFollowTheNewParentsActivation) {
    SceneObject* off = scene.CreateObject("Off");
    off->SetActive(false);
    SceneObject* on = scene.CreateObject("On");
    SceneObject* o = scene.CreateObject("O");
    AddRecorder(o, "O");
    Take();

    o->SetParent(off);
    EXPECT_FALSE(o->activeInHierarchy());
    o->SetParent(on);
    EXPECT_TRUE(o->activeInHierarchy());
    // Each move causes one hook at most, and becoming active again does not create the behaviour a
    // second time.
    EXPECT_EQ(Take(), (Journal{"O:disable", "O:enable"}));
}

TEST_F(SceneTest, SetParentRefusesCycles) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = a->CreateChild("B");
    SceneObject* c = b->CreateChild("C");
    // The capture has to exist before the refused calls, or their messages would be missed.
    LogCapture log;
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(a->childCount(), 1u);
    // One line for the parent below itself and one for the object as its own parent; the tree
    // stays as it was.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
    SceneObject* p = scene.CreateObject("P");
    SceneObject* a = p->CreateChild("A");
    SceneObject* b = p->CreateChild("B");
    SceneObject* c = p->CreateChild("C");
    // The order goes from A, B, C to B, C, A, and moving C to index 0 then gives C, B, A, so A
    // keeps index 2.
    a->SetAsLastSibling();
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(p->child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->child(0), c);
    EXPECT_EQ(c->SiblingIndex(), 0u);
    EXPECT_EQ(a->SiblingIndex(), 2u);
    EXPECT_EQ(a->Path(), "P/A");
}

// A small tree for the lookups:
//   Shop
//     Counter            (inactive)
//       Slot   Marker
//     Shelf
//       Slot   Marker, tag "Item"
//   Street  tag "Item"
class LookupTest : public EngineTest {
protected:
    // Counter is made before Shelf on purpose: depth first, its inactive Slot is met first, so a
    // search that includes inactive objects gives a different answer from one that does not.
    LookupTest() {
        shop = scene.CreateObject("Shop");
        counter = shop->CreateChild("Counter");
        counterSlot = counter->CreateChild("Slot");
        counterSlot->AddComponent<Marker>();
        counter->SetActive(false);
        shelf = shop->CreateChild("Shelf");
        shelfSlot = shelf->CreateChild("Slot");
        shelfSlot->AddComponent<Marker>();
        shelfSlot->SetTag("Item");
        street = scene.CreateObject("Street");
        street->SetTag("Item");
    }
    // The scene owns these objects; the pointers are only shortcuts for the tests.
    SceneObject *shop, *counter, *counterSlot, *shelf, *shelfSlot, *street;
};

TEST_F(LookupTest, FindByNameSeesActiveObjectsOnly) {
    // The Slot under Counter comes earlier in the tree but is inactive through its parent.
    EXPECT_EQ(scene.Find("Slot"), shelfSlot);
    EXPECT_EQ(scene.Find("Counter"), nullptr);
    EXPECT_EQ(SceneObject::Find("Street"), street) << "the static form uses the current scene";
    EXPECT_EQ(scene.Find("Nowhere"), nullptr);
    shelf->SetActive(false);
    EXPECT_EQ(scene.Find("Slot"), nullptr);
}

TEST_F(LookupTest, FindInChildrenOptionallySeesInactiveObjects) {
    EXPECT_EQ(shop->FindInChildren("Slot", true), counterSlot) << "depth first, inactive included";
    EXPECT_EQ(shop->FindInChildren("Slot", false), shelfSlot);
    EXPECT_EQ(shop->FindInChildren("Shop"), nullptr) << "the object itself is not its child";
}

TEST_F(LookupTest, PathsReachInactiveObjects) {
    EXPECT_EQ(shop->FindChild("Counter/Slot"), counterSlot);
    EXPECT_EQ(shop->FindChild("Shelf/Slot"), shelfSlot);
    // Each ".." climbs one level: Counter, then Shop, and from there down to Shelf.
    EXPECT_EQ(counterSlot->FindChild("../../Shelf"), shelf);
    EXPECT_EQ(shop->FindChild("Counter/Nope"), nullptr);
    EXPECT_EQ(scene.FindPath("Shop/Counter/Slot"), counterSlot);
    EXPECT_EQ(scene.FindPath("Street"), street);
    EXPECT_EQ(scene.FindPath("Counter/Slot"), nullptr) << "a path starts at a root";
}

TEST_F(LookupTest, TypesAndTags) {
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), shelfSlot->GetComponent<Marker>());
    EXPECT_EQ(scene.FindObjectOfType<Marker>(true), counterSlot->GetComponent<Marker>());
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(true), nullptr);

    EXPECT_EQ(scene.FindWithTag("Item"), shelfSlot);
    // Results come in tree order, so everything under Shop precedes Street.
    EXPECT_EQ(scene.FindAllWithTag("Item"), (std::vector<SceneObject*>{shelfSlot, street}));
    street->SetActive(false);
    EXPECT_EQ(scene.FindAllWithTag("Item"), (std::vector<SceneObject*>{shelfSlot}));
}

TEST_F(LookupTest, ComponentsUpAndDownTheTree) {
    Marker* shelfMarker = shelfSlot->GetComponent<Marker>();
    EXPECT_EQ(shop->GetComponentInChildren<Marker>(), shelfMarker);
    EXPECT_EQ(shop->GetComponentInChildren<Marker>(true), counterSlot->GetComponent<Marker>());
    EXPECT_EQ(shop->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(counter->GetComponentInChildren<Marker>(), nullptr) << "inactive below an inactive object";

    // Added on Shop alone, so the upward search has to pass Slot and Shelf before it finds one.
    shop->AddComponent<OtherMarker>();
    EXPECT_EQ(shelfSlot->GetComponentInParent<OtherMarker>(), shop->GetComponent<OtherMarker>());
    EXPECT_EQ(shelfSlot->GetComponentInParent<Marker>(), shelfMarker) << "the object itself counts";
    EXPECT_EQ(street->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(shelfSlot->GetComponentByTypeName("Marker"), shelfMarker);
}

TEST_F(LookupTest, ObjectsOnTheirWayOutAreNotFound) {
    // Nothing is flushed in this test: the mark on Shelf covers its subtree at once, and even the
    // path lookup, which does reach inactive objects, skips it.
    scene.Destroy(shelf);
    EXPECT_EQ(scene.Find("Slot"), nullptr);
    EXPECT_EQ(shop->FindChild("Shelf"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Item"), street);
    // The other marker sits under the inactive Counter, so it does not count either.
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
}

}  // namespace
}  // namespace paw::test
