// Particle effects: seeded replays, emission by rate, burst and cycle, stopping, lifetimes, motion
// on scaled time, play on enable, drawing, and the template fields' checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Random.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Runs particle effects through headless frames and checks how many particles live, where they are
// and what is drawn. An effect is built on an inactive object, given its fields and then switched
// on, because activation can start play and emit the first burst. The frame loop then moves time
// on; 70 headless frames make one second, from which the expected counts follow. For drawing, a
// recording renderer keeps the sprites and shapes of one render pass for the test to read. The
// template test instead parses faulty text and compares the error message.
class RecordingRenderer final : public Renderer {
public:
    std::vector<SpriteDraw> sprites;
    std::vector<ShapeDraw> shapes;

    Vec2 ScreenSize() const override { return {540, 960}; }
    // Dropping the previous pass lets a test count a single Render call: three particles drawn
    // twice read as 3, not 6, and a switch from shapes to sprites leaves shapes empty.
    void Begin(Color) override {
        sprites.clear();
        shapes.clear();
    }
    void Draw(const SpriteDraw& d) override { sprites.push_back(d); }
    void Draw(const ShapeDraw& d) override { shapes.push_back(d); }
    void Draw(const TextDraw&) override {}
    void DrawGeometry(const GeometryDraw&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void Present() override {}
    Vec2 MeasureText(const std::string&, float, bool) override { return {}; }
    // Twice as wide as high whatever the name, so a sprite that keeps its proportions must be
    // drawn half as high as it is wide.
    std::optional<Vec2> SpriteSize(const std::string&) override { return Vec2{40, 20}; }
    bool SavePng(const std::string&, std::string&) override { return false; }
};

class ParticleEffectTest : public EngineTest {
protected:
    /// An effect that lives long and emits nothing by itself, on an object that is not yet active.
    ParticleEffect* MakeEffect(SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject("Fx", parent);
        // Switched off before the component is added, so the fields can still be set before
        // activation starts play and emits the burst.
        o->SetActive(false);
        auto* fx = o->AddComponent<ParticleEffect>();
        fx->rate = 0.0f;
        fx->lifetime = 10.0f;
        return fx;
    }
};

TEST_F(ParticleEffectTest, ASeedReplaysTheSameParticles) {
    // Builds a scene and loop of its own per call, so two runs share nothing but the seed. Ranges
    // are given for lifetime, speed, size and colour to make the outcome depend on the random
    // draws.
    auto run = [](uint64_t seed) {
        Scene scene;
        FrameLoop loop(scene);
        Random::Seed(seed);
        SceneObject* o = scene.CreateObject("Smoke");
        o->SetActive(false);
        auto* fx = o->AddComponent<ParticleEffect>();
        fx->rate = 20.0f;
        fx->burst = 5;
        fx->lifetime = {0.5f, 2.0f};
        fx->speed = {0.5f, 1.5f};
        fx->size = {0.1f, 0.3f};
        fx->spread = 45.0f;
        fx->radius = 0.2f;
        fx->gravity = {0.0f, -1.0f};
        fx->startColor = Color::White();
        fx->startColor2 = Color::Hex(0x808080, 0.5f);
        o->SetActive(true);
        for (int i = 0; i < 50; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
        // Returned as a copy, since the effect dies with the local scene at the end of the lambda.
        return fx->particles();
    };
    std::vector<Particle> first = run(7);
    // Guards the comparisons below against passing on nearly empty lists. Fifty frames are about
    // 0.71 s: the burst of 5 and some 14 more at 20 a second are born, and the shortest-lived are
    // already gone.
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // Makes the fixture's scene current again after the runs built and destroyed scenes of their
    // own.
    scene.MakeCurrent();
}

TEST_F(ParticleEffectTest, EmitsByRateAndBurstOverItsCycles) {
    struct Case {
        const char* what;
        bool looping;
        float duration;
        float rate;
        int burst;
        int maxParticles;
        int frames;
        size_t count;
        bool playing;
    };
    // With a 10 s lifetime no particle dies here, so the count is the number emitted. 70 frames at
    // 10 a second give 10. 105 frames are 1.5 s, with bursts of 3 at 0 and 1 s, so 6. 60 frames
    // are 0.86 s, with bursts at 0, 0.25, 0.5 and 0.75 s, so 4. A single 0.5 s cycle gives 2 + 5 =
    // 7 and then stops playing. The capped case stays at 5 although its rate would give 100.
    const Case cases[] = {
        {"a steady rate", true, 1.0f, 10.0f, 0, 100, 70, 10, true},
        {"a burst every cycle", true, 1.0f, 0.0f, 3, 100, 105, 6, true},
        {"short cycles", true, 0.25f, 0.0f, 1, 100, 60, 4, true},
        {"one cycle, then done", false, 0.5f, 10.0f, 2, 100, 140, 7, false},
        {"capped", true, 1.0f, 100.0f, 0, 5, 70, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEffect* fx = MakeEffect();
        fx->looping = c.looping;
        fx->duration = c.duration;
        fx->rate = c.rate;
        fx->burst = c.burst;
        fx->maxParticles = c.maxParticles;
        fx->object().SetActive(true);
        // No frame has run yet, so the rate has added nothing and the burst alone counts, held to
        // the cap.
        EXPECT_EQ(fx->particleCount(), static_cast<size_t>(std::min(c.burst, c.maxParticles)))
            << "the first burst comes at once";
        Frames(c.frames);
        EXPECT_EQ(fx->particleCount(), c.count);
        EXPECT_EQ(fx->isPlaying(), c.playing);
        scene.Destroy(&fx->object());
    }
}

TEST_F(ParticleEffectTest, StoppingEndsEmissionAndParticlesLiveOutOrVanish) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "left to live");
        ParticleEffect* fx = MakeEffect();
        fx->rate = 10.0f;
        fx->lifetime = 0.5f;
        fx->object().SetActive(true);
        // Emit adds its particles on the spot, so there are 3 before a frame has passed and Stop
        // has something to keep or clear.
        fx->Emit(3);
        fx->Stop(clear);
        EXPECT_FALSE(fx->isPlaying());
        EXPECT_EQ(fx->particleCount(), clear ? 0u : 3u);
        // 34 frames are 0.486 s, just short of the 0.5 s lifetime. Had emission gone on at 10 a
        // second, 4 more particles would show up here.
        Frames(34);
        EXPECT_EQ(fx->particleCount(), clear ? 0u : 3u) << "nothing new is emitted";
        Frames(1);
        EXPECT_EQ(fx->particleCount(), 0u) << "half a second is their whole life";
        EXPECT_FALSE(fx->IsAlive());
        scene.Destroy(&fx->object());
    }
}

