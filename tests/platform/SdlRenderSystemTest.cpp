// The engine's render system drawing a scene through the offscreen renderer.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"

namespace paw::test {
namespace {

TEST(SdlRenderSystem, ShapeAtTheWorldOriginLandsAtTheScreenCentre) {
    std::string error;
    auto renderer = SdlRenderer::Offscreen(540, 960, error);
    ASSERT_TRUE(renderer) << error;

    Scene scene;
    auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    camera->background = Color::Hex(0x203040);
    auto* shape = scene.CreateObject("Shape")->AddComponent<ShapeRenderer>();
    shape->color = Color::Hex(0xF0A020);
    shape->size = {1.0f, 1.0f};

    RenderSystem::Render(scene, *renderer);
    PixelImage frame;
    ASSERT_TRUE(renderer->ReadPixels(frame, error)) << error;

    // 960 pixels show 9.5 world units, so the unit square spans about 101 pixels.
    EXPECT_TRUE(Near(frame.At(270, 480), ToRgba(shape->color)));
    EXPECT_TRUE(Near(frame.At(270 + 45, 480 - 45), ToRgba(shape->color)));
    EXPECT_TRUE(Near(frame.At(270 + 56, 480), ToRgba(camera->background)));
    EXPECT_TRUE(Near(frame.At(5, 5), ToRgba(camera->background)));
}

}  // namespace
}  // namespace paw::test
