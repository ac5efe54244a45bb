// Tests of the singleton bases: where a manager comes from and that it stays gone once destroyed.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/core/SingletonMono.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

// Has a template under the fixtures' "Managers/".
class SingletonProbe final : public SingletonMonoDontDestroy<SingletonProbe> {};
// Has none.
class UntemplatedProbe final : public SingletonMonoDontDestroy<UntemplatedProbe> {};
// Uses the scene-local base: its instance is made without a template and can be made again after
// its scene is gone.
class LocalProbe final : public SingletonMono<LocalProbe> {};

class SingletonBases : public testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Register<SingletonProbe>("SingletonProbe");
        // Whether a singleton was destroyed is remembered outside the scene, so without these
        // resets one test's destroyed probe would leave the next test with no instance.
        SingletonProbe::ResetSingleton();
        UntemplatedProbe::ResetSingleton();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        // The scene goes before the resets: destroying an instance makes its singleton answer none
        // for good, and a reset done earlier could be undone by that.
        scene.reset();
        SingletonProbe::ResetSingleton();
        UntemplatedProbe::ResetSingleton();
    }

    ManagerFixtureContent content;
    std::unique_ptr<Scene> scene;
};

TEST_F(SingletonBases, TheSceneIsSearchedBeforeTheTemplate) {
    SingletonProbe* first = scene->CreateObject("Placed")->AddComponent<SingletonProbe>();
    // With two candidates in the scene, the test also fixes which one wins: the one created first.
    scene->CreateObject("Placed too")->AddComponent<SingletonProbe>();
    const size_t objects = scene->ObjectCount();

    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_EQ(scene->ObjectCount(), objects);
    EXPECT_EQ(first->object().name(), "Placed");
}

TEST_F(SingletonBases, MadeFromItsTemplateOnceAndNamedAsASingleton) {
    SingletonProbe* made = SingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "(singleton) SingletonProbe");
    EXPECT_NE(made->object().FindChild("Part"), nullptr) << "the whole template is instantiated";
    // Taken after the first call, so a second copy of the template would show as a higher count.
    const size_t objects = scene->ObjectCount();
    EXPECT_EQ(SingletonProbe::Instance(), made);
    EXPECT_EQ(scene->ObjectCount(), objects);
    EXPECT_EQ(SingletonProbe::GetClassName(), "SingletonProbe");
}

TEST_F(SingletonBases, WithoutATemplateAnswersNoneAndCreatesNothing) {
    LogCapture log;
    const size_t objects = scene->ObjectCount();
    EXPECT_EQ(UntemplatedProbe::Instance(), nullptr);
    EXPECT_EQ(UntemplatedProbe::Instance(), nullptr);
    EXPECT_EQ(scene->ObjectCount(), objects);
    EXPECT_TRUE(log.Lines().empty()) << "a manager that does not exist is an ordinary answer";
    // A failed template lookup is not the same state as having been destroyed, even though
    // Instance answers null in both.
    EXPECT_FALSE(UntemplatedProbe::IsQuitting());
}

TEST_F(SingletonBases, OnceDestroyedItAnswersNoneForGoodThoughTheTemplateExists) {
    EXPECT_EQ(SingletonProbe::Existing(), nullptr) << "Existing never makes one";
    SingletonProbe* made = SingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SingletonProbe::Existing(), made);
    scene->Destroy(&made->object());
    // Destroy only queues the object; the flush carries it out, and only then does the singleton
    // count as gone.
    scene->FlushDestroys();
    const size_t objects = scene->ObjectCount();

    EXPECT_TRUE(SingletonProbe::IsQuitting());
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);
    EXPECT_EQ(SingletonProbe::Existing(), nullptr);
    scene->CreateObject("Late")->AddComponent<SingletonProbe>();
    EXPECT_EQ(SingletonProbe::Instance(), nullptr) << "not even one placed in the scene afterwards";
    // The one added object is "Late" itself: the last Instance call made nothing from the template
    // and left "Late" in place.
    EXPECT_EQ(scene->ObjectCount(), objects + 1);
}

TEST_F(SingletonBases, AnInstanceWhoseDestroyIsPendingIsStillTheInstance) {
    SingletonProbe* made = SingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    scene->Destroy(&made->object());  // takes effect at the end of the frame
    const size_t objects = scene->ObjectCount();
    EXPECT_EQ(SingletonProbe::Instance(), made) << "no second manager is made from the template meanwhile";
    EXPECT_EQ(scene->ObjectCount(), objects);
    scene->FlushDestroys();
    EXPECT_EQ(SingletonProbe::Instance(), nullptr);
}

TEST_F(SingletonBases, SceneLocalSingletonIsMadeOnDemandAndASecondOneDestroysItself) {
    EXPECT_TRUE(LocalProbe::IsNull());
    EXPECT_EQ(scene->ObjectCount(), 0u) << "IsNull creates nothing";

    LocalProbe* made = LocalProbe::Instance();
    ASSERT_NE(made, nullptr);
    // Named after the class alone, without the "(singleton) " prefix that the template-made kind
    // gets.
    EXPECT_EQ(made->object().name(), "LocalProbe");
    EXPECT_FALSE(LocalProbe::IsNull());
    EXPECT_EQ(LocalProbe::Instance(), made);

    SceneObject* extra = scene->CreateObject("Extra");
    extra->AddComponent<LocalProbe>();
    // The extra component takes its whole object with it, but only when pending destroys are
    // flushed, so the flush must come before the lookup.
    scene->FlushDestroys();
    EXPECT_EQ(scene->Find("Extra"), nullptr);
    EXPECT_EQ(LocalProbe::Instance(), made);
}

TEST_F(SingletonBases, SceneLocalSingletonIsMadeAgainInANewScene) {
    LocalProbe* first = LocalProbe::Instance();
    ASSERT_NE(first, nullptr);
    // Destroying the scene destroys the instance too, so first must not be dereferenced from here
    // on.
    scene.reset();
    EXPECT_TRUE(LocalProbe::IsNull());
    scene = std::make_unique<Scene>();
    LocalProbe* second = LocalProbe::Instance();
    ASSERT_NE(second, nullptr);
    // Compared with the object in the new scene rather than with first, because a new instance
    // could be given the old one's address.
    EXPECT_EQ(&second->object(), scene->Find("LocalProbe"));
}

}  // namespace
}  // namespace paw::game::test
