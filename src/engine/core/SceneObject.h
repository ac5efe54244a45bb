// SceneObject: a named node of the scene tree with a transform, an active flag, a tag and
// components. Owned by the scene (roots) or by its parent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace paw {

class Scene;
class Behaviour;

class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- hierarchy ---
    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const { return children_.at(index).get(); }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    /// Moves this object under `newParent` (null: to the scene's roots). With keepWorldPosition the
    /// world position stays where it was. Activation follows the new parent.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    /// Creates an empty child (in the scene if this object is).
    SceneObject* CreateChild(const std::string& name);
    /// Puts a detached tree under this object: into the scene, with the hooks Scene::Adopt runs,
    /// when this object is in one; otherwise it stays detached along with this object.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    /// Full path from the root, names joined by '/'.
    std::string Path() const;

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating or deactivating calls OnEnable/OnDisable over the subtree, depth first.
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }
    Scene* scene() const { return scene_; }

    // --- components ---
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    /// Adds an already built component (the template loader builds them by type name).
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (!ch->destroying_ || destroying_)  // a subtree on its way out is seen only from inside it
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// By the type's short name ("SpriteRenderer").
    Component* GetComponentByTypeName(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- lookups ---
    /// A direct path of child names below this object ("Counter/Slot1"); inactive objects included.
    SceneObject* FindChild(const std::string& path) const;
    /// The first descendant with this name, depth first.
    SceneObject* FindInChildren(const std::string& name, bool includeInactive = true) const;

    /// The first active object with this name anywhere in the current scene.
    static SceneObject* Find(const std::string& name);

private:
    friend class Scene;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroying_) out.push_back(t);
        for (auto& ch : children_)
            if (!ch->destroying_ || destroying_) ch->template CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<SceneObject> DetachFromParent();

    std::string name_;
    std::string tag_;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace paw
