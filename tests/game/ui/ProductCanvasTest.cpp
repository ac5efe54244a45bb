// The product label's press: the popup it asks for, the name it settles, and the tutorial step at
// which a label without its arrow ignores presses.
#include <gtest/gtest.h>

#include <optional>

#include "game/shop/support/StageTestGame.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game::test {
namespace {

// Finds a product's label on the stage and presses it through its click handler, with no popup
// screen involved.
class ProductCanvasTest : public StageTestGame {
protected:
    // Labels are looked up by product name under the stage's "Labels" object; the result is null
    // if either the object or its ProductCanvas is missing.
    static ProductCanvas* Label(StageController* stage, const char* product) {
        SceneObject* label = stage->object().FindChild(std::string("Labels/") + product);
        return label ? label->GetComponent<ProductCanvas>() : nullptr;
    }
};

TEST_F(ProductCanvasTest, APressAsksForThePopupAboveTheLabel) {
    struct Case {
        const char* name;
        int tutorialStep;
        double gold;         // decides the arrow
        bool unlockedLabel;  // press the bought product's label, else a locked one
        bool pressed;
    };
    // The bought product costs 10 to raise, so 0 gold gives no arrow and 1e9 does. Step 1020
    // accepts a press with 0 gold as well, so the arrow matters at step 1005 and not there.
    const Case cases[] = {
        {"bought product", 1020, 0.0, true, true},
        {"locked product", 1020, 0.0, false, true},
        {"tutorial step 1005 without the arrow", 1005, 0.0, true, false},
        {"tutorial step 1005 with the arrow", 1005, 1e9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStageGame();
        GameData save = RunningSave(1);
        save.TutorialStep = c.tutorialStep;
        save.CurrentStage.Gold = c.gold;
        ProductData bought = Product(ProductType::HPPotion, 2.0, 1.0f, 1, 10.0);
        bought.ProductName = "";  // a record saved before the name was known
        save.CurrentStage.CurrentProducts = {bought};
        StageController* stage = StartQuietStage(save);
        ASSERT_NE(stage, nullptr);
        // HPPotion is the one product in the save, which leaves MPPotion's label locked.
        ProductCanvas* label = Label(stage, c.unlockedLabel ? "HPPotion" : "MPPotion");
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->unlocked, c.unlockedLabel);

        // Empty until a press is reported, so an ignored press differs from one reported at the
        // origin.
        std::optional<Vec2> at;
        Subscription pressWatch = label->Pressed.Subscribe([&](ProductCanvas& pressed, Vec2 where) {
            EXPECT_EQ(&pressed, label);
            at = where;
        });
        // Counted rather than flagged, so a press that released the tutorial's input twice would
        // fail too. An ignored press must not release it at all.
        int released = 0;
        Subscription releaseWatch =
            stage->events.TutorialInputReleased.Subscribe([&](const SceneObject*) { ++released; });
        label->OnPointerClick({});

        EXPECT_EQ(at.has_value(), c.pressed);
        EXPECT_EQ(released, c.pressed ? 1 : 0);
        if (at) {
            Vec2 expected = label->transform().position() + Vec2{0.0f, ProductCanvas::kPopupOffsetY};
            EXPECT_NEAR(at->x, expected.x, 1e-5f);
            EXPECT_NEAR(at->y, expected.y, 1e-5f);
        }
        // A locked product has no record on which a name could be settled, and an ignored press is
        // not expected to settle one.
        if (c.unlockedLabel && c.pressed) {
            EXPECT_EQ(StageController::PlayerProduct(ProductType::HPPotion)->ProductName,
                      label->configData->productName)
                << "the table's name is settled on the record";
        }
    }
}

}  // namespace
}  // namespace paw::game::test
