// The world map.
#include "game/ui/WorldMapUI.h"

#include <fmt/format.h>

#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "game/ui/WorldMapItemUI.h"

namespace paw::game {

namespace {
// The marker stands on the upper-left of a reached node, away from its bubble and clear of the
// next node's name.
constexpr Vec2 kMarkerOffset{-60, 60};

// Builds the map screen once and refills it for the running stage. Build lays out the path, one
// marker point per node spot and an empty node container; Show looks up the current stage's map
// and hands it to SetData, which reuses or adds nodes, then moves the path's fill and the marker
// to the last reached one. Entries of `stageConfigs` are matched to the map's stages by index, so
// both must run in the same order. A node's press comes back here with its stage id.
void OpenStagePopup(int stageId) {
    if (UIManager* manager = UIManager::Existing()) manager->ShowBussinessUI(stageId);
}
}  // namespace

WorldMapUI& WorldMapUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "WorldMapUI");
    auto* ui = root.AddComponent<WorldMapUI>();
    ui->UIName = "WorldMapUI";
    Ref<WorldMapUI> self(ui);

    // The background fills the screen and takes the presses that miss a node.
    UiFactory::Image(UiFactory::Fill(root, "Background"), "ui/map_bg");
    SceneObject& map = UiFactory::Node(root, "Map", {{0.5f, 0.5f}, {0, 0}, {kMapWidth, kMapHeight}});
    UiImage& path = UiFactory::Image(UiFactory::Fill(map, "Path"), "ui/map_path");
    // Filling vertically from the bottom lets a single fraction reveal the path up to a given
    // height.
    path.type = UiImageType::Filled;
    path.fillMethod = UiFillMethod::Vertical;
    path.fillOrigin = UiFillOrigin::Bottom;
    path.fillAmount = 0.0f;
    path.raycastTarget = false;
    ui->fillImg = Ref<UiImage>(&path);

    // Where the marker stands at each node position.
    for (size_t i = 0; i < kNodeSpots.size(); ++i) {
        // The points are children of the map and anchored at its centre, just like the marker, so
        // SetData can copy a point's anchored position to the marker unchanged.
        SceneObject& point =
            UiFactory::Node(map, fmt::format("Point{}", i + 1), {{0.5f, 0.5f}, kNodeSpots[i] + kMarkerOffset, {0, 0}});
        // The fill is the spot's height as a share of the map: y = -780 gives (-780 + 960) / 1920
        // = 0.09375, and y = 0 gives 0.5.
        ui->stageConfigs.push_back({static_cast<int>(i), FillAt(kNodeSpots[i].y), Ref<SceneObject>(&point)});
    }

    SceneObject& nodes = UiFactory::Fill(map, "Nodes");
    ui->container = Ref<SceneObject>(&nodes);
    // With its pivot at the bottom middle, the pin's lower edge stands on the point and the
    // picture rises above it.
    UiImage& pin =
        UiFactory::Picture(map, "Marker", "ui/map_marker", {{0.5f, 0.5f}, {0, 0}, {100, 130}, Vec2{0.5f, 0.0f}});
    ui->marker = Ref<SceneObject>(&pin.object());

    // The title keeps to the top-right corner, clear of the last stage's node at the top middle.
    SceneObject& header = UiFactory::Node(root, "Header", {{1.0f, 1.0f}, {-24, -36}, {400, 96}});
    UiFactory::Image(header, "ui/panel_header").raycastTarget = false;
    UiFactory::Label(header, "Title", "World map", 46, {{0.5f, 0.5f}, {0, 4}, {340, 76}}, TextAlign::Center,
                     UiColors::Light);
    SceneObject& back = UiFactory::Node(root, "BackBtn", {{0.0f, 1.0f}, {40, -40}, {120, 120}});
    UiFactory::Image(back, "ui/back");
    auto* backButton = back.AddComponent<UIButton>();
    // The listener holds a Ref to the screen and tests it, so a press after the screen is gone
    // hides nothing.
    backButton->AddListener(GameUtilities::Guarded([self] {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
        if (self) self->Hide();
    }));
    ui->backBtn = Ref<UIButton>(backButton);

    root.SetActive(false);
    return *ui;
}

void WorldMapUI::Show() {
    ShowScreen();
    const GameManager* gm = GameManager::Existing();
    LocalDataManager* tables = LocalDataManager::Existing();
    // The screen is already shown by now, so returning here leaves it with whatever it last
    // displayed.
    if (!gm || !tables) return;
    const int stageId = gm->GameDataTree().StageId;
    const std::optional<StageConfigData> stage = tables->LoadStageConfig(stageId);
    const WorldMapConfig* map = stage ? tables->GetWorldMapByStage(stageId) : nullptr;
    // A stage on no map shows the empty map.
    SetData(map ? *map : WorldMapConfig{}, stageId);
}

SceneObject& WorldMapUI::Node(size_t index) {
    // Nodes are appended until the index exists: asking for 2 in an empty container makes Node1,
    // Node2 and Node3. The container must hold nothing but nodes, since its child index is the
    // node index.
    SceneObject& nodes = *container;
    while (nodes.childCount() <= index) WorldMapItemUI::BuildNode(nodes, fmt::format("Node{}", nodes.childCount() + 1));
    return *nodes.child(index);
}

void WorldMapUI::SetData(const WorldMapConfig& map, int currentStage) {
    LocalDataManager* tables = LocalDataManager::Existing();
    // Fill and marker are cleared first because the loop sets them only for reached nodes; a map
    // with none reached would otherwise keep the previous map's progress.
    if (UiImage* fill = fillImg.Get()) fill->fillAmount = 0.0f;
    if (SceneObject* pin = marker.Get()) pin->SetActive(false);
    for (size_t i = 0; i < map.stages.size(); ++i) {
        const StageNodeData& node = map.stages[i];
        SceneObject& object = Node(i);
        object.SetActive(true);
        if (auto* rect = object.GetComponent<UiRect>()) rect->anchoredPosition = {node.positionX, node.positionY};
        // Progress is compared by stage id: with current stage 5, nodes 3 and 5 are reached and
        // node 6 is not.
        const bool reached = currentStage >= node.id;
        const std::optional<StageConfigData> stage = tables ? tables->LoadStageConfig(node.id) : std::nullopt;
        WorldMapItemUI::Wrap(object, OpenStagePopup).SetData(node.id, reached, stage ? stage->name : std::string());
        // Each reached node overwrites the fill and the marker, so the last reached one in list
        // order decides. Nodes beyond the seven prepared spots are still drawn but move neither.
        if (!reached || i >= stageConfigs.size()) continue;
        if (UiImage* fill = fillImg.Get()) fill->fillAmount = stageConfigs[i]._FillSize;
        SceneObject* pin = marker.Get();
        SceneObject* point = stageConfigs[i]._Point.Get();
        if (pin && point) {
            pin->SetActive(true);
            pin->GetComponent<UiRect>()->anchoredPosition = point->GetComponent<UiRect>()->anchoredPosition;
        }
    }
    // Nodes left from a longer map are hidden and kept for reuse: after seven stages, a map of
    // five hides indices 5 and 6.
    for (size_t i = map.stages.size(); i < container->childCount(); ++i) container->child(i)->SetActive(false);
}

}  // namespace paw::game
