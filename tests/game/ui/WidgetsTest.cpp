// Small widgets of the interface: the cover with its hole and the curtain's ease.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/BlankScreenController.h"
#include "game/ui/CutOffMask.h"

namespace paw::game::test {
namespace {

using paw::test::DrawLog;

// The rectangles drawn, as their area together and their count.
float Area(const DrawLog& log) {
    float a = 0.0f;
    for (const auto& c : log.commands)
        if (c.kind == DrawLog::Kind::Shape) a += c.shape.size.x * c.shape.size.y;
    return a;
}

TEST(CutOffMask, CoversEverythingButTheHole) {
    CutOffMask cover;  // no mask: a whole cover
    const Rect screen{0, 0, 540, 960};
    DrawLog log;
    cover.Draw(log, screen, 1.0f);
    EXPECT_FLOAT_EQ(Area(log), 540.0f * 960.0f);
    EXPECT_TRUE(cover.Covers({10, 10}, screen));
    EXPECT_FALSE(cover.Covers({600, 10}, screen)) << "off the cover";

    // A hole in the middle of a 1080-wide canvas on the 540x960 screen: four bands around it.
    Scene scene;
    SceneObject* root = scene.CreateObject("Canvas");
    root->AddComponent<UiRect>();
    root->AddComponent<Canvas>();
    SceneObject* target = root->CreateChild("Target");
    auto* hole = target->AddComponent<UiRect>();
    hole->sizeDelta = {200, 100};  // reference units: 100 x 50 pixels
    cover.mask = Ref<UiRect>(hole);
    log.commands.clear();
    cover.Draw(log, screen, 1.0f);
    EXPECT_EQ(log.commands.size(), 4u);
    EXPECT_NEAR(Area(log), 540.0f * 960.0f - 100.0f * 50.0f, 1.0f);
    EXPECT_FALSE(cover.Covers({270, 480}, screen)) << "a press in the hole goes through";
    EXPECT_TRUE(cover.Covers({270, 300}, screen));
}

TEST(BlankScreenController, EasesFromTheOriginToTheTargetInItsTime) {
    const Vec2 origin{100, 100};
    const Vec2 delta{300, -100};
    EXPECT_EQ(BlankScreenController::SizeAt(origin, delta, 0.0f, 1.0f).x, 100.0f);
    EXPECT_NEAR(BlankScreenController::SizeAt(origin, delta, 0.5f, 1.0f).x, 250.0f, 1e-3f) << "half way at half time";
    EXPECT_NEAR(BlankScreenController::SizeAt(origin, delta, 0.25f, 1.0f).x, 100.0f + 300.0f * 0.1464466f, 1e-2f)
        << "slow at the start";
    const Vec2 end = BlankScreenController::SizeAt(origin, delta, 1.5f, 1.0f);
    EXPECT_EQ(end.x, 400.0f);
    EXPECT_EQ(end.y, 0.0f);
}

}  // namespace
}  // namespace paw::game::test
