// The scene: building, activation, the per-frame walks of behaviours and deferred destroys.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace paw {

namespace {
// Runs the behaviours of a tree of objects through three frame phases and removes objects in a
// deferred step. Attaching a tree gives each behaviour a registry slot, and RefreshPhases then
// turns its flags into membership of the phase lists that the walks visit. Destroy only marks and
// queues; FlushDestroys later runs the hooks, frees the memory and closes the holes left in the
// registry. It has to be called outside a walk, because it returns at once while walkDepth_ is
// above zero.
Scene* g_current = nullptr;
uint64_t g_structureVersion = 0;

// Holds the scene's walk depth up while a walk runs, so the registry is never compacted under it.
struct WalkGuard {
    // A count rather than a flag, because guards can nest and the outer walk still needs
    // protection when an inner one ends.
    explicit WalkGuard(int& depth) : depth_(depth) { ++depth_; }
    ~WalkGuard() { --depth_; }
    int& depth_;
};
}  // namespace

Scene::Scene() {
    g_current = this;
    NoteStructureChange();
}

uint64_t Scene::StructureVersion() { return g_structureVersion; }
void Scene::NoteStructureChange() { ++g_structureVersion; }

Scene::~Scene() {
    tearingDown_ = true;
    // OnDestroy handlers may make new roots; those go in further passes, and whatever is still
    // being made after a few goes without hooks. Nothing may outlive the registry it is in.
    for (int pass = 0; pass < 4 && !roots_.empty(); ++pass) {
        // Destroy only marks and queues, so roots_ does not change under this loop; the roots
        // leave it during the flush.
        for (auto& r : roots_) Destroy(r.get());
        FlushDestroys();
    }
    for (auto& r : roots_) ForgetSubtree(r.get());
    roots_.clear();
    NoteStructureChange();
    tweens_.Clear();
    delayedCalls_.Clear();
    routines_.Clear();
    // Another scene may have become current in the meantime, and its pointer has to survive the
    // end of this one.
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::MakeCurrent() { g_current = this; }

SceneObject* Scene::CreateObject(const std::string& name, SceneObject* parent) {
    if (parent) return parent->CreateChild(name);
    return Adopt(std::make_unique<SceneObject>(name), nullptr);
}

SceneObject* Scene::Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    SceneObject* raw = tree.get();
    if (!raw) return nullptr;
    if (parent && parent->scene_ != this) {
        Log::Error("Adopt: the parent '" + parent->name() + "' is not in this scene");
        // The tree was passed by value, so returning here frees it; the caller cannot try again
        // with the same tree.
        return nullptr;
    }
    raw->parent_ = parent;
    raw->transform_.MarkWorldDirty();
    NoteStructureChange();
    if (parent)
        parent->children_.push_back(std::move(tree));
    else
        roots_.push_back(std::move(tree));
    // The whole tree gets its scene pointer and registry slots before the first OnCreate or
    // OnEnable runs, so a hook never meets a half-attached tree. A root is then activated as if it
    // had an active parent.
    AttachToScene(raw);
    UpdateActivation(raw, parent ? parent->activeInHierarchy_ : true);
    return raw;
}

void Scene::AttachToScene(SceneObject* object) {
    object->scene_ = this;
    for (auto& c : object->components_)
        if (auto* b = ComponentCast<Behaviour>(c.get())) Register(b);
    for (auto& ch : object->children_) AttachToScene(ch.get());
}

void Scene::Register(Behaviour* b) {
    // The largest size_t stands for "no slot". A behaviour that has one keeps it, so attaching
    // twice adds no second entry.
    if (b->registryIndex_ != static_cast<size_t>(-1)) return;
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    ++liveBehaviours_;
    RefreshPhases(b);
}

