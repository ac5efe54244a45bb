// StageGraphs: a stage template opened for its walkways alone — the tools that write the route
// tables, the content tests and the benchmarks use it. The stage's controller is kept (its slots
// and points say which routes must exist) but never starts, and the route tables are left out,
// so the graphs are built exactly as the game builds them and answer by live search.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace paw::game {

class PathFindingSystem;
class StageController;

struct StageGraph {
    /// The graph object's name ("CustomerPath").
    std::string name;
    /// The route table the template names ("Navigation/Stage1Customer"), or empty.
    std::string table;
    Ref<PathFindingSystem> graph;
};

struct StageGraphs {
    /// The instantiated stage, or null when it did not load (`error` says why).
    Ref<SceneObject> root;
    Ref<StageController> controller;
    std::vector<StageGraph> graphs;
    std::string error;

    explicit operator bool() const { return static_cast<bool>(root); }
    /// The graph of that object name, or null.
    PathFindingSystem* Find(const std::string& name) const;

    /// Opens "Stages/Stage{stageId}" from the content folder in the current scene and builds every
    /// graph's point list, running frames of `loop` as the building needs.
    static StageGraphs Open(int stageId, FrameLoop& loop);
    /// Fills every graph's route cache with the game's search (what a route table holds).
    void ComputeRoutes(FrameLoop& loop);
};

}  // namespace paw::game
