// PathResult: a route over a walkway graph, as the list of its steps from start to end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace paw::game {

class PathNode;
class PathNodeProcess;

class PathResult {
public:
    /// Steps are shared, not copied, between the routes of one search: a route under
    /// construction is copied once per explored step.
    std::vector<std::shared_ptr<PathNodeProcess>> _ListPath;

    void AddNode(std::shared_ptr<PathNodeProcess> step);
    /// True when no step of the route arrives at `node`.
    bool CheckPath(const PathNode* node) const;
    /// True when that very step object is not part of the route.
    bool CheckPath(const PathNodeProcess* step) const;
    /// Sum of the steps' scores.
    float GetScore() const;
    /// The points' object names joined by " _ ", or "Empty path" for a route without steps.
    std::string ToText() const;

    size_t Count() const { return _ListPath.size(); }
    /// The point of step `i`; null past the end or once that point has been destroyed.
    PathNode* NodeAt(size_t i) const;
};

/// Receives a route, or none when there is no route.
using PathCallback = std::function<void(std::optional<PathResult>)>;

}  // namespace paw::game
