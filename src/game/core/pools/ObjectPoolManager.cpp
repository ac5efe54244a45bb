// Object pools.
#include "game/core/pools/ObjectPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace paw::game {

// Tracks reusable objects in one list per named pool, with the active flag as the only mark of
// whether an object is taken. Creation makes one child per pool as its holder; a request drops
// dead entries, then takes the first inactive object or builds another from the template. A return
// switches the object off and moves it under the holder. Objects stay listed while they are out,
// so a return adds nothing to the list.
void ObjectPoolManager::OnCreate() {
    for (const ObjectPool& pool : pools_) object().CreateChild(pool.poolName);
}

const ObjectPool* ObjectPoolManager::FindPool(const std::string& poolName) const {
    for (const ObjectPool& pool : pools_)
        if (pool.poolName == poolName) return &pool;
    return nullptr;
}

SceneObject* ObjectPoolManager::Holder(const std::string& poolName) const {
    return object().FindInChildren(poolName, true);
}

SceneObject* ObjectPoolManager::GetObjectFromPool(const std::string& poolName, SceneObject* parent) {
    auto it = std::find_if(pools_.begin(), pools_.end(), [&](const ObjectPool& p) { return p.poolName == poolName; });
    if (it == pools_.end()) {
        Log::Error("Pool name invalid " + poolName);
        return nullptr;
    }
    ObjectPool& pool = *it;
    // The holder may not be found either; a new object is then adopted with a null parent, and the
    // move further down is skipped.
    if (!parent) parent = Holder(poolName);
    // An object destroyed by someone else is dropped from the list rather than handed out.
    pool.poolList.erase(std::remove_if(pool.poolList.begin(), pool.poolList.end(),
                                       [](const Ref<SceneObject>& r) { return !r || r->IsDestroying(); }),
                        pool.poolList.end());
    SceneObject* chosen = nullptr;
    // The first inactive entry wins, so with the flags active, inactive, inactive the second
    // object is handed out.
    for (auto& ref : pool.poolList) {
        if (!ref->activeSelf()) {
            chosen = ref.Get();
            break;
        }
    }
    if (!chosen) {
        if (!pool.poolTemplate) {
            Log::Error("Pool " + poolName + " has no template");
            return nullptr;
        }
        // Built detached and put in the scene switched off, so that its hooks run once, when it
        // is activated below.
        std::unique_ptr<SceneObject> tree = pool.poolTemplate->Build();
        if (!tree) {
            Log::Error("Pool " + poolName + ": its template built nothing");
            return nullptr;
        }
        tree->SetActive(false);
        chosen = scene()->Adopt(std::move(tree), parent);
        if (!chosen) return nullptr;
        pool.poolList.emplace_back(chosen);
    }
    // Done before activation, so that whatever runs when the object is switched on finds it in its
    // final place.
    if (parent && chosen->parent() != parent) chosen->SetParent(parent);
    chosen->SetActive(true);
    return chosen;
}

void ObjectPoolManager::ReturnObject(SceneObject* object, const std::string& poolName) {
    if (!object) return;
    object->SetActive(false);
    // Without a holder the object is still free, because only the inactive flag counts; it just
    // keeps its current parent.
    if (SceneObject* holder = Holder(poolName)) object->SetParent(holder);
}

void ObjectPoolManager::RefuseObject(SceneObject* object, const std::string& poolName, const std::type_info& wanted) {
    Log::Error("Pool " + poolName + " holds objects without a " + ShortTypeName(wanted));
    ReturnObject(object, poolName);
}

void ObjectPoolManager::ReturnAllObjects() {
    for (ObjectPool& pool : pools_) {
        for (auto& ref : pool.poolList)
            if (SceneObject* o = ref.Get()) ReturnObject(o, pool.poolName);
    }
}

}  // namespace paw::game
