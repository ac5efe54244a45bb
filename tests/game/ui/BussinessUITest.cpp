// The stage popup: the stage's badge and name and one entry per product, four to a row, entries
// reused between stages; a stage without a table shows nothing.
#include <gtest/gtest.h>

#include "engine/ui/UiRect.h"
#include "game/core/LocalDataManager.h"
#include "game/ui/BussinessUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using BussinessUITest = ScreenTestGame;

// Collects the active children in child order. Entries are kept between stages, so a stage with
// fewer products leaves inactive ones behind and the child count alone does not tell what is
// shown. The pointers are borrowed from the container.
std::vector<SceneObject*> ShownEntries(const BussinessUI& popup) {
    std::vector<SceneObject*> entries;
    for (size_t i = 0; i < popup.container->childCount(); ++i)
        if (SceneObject* entry = popup.container->child(i); entry->activeSelf()) entries.push_back(entry);
    return entries;
}

TEST_F(BussinessUITest, OneEntryPerProductFourToARow) {
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    BussinessUI& popup = *ui->bussinessUI;
    // Both stages go through the same popup without closing it in between, so the second pass
    // meets the entries the first one left.
    for (const int stage : {7, 3}) {
        SCOPED_TRACE(stage);
        // Taken as a copy, so the expected values hold whatever showing the popup does with the
        // loaded table.
        const StageConfigData table = *LocalDataManager::Instance()->LoadStageConfig(stage);
        ui->ShowBussinessUI(stage);
        ASSERT_TRUE(popup.IsShown());
        EXPECT_EQ(popup.stageNameText->text, table.name);
        EXPECT_EQ(popup.stageImg->sprite, "stages/stage" + std::to_string(stage) + "_on");
        const std::vector<SceneObject*> entries = ShownEntries(popup);
        // Fatal on a mismatch, because the loop uses one index for both the entries and the
        // products.
        ASSERT_EQ(entries.size(), table.products.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(entries[i]->child(0)->GetComponent<UiImage>()->sprite,
                      LocalDataManager::ProductSprite(table.products[i].product));
            EXPECT_EQ(entries[i]->FindChild("Name")->GetComponent<UiText>()->text, table.products[i].productName);
            const Vec2 at = entries[i]->GetComponent<UiRect>()->anchoredPosition;
            const size_t row = i / BussinessUI::kPerRow;
            // Rows count from 0 and go downwards, hence the minus sign: with four to a row, entry
            // 5 is in row 1 and lies one entry height below the top.
            EXPECT_EQ(at.y, -BussinessUI::kEntryHeight * static_cast<float>(row));
            // The first entry of a row has no neighbour on its left, and at index 0 the step back
            // would wrap around.
            if (i % BussinessUI::kPerRow > 0) {
                const Vec2 left = entries[i - 1]->GetComponent<UiRect>()->anchoredPosition;
                EXPECT_EQ(at.x - left.x, BussinessUI::kEntryWidth);
            }
        }
    }
    EXPECT_EQ(popup.container->childCount(), 8u) << "the second stage reused the first one's entries";

    Press(popup.closeBtn.Get());
    EXPECT_FALSE(popup.IsShown());
    ui->ShowBussinessUI(99);
    EXPECT_FALSE(popup.IsShown()) << "no table: nothing happens";
    // The popup has to be opened again, since the close button has already hidden it and the shade
    // needs something to close.
    ui->ShowBussinessUI(1);
    Press(popup.bgClose.Get());
    EXPECT_FALSE(popup.IsShown());
}

}  // namespace
}  // namespace paw::game::test