void Scene::Unregister(Behaviour* b) {
    size_t i = b->registryIndex_;
    if (i < behaviours_.size() && behaviours_[i] == b) {
        fixedStepList_.Remove(i);
        frameList_.Remove(i);
        lateFrameList_.Remove(i);
        // The slot is blanked instead of erased: erasing would shift the indexes of later
        // behaviours, which the phase lists and running walks depend on. CompactRegistry closes
        // the hole later.
        behaviours_[i] = nullptr;
        ++holes_;
        --liveBehaviours_;
    }
    b->registryIndex_ = static_cast<size_t>(-1);
}

// Slides the remaining slots down in order: [A, null, C] becomes [A, C], and C moves from index 2
// to 1. Because the order is kept, the phase lists are still sorted after Renumber. A running walk
// holds old indexes in its cursor and its end bound, which is why nothing moves until the depth is
// zero.
void Scene::CompactRegistry() {
    if (walkDepth_ > 0 || holes_ == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i]) {
            b->registryIndex_ = out;
            behaviours_[out++] = b;
        }
    }
    behaviours_.resize(out);
    holes_ = 0;
    auto indexOf = [](const Behaviour* b) { return b->registryIndex_; };
    fixedStepList_.Renumber(indexOf);
    frameList_.Renumber(indexOf);
    lateFrameList_.Renumber(indexOf);
}

bool Scene::Walkable(const Behaviour* b) {
    // The owner's flag is read directly because a component attached after its owner was marked
    // did not get the copy that Destroy sets.
    return b->live_ && !b->destroying_ && !(b->owner_ && b->owner_->destroying_);
}

bool Scene::StillWalkable(const Behaviour* b) { return b->live_ && !b->destroying_ && !b->ownerDestroying_; }

// Works out membership afresh from the flags. Insert ignores an entry already there and Remove one
// that is missing, so this can follow a flag change without knowing the earlier state.
void Scene::RefreshPhases(Behaviour* b) {
    size_t i = b->registryIndex_;
    // A behaviour without a slot carries the largest size_t and fails the range test, so it never
    // enters a list.
    if (i >= behaviours_.size() || behaviours_[i] != b) return;
    bool walkable = Walkable(b) && !b->resting_;
    auto match = [&](PhaseList& list, bool want) {
        if (want)
            list.Insert(b, i);
        else
            list.Remove(i);
    };
    match(fixedStepList_, walkable && !b->noFixedStep_);
    match(frameList_, walkable && !b->noFrame_);
    match(lateFrameList_, walkable && !b->noLateFrame_);
}

void Scene::UpdateActivation(SceneObject* object, bool parentActive) {
    bool now = object->activeSelf_ && parentActive;
    // An unchanged result ends the descent, as nothing below can change either. Setting
    // activeSelf_ under an inactive parent gives false again, so no hook runs.
    if (now == object->activeInHierarchy_) return;
    // Stored before the hooks run: EnableBehaviour tests it, and the loops below compare it with
    // now to notice a nested flip.
    object->activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children, which then activate themselves.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        if (auto* b = ComponentCast<Behaviour>(object->components_[i].get())) {
            if (now)
                EnableBehaviour(b);
            else
                DisableBehaviour(b);
            // A callback flipped this object again; that nested call finished the job.
            if (object->activeInHierarchy_ != now) return;
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        UpdateActivation(object->children_[i].get(), now);
        if (object->activeInHierarchy_ != now) return;
    }
}

void Scene::EnableBehaviour(Behaviour* b) {
    // OnCreate runs once, on first activation, even if the behaviour is disabled. The flag is set
    // before the call so that a nested activation from the hook does not repeat it.
    if (!b->created_) {
        b->created_ = true;
        b->OnCreate();
    }
    // Tested after OnCreate, since that hook may have disabled the behaviour, deactivated its
    // object or already made it live through a nested call.
    if (b->enabled_ && !b->live_ && b->object().activeInHierarchy_) {
        b->live_ = true;
        RefreshPhases(b);
        b->OnEnable();
    }
}

