// TutorialTarget: what a tutorial step points at, read from its row's "parent|target[|width|height]"
// and looked up by name the way the steps name things: with no parent, the active object of that
// name anywhere; with one, the first of that name at or under the parent (hidden ones included),
// in tree order.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Enums.h"

namespace paw {
class Scene;
class SceneObject;
}  // namespace paw

namespace paw::game {

struct TutorialTarget {
    std::string parent;
    std::string name;
    /// A stage object's frame in stage units (ObjectInteraction only).
    Vec2 size{};

    /// The target of a row of `type`; none when `param` has too few fields for the type (the
    /// reason is in `error`). A width or height that does not parse as a decimal (point
    /// separator) reads as 0.
    static std::optional<TutorialTarget> Parse(const std::string& param, TutorialType type, std::string& error);

    /// The object it names in `scene`, or null.
    SceneObject* Find(const Scene& scene) const;
    /// Whether the object was found under a parent (and may be shown by the step).
    bool UnderParent() const { return !parent.empty(); }
};

}  // namespace paw::game
