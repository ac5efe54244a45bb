// Layout groups, the content-size fitter and when layouts run.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiContentSizeFitter.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiHorizontalLayout.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiVerticalLayout.h"

namespace paw::test {
namespace {

/// A child's place inside its group: x from the group's left edge, y down from its top edge.
struct Slot {
    float x, y, w, h;
};

class UiLayoutTest : public UiTest {
public:
    UiLayoutTest() { group = Element("Group", {0, 0}, {400, 1000}); }

    /// Children of the group with these sizes; `inactive` lists the ones switched off.
    std::vector<SceneObject*> Children(const std::vector<Vec2>& sizes, std::vector<size_t> inactive = {}) {
        std::vector<SceneObject*> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            out.push_back(Element("Child" + std::to_string(i), {0, 0}, sizes[i], group));
            if (std::find(inactive.begin(), inactive.end(), i) != inactive.end()) out.back()->SetActive(false);
        }
        return out;
    }
    void WalkCanvas() {
        canvas->Walk(Canvas::CurrentScreen(), [](SceneObject&, const Rect&) {});
    }
    Slot SlotOf(SceneObject* child) const {
        Rect g = group->GetComponent<UiRect>()->CanvasRect();
        Rect c = child->GetComponent<UiRect>()->CanvasRect();
        return {c.x - g.x, (g.y + g.h) - (c.y + c.h), c.w, c.h};
    }
    void ExpectSlots(const std::vector<SceneObject*>& children, const std::vector<Slot>& want,
                     const std::string& label) {
        ASSERT_EQ(children.size(), want.size()) << label;
        for (size_t i = 0; i < want.size(); ++i) {
            Slot got = SlotOf(children[i]);
            EXPECT_NEAR(got.x, want[i].x, 1e-3f) << label << " child " << i;
            EXPECT_NEAR(got.y, want[i].y, 1e-3f) << label << " child " << i;
            EXPECT_NEAR(got.w, want[i].w, 1e-3f) << label << " child " << i;
            EXPECT_NEAR(got.h, want[i].h, 1e-3f) << label << " child " << i;
        }
    }

    SceneObject* group;
};

constexpr UiPadding kPadding{10, 20, 30, 40};  // inside a 400 × 1000 group: 370 × 930

TEST_F(UiLayoutTest, AVerticalListStacksItsActiveChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        const char* label;
        UiChildAlignment alignment;
        bool controlWidth;
        std::vector<Slot> slots;  // the active children; the third child is off
    };
    // Heights 50 + 80 + 40 with two gaps of 5: 180 of the 930.
    const Case cases[] = {
        {"upper left", UiChildAlignment::UpperLeft, false, {{10, 30, 100, 50}, {10, 85, 200, 80}, {10, 170, 300, 40}}},
        {"middle center",
         UiChildAlignment::MiddleCenter,
         false,
         {{145, 405, 100, 50}, {95, 460, 200, 80}, {45, 545, 300, 40}}},
        {"lower right, widths stretched",
         UiChildAlignment::LowerRight,
         true,
         {{10, 780, 370, 50}, {10, 835, 370, 80}, {10, 920, 370, 40}}},
    };
    for (const Case& c : cases) {
        group = Element(c.label, {0, 0}, {400, 1000});
        auto* layout = group->AddComponent<UiVerticalLayout>();
        layout->padding = kPadding;
        layout->spacing = 5;
        layout->childAlignment = c.alignment;
        layout->childControlWidth = c.controlWidth;
        auto children = Children({{100, 50}, {200, 80}, {100, 100}, {300, 40}}, {2});
        UiLayoutRebuilder::ForceRebuild(*group);
        ExpectSlots({children[0], children[1], children[3]}, c.slots, c.label);
    }
}

TEST_F(UiLayoutTest, AHorizontalRowUsesPreferredWidthsAndIgnoresChildrenThatAskToBeLeftOut) {
    auto* layout = group->AddComponent<UiHorizontalLayout>();
    layout->padding = kPadding;
    layout->spacing = 10;
    layout->childAlignment = UiChildAlignment::MiddleLeft;
    layout->childControlWidth = true;   // along the row: the preferred width
    layout->childControlHeight = true;  // across it: the whole 930
    auto children = Children({{50, 50}, {60, 60}, {70, 70}});
    children[0]->AddComponent<UiLayoutElement>()->preferredWidth = 120;
    auto* ignored = children[1]->AddComponent<UiLayoutElement>();
    ignored->ignoreLayout = true;
    UiLayoutRebuilder::ForceRebuild(*group);
    // 120 + 10 + 70 = 200 of the 370, from the left.
    ExpectSlots({children[0], children[2]}, {{10, 30, 120, 930}, {140, 30, 70, 930}}, "row");
}