void Scene::DisableBehaviour(Behaviour* b) {
    if (b->live_) {
        b->live_ = false;
        RefreshPhases(b);
        b->OnDisable();
    }
    // Outside the live test, so that work belonging to a behaviour that was not live, or started
    // by OnDisable itself, is stopped too.
    if (b->routineCount_ > 0) routines_.StopAllOf(b);
    if (b->invokeCount_ > 0) delayedCalls_.CancelAll(b);
}

// OnStart is put off until the first fixed step or frame that reaches the behaviour, whichever
// comes first.
void Scene::EnsureStarted(Behaviour* b) {
    if (!b->started_) {
        b->started_ = true;
        b->OnStart();
    }
}

void Scene::RunFixedStep() {
    WalkGuard guard(walkDepth_);
    // The end bound is the registry size at the start. With 5 slots, a behaviour registered during
    // the walk gets index 5 and waits for the next walk.
    fixedStepList_.Walk(behaviours_.size(), [this](Behaviour* b) {
        EnsureStarted(b);
        // OnStart may just have disabled or destroyed the behaviour, so its state is tested again.
        if (!StillWalkable(b)) return;
        b->OnFixedStep();
        // Once the flag is set the entry leaves the list in the middle of the walk; Remove steps
        // the cursor back so that the next entry is not skipped.
        if (b->noFixedStep_) RefreshPhases(b);
    });
}

void Scene::RunFrame() {
    WalkGuard guard(walkDepth_);
    frameList_.Walk(behaviours_.size(), [this](Behaviour* b) {
        EnsureStarted(b);
        if (!StillWalkable(b)) return;
        b->OnFrame();
        if (b->noFrame_) RefreshPhases(b);
    });
}

void Scene::RunLateFrame() {
    WalkGuard guard(walkDepth_);
    lateFrameList_.Walk(behaviours_.size(), [this](Behaviour* b) {
        // This phase does not start behaviours: one that became live after the frame walk gets no
        // late frame until a fixed step or frame has started it.
        if (!b->started_) return;
        b->OnLateFrame();
        if (b->noLateFrame_) RefreshPhases(b);
    });
}

void Scene::BroadcastAppPause(bool paused) {
    WalkGuard guard(walkDepth_);
    // The size is read once, so behaviours registered by a handler are left out, and blanked slots
    // are skipped below.
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled()) b->OnAppPause(paused);
    }
}

void Scene::BroadcastAppQuit() {
    WalkGuard guard(walkDepth_);
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Unlike a pause, quitting also reaches disabled and inactive behaviours, provided their
        // OnCreate has run.
        if (b && b->created_) b->OnAppQuit();
    }
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroying_) return;
    if (object->scene_ != this) {
        Log::Error("Destroy: '" + object->name() + "' is not in this scene");
        return;
    }
    // The whole subtree is on its way out: lookups and walks skip it from now on.
    struct Marker {
        static void Mark(Scene& scene, SceneObject* o) {
            o->destroying_ = true;
            for (auto& c : o->components_) {
                if (auto* b = ComponentCast<Behaviour>(c.get())) {
                    b->ownerDestroying_ = true;
                    scene.RefreshPhases(b);
                }
            }
            for (auto& ch : o->children_) Mark(scene, ch.get());
        }
    };
    Marker::Mark(*this, object);
    // Queued as a Ref, so an object freed before its turn in the flush reads null and is passed
    // over.
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    if (auto* b = ComponentCast<Behaviour>(component)) RefreshPhases(b);
    pendingComponents_.emplace_back(component);
}

void Scene::FlushDestroys() {
    // Destroy hooks run with the depth raised, so a flush requested from one does nothing and the
    // outer loop picks up what it queued.
    if (walkDepth_ > 0) return;
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The batch is moved out first because hooks may call Destroy and grow the member vector
        // during the loop; such additions form the next pass.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& c : components)
            if (Component* raw = c.Get()) DestroyComponentNow(raw);
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& o : objects)
            if (SceneObject* raw = o.Get()) DestroyNow(raw);
    }
    CompactRegistry();
}

