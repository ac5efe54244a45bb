// A walkway point drives its station only when it is a working spot.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {
namespace {

// Counts the calls that reach a station, so the test can see whether a walkway point forwarded
// them. Each case links one counting station to one point through _MainTool, sets the point's type
// and sends one activation and one deactivation. Only Obj passes them on, giving 1 and 1, while
// Order and None leave both counts at 0.
class CountingTool final : public CookToolController {
public:
    int activated = 0;
    int deactivated = 0;
    void Activated() override { ++activated; }
    void Deactivated() override { ++deactivated; }
};

TEST(PointRoadController, ForwardsToItsStationOnlyAtAWorkingSpot) {
    struct Case {
        NaviatorPointType type;
        int expected;
    };
    for (Case c :
         {Case{NaviatorPointType::Obj, 1}, Case{NaviatorPointType::Order, 0}, Case{NaviatorPointType::None, 0}}) {
        Scene scene;
        auto* tool = scene.CreateObject("Station")->AddComponent<CountingTool>();
        auto* point = scene.CreateObject("Point")->AddComponent<PointRoadController>();
        point->SetPointType(c.type);
        point->_MainTool = tool;
        point->ActivatedTool();
        point->DeactivatedTool();
        EXPECT_EQ(tool->activated, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(tool->deactivated, c.expected) << static_cast<int>(c.type);
        // The point still names its station when it does not drive it, so the type gates the calls
        // and not the link.
        EXPECT_EQ(point->CookTool(), tool);
    }
    Scene scene;
    auto* lone = scene.CreateObject("Point")->AddComponent<PointRoadController>();
    lone->SetPointType(NaviatorPointType::Obj);
    lone->ActivatedTool();  // no station: nothing happens
    EXPECT_EQ(lone->CookTool(), nullptr);
}

}  // namespace
}  // namespace paw::game
