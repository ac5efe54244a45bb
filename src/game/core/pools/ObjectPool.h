// ObjectPool: one named pool — the template its objects are made from, and every object it made.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace paw::game {

struct ObjectPool {
    std::string poolName;
    TemplatePtr poolTemplate;
    /// In creation order; free objects are the inactive ones.
    std::vector<Ref<SceneObject>> poolList;
};

}  // namespace paw::game