// Goes parent first while the subtree still exists, and skips behaviours that never had OnCreate.
void Scene::CallDestroyHooks(SceneObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i)
        if (auto* b = ComponentCast<Behaviour>(object->components_[i].get()); b && b->created_) b->OnDestroy();
    for (size_t i = 0; i < object->children_.size(); ++i) CallDestroyHooks(object->children_[i].get());
}

// Has to run before the memory is freed: the registry and the phase lists hold raw pointers that
// would otherwise dangle.
void Scene::ForgetSubtree(SceneObject* object) {
    tweens_.KillTarget(object);
    for (auto& c : object->components_) {
        if (auto* b = ComponentCast<Behaviour>(c.get())) {
            routines_.StopAllOf(b);
            delayedCalls_.CancelAll(b);
            tweens_.KillOwner(b);
            Unregister(b);
        }
    }
    for (auto& ch : object->children_) ForgetSubtree(ch.get());
}

void Scene::DestroyNow(SceneObject* object) {
    WalkGuard guard(walkDepth_);
    // OnDisable runs across the whole subtree before the first OnDestroy.
    UpdateActivation(object, false);
    Ref<SceneObject> alive(object);
    CallDestroyHooks(object);
    // A hook may have caused the object to be freed by another route; the raw pointer must not be
    // used after that.
    if (!alive) return;
    ForgetSubtree(object);
    std::unique_ptr<SceneObject> owned = object->DetachFromParent();
    owned.reset();
}

void Scene::DestroyComponentNow(Component* component) {
    SceneObject* owner = component->owner_;
    if (auto* b = ComponentCast<Behaviour>(component)) {
        WalkGuard guard(walkDepth_);
        DisableBehaviour(b);
        if (b->created_) b->OnDestroy();
        routines_.StopAllOf(b);
        delayedCalls_.CancelAll(b);
        tweens_.KillOwner(b);
        Unregister(b);
    }
    auto& list = owner->components_;
    NoteStructureChange();
    // Looked up by pointer only now, because the hooks may have added components and moved the
    // list's storage. The erase frees the component.
    list.erase(std::remove_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; }),
               list.end());
}

// Counts inactive objects and those waiting to be destroyed as well.
size_t Scene::ObjectCount() const {
    struct Counter {
        static size_t Count(const SceneObject* o) {
            size_t n = 1;
            for (auto& ch : o->children()) n += Count(ch.get());
            return n;
        }
    };
    size_t n = 0;
    for (auto& r : roots_) n += Counter::Count(r.get());
    return n;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (auto& r : roots_) {
        // Skipping an inactive root skips its whole tree, which cannot contain an active object.
        if (r->destroying_ || !r->activeInHierarchy_) continue;
        if (r->name() == name) return r.get();
        if (auto* found = r->FindInChildren(name, false)) return found;
    }
    return nullptr;
}

// "UI/Shop/Button" splits into the root name "UI" and "Shop/Button" for FindChild. Roots may share
// a name, so a failed remainder moves on to the next match.
SceneObject* Scene::FindPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->destroying_ || r->name() != first) continue;
        if (slash == std::string::npos) return r.get();
        if (auto* found = r->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
void CollectTagged(SceneObject* o, const std::string& tag, std::vector<SceneObject*>& out, bool firstOnly) {
    if (o->IsDestroying() || !o->activeInHierarchy()) return;
    if (o->CompareTag(tag)) {
        out.push_back(o);
        if (firstOnly) return;
    }
    for (auto& ch : o->children()) {
        CollectTagged(ch.get(), tag, out, firstOnly);
        // A non-empty result is the stop signal through all levels of the recursion, so a
        // firstOnly search has to start with an empty vector.
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

SceneObject* Scene::FindWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) {
        CollectTagged(r.get(), tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) CollectTagged(r.get(), tag, out, false);
    return out;
}

}  // namespace paw
