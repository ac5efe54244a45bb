// LiteralPathFinding: a walkway graph's route request and route table computation exactly as
// first designed, on the literal search: the reference the game's PathFindingSystem is checked
// against (tests and benchmarks only).
#pragma once

#include "engine/sched/Routine.h"
#include "game/navigation/PathResult.h"

namespace paw::game {
class PathFindingSystem;
class PathNode;
}  // namespace paw::game

namespace paw::reference {

/// Starts DoFindPathLiteral on `graph`; it stops with the graph, without calling back.
RoutineHandle CommandPathFindingLiteral(game::PathFindingSystem& graph, game::PathNode* Start, game::PathNode* End,
                                        game::PathCallback callback);
/// The request exactly as first designed: the cache scanned with its waits, then every simple
/// route explored, 40 counted events per frame. Same answers as PathFindingSystem::DoFindPath,
/// much later on large graphs.
Routine DoFindPathLiteral(game::PathFindingSystem& graph, game::PathNode* Start, game::PathNode* End,
                          game::PathCallback callback);
/// The table computation as first designed: one MapNodeToNode per pair, all side by side on the
/// graph.
Routine DoMappingLiteral(game::PathFindingSystem& graph);
/// The literal search from `Start` to `End` (60 events per frame in the start ring, 601 after),
/// its route cached on `Start`.
Routine MapNodeToNode(game::PathFindingSystem& graph, game::PathNode* Start, game::PathNode* End);

}  // namespace paw::reference