TEST_F(UiLayoutTest, AGridFillsRowsFromTheUpperLeft) {
    auto* grid = group->AddComponent<UiGridLayout>();
    grid->padding = {10, 10, 10, 10};
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = UiGridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto children = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    UiLayoutRebuilder::ForceRebuild(*group);
    // Rows of 3: the seventh child starts the third row.
    const std::vector<Slot> want{{10, 10, 100, 50},  {120, 10, 100, 50}, {230, 10, 100, 50}, {10, 65, 100, 50},
                                 {120, 65, 100, 50}, {230, 65, 100, 50}, {10, 120, 100, 50}};
    ExpectSlots(children, want, "3 columns");
    EXPECT_EQ(grid->PreferredSize({}).y, 10 + 3 * 50 + 2 * 5 + 10);

    // Flexible: as many columns as fit 400 - 20 = 380 (3 × 110 - 10 = 320 fits, 4 would need 430).
    grid->constraint = UiGridConstraint::Flexible;
    EXPECT_EQ(grid->Columns({0, 0, 400, 10}), 3);
    EXPECT_EQ(grid->Columns({0, 0, 450, 10}), 4);
    EXPECT_EQ(grid->Columns({0, 0, 50, 10}), 1);
}

TEST_F(UiLayoutTest, AFitterMakesAListAsTallAsItsChildrenWithNestedFittersFirst) {
    auto* rect = group->GetComponent<UiRect>();
    // A scroll view's content: the width follows the parent, the top edge stays put.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 10};
    auto* layout = group->AddComponent<UiVerticalLayout>();
    layout->padding = kPadding;
    layout->spacing = 5;
    layout->childControlWidth = true;
    group->AddComponent<UiContentSizeFitter>()->verticalFit = UiFitMode::PreferredSize;
    auto children = Children({{100, 50}, {100, 999}});
    // The second child is itself a fitted list of two 30-high rows.
    auto* inner = children[1]->AddComponent<UiVerticalLayout>();
    inner->spacing = 2;
    children[1]->AddComponent<UiContentSizeFitter>()->verticalFit = UiFitMode::PreferredSize;
    Element("Row0", {0, 0}, {10, 30}, children[1]);
    Element("Row1", {0, 0}, {10, 30}, children[1]);

    UiLayoutRebuilder::ForceRebuild(*group);
    EXPECT_FLOAT_EQ(children[1]->GetComponent<UiRect>()->sizeDelta.y, 62);
    EXPECT_FLOAT_EQ(rect->CanvasRect().h, 30 + 50 + 5 + 62 + 40);
    EXPECT_FLOAT_EQ(rect->CanvasRect().w, 1080) << "the fitter leaves the stretched width alone";
    ExpectSlots(children, {{10, 30, 1050, 50}, {10, 85, 1050, 62}}, "fitted list");
}

TEST_F(UiLayoutTest, TheCanvasLaysOutBeforeAWalkOnlyWhenALayoutIsDue) {
    auto* layout = group->AddComponent<UiVerticalLayout>();
    layout->spacing = 10;
    auto children = Children({{100, 50}, {100, 50}, {100, 50}}, {1});
    Frames(1);  // the layout joins the canvas's live controllers
    WalkCanvas();
    ExpectSlots({children[0], children[2]}, {{0, 0, 100, 50}, {0, 60, 100, 50}}, "first walk");

    children[1]->SetActive(true);
    WalkCanvas();
    ExpectSlots(children, {{0, 0, 100, 50}, {0, 60, 100, 50}, {0, 120, 100, 50}}, "a child switched on later");

    // Nothing the layout reads changed: a child moved by hand stays where it was put...
    children[0]->GetComponent<UiRect>()->anchoredPosition = {500, 500};
    WalkCanvas();
    EXPECT_EQ(children[0]->GetComponent<UiRect>()->anchoredPosition, (Vec2{500, 500}));
    // ...until the group is marked dirty, or a setting it reads changes.
    layout->MarkDirty();
    WalkCanvas();
    EXPECT_EQ(SlotOf(children[0]).y, 0);
    layout->padding.top = 7;
    WalkCanvas();
    EXPECT_EQ(SlotOf(children[2]).y, 127);
}

TEST_F(UiLayoutTest, ForceRebuildLaysOutAHiddenTree) {
    auto* layout = group->AddComponent<UiVerticalLayout>();
    layout->spacing = 4;
    group->SetActive(false);
    auto children = Children({{100, 50}, {100, 50}});
    UiLayoutRebuilder::ForceRebuild(*group);
    EXPECT_EQ(SlotOf(children[1]).y, 54);
}

}  // namespace
}  // namespace paw::test
