// Component accessors that need the full scene object.
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace paw {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::IsDestroying() const { return destroying_ || (owner_ && owner_->IsDestroying()); }

}  // namespace paw
