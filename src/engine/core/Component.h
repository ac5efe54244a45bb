// Component: a piece of data or behaviour attached to one scene object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace paw {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& object() const { return *owner_; }
    /// Null only while the component is being built, before it joins an object.
    SceneObject* ownerObject() const { return owner_; }
    Transform& transform() const;
    /// Type name as shown to tools and in errors ("SpriteRenderer").
    std::string TypeName() const { return ShortTypeName(typeid(*this)); }

    template <typename T>
    T* GetComponent() const;

    /// Set once Destroy was asked for this component or its object.
    bool IsDestroying() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Behaviour;
    template <typename T>
    friend T* ComponentCast(Component* component);
    SceneObject* owner_ = nullptr;
    /// The concrete class's index for ComponentCast; -1 until the first cast.
    int32_t typeIndex_ = -1;
    bool destroying_ = false;
};

}  // namespace paw
