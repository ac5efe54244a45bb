// The console's UI commands on canvases built here: what `ui` lists and how clicks, holds and
// drags reach the widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/console/Console.h"
#include "app/support/RunCommand.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInteractable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace paw::app {
namespace {

using nlohmann::json;

/// A game's own control: records its pointer events and can be switched off.
class ShopButton final : public Component, public PointerHandler, public UiInteractable {
public:
    // The console's list reads this for its "interactable" field, so flipping `on` shows in the
    // next `ui` answer.
    bool IsInteractable() const override { return on; }
    void OnPointerDown(const PointerEventData& d) override { events.push_back({"down", d.screen}); }
    void OnPointerDrag(const PointerEventData& d) override { events.push_back({"drag", d.screen}); }
    void OnPointerUp(const PointerEventData& d) override { events.push_back({"up", d.screen}); }

    // One received pointer event: its phase and the screen point it carried, in pixels.
    struct Event {
        std::string phase;
        Vec2 at;
    };
    bool on = true;
    std::vector<Event> events;
};

// A 720 × 1280 screen: a reference unit of the 1080-wide canvases is two thirds of a pixel.
class UiConsoleTest : public ::testing::Test {
protected:
    // Builds the app, the console on top of it, and then the canvases the tests share. All
    // positions and sizes below are in reference units with y pointing up, while the console
    // answers in pixels from the top left, so a unit is 2/3 pixel and the screen's centre is (360,
    // 640).
    void SetUp() override {
        options_.mode = RunMode::Console;
        options_.clockStart = 1'700'000'000;
        options_.width = 720;
        options_.height = 1280;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the test and the process, so tests running side by side do not
        // share saved data.
        options_.dataDir = (test::ProcessTempFolder("paw-ui-console-test") / info->name()).string();
        std::filesystem::create_directories(options_.dataDir);
        app_ = std::make_unique<App>(options_);
        console_ = std::make_unique<Console>(*app_);
        // Past the loading screen, which covers every canvas while it shows.
        app_->AdvanceSeconds(5.0);

        // Drawn later than Hud by its sort order though made first.
        SceneObject* popup = Root("Popup", 10'001);
        // The colour markup must not reach the listed text, which is "Sale today". 600 units up is
        // 400 pixels, so the centre is at y 240 and the 60 pixel high rectangle starts at 210.
        Element("Note", popup, {0, 600}, {300, 90})->AddComponent<UiText>()->text = "<color=red>Sale</color> today";

        SceneObject* hud = Root("Hud", 10'000);
        play = Element("Play", hud, {0, 0}, {300, 150});
        play->AddComponent<UiImage>();
        button = play->AddComponent<Button>();
        // Counts real clicks, so a test can tell a request that was accepted from a button that
        // ran.
        button->onClick.Subscribe(*button, [this] { ++clicks; });
        Element("Label", play, {0, 0}, {300, 60})->AddComponent<UiText>()->text = "Play";
        // A button inside a button: Play must keep its own label "Play" and not take the "3" that
        // belongs to the badge. (120, 60) units from Play's centre is the pixel point (440, 600),
        // which gives a 40 pixel square starting at (420, 580).
        SceneObject* badge = Element("Badge", play, {120, 60}, {60, 60});
        badge->AddComponent<UiImage>();
        badge->AddComponent<Button>();
        Element("Count", badge, {0, 0}, {60, 60})->AddComponent<UiText>()->text = "3";
        // 600 units below the centre is y 1040 in pixels, so the rectangle spans x 160 to 560 and
        // y 940 to 1140. The drag test relies on both of its points lying inside it.
        SceneObject* shopObject = Element("Shop", hud, {0, -600}, {600, 300});
        shopObject->AddComponent<UiImage>();
        shop = shopObject->AddComponent<ShopButton>();
        hidden = Element("Hidden", hud, {0, 300}, {300, 150});
        hidden->AddComponent<UiImage>();
        hidden->AddComponent<Button>();
        hidden->SetActive(false);
        // 2000 units to the right is about 1333 pixels past the centre, well beyond the 720 pixel
        // wide screen.
        Element("Offscreen", hud, {2000, 0}, {100, 100})->AddComponent<UiImage>();
        Element("Frame", hud, {0, 0}, {10, 10});  // a rectangle that draws nothing: no widget

        SceneObject* off = Root("Off", 10'002);
        // Cover would fill the whole screen above the other two canvases, so switching its canvas
        // off is what keeps it from counting as visible.
        off->GetComponent<Canvas>()->enabled = false;
        Element("Cover", off, {0, 0}, {1080, 1920})->AddComponent<UiImage>();
    }
    void TearDown() override {
        // The console works on the app it was given, so it has to go first.
        console_.reset();
        app_.reset();
    }

    // Makes a top-level object with a canvas of its own. A higher sort order draws later, and so
    // comes later in the list.
    SceneObject* Root(const std::string& name, int sortOrder) {
        SceneObject* o = app_->scene().CreateObject(name);
        o->AddComponent<Canvas>()->sortOrder = sortOrder;
        o->AddComponent<UiRect>();
        return o;
    }
    // Makes a child with a rectangle and nothing that draws. It becomes a widget once the caller
    // adds an image, a text or a control.
    SceneObject* Element(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
        SceneObject* o = app_->scene().CreateObject(name, parent);
        auto* r = o->AddComponent<UiRect>();
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return o;
    }
    // Sends the request through the console's text interface and parses the answer. An answer that
    // is not valid JSON throws here and fails the test.
    json Ask(const json& request) { return json::parse(console_->Handle(request.dump())); }
    /// The listed widgets of the canvases made here (the game may have canvases of its own).
    json Ours(const json& widgets) {
        json out = json::array();
        for (const json& w : widgets) {
            std::string path = w["path"];
            // rfind with position 0 tests for a prefix. The slash keeps out other roots whose
            // names merely begin the same way, and the order of the list is kept.
            if (path.rfind("Popup/", 0) == 0 || path.rfind("Hud/", 0) == 0 || path.rfind("Off/", 0) == 0)
                out.push_back(w);
        }
        return out;
    }

    Options options_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
    // These point at objects the app's scene owns, so they are valid only until TearDown resets
    // the app.
    SceneObject* play = nullptr;
    SceneObject* hidden = nullptr;
    Button* button = nullptr;
    ShopButton* shop = nullptr;
    int clicks = 0;
};

TEST_F(UiConsoleTest, UiListsTheVisibleWidgetsInDrawingOrderForTheSizeOfTheRun) {
    // No frame has been drawn: the rectangles are already those of the --size screen.
    json a = Ask({{"cmd", "ui"}});
    ASSERT_EQ(a["ok"], true) << a;
    // Hidden, Offscreen, Frame and Cover must be absent. Parents come before their children, and
    // Popup comes last because 10'001 sorts after 10'000. Play checks the arithmetic: 300 × 150
    // units are 200 × 100 pixels, and around (360, 640) that starts at (260, 590). Only controls
    // have an "interactable" field, and the comparison is exact, so an extra field would fail too.
    json expected = json::parse(R"([
        {"path":"Hud/Play","type":"Button","text":"Play","interactable":true,"rect":[260.0,590.0,200.0,100.0]},
        {"path":"Hud/Play/Label","type":"Text","text":"Play","rect":[260.0,620.0,200.0,40.0]},
        {"path":"Hud/Play/Badge","type":"Button","text":"3","interactable":true,"rect":[420.0,580.0,40.0,40.0]},
        {"path":"Hud/Play/Badge/Count","type":"Text","text":"3","rect":[420.0,580.0,40.0,40.0]},
        {"path":"Hud/Shop","type":"ShopButton","interactable":true,"rect":[160.0,940.0,400.0,200.0]},
        {"path":"Popup/Note","type":"Text","text":"Sale today","rect":[260.0,210.0,200.0,60.0]}
    ])");
    EXPECT_EQ(Ours(a["widgets"]), expected);

    // A control that is switched off stays in the list and only changes its field, so the indexes
    // below still mean Play (0) and Shop (4).
    shop->on = false;
    button->interactable = false;
    json after = Ours(Ask({{"cmd", "ui"}})["widgets"]);
    EXPECT_EQ(after[0]["interactable"], false);
    EXPECT_EQ(after[4]["interactable"], false);
}

// With a path the answer covers everything below that object and tells by "visible" what the plain
// list would leave out.
TEST_F(UiConsoleTest, UiWithAPathListsTheSubtreeHiddenOnesIncluded) {
    json a = Ask({{"cmd", "ui"}, {"path", "Hud"}});
    ASSERT_EQ(a["ok"], true) << a;
    std::vector<std::pair<std::string, bool>> seen;
    // No filter is needed here, since the path already limits the answer to this canvas. Frame is
    // missing even so, because it is no widget at all.
    for (const json& w : a["widgets"]) seen.emplace_back(w["path"], w["visible"]);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Hud/Play", true}, {"Hud/Play/Label", true}, {"Hud/Play/Badge", true}, {"Hud/Play/Badge/Count", true},
        {"Hud/Shop", true}, {"Hud/Hidden", false},    {"Hud/Offscreen", false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Ask({{"cmd", "ui"}, {"path", "Off"}})["widgets"][0]["visible"], false);  // its canvas is off

    // The error has to name the path that was asked for, so a script's author can see which one
    // was wrong.
    json unknown = Ask({{"cmd", "ui"}, {"path", "Hud/Nothing"}});
    EXPECT_EQ(unknown["ok"], false);
    EXPECT_NE(unknown["error"].get<std::string>().find("Hud/Nothing"), std::string::npos);
}

TEST_F(UiConsoleTest, ClickRunsTheButtonInTheNextFrame) {
    json a = Ask({{"cmd", "click"}, {"path", "Hud/Play"}});
    ASSERT_EQ(a["ok"], true) << a;
    // The click lands in the centre of Play's rectangle: 260 + 200 / 2 = 360 and 590 + 100 / 2 =
    // 640.
    EXPECT_EQ(a["screen"], json::parse("[360.0,640.0]"));
    // The answer comes before the button has run. The click takes effect only when the next frame
    // is stepped.
    EXPECT_EQ(clicks, 0);
    Ask({{"cmd", "frames"}, {"count", 1}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiConsoleTest, PressHoldsUntilRelease) {
    ASSERT_EQ(Ask({{"cmd", "press"}, {"path", "Hud/Play"}})["ok"], true);
    // A whole second passes with the pointer down: the button stays pressed and does not click
    // until the release.
    Ask({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Ask({{"cmd", "press"}, {"path", "Hud/Play"}})["ok"], false);  // one press at a time
    EXPECT_EQ(Ask({{"cmd", "click"}, {"path", "Hud/Play"}})["ok"], false);
    // A release without a path lets go at the point where the press was made.
    ASSERT_EQ(Ask({{"cmd", "release"}})["screen"], json::parse("[360.0,640.0]"));
    Ask({{"cmd", "frames"}, {"count", 1}});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);

    // Released over another widget: no click.
    Ask({{"cmd", "press"}, {"path", "Hud/Play"}});
    // With a path the pointer is let go at the centre of that widget, here 160 + 400 / 2 = 360 and
    // 940 + 200 / 2 = 1040.
    ASSERT_EQ(Ask({{"cmd", "release"}, {"path", "Hud/Shop"}})["screen"], json::parse("[360.0,1040.0]"));
    Ask({{"cmd", "frames"}, {"count", 1}});
    // Still the one click from the first release.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Ask({{"cmd", "release"}})["ok"], false);  // nothing held any more
}

TEST_F(UiConsoleTest, DragRunsItsFramesFromPressToRelease) {
    // A tenth of a second takes 7 frames, 70 to the second. A drag of no length still needs one
    // frame to deliver its events.
    const struct {
        double seconds;
        size_t frames;
    } cases[] = {{0.1, 7}, {0.0, 1}};
    for (const auto& c : cases) {
        shop->events.clear();
        // Asking for 0 frames steps nothing and serves to read the current frame number.
        const uint64_t before = Ask({{"cmd", "frames"}, {"count", 0}})["frame"];
        // A braced pair of numbers becomes a JSON array, so the points go out as [300,1000] and
        // [420,1120]. Both lie on Shop, which therefore gets every event of the drag.
        json a = Ask({{"cmd", "drag"}, {"from", {300, 1000}}, {"to", {420, 1120}}, {"seconds", c.seconds}});
        ASSERT_EQ(a["ok"], true) << a;
        EXPECT_EQ(a["frames"], c.frames);
        EXPECT_EQ(a["frame"].get<uint64_t>(), before + c.frames);
        // A press, a move a frame (the last one at the end), a release.
        ASSERT_EQ(shop->events.size(), c.frames + 2 - (c.frames > 1 ? 1 : 0)) << c.seconds;
        EXPECT_EQ(shop->events.front().phase, "down");
        EXPECT_EQ(shop->events.front().at, (Vec2{300, 1000}));
        EXPECT_EQ(shop->events.back().phase, "up");
        EXPECT_EQ(shop->events.back().at, (Vec2{420, 1120}));
        // The last move already stands at the end point, so the release itself does not move the
        // pointer.
        EXPECT_EQ(shop->events[shop->events.size() - 2].at, (Vec2{420, 1120}));
    }
}

TEST_F(UiConsoleTest, BadRequestsAnswerAnError) {
    // Each row has one fault and a piece of the error expected for it. Only that piece is
    // compared, so the rest of the wording is free to change.
    const struct {
        json request;
        const char* fragment;
    } cases[] = {
        {{{"cmd", "click"}}, "missing \"path\""},
        {{{"cmd", "click"}, {"path", 3}}, "\"path\" must be a string"},
        {{{"cmd", "click"}, {"path", "Hud/Nothing"}}, "no widget at path 'Hud/Nothing'"},
        {{{"cmd", "click"}, {"path", "Hud/Frame"}}, "no widget at path 'Hud/Frame'"},
        {{{"cmd", "click"}, {"path", "Hud/Hidden"}}, "'Hud/Hidden' is not visible"},
        {{{"cmd", "press"}, {"path", "Hud/Offscreen"}}, "not visible"},
        {{{"cmd", "press"}, {"path", "Off/Cover"}}, "not visible"},
        {{{"cmd", "release"}}, "no press is held"},
        {{{"cmd", "drag"}, {"from", {1}}, {"to", {2, 2}}, {"seconds", 1}}, "\"from\" must be a point"},
        {{{"cmd", "drag"}, {"from", {1, 1}}, {"to", "here"}, {"seconds", 1}}, "\"to\" must be a point"},
        {{{"cmd", "drag"}, {"from", {1, 1}}, {"seconds", 1}}, "missing \"to\""},
        {{{"cmd", "drag"}, {"from", {1, 1}}, {"to", {2, 2}}, {"seconds", -1}}, "\"seconds\" must be between"},
        {{{"cmd", "drag"}, {"from", {1, 1}}, {"to", {2, 2}}}, "missing \"seconds\""},
    };
    for (const auto& c : cases) {
        json a = Ask(c.request);
        EXPECT_EQ(a["ok"], false) << c.request;
        EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << c.request << " → " << a;
    }
    // Pausing comes after the table because the game stays paused. A drag has to run frames of its
    // own, so it is refused here although the request is well formed.
    Ask({{"cmd", "pause"}});
    EXPECT_EQ(Ask({{"cmd", "drag"}, {"from", {1, 1}}, {"to", {2, 2}}, {"seconds", 1}})["ok"], false);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace paw::app
