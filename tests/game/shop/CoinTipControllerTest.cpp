// Tests of the tip coin: its total and label, collecting it (effect, sound, gold) and its drawing
// order against the counter's surface.
#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/GameUtilities.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/TipPointRenderConfig.h"
#include "game/shop/support/PropFixture.h"

namespace paw::game::test {
namespace {

/// A slot's tip point as the stage lays coins at it: a collect effect as child 0 (switched off
/// until a coin is collected) and the counter's surface.
class CoinTipTest : public PropFixture {
protected:
    CoinTipTest() {
        tipPoint = scene->CreateObject("TipPoint");
        SceneObject* fxObject = scene->CreateObject("CoinFx", tipPoint);
        fxObject->SetActive(false);
        fx = fxObject->AddComponent<ParticleEffect>();
        fx->looping = false;
        fx->playOnEnable = false;
        fx->burst = 5;
        coin = Take<CoinTipController>(Constants::COIN_POOL_NAME, tipPoint);
    }

    SceneObject* tipPoint = nullptr;
    ParticleEffect* fx = nullptr;
    CoinTipController* coin = nullptr;
};

TEST_F(CoinTipTest, TheTemplateIsATappableCoinWithItsLabelAndShadowWired) {
    SceneObject& object = coin->object();
    EXPECT_TRUE(object.CompareTag("Coin"));
    EXPECT_NE(object.GetComponent<CircleCollider2D>(), nullptr);
    ASSERT_NE(coin->tipText.Get(), nullptr);
    ASSERT_NE(coin->_MainRender.Get(), nullptr);
    ASSERT_NE(coin->_Shadow.Get(), nullptr);
    EXPECT_NE(coin->_MainRender.Get(), coin->_Shadow.Get());
    EXPECT_EQ(coin->_CoinCollectFx.Get(), nullptr) << "the effect belongs to the tip point";
}

TEST_F(CoinTipTest, ATapPaysExactlyTheLastTotalShown) {
    coin->SetTipTotal(40.0);
    coin->SetTipTotal(1540.0);
    EXPECT_EQ(coin->TipTotal(), 1540.0);
    EXPECT_EQ(coin->tipText->text, GameUtilities::ConvertGold(1540.0));

    coin->SetCoinFx(fx);
    coin->PlayFx();  // what a tap does before it pays TipTotal (the game manager's frame test pays it)
    EXPECT_EQ(sounds, (std::vector<AudioType>{AudioType::Tip}));
    EXPECT_TRUE(fx->object().activeSelf());
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 5u);
}

TEST_F(CoinTipTest, WithoutAnEffectCollectingIsSilentButStillPays) {
    coin->SetTipTotal(7.0);
    coin->PlayFx();
    EXPECT_EQ(coin->TipTotal(), 7.0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(fx->object().activeSelf());
}

TEST_F(CoinTipTest, ShadowAndCoinStackJustAboveTheSurface) {
    auto* counter = scene->CreateObject("Counter")->AddComponent<ShapeRenderer>();
    counter->SetSortingLayer("Counter");
    counter->sortingOrder = 610;
    auto* marker = tipPoint->AddComponent<TipPointRenderConfig>();
    marker->_Surface = counter;

    coin->SetShadowOverLap(marker->Surface());
    EXPECT_EQ(coin->_Shadow->sortingLayer(), "Counter");
    EXPECT_EQ(coin->_Shadow->sortingOrder, 611);
    EXPECT_EQ(coin->_MainRender->sortingLayer(), "Counter");
    EXPECT_EQ(coin->_MainRender->sortingOrder, 612);
}

}  // namespace
}  // namespace paw::game::test
