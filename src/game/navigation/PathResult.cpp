// PathResult: membership tests, score and text of a route.
#include "game/navigation/PathResult.h"

#include "engine/core/SceneObject.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"

namespace paw::game {

// Holds a route as a list of shared steps in order of arrival and answers questions about it by
// walking that list. A step refers to its point by handle, so once the point is destroyed its name
// reads as "null", though its score still counts.
void PathResult::AddNode(std::shared_ptr<PathNodeProcess> step) { _ListPath.push_back(std::move(step)); }

bool PathResult::CheckPath(const PathNode* node) const {
    for (const auto& step : _ListPath)
        if (step->_MainNode.Get() == node) return false;
    return true;
}

// Compares the objects themselves, so another step arriving at the same point does not count as
// present.
bool PathResult::CheckPath(const PathNodeProcess* step) const {
    for (const auto& s : _ListPath)
        if (s.get() == step) return false;
    return true;
}

// A route without steps scores 0. Bare steps each carry -1, so a route of three of them scores -3.
float PathResult::GetScore() const {
    float score = 0.0f;
    for (const auto& step : _ListPath) score += step->_Score;
    return score;
}

std::string PathResult::ToText() const {
    if (_ListPath.empty()) return "Empty path";
    std::string text;
    for (const auto& step : _ListPath) {
        if (!text.empty()) text += " _ ";
        const PathNode* node = step->_MainNode.Get();
        text += node ? node->object().name() : "null";
    }
    return text;
}

PathNode* PathResult::NodeAt(size_t i) const {
    return i < _ListPath.size() && _ListPath[i] ? _ListPath[i]->_MainNode.Get() : nullptr;
}

}  // namespace paw::game