TEST_F(ParticleEffectTest, PlayStartsAFreshCycleOnlyWhenNotEmitting) {
    ParticleEffect* fx = MakeEffect();
    fx->looping = false;
    fx->duration = 0.5f;
    fx->burst = 2;
    fx->object().SetActive(true);  // plays on enable
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 2u) << "playing again while emitting adds no burst";
    fx->Emit(1);
    EXPECT_EQ(fx->particleCount(), 3u);
    // One second outlasts the 0.5 s cycle, while the 3 particles with their 10 s lifetime live on.
    Frames(70);
    ASSERT_FALSE(fx->isPlaying());
    fx->Play();  // the smoke a station repeats every two seconds
    EXPECT_TRUE(fx->isPlaying());
    // The 3 survivors plus a new burst of 2: a restart keeps what is still in flight.
    EXPECT_EQ(fx->particleCount(), 5u);
}

TEST_F(ParticleEffectTest, ParticlesFlyUnderGravityOnScaledTime) {
    ParticleEffect* fx = MakeEffect();
    fx->object().transform().SetLocalPosition({1.0f, 2.0f});
    fx->speed = 2.0f;
    // Zero degrees points along +x, so the launch speed shows up in x and gravity alone acts on y.
    fx->direction = 0.0f;
    fx->gravity = {0.0f, -10.0f};
    fx->object().SetActive(true);
    fx->Emit(1);
    EXPECT_EQ(fx->particles()[0].position, (Vec2{1.0f, 2.0f})) << "born at the object";
    Frames(70);
    // A copy, because it is compared with the live particle after time has been stopped.
    const Particle p = fx->particles().at(0);
    EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -10.0f, 1e-3f);
    EXPECT_NEAR(p.position.x, 3.0f, 1e-3f);
    // The exact fall after one second is 5 units. Moving frame by frame can land slightly to
    // either side of that, so the bound asks for a little less.
    EXPECT_LT(p.position.y, 2.0f - 4.9f);

    Time::timeScale = 0.0f;
    Frames(70);
    EXPECT_EQ(fx->particles().at(0), p) << "paused time holds every particle";
}

