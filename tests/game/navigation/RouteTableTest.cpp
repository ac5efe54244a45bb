// The route table file: its exact JSON, the round trip from computed caches through the file
// back into caches, and faulty tables, which are reported once and leave the graph searching.
#include <gtest/gtest.h>

#include "game/navigation/RouteTableJson.h"
#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Checks the JSON route table against the graph that reads and writes it. Build numbers the points
// in child order and takes in a table set beforehand, while MapNow has the graph compute the
// caches instead. CreateAllPathData gathers those caches for comparison or for RouteTableToJson.
// The table names points by index, so it fits a graph only as long as the child order is
// unchanged. A cached answer is told from a searched one by score: cached steps carry -1, searched
// routes score above zero.
class RouteTableTest : public WalkwayFixture {
public:
    // Steps frames until no routine is left in the scene, giving up after 200. The graph must
    // already be built. A failed assertion in here ends only this helper, so the calling test
    // carries on.
    void MapNow() {
        graph->StartRoutine(graph->DoMapping());
        for (int i = 0; i < 200 && scene.routines().Count() > 0; ++i) Frames(1);
        ASSERT_EQ(scene.routines().Count(), 0u);
    }
    void ClearCaches() {
        for (PathNode* p : points) p->AddMapFromData({}, *graph);
    }
};

TEST_F(RouteTableTest, TheFileHoldsOneEntryPerStartPointWithTheFieldNamesAsKeys) {
    AddPoints("A B C");
    Link("A>B B>A B>C");
    // B links to C, yet neither A nor B lists ToIndex 2, because a one-way point is no destination
    // in the table. C has no neighbours, so its own entry stays in place with an empty list.
    Point("C")->SetOneWay(true);
    Build();
    MapNow();
    EXPECT_EQ(RouteTableToJson(graph->CreateAllPathData()),
              R"({"AllListData":[{"FromIndex":0,"ListPathData":[{"ToIndex":1,"ListNodeIndex":[0,1]}]},)"
              R"({"FromIndex":1,"ListPathData":[{"ToIndex":0,"ListNodeIndex":[1,0]}]},)"
              R"({"FromIndex":2,"ListPathData":[]}]})");
}

TEST_F(RouteTableTest, CachesWrittenAndReadBackGiveTheSameRoutes) {
    AddPoints("A B C D E F G H I J K L");
    Link("A>B B>C C>D D>E E>F F>G G>H H>I I>J J>K K>L L>A A>G G>A C>J J>C E>K K>E B>H");
    Point("D")->SetOneWay(true);
    Build();
    MapNow();
    AllPathData written = graph->CreateAllPathData();
    std::string text = RouteTableToJson(written);

    // Without this, the comparison after the reload could be met by routes left over from MapNow
    // instead of routes read from the text.
    ClearCaches();
    graph->SetMappingData(std::make_shared<const TextAsset>(TextAsset{"Navigation/Test.json", text}));
    graph->SetPreviousMapping(true);
    LogCapture log;
    Build();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(graph->CreateAllPathData(), written);
    EXPECT_EQ(scene.routines().Count(), 0u) << "a graph with a table computes nothing";
    for (PathNode* from : points)
        for (PathNode* to : points) {
            // These pairs have no cache entry: a point to itself, and any route to the one-way D.
            if (from == to || to->OneWay()) continue;
            SCOPED_TRACE(from->object().name() + " to " + to->object().name());
            std::optional<PathResult> live;
            {
                // The flag is off only around the live search. It must be on again before Route,
                // which otherwise would not answer from the cache.
                graph->SetPreviousMapping(false);
                live = graph->FindPathNow(from, to);
                graph->SetPreviousMapping(true);
            }
            std::optional<PathResult> cached = Route(from, to);
            EXPECT_EQ(Text(cached), Text(live));
            ASSERT_TRUE(cached);
            EXPECT_FLOAT_EQ(cached->_ListPath.back()->_Score, -1.0f) << "answered from the table";
        }
}

