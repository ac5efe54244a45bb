// Tests that the shipped prop templates load and come out of their pools ready to use.
#include <gtest/gtest.h>

#include "game/shop/AddBoxController.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/ProductController.h"
#include "game/shop/support/PropFixture.h"

namespace paw::game::test {
namespace {

// Takes a product, a coin and a box from their pools, checks the product's wiring, runs all three
// in the scene for two frames and then returns them. Each pool is known by its name constant, and
// the same name must be used for taking and returning.
class PropPools : public PropFixture {};

TEST_F(PropPools, EachPoolHandsOutItsPropAndTakesItBack) {
    auto* product = Take<ProductController>(Constants::PRODUCT_POOL_NAME);
    auto* coin = Take<CoinTipController>(Constants::COIN_POOL_NAME);
    auto* box = Take<AddBoxController>(Constants::ADDBOX_POOL_NAME);
    ASSERT_TRUE(product && coin && box);

    ASSERT_NE(product->Renderer(), nullptr);
    EXPECT_EQ(&product->Renderer()->object(), &product->object()) << "carriers take the root's sprite";
    ASSERT_NE(product->costText.Get(), nullptr);
    ASSERT_NE(product->_TxtCoinPosition.Get(), nullptr);
    // The price text may sit on the label object itself or anywhere below it; either way,
    // switching the label object hides the text too.
    EXPECT_TRUE(product->costText->object().IsChildOf(product->_TxtCoinPosition.Get()) ||
                &product->costText->object() == product->_TxtCoinPosition.Get());
    EXPECT_FALSE(product->_TxtCoinPosition->activeSelf()) << "a fresh unit shows no price";

    Frames(2);  // the props run a few frames in the scene without complaint
    for (auto [object, pool] : {std::pair{&product->object(), Constants::PRODUCT_POOL_NAME},
                                std::pair{&coin->object(), Constants::COIN_POOL_NAME},
                                std::pair{&box->object(), Constants::ADDBOX_POOL_NAME}}) {
        pools->ReturnObject(object, pool);
        // Taking again right after the return must yield the very same object, which shows that
        // the pool reuses it.
        EXPECT_EQ(pools->GetObjectFromPool(pool), object) << pool;
    }
}

}  // namespace
}  // namespace paw::game::test
