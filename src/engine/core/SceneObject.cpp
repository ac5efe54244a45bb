// Scene object hierarchy, activation and lookups.
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace paw {

// Maintains the ownership tree: a parent's child list or the scene's root list owns each attached
// object, and parent_ is the raw link back. A move takes the object out with DetachFromParent and
// puts it into the new list; on entering a scene, AttachToScene registers the behaviours before
// UpdateActivation runs their hooks. Trees outside a scene are only linked, and their hooks wait
// until they join one. Changes to the lists call NoteStructureChange, so that answers kept from
// earlier lookups expire.
SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children and components go first so that their Refs read null before ours does.
    Scene::NoteStructureChange();
    // This object's own token is cleared by the base destructor, which runs after this body.
    children_.clear();
    components_.clear();
}

// Passes ownership to the caller, or returns null if no list holds the object. scene_ stays set,
// which lets SetParent move an object within its scene without registering it again.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto take = [this](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it == list.end()) return nullptr;
        // Moved out before the erase, which would otherwise delete this object.
        std::unique_ptr<SceneObject> self = std::move(*it);
        list.erase(it);
        return self;
    };
    std::unique_ptr<SceneObject> self;
    Scene::NoteStructureChange();
    if (parent_) {
        self = take(parent_->children_);
    } else if (scene_) {
        self = take(scene_->roots_);
    }
    parent_ = nullptr;
    transform_.MarkWorldDirty();
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // A cycle would make the subtree own itself, out of reach of every root list.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant '" + newParent->name_ + "'");
        return;
    }
    if (newParent && scene_ && newParent->scene_ && newParent->scene_ != scene_) {
        Log::Error("SetParent: '" + name_ + "' and '" + newParent->name_ + "' belong to different scenes");
        return;
    }
    Scene* scene = scene_ ? scene_ : (newParent ? newParent->scene_ : nullptr);
    // Without a scene, only a move from one parent to another can work: a null parent needs a root
    // list to go to, and a parentless object has no list to be taken from.
    if (!scene && (!parent_ || !newParent)) {
        Log::Error("SetParent: '" + name_ + "' is not in a scene; add it with Scene::Adopt");
        return;
    }
    // Read before detaching, while the old parent chain still determines the world position.
    Vec2 world = transform_.position();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    // A parentless object outside a scene is owned by its caller, so there is nothing to take and
    // the new parent stays unchanged.
    if (!self) return;
    Scene::NoteStructureChange();
    if (newParent) {
        parent_ = newParent;
        transform_.MarkWorldDirty();
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    if (keepWorldPosition) transform_.SetPosition(world);
    // Needed only when the object comes from outside a scene; otherwise its behaviours keep their
    // slots.
    if (!scene_ && scene) scene->AttachToScene(this);
    if (scene_) scene_->UpdateActivation(this, parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::CreateChild(const std::string& name) {
    auto child = std::make_unique<SceneObject>(name);
    SceneObject* raw = child.get();
    child->parent_ = this;
    Scene::NoteStructureChange();
    children_.push_back(std::move(child));
    if (scene_) {
        scene_->AttachToScene(raw);
        scene_->UpdateActivation(raw, activeInHierarchy_);
    }
    return raw;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    if (!raw) return nullptr;
    if (scene_) return scene_->Adopt(std::move(child), this);
    raw->parent_ = this;
    raw->transform_.MarkWorldDirty();
    Scene::NoteStructureChange();
    children_.push_back(std::move(child));
    return raw;
}

size_t SceneObject::SiblingIndex() const {
    // With neither parent nor scene this searches the object's own children, where it cannot be
    // found, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    size_t from = SiblingIndex();
    // The list holds at least this object, so the subtraction cannot wrap. The index is the final
    // position: moving A to 2 in [A, B, C, D] leaves [B, C, D] after the erase and [B, C, A, D]
    // after the insert.
    index = std::min(index, list->size() - 1);
    if (from == index) return;
    Scene::NoteStructureChange();
    std::unique_ptr<SceneObject> self = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside a scene only the flag is stored; it takes effect when the tree joins one.
    if (scene_) scene_->UpdateActivation(this, parent_ ? parent_->activeInHierarchy_ : true);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    Scene::NoteStructureChange();
    components_.push_back(std::move(component));
    if (scene_) {
        if (auto* b = ComponentCast<Behaviour>(raw)) {
            scene_->Register(b);
            // On an inactive object the behaviour is only registered; OnCreate waits until
            // UpdateActivation turns the object on.
            if (activeInHierarchy_) scene_->EnableBehaviour(b);
        }
    }
    return raw;
}

Component* SceneObject::GetComponentByTypeName(const std::string& typeName) const {
    for (auto& c : components_)
        if (!c->IsDestroying() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
    const SceneObject* at = this;
    size_t start = 0;
    // Walks one name at a time: "Shop/../Bag" enters Shop, returns here and enters Bag. Empty
    // parts and "." stay in place, so an empty path yields this object. A missing name sets at to
    // null and ends the walk, without trying another sibling of the same name.
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") {
            const SceneObject* next = nullptr;
            if (part == "..") {
                next = at->parent_;
            } else {
                for (auto& ch : at->children_)
                    if (ch->name_ == part && !ch->destroying_) {
                        next = ch.get();
                        break;
                    }
            }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(at);
}

// Compares a child, then its whole branch, before the next sibling. This object's own name is not
// tested, so Scene::Find checks the roots itself.
SceneObject* SceneObject::FindInChildren(const std::string& name, bool includeInactive) const {
    for (auto& ch : children_) {
        if (ch->destroying_) continue;
        if (!includeInactive && !ch->activeInHierarchy_) continue;
        if (ch->name_ == name) return ch.get();
        if (auto* found = ch->FindInChildren(name, includeInactive)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Find(const std::string& name) {
    Scene* scene = Scene::Current();
    return scene ? scene->Find(name) : nullptr;
}

}  // namespace paw