TEST_F(RouteTableTest, AFaultyTableIsReportedOnceAndRoutesAreSearched) {
    struct Case {
        const char* text;
        const char* line;  // after "bad.json: ", before "; Graph searches its routes live"
    };
    // The start point is the entry's position in AllListData, which is why most cases can leave
    // out FromIndex. The second entry stands for point 1, so its route [0, 2] fails at
    // ListNodeIndex/0. Positions in the reported paths count from 0: with three points, the first
    // surplus entry is /AllListData/3.
    const Case cases[] = {
        {"{\"AllListData\": [", ""},  // checked by prefix below
        {"[]", "expected an object, found array"},
        {"{}", "/AllListData: missing"},
        {R"({"AllListData": 3})", "/AllListData: expected a list, found 3"},
        {R"({"AllListData": [{"ListPathData": []}, {"ListPathData": []}, {"ListPathData": []}, {"ListPathData": []}]})",
         "/AllListData/3: the table has 4 start points but the graph has 3 points"},
        {R"({"AllListData": [{"FromIndex": 0}]})", "/AllListData/0/ListPathData: missing"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": "1", "ListNodeIndex": [0, 1]}]}]})",
         R"(/AllListData/0/ListPathData/0/ToIndex: expected an integer, found "1")"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 1.5, "ListNodeIndex": [0, 1]}]}]})",
         "/AllListData/0/ListPathData/0/ToIndex: expected an integer, found 1.5"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 5, "ListNodeIndex": [0, 5]}]}]})",
         "/AllListData/0/ListPathData/0/ToIndex: 5 is not a point of the graph (it has 3 points)"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 1}]}]})",
         "/AllListData/0/ListPathData/0/ListNodeIndex: missing"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 1, "ListNodeIndex": []}]}]})",
         "/AllListData/0/ListPathData/0/ListNodeIndex: a route needs at least its start point"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 2, "ListNodeIndex": [0, -1, 2]}]}]})",
         "/AllListData/0/ListPathData/0/ListNodeIndex/1: -1 is not a point of the graph (it has 3 points)"},
        {R"({"AllListData": [{"ListPathData": []}, {"ListPathData": [{"ToIndex": 2, "ListNodeIndex": [0, 2]}]}]})",
         "/AllListData/1/ListPathData/0/ListNodeIndex/0: the route starts at point 0, not at its start point 1"},
        {R"({"AllListData": [{"ListPathData": [{"ToIndex": 2, "ListNodeIndex": [0, 1]}]}]})",
         "/AllListData/0/ListPathData/0/ListNodeIndex/1: the route ends at point 1, not at its ToIndex 2"},
    };
    AddPoints("A B C");
    Link("A>B B>C C>A");
    graph->SetPreviousMapping(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearCaches();
        graph->SetMappingData(std::make_shared<const TextAsset>(TextAsset{"bad.json", c.text}));
        // Capturing starts after the table is set, so the single line expected below is one that
        // Build logs.
        LogCapture log;
        Build();
        std::vector<std::string> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        // An empty line marks the broken JSON case, where only the start of the message is
        // compared.
        if (*c.line)
            EXPECT_EQ(lines[0], std::string("bad.json: ") + c.line + "; Graph searches its routes live");
        else
            EXPECT_TRUE(lines[0].starts_with("bad.json: not valid JSON: parse error at line 1")) << lines[0];
        for (PathNode* p : points) EXPECT_TRUE(p->ListMappingPath().empty()) << "nothing of a faulty table is used";
        EXPECT_EQ(scene.routines().Count(), 0u);
        std::optional<PathResult> route = Route(Point("A"), Point("C"));
        EXPECT_EQ(Text(route), "A B C");
        ASSERT_TRUE(route);
        // A cached A B C would total -3, one -1 for each step, so a positive score can only come
        // from the search.
        EXPECT_GT(route->GetScore(), 0.0f) << "searched, not cached";
    }
}

// A table with fewer entries than the graph has points is accepted, unlike one with more. The
// caches are read directly here, with no route requested.
TEST_F(RouteTableTest, AShorterTableFillsTheFirstPoints) {
    AddPoints("A B C");
    Link("A>B B>C C>A");
    graph->SetMappingData(std::make_shared<const TextAsset>(TextAsset{
        "short.json", R"({"AllListData":[{"FromIndex":0,"ListPathData":[{"ToIndex":2,"ListNodeIndex":[0,1,2]}]}]})"}));
    LogCapture log;
    Build();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Cached(Point("A"), Point("C")), "A B C");
    EXPECT_TRUE(Point("B")->ListMappingPath().empty());
}

}  // namespace
}  // namespace paw::game::test
