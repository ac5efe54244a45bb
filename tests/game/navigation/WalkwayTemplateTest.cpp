// A walkway graph from a stage-style template: the registered fields of the graph, its points and
// their payload, and the route table read from the content folder.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Templates.h"
#include "game/navigation/NavigationComponents.h"
#include "game/navigation/PathNode_Employee.h"
#include "game/navigation/RouteTableJson.h"
#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Loads a walkway graph from template files and checks that fields, points and route table arrive
// as written. The constructor registers the components and points Content at the fixture folder
// before a template is loaded. The test then puts the loaded graph in place of the one built by
// WalkwayFixture, so that the inherited Build, Route and Cached work on it.
class WalkwayTemplateTest : public WalkwayFixture {
public:
    // The old root is saved before SetRoot replaces it. Clearing the cache keeps templates loaded
    // under another root from being reused here, and the destructor clears it again for the tests
    // that follow.
    WalkwayTemplateTest() : savedRoot_(Content::Root()) {
        RegisterNavigationComponents();
        Content::SetRoot(PAW_FIXTURES_DIR "/navigation");
        Templates::ClearCache();
    }
    ~WalkwayTemplateTest() override {
        Templates::ClearCache();
        Content::SetRoot(savedRoot_);
    }

private:
    std::string savedRoot_;
};

TEST_F(WalkwayTemplateTest, AGraphTemplateBuildsItsPointsAndLoadsItsTable) {
    SceneObject* root = Instantiate("Graphs/CustomerPath");
    ASSERT_TRUE(root);
    // The inherited helpers use graph and points, so both must refer to the loaded objects before
    // Build is called.
    graphObject = root;
    graph = root->GetComponent<PathFindingSystem>();
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->PreviousMapping());
    ASSERT_TRUE(graph->MappingData());
    EXPECT_EQ(graph->MappingData()->name, "Routes/CustomerPath.json");
    for (const char* name : {"Entry", "Aisle", "Counter", "Exit"})
        points.push_back(root->FindChild(name)->GetComponent<PathNode>());
    LogCapture log;
    Build();
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_EQ(graph->ListNode().size(), 4u) << "the lamp is no point";
    EXPECT_EQ(Point("Exit")->Index(), 3);
    EXPECT_FLOAT_EQ(Point("Entry")->BonusScore(), 0.5f);
    EXPECT_TRUE(Point("Exit")->OneWay());
    EXPECT_EQ(Point("Entry")->PointRoad()->PointType(), NaviatorPointType::Start);
    EXPECT_EQ(Point("Counter")->PointRoad()->PointType(), NaviatorPointType::Order);
    EXPECT_EQ(Point("Aisle")->PointRoad()->PointType(), NaviatorPointType::None);
    auto* counter = dynamic_cast<PathNode_Employee*>(Point("Counter"));
    ASSERT_TRUE(counter);
    ASSERT_EQ(counter->GetListNeighborOrderNode().size(), 2u);
    EXPECT_EQ(counter->GetListNeighborOrderNode()[0].Get(), Point("Entry"));

    EXPECT_EQ(Cached(Point("Exit"), Point("Counter")), "Exit Aisle Counter");
    std::optional<PathResult> fromTable = Route(Point("Entry"), Point("Counter"));
    EXPECT_EQ(Text(fromTable), "Entry Aisle Counter");
    ASSERT_TRUE(fromTable);
    // Three bare steps at -1 each show that the route was not searched.
    EXPECT_FLOAT_EQ(fromTable->GetScore(), -3.0f);
    EXPECT_EQ(Route("Entry", "Exit"), "Entry Aisle Exit") << "the one-way exit is searched";
    // The file ends with a newline that RouteTableToJson does not write, so one is added before
    // comparing.
    EXPECT_EQ(RouteTableToJson(graph->CreateAllPathData()) + "\n", *Content::ReadText("Routes/CustomerPath.json"))
        << "the table writes back as it was read";
}

// The load itself must fail, and its error must name both the field and the table that was not
// found.
TEST_F(WalkwayTemplateTest, AMissingTableFailsTheTemplate) {
    LogCapture log;
    TemplateLoadResult loaded = Templates::Load("Graphs/MissingTable");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("/components/0/_MappingData: no route table \"Routes/Nowhere\""), std::string::npos)
        << loaded.error;
}

}  // namespace
}  // namespace paw::game::test
