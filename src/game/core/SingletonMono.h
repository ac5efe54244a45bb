// SingletonMono<T>: base of scene-local singletons (camera, product labels). The instance is found
// in the scene or made on an empty object named after T; a second one destroys itself.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace paw::game {

template <typename T>
class SingletonMono : public Behaviour {
public:
    static T* Instance() {
        std::lock_guard lock(Mutex());
        if (T* known = Known().Get(); known && !known->IsDestroying()) return known;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->FindObjectOfType<T>()) {
            Known() = found;
            return found;
        }
        SceneObject* object = scene->CreateObject(ShortTypeName(typeid(T)));
        T* made = object->AddComponent<T>();
        Known() = made;
        return made;
    }
    /// Whether no instance is known (nothing is created).
    static bool IsNull() {
        std::lock_guard lock(Mutex());
        return !Known().Get();
    }

protected:
    SingletonMono() = default;
    /// Registers this instance, or destroys its object when another one is already known. A
    /// subclass that needs its own start-up work overrides OnSingletonCreate.
    void OnCreate() final {
        {
            std::lock_guard lock(Mutex());
            T* known = Known().Get();
            if (known && known != static_cast<T*>(this) && !known->IsDestroying()) {
                if (Scene* s = scene()) s->Destroy(&object());
                return;
            }
            Known() = static_cast<T*>(this);
        }
        OnSingletonCreate();
    }
    virtual void OnSingletonCreate() {}

private:
    static Ref<T>& Known() {
        static Ref<T> instance;
        return instance;
    }
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex m;
        return m;
    }
};

}  // namespace paw::game
