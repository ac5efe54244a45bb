// A camera's cover: while it is active the camera draws it alone, whatever layers the rest uses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Renders a scene whose camera has a cover object and checks which shapes reach the renderer. The
// renderer here notes just the colour of each shape drawn, so a colour tells which object was
// drawn and the list's length tells how many. One test takes the cover through active, inactive
// and destroyed, rendering after each change.
class ShapeLog final : public Renderer {
public:
    std::vector<Color> colors;

    Vec2 ScreenSize() const override { return {540, 960}; }
    // Starts a fresh list per pass, so the counts below are for the latest Render call.
    void Begin(Color) override { colors.clear(); }
    void Draw(const SpriteDraw&) override {}
    void Draw(const ShapeDraw& d) override { colors.push_back(d.color); }
    void Draw(const TextDraw&) override {}
    void DrawGeometry(const GeometryDraw&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void Present() override {}
    Vec2 MeasureText(const std::string&, float, bool) override { return {}; }
    std::optional<Vec2> SpriteSize(const std::string&) override { return std::nullopt; }
    bool SavePng(const std::string&, std::string&) override { return false; }
};

class RenderCoverTest : public EngineTest {
protected:
    ShapeRenderer* AddShape(SceneObject* parent, const std::string& name, Color color, const std::string& layer) {
        auto* shape = scene.CreateObject(name, parent)->AddComponent<ShapeRenderer>();
        shape->size = {1, 1};
        shape->color = color;
        shape->SetSortingLayer(layer);
        return shape;
    }
};

TEST_F(RenderCoverTest, AnActiveCoverHidesEverythingElse) {
    // Layers are set through a static call and outlive the scene, so the test empties the list
    // again at its end.
    SortingLayers::Set({"Default", "Top"});
    SceneObject* cameraObject = scene.CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject* cover = scene.CreateObject("Cover", cameraObject);
    AddShape(cover, "Backdrop", Color::Hex(0x0000FF), "Default");
    AddShape(nullptr, "Shop", Color::Hex(0xFF0000), "Top");  // above the cover's layer
    camera->cover = cover;

    ShapeLog log;
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.colors.size(), 1u);
    EXPECT_EQ(log.colors[0], Color::Hex(0x0000FF));

    // Now the blue backdrop is hidden along with its parent and the red shape is drawn, so the
    // count is still 1 but the colour changes.
    cover->SetActive(false);
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.colors.size(), 1u) << "the world again, without the hidden cover";
    EXPECT_EQ(log.colors[0], Color::Hex(0xFF0000));

    // Switched on again so that it is destroyed while covering. The camera's cover field is not
    // reset, so rendering has to cope with a cover that no longer exists.
    cover->SetActive(true);
    scene.Destroy(cover);
    Frames(1);
    RenderSystem::Render(scene, log);
    EXPECT_EQ(log.colors.size(), 1u) << "a cover that is gone covers nothing";
    SortingLayers::Set({});
}

}  // namespace
}  // namespace paw::test
