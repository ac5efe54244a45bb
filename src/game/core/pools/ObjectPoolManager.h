// ObjectPoolManager: the named pools of reusable objects (customers, staff, products, coins,
// boxes, effects). An object in use is active; a free one is inactive and sits under a holder
// object named after its pool.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/core/pools/ObjectPool.h"

namespace paw::game {

class ObjectPoolManager final : public SingletonMonoDontDestroy<ObjectPoolManager> {
public:
    /// A free object of the pool (a new one when all are in use), placed under `parent` (or the
    /// pool's holder) and activated. Null, with "Pool name invalid <name>" logged, for an unknown pool.
    SceneObject* GetObjectFromPool(const std::string& poolName, SceneObject* parent = nullptr);
    /// A free object of the pool as its component `T`; an object without one is logged and goes
    /// back (null).
    template <typename T>
    T* TakeFromPool(const std::string& poolName) {
        SceneObject* object = GetObjectFromPool(poolName);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) RefuseObject(object, poolName, typeid(T));
        return component;
    }
    /// Deactivates the object and puts it under the holder named `poolName`.
    void ReturnObject(SceneObject* object, const std::string& poolName);
    /// Every object of every pool goes back, in pool order and creation order.
    void ReturnAllObjects();

    /// Set from the manager's template (or by code before the manager is created).
    std::vector<ObjectPool>& pools() { return pools_; }
    const ObjectPool* FindPool(const std::string& poolName) const;

protected:
    void OnCreate() override;

private:
    SceneObject* Holder(const std::string& poolName) const;
    void RefuseObject(SceneObject* object, const std::string& poolName, const std::type_info& wanted);
    std::vector<ObjectPool> pools_;
};

}  // namespace paw::game
