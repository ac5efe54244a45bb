// Toggles: clicks flip them, listeners hear of it, the on and off objects follow.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"

namespace paw::test {
namespace {

// The toggle covers x 170..370, y 430..530 of the 540 × 960 screen.
constexpr Vec2 kOnToggle{270, 480};
// Its x lies within the toggle, but y 100 is far outside 430..530, so the tap misses on height
// alone.
constexpr Vec2 kOffToggle{270, 100};

// Builds a toggle with one child object for each state and a journal that records what its
// listeners hear.
class UiToggleTest : public UiTest {
public:
    UiToggleTest() {
        SceneObject* object = Element("Toggle", {0, 0}, {400, 200});
        object->AddComponent<UiImage>();
        onMark = Element("On", {0, 0}, {50, 50}, object);
        offMark = Element("Off", {0, 0}, {50, 50}, object);
        toggle = object->AddComponent<UiToggle>();
        toggle->graphicOn = onMark;
        toggle->graphicOff = offMark;
        // Set after both marks are assigned, so that they start out matching the off state.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.Subscribe(*toggle, [this](bool on) { journal.push_back(on ? "on" : "off"); });
    }
    // A tap is only queued here; the frame that follows delivers it. Two taps therefore arrive in
    // separate frames and count as two clicks.
    void Tap(Vec2 at) {
        Input::QueueTap(at);
        Frames(1);
    }

    SceneObject* onMark;
    SceneObject* offMark;
    UiToggle* toggle;
};

TEST_F(UiToggleTest, AClickFlipsItAndTellsTheListenersWhileInteractable) {
    struct Case {
        const char* label;
        bool interactable;
        std::vector<Vec2> taps;
        bool on;
        Journal heard;
    };
    const Case cases[] = {
        {"one click", true, {kOnToggle}, true, {"on"}},
        {"two clicks", true, {kOnToggle, kOnToggle}, false, {"on", "off"}},
        {"a tap beside it", true, {kOffToggle}, false, {}},
        {"not interactable", false, {kOnToggle}, false, {}},
    };
    for (const Case& c : cases) {
        // Silently returns to off, so a case that ended on neither shifts the next one nor leaves
        // a line in its journal.
        toggle->SetIsOnWithoutNotify(false);
        toggle->interactable = c.interactable;
        for (Vec2 at : c.taps) Tap(at);
        EXPECT_EQ(toggle->isOn(), c.on) << c.label;
        EXPECT_EQ(onMark->activeSelf(), c.on) << c.label;
        EXPECT_EQ(offMark->activeSelf(), !c.on) << c.label;
        // Take also empties the journal, so each case is compared with its own notifications only.
        EXPECT_EQ(Take(), c.heard) << c.label;
    }
}

TEST_F(UiToggleTest, SettingItFromCodeNotifiesOnlyOnAChangeAndNeverWithoutNotice) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(onMark->activeSelf());
    EXPECT_FALSE(offMark->activeSelf());
    // The toggle is already on, so this call changes nothing and must stay silent.
    toggle->SetIsOn(true);
    EXPECT_EQ(Take(), Journal{});
    toggle->SetIsOn(false);
    EXPECT_EQ(Take(), Journal{"off"});
    EXPECT_TRUE(offMark->activeSelf());
}

}  // namespace
}  // namespace paw::test