TEST_F(ParticleEffectTest, EnablingPlaysWhenAskedAndDisablingClears) {
    for (bool playOnEnable : {true, false}) {
        SCOPED_TRACE(playOnEnable);
        ParticleEffect* fx = MakeEffect();
        fx->playOnEnable = playOnEnable;
        fx->burst = 4;
        fx->object().SetActive(true);
        EXPECT_EQ(fx->isPlaying(), playOnEnable);
        // Puts a particle in flight even when the effect does not play by itself, so that IsAlive
        // turning false proves the clearing in both cases.
        fx->Emit(1);
        fx->object().SetActive(false);
        EXPECT_FALSE(fx->IsAlive()) << "a hidden effect keeps nothing";
        scene.Destroy(&fx->object());
    }
}

TEST_F(ParticleEffectTest, DrawsLiveParticlesGrowingAndFading) {
    scene.CreateObject("Camera")->AddComponent<Camera>();
    RecordingRenderer renderer;
    ParticleEffect* fx = MakeEffect();
    fx->lifetime = 1.0f;
    fx->size = 0.5f;
    fx->endSize = 2.0f;
    fx->endAlpha = 0.0f;
    fx->object().SetActive(true);
    fx->Emit(3);
    RenderSystem::Render(scene, renderer);
    ASSERT_EQ(renderer.shapes.size(), 3u);
    // Kept as the yardstick for later sizes, so the test does not depend on how the camera scales
    // units to the screen.
    const float born = renderer.shapes[0].size.x;
    EXPECT_EQ(renderer.shapes[0].kind, ShapeKind::Ellipse);
    EXPECT_EQ(renderer.shapes[0].color.a, 1.0f);

    // The renderer's alpha multiplies the particle's own. At half life the particle has faded from
    // 1 to 0.5, and 0.5 * 0.5 gives the 0.25 expected below.
    fx->renderer().color.a = 0.5f;
    Frames(35);
    RenderSystem::Render(scene, renderer);
    ASSERT_EQ(renderer.shapes.size(), 3u);
    // endSize is a factor on the birth size: halfway from 1 to 2 is 1.5.
    EXPECT_NEAR(renderer.shapes[0].size.x, 1.5f * born, 0.01f * born);
    EXPECT_NEAR(renderer.shapes[0].color.a, 0.25f, 1e-3f) << "half faded, under a half-faded renderer";

    fx->sprite = "bubble";
    RenderSystem::Render(scene, renderer);
    ASSERT_EQ(renderer.sprites.size(), 3u);
    EXPECT_TRUE(renderer.shapes.empty());
    EXPECT_NEAR(renderer.sprites[0].size.y, renderer.sprites[0].size.x / 2.0f, 1e-3f) << "the picture's proportions";

    // Another 35 frames bring the age to the full second of lifetime, so nothing is left to draw.
    Frames(35);
    RenderSystem::Render(scene, renderer);
    EXPECT_TRUE(renderer.sprites.empty());
}

class ParticleTemplateTest : public EngineTest {
protected:
    // The template text names its component by type, so the engine's component types have to be
    // registered before parsing.
    void SetUp() override { RegisterEngineComponents(); }
};

TEST_F(ParticleTemplateTest, FaultyFieldsNameTheValueAtFault) {
    // Pairs of a faulty field and the message it must give. The lower bound belongs to the field:
    // lifetime refuses 0 because it needs 0.001, while speed accepts 0. A reversed range such as
    // [2, 1] is refused, not swapped.
    const std::pair<const char*, const char*> cases[] = {
        {R"("lifetime": [2, 1])", "lifetime: expected a number or [min, max] with 0.001 <= min <= max, got [2,1]"},
        {R"("lifetime": 0)", "lifetime: expected a number or [min, max] with 0.001 <= min <= max, got 0"},
        {R"("speed": "fast")", "speed: expected a number or [min, max] with 0 <= min <= max, got \"fast\""},
        {R"("rate": -1)", "rate: expected a number of at least 0, got -1"},
        {R"("burst": 1.5)", "burst: expected a whole number from 0 to 1000000, got 1.5"},
        {R"("shape": "Star")", "shape: expected one of \"Rect\", \"Ellipse\", \"RoundedRect\", got \"Star\""},
        {R"("gravity": [0])", "gravity: expected [x, y], got [0]"},
    };
    for (auto& [fields, error] : cases) {
        SCOPED_TRACE(fields);
        LogCapture log;
        // The field is spliced into an otherwise valid template, so it is the sole cause of the
        // error.
        std::string text = std::string(R"({ "components": [ { "type": "ParticleEffect", )") + fields + " } ] }";
        // Compares the whole message: source name, path to the component in the JSON, field,
        // expectation and the value found.
        EXPECT_EQ(Templates::FromJson(text, "Inline.json").error, std::string("Inline.json: /components/0/") + error);
    }
}

}  // namespace
}  // namespace paw::test
