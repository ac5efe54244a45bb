// Tests of the carried product unit: following with an offset, re-parenting, data, price label and
// drawing order against a surface.
#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/shop/ProductController.h"
#include "game/shop/ProductDeliveryPointRenderConfig.h"
#include "game/shop/support/PropFixture.h"

namespace paw::game::test {
namespace {

// Takes one unit from the product pool for each test and drives it as a carried item. Parent and
// follow target are separate: each frame places the unit at its target plus the offset, while
// SetParent changes the parent and also the target. SetProductData stores the price but hides the
// label, so ShowCost has to come after it for the price to be seen.
class ProductControllerTest : public PropFixture {
protected:
    ProductController* product = Take<ProductController>(Constants::PRODUCT_POOL_NAME);
    SceneObject* Label() const { return product->_TxtCoinPosition.Get(); }
};

TEST_F(ProductControllerTest, FollowsItsTargetPlusTheOffsetEveryFrame) {
    SceneObject* hand = scene->CreateObject("Hand");
    hand->transform().SetPosition({1.0f, 2.0f});
    product->SetProductData(ProductType::Scroll, true, hand, 12.0);
    product->SetOffset({0.0f, 0.5f});
    Frames(1);
    EXPECT_EQ(product->transform().position(), (Vec2{1.0f, 2.5f}));

    // The offset is added to the target's current place in each frame, not once: 0.25 + 0.5 gives
    // 0.75.
    hand->transform().SetPosition({-3.0f, 0.25f});
    Frames(1);
    EXPECT_EQ(product->transform().position(), (Vec2{-3.0f, 0.75f}));

    // A target that is gone leaves the unit where it was last placed.
    scene->Destroy(hand);
    Frames(2);
    // Follow answers null for a destroyed target, so callers need not track its lifetime
    // themselves.
    EXPECT_EQ(product->Follow(), nullptr);
    EXPECT_EQ(product->transform().position(), (Vec2{-3.0f, 0.75f}));
}

TEST_F(ProductControllerTest, SetParentSticksToTheParentUnlessAnotherTargetIsNamed) {
    SceneObject* table = scene->CreateObject("Table");
    table->transform().SetPosition({4.0f, 1.0f});
    SceneObject* cashier = scene->CreateObject("Cashier");
    cashier->transform().SetPosition({-1.0f, -1.0f});

    // Starting far away shows that SetParent itself moves the unit: its local position is zero
    // before any frame has run.
    product->transform().SetPosition({9.0f, 9.0f});
    product->SetParent(table, nullptr);
    EXPECT_EQ(product->object().parent(), table);
    EXPECT_EQ(product->transform().localPosition(), (Vec2{}));
    EXPECT_EQ(product->Follow(), table);
    table->transform().SetPosition({5.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(product->transform().position(), (Vec2{5.0f, 1.0f}));

    // With a second target the unit is a child of the table in the hierarchy, yet the next frame
    // places it at the cashier.
    product->SetParent(table, cashier);
    Frames(1);
    EXPECT_EQ(product->object().parent(), table);
    EXPECT_EQ(product->transform().position(), (Vec2{-1.0f, -1.0f}));
}

TEST_F(ProductControllerTest, SetProductDataStoresTheUnitAndHidesALabelLeftFromItsLastUse) {
    // The tables with a catalogue that has a picture for the blade only.
    LocalDataManager::ResetSingleton();
    scene->CreateObject("Tables")->AddComponent<LocalDataManager>();
    LocalDataManager* tables = LocalDataManager::Instance();
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->LoadSpriteDataAssets());
    tables->SpriteDataAssets()->productSprites = {{ProductType::Blade, "products/blade"}};
    // The price is written directly and shown, then the unit is switched off below. This recreates
    // a used unit, so SetProductData has to switch it on, replace the price of 50 and hide the
    // label.
    product->_Cost = 50.0;
    product->ShowCost();
    ASSERT_TRUE(Label()->activeSelf());
    product->object().SetActive(false);

    product->SetProductData(ProductType::Blade, true, nullptr, 75.0);
    EXPECT_TRUE(product->object().activeSelf());
    EXPECT_EQ(product->Type(), ProductType::Blade);
    EXPECT_EQ(product->Cost(), 75.0);
    EXPECT_FALSE(Label()->activeSelf()) << "showCost is not what shows the label";
    EXPECT_EQ(product->Renderer()->sprite, "products/blade");

    // No picture in the catalogue: the unit keeps the one it has.
    product->SetProductData(ProductType::Ring, false, nullptr, 1.0);
    EXPECT_EQ(product->Renderer()->sprite, "products/blade");
}

TEST_F(ProductControllerTest, ShowCostShowsOnlyAPositivePriceAsShortGold) {
    struct Case {
        double cost;
        bool shown;
    };
    for (Case c : {Case{0.0, false}, Case{-10.0, false}, Case{1.0, true}, Case{1500.0, true}, Case{2.5e6, true}}) {
        product->SetProductData(ProductType::HPPotion, true, nullptr, c.cost);
        // The old text proves that ShowCost writes the label anew and does not just switch it on.
        product->costText->text = "stale";
        product->ShowCost();
        EXPECT_EQ(Label()->activeSelf(), c.shown) << c.cost;
        if (c.shown) {
            EXPECT_EQ(product->costText->text, GameUtilities::ConvertGold(c.cost)) << c.cost;
        }
        product->HideCost();
        EXPECT_FALSE(Label()->activeSelf());
    }
}

TEST_F(ProductControllerTest, SetOverLapDrawsTheUnitJustAboveTheSurface) {
    SceneObject* point = scene->CreateObject("ProductPoint");
    auto* surface = point->AddComponent<ShapeRenderer>();
    surface->SetSortingLayer("Props");
    surface->sortingOrder = 37;
    point->AddComponent<ProductDeliveryPointRenderConfig>()->_Surface = surface;

    // The component was added as a ProductDeliveryPointRenderConfig but is looked up as
    // TipPointRenderConfig, so carriers can ask either kind of point for its surface in one way.
    product->SetOverLap(point->GetComponent<TipPointRenderConfig>()->Surface());
    EXPECT_EQ(product->Renderer()->sortingLayer(), "Props");
    // The surface's order 37 plus 2 gives 39, which leaves 38 free between the surface and the
    // unit.
    EXPECT_EQ(product->Renderer()->sortingOrder, 39);

    // A null surface changes nothing, so the unit keeps the order it was given last.
    product->SetOverLap(nullptr);
    EXPECT_EQ(product->Renderer()->sortingOrder, 39);
}

}  // namespace
}  // namespace paw::game::test
