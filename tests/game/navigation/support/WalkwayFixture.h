// WalkwayFixture: a scene with one walkway graph built in code — points (PathNode with a
// PointRoadController) as children of a PathFindingSystem object — and helpers to build it, ask
// it for routes and read routes as text.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/navigation/PathResult.h"
#include "game/shop/PointRoadController.h"
#include "reference/navigation/LiteralPathFinding.h"

namespace paw::game::test {

/// What a route request delivered, and in which frame.
struct Answer {
    bool arrived = false;
    std::optional<PathResult> route;
    uint64_t frame = 0;
};

/// A graph from text: "A B C" names points in child order; "A>B A>C B>C" appends neighbours in
/// the order written. Points sit at (index, 0) unless placed.
class WalkwayFixture : public ::testing::Test {
public:
    WalkwayFixture() {
        Input::Reset();
        graphObject = scene.CreateObject("Graph");
        graph = graphObject->AddComponent<PathFindingSystem>();
    }
    ~WalkwayFixture() override { Input::Reset(); }

    /// Replaces the graph with an empty one (the old one is gone after a frame).
    void FreshGraph() {
        if (Ref<SceneObject> old = graphObject; old) scene.Destroy(old.Get());
        points.clear();
        Frames(1);
        graphObject = scene.CreateObject("Graph");
        graph = graphObject->AddComponent<PathFindingSystem>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }

    PathNode* AddPoint(const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
        SceneObject* object = scene.CreateObject(name, parent ? parent : graphObject.Get());
        object->transform().SetLocalPosition(position);
        object->AddComponent<PointRoadController>();
        PathNode* node = object->AddComponent<PathNode>();
        points.push_back(node);
        return node;
    }
    void AddPoints(const std::string& names) {
        std::istringstream in(names);
        for (std::string name; in >> name;) AddPoint(name, {static_cast<float>(points.size()), 0.0f});
    }
    /// "A>B B>C": B joins A's neighbours, then C joins B's.
    void Link(const std::string& edges) {
        std::istringstream in(edges);
        for (std::string edge; in >> edge;) {
            auto at = edge.find('>');
            Point(edge.substr(0, at))->GetListNeighborNode().emplace_back(Point(edge.substr(at + 1)));
        }
    }
    PathNode* Point(const std::string& name) const {
        for (PathNode* p : points)
            if (p->object().name() == name) return p;
        ADD_FAILURE() << "no point " << name;
        return nullptr;
    }

    /// Runs AddChildNode on the graph to its end; returns the frames it took.
    int Build(int maxFrames = 100) {
        RoutineHandle h = graph->StartRoutine(graph->AddChildNode());
        int frames = 0;
        while (h.Running() && frames < maxFrames) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(h.Running()) << "graph not built in " << maxFrames << " frames";
        return frames;
    }

    /// Starts a request; the answer fills in when the callback runs.
    std::shared_ptr<Answer> Request(PathNode* start, PathNode* end, bool literal = false) {
        auto answer = std::make_shared<Answer>();
        PathCallback cb = [answer](std::optional<PathResult> r) {
            answer->arrived = true;
            answer->route = std::move(r);
            answer->frame = Time::frameCount;
        };
        if (literal)
            reference::CommandPathFindingLiteral(*graph, start, end, cb);
        else
            graph->CommandPathFinding(start, end, cb);
        return answer;
    }
    /// A request run until its answer arrives (or `maxFrames` pass).
    std::optional<PathResult> Route(PathNode* start, PathNode* end, bool literal = false, int maxFrames = 5000) {
        auto answer = Request(start, end, literal);
        for (int i = 0; !answer->arrived && i < maxFrames; ++i) Frames(1);
        EXPECT_TRUE(answer->arrived) << "no answer in " << maxFrames << " frames";
        return answer->route;
    }
    std::string Route(const std::string& from, const std::string& to, bool literal = false) {
        return Text(Route(Point(from), Point(to), literal));
    }

    /// "A B C", or "none".
    static std::string Text(const std::optional<PathResult>& route) {
        if (!route) return "none";
        std::string out;
        for (const auto& step : route->_ListPath) {
            if (!out.empty()) out += ' ';
            out += step->_MainNode ? step->_MainNode->object().name() : "null";
        }
        return out;
    }
    /// The cached route from one point to another as point names, or "none".
    std::string Cached(PathNode* from, PathNode* to) const {
        const MappingPath* m = from->FindMappingPath(to);
        return m ? Text(m->GetPath(*graph)) : "none";
    }

    Scene scene;
    FrameLoop loop{scene};
    Ref<SceneObject> graphObject;
    PathFindingSystem* graph;
    std::vector<PathNode*> points;
};

}  // namespace paw::game::test
