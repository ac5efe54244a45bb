// WalkerFixture: a scene with a walkway graph built in code and walking figures on it — a spy
// character, its walker, a skeleton with the walking animations, and a probe of the positions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonData.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/characters/Character.h"
#include "game/core/Constants.h"
#include "game/navigation/MovementOnPath.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game::test {

/// A figure that notes the animations it is asked for and the point effects it is told of.
class SpyCharacter : public Character {
public:
    struct Effect {
        std::string name;  // "Turn", "Out", "In"
        Vec2 at;
    };
    std::vector<std::string> animations;
    std::vector<Effect> effects;

    void SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) override {
        animations.push_back(animName);
        Character::SetAnimation(animName, loop, std::move(finishCallback));
    }
    void OnTurnPoint() override { effects.push_back({"Turn", transform().position()}); }
    void ChangeLayer(bool ToCustomer) override {
        effects.push_back({ToCustomer ? "Out" : "In", transform().position()});
    }
};

/// Notes its object's position after each fixed step; added after the walker, so it runs after it.
class StepProbe : public Behaviour {
public:
    std::vector<Vec2> positions;
    std::vector<uint64_t> steps;

protected:
    void OnFixedStep() override {
        positions.push_back(transform().position());
        steps.push_back(Time::fixedStepCount);
    }
};

class WalkerFixture : public ::testing::Test {
public:
    struct Walker {
        SceneObject* object = nullptr;
        SpyCharacter* character = nullptr;
        MovementOnPath* walker = nullptr;
        SkeletonAnimation* skeleton = nullptr;
        StepProbe* probe = nullptr;
    };

    WalkerFixture() {
        Input::Reset();
        Random::Seed(7);
        StageManager::ResetSingleton();
        graphObject = scene.CreateObject("Graph");
        graph = graphObject->AddComponent<PathFindingSystem>();
    }
    ~WalkerFixture() override {
        StageManager::ResetSingleton();
        Input::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    /// Frames until `done` holds; false if it never does within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }

    PathNode* AddPoint(const std::string& name, Vec2 position, NaviatorPointType type = NaviatorPointType::None) {
        SceneObject* object = scene.CreateObject(name, graphObject);
        object->transform().SetLocalPosition(position);
        object->AddComponent<PointRoadController>()->SetPointType(type);
        return object->AddComponent<PathNode>();
    }
    /// "A-B" links both ways, "A>B" one way.
    void Link(const std::string& edges) {
        std::istringstream in(edges);
        for (std::string edge; in >> edge;) {
            size_t at = edge.find_first_of("->");
            PathNode* from = Point(edge.substr(0, at));
            PathNode* to = Point(edge.substr(at + 1));
            from->GetListNeighborNode().emplace_back(to);
            if (edge[at] == '-') to->GetListNeighborNode().emplace_back(from);
        }
    }
    PathNode* Point(const std::string& name) const {
        SceneObject* object = graphObject->FindChild(name);
        if (!object) ADD_FAILURE() << "no point " << name;
        return object ? object->GetComponent<PathNode>() : nullptr;
    }
    PointRoadController* Road(const std::string& name) const { return Point(name)->PointRoad(); }
    SceneObject* Target(const std::string& name) const { return &Point(name)->object(); }
    Vec2 At(const std::string& name) const { return Point(name)->transform().position(); }

    /// Indexes the graph's points (AddChildNode run to its end).
    void Build() {
        RoutineHandle h = graph->StartRoutine(graph->AddChildNode());
        ASSERT_TRUE(RunUntil([&] { return !h.Running(); }, 100)) << "graph not built";
    }

    /// A figure at `position` walking at `speed` on the graph; `on` names the point it is
    /// registered on (none: unknown, and no graph given yet).
    Walker MakeWalker(Vec2 position, float speed, const std::string& on = "") {
        Walker w;
        w.object = scene.CreateObject("Walker");
        w.object->transform().SetPosition(position);
        w.character = w.object->AddComponent<SpyCharacter>();
        w.walker = w.object->AddComponent<MovementOnPath>();
        w.probe = w.object->AddComponent<StepProbe>();
        w.skeleton = w.object->AddComponent<SkeletonAnimation>();
        w.skeleton->SetData(WalkSkeleton());
        w.walker->SetMovementSpeed(speed);
        if (!on.empty()) {
            w.walker->SetCurrentNode(Road(on));
            w.walker->SetPathFindingSystem(graph);
        }
        return w;
    }

    /// One layer and every animation a base figure or a member of staff may ask for, 0.5 s each.
    static SkeletonDataPtr WalkSkeleton() {
        auto data = std::make_shared<SkeletonData>();
        SkeletonLayer body;
        body.name = "body";
        body.size = {1, 1};
        data->layers = {body};
        for (const char* name : {Constants::ANIMNAME_IDLE_FRONT, Constants::ANIMNAME_SLEEP,
                                 Constants::ANIMNAME_WALK_FRONT_SIDE, Constants::ANIMNAME_WALK_BACK_UPDOWN,
                                 Constants::ANIMNAME_WALK_FRONT_UPDOWN, Constants::ANIMNAME_CARRYFOOD_SIDE,
                                 Constants::ANIMNAME_CARRYFOOD_BACK, Constants::ANIMNAME_CARRYFOOD_FRONT}) {
            SkeletonClip clip;
            clip.name = name;
            clip.duration = 0.5f;
            data->animations.push_back(clip);
        }
        return data;
    }

    Scene scene;
    FrameLoop loop{scene};
    SceneObject* graphObject;
    PathFindingSystem* graph;
};

}  // namespace paw::game::test
