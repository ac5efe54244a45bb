// The world map: the nodes of the running stage's map, lit up to the stage reached, the path and
// marker at the last one reached, nodes reused between shows, and a node's press opening the
// stage's popup.
#include <gtest/gtest.h>

#include "engine/ui/UiRect.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/BussinessUI.h"
#include "game/ui/WorldMapItemUI.h"
#include "game/ui/WorldMapUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using WorldMapUITest = ScreenTestGame;

WorldMapConfig MapOf(int nodes) {
    WorldMapConfig map;
    map.mapId = 1;
    for (int id = 1; id <= nodes; ++id) {
        const Vec2 at = WorldMapUI::kNodeSpots[static_cast<size_t>(id - 1)];
        map.stages.push_back({id, at.x, at.y});
    }
    return map;
}

std::vector<WorldMapItemUI*> ShownNodes(const WorldMapUI& map) {
    std::vector<WorldMapItemUI*> nodes;
    for (size_t i = 0; i < map.container->childCount(); ++i)
        if (SceneObject* node = map.container->child(i); node->activeSelf())
            nodes.push_back(node->GetComponent<WorldMapItemUI>());
    return nodes;
}

TEST_F(WorldMapUITest, StagesUpToTheCurrentOneAreReachedAndThePathEndsAtTheLast) {
    ASSERT_NE(StartWithScreens(RunningSave(3)), nullptr);
    WorldMapUI& map = *ui->worldMapUI;
    map.ShowScreen();
    map.SetData(MapOf(5), 3);

    const std::vector<WorldMapItemUI*> nodes = ShownNodes(map);
    ASSERT_EQ(nodes.size(), 5u);
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        const WorldMapItemUI& node = *nodes[static_cast<size_t>(id - 1)];
        const bool reached = id <= 3;
        EXPECT_EQ(node.stageId, id);
        EXPECT_EQ(node.bubble->activeSelf(), reached);
        EXPECT_EQ(node.image->sprite, "stages/stage" + std::to_string(id) + (reached ? "_on" : "_off"));
        EXPECT_EQ(node.nameText->text, LocalDataManager::Instance()->LoadStageConfig(id)->name);
        const Vec2 at = node.object().GetComponent<UiRect>()->anchoredPosition;
        EXPECT_EQ(at.x, WorldMapUI::kNodeSpots[static_cast<size_t>(id - 1)].x);
        EXPECT_EQ(at.y, WorldMapUI::kNodeSpots[static_cast<size_t>(id - 1)].y);
    }
    EXPECT_FLOAT_EQ(map.fillImg->fillAmount, map.stageConfigs[2]._FillSize);
    ASSERT_TRUE(map.marker->activeSelf());
    const Vec2 marker = map.marker->GetComponent<UiRect>()->anchoredPosition;
    const Vec2 point = map.stageConfigs[2]._Point->GetComponent<UiRect>()->anchoredPosition;
    EXPECT_EQ(marker.x, point.x);
    EXPECT_EQ(marker.y, point.y);

    // A smaller map reuses the first nodes and hides the rest.
    SceneObject* first = &nodes[0]->object();
    map.SetData(MapOf(2), 1);
    ASSERT_EQ(ShownNodes(map).size(), 2u);
    EXPECT_EQ(&ShownNodes(map)[0]->object(), first);
    EXPECT_EQ(map.container->childCount(), 5u);
    EXPECT_FLOAT_EQ(map.fillImg->fillAmount, map.stageConfigs[0]._FillSize);
}

// The shipped map's nodes stand where the screen's path and marker points expect them, and the
// path's fill at each node is how high the node stands on the map.
TEST_F(WorldMapUITest, TheShippedMapPutsItsNodesOnThePath) {
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    const WorldMapConfig* map = LocalDataManager::Instance()->GetWorldMapByStage(1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->stages.size(), WorldMapUI::kNodeSpots.size());
    const WorldMapUI& screen = *ui->worldMapUI;
    for (size_t i = 0; i < map->stages.size(); ++i) {
        SCOPED_TRACE(i);
        const StageNodeData& node = map->stages[i];
        EXPECT_EQ(node.id, static_cast<int>(i) + 1);
        EXPECT_EQ(node.positionX, WorldMapUI::kNodeSpots[i].x);
        EXPECT_EQ(node.positionY, WorldMapUI::kNodeSpots[i].y);
        EXPECT_LE(std::abs(node.positionX) + WorldMapItemUI::kSize, WorldMapUI::kMapWidth / 2.0f) << "off the map";
        EXPECT_NEAR(screen.stageConfigs[i]._FillSize, (node.positionY + 960.0f) / 1920.0f, 1e-6f);
        if (i > 0) {
            EXPECT_GT(screen.stageConfigs[i]._FillSize, screen.stageConfigs[i - 1]._FillSize);
        }
    }
}

TEST_F(WorldMapUITest, ShowLaysOutTheRunningStagesMapAndANodeOpensItsStage) {
    ASSERT_NE(StartWithScreens(RunningSave(3)), nullptr);
    ui->OpenWorldMap();
    WorldMapUI& map = *ui->worldMapUI;
    ASSERT_TRUE(map.IsShown());
    const std::vector<WorldMapItemUI*> nodes = ShownNodes(map);
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_FLOAT_EQ(map.fillImg->fillAmount, map.stageConfigs[2]._FillSize);

    // A locked stage opens too.
    Press(nodes[4]->button.Get());
    ASSERT_TRUE(ui->bussinessUI->IsShown());
    EXPECT_EQ(ui->bussinessUI->stageId, 5);

    Press(map.backBtn.Get());
    EXPECT_FALSE(map.IsShown());
}

}  // namespace
}  // namespace paw::game::test
