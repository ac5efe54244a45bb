// Reading and finding a tutorial step's target.
#include "game/tutorial/TutorialTarget.h"

#include <charconv>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace paw::game {

namespace {
// Turns a step's bar-separated text into a target and finds the scene object it names. Parse
// splits the text, checks the number of fields and the name, and hands back a reason when it
// refuses; Find then tries the scene's roots in order and takes the first match. Both lookups of a
// parent share one helper, told by a flag whether inactive objects count.
std::vector<std::string> Fields(const std::string& param) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = param.find('|', start);
        // Empty fields are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty
        // field.
        fields.push_back(param.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

// A decimal with a point, whatever the machine's locale; anything else is 0.
float Decimal(const std::string& text) {
    float value = 0.0f;
    return ParseDecimal(text, value) ? value : 0.0f;
}

SceneObject* FindIn(SceneObject& root, const std::string& name, bool includeInactive) {
    // An inactive root hides its whole subtree from the search unless inactive objects are wanted.
    if (root.IsDestroying() || (!includeInactive && !root.activeInHierarchy())) return nullptr;
    if (root.name() == name) return &root;
    return root.FindInChildren(name, includeInactive);
}

SceneObject* FindInScene(const Scene& scene, const std::string& name, bool includeInactive) {
    for (const auto& root : scene.roots())
        if (SceneObject* found = FindIn(*root, name, includeInactive)) return found;
    return nullptr;
}
}  // namespace

std::optional<TutorialTarget> TutorialTarget::Parse(const std::string& param, TutorialType type, std::string& error) {
    const std::vector<std::string> fields = Fields(param);
    const size_t needed = type == TutorialType::ObjectInteraction ? 4 : 2;
    if (fields.size() < needed) {
        error =
            "\"" + param + "\" has " + std::to_string(fields.size()) + " of its " + std::to_string(needed) + " fields";
        return std::nullopt;
    }
    // Index 1 exists because at least two fields were required above. An empty parent is allowed
    // and makes Find search everywhere.
    if (fields[1].empty()) {
        error = "\"" + param + "\" names no target";
        return std::nullopt;
    }
    TutorialTarget target{fields[0], fields[1], {}};
    if (type == TutorialType::ObjectInteraction) target.size = {Decimal(fields[2]), Decimal(fields[3])};
    return target;
}

SceneObject* TutorialTarget::Find(const Scene& scene) const {
    if (parent.empty()) return FindInScene(scene, name, false);
    // The parent itself is looked for among the shown objects first: a screen's pooled copy or a
    // template elsewhere may share its name.
    SceneObject* root = FindInScene(scene, parent, false);
    if (!root) root = FindInScene(scene, parent, true);
    if (!root) return nullptr;
    if (root->name() == name) return root;
    // Hidden descendants count even when the parent itself was found among the shown objects.
    return root->FindInChildren(name, true);
}

}  // namespace paw::game
