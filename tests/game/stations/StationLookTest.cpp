// How every station looks idle, while making and idle again, with every reference set and with some
// absent, and the stations' template fields.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/stations/StationComponents.h"
#include "game/stations/ToolAnimAndFx.h"
#include "game/stations/ToolBlackSmith.h"
#include "game/stations/ToolBookStash.h"
#include "game/stations/ToolCook.h"
#include "game/stations/ToolHPPotion.h"
#include "game/stations/ToolHammer.h"
#include "game/stations/ToolHyperPotion.h"
#include "game/stations/ToolMPPotion.h"
#include "game/stations/ToolMagicCircle.h"
#include "game/stations/ToolPen.h"
#include "game/stations/ToolScissors.h"
#include "game/stations/ToolScrollChest.h"
#include "game/stations/ToolShield.h"
#include "game/stations/support/StationFixture.h"

namespace paw::game::test {
namespace {

// Compares each station's visible state with a short text at three moments: after set-up, while
// making and after it stops. Builders create a station with chosen references set or left out, and
// the shared loop then starts it, activates it and deactivates it twice, letting a second pass
// before each look. Another test runs stations without their references and expects an empty log.
// The last one builds a whole shop from JSON and checks that references and values reach the
// components, partly by running a station and seeing the values take effect.
class StationLookTest : public StationFixture {
protected:
    // The circle component sits on the sprite's own object, below the given station, and fades the
    // sprite next to it.
    ToolMagicCircle* Circle(Component* station, const std::string& name) {
        SpriteRenderer* line = Sprite(station, name, "ring");
        auto* circle = line->object().AddComponent<ToolMagicCircle>();
        circle->_Line = line;
        return circle;
    }
};

TEST_F(StationLookTest, EveryStationGoesFromIdleToMakingAndBack) {
    // The builder is a function so that each station is created only when its turn comes. It
    // returns the base type, which is all the shared loop needs.
    struct Case {
        const char* name;
        std::function<CookToolController*()> build;
        const char* idle;    // after set-up
        const char* making;  // a second after Activated
        const char* after;   // a second after Deactivated, and after a second Deactivated
    };
    // In the expected texts, ~ marks a looping animation and ! one played once, x gives the time
    // scale, s the object scale and a0 a fully transparent sprite. An untouched skeleton reads
    // still, and one the station has stopped reads frozen.
    const std::vector<Case> cases = {
        {"ToolAnimAndFx with named animations and a sprite swap",
         [this] {
             auto* t = NewStation<ToolAnimAndFx>();
             t->_Obj = Skeleton(t, "Obj", {"Appear", "Work", "Rest"});
             t->_FX = Effect(t, "FX");
             t->_MainChange = Sprite(t, "Main", "pot_idle");
             // The renderer starts disabled. Set-up and Activated swap its sprite but leave it
             // off, and Deactivated is what turns it on, as the missing "off" in the last text
             // shows.
             t->_MainChange->enabled = false;
             t->_AppearAnimName = "Appear";
             t->_ActivateAnimName = "Work";
             t->_IdleAnimName = "Rest";
             // The time scale applies to the making animation alone: Work runs at 1.5, while
             // Appear and Rest run at 1.
             t->_TimeScale = 1.5f;
             t->_UseSprite = true;
             t->_IdleSprite = "pot_idle";
             t->_ActiveSprite = "pot_busy";
             return t;
         },
         "Obj=Appear!x1, FX=off, Main=pot_idle off", "Obj=Work~x1.5, FX=on, Main=pot_busy off",
         "Obj=Rest~x1, FX=off, Main=pot_idle"},
        {"ToolAnimAndFx without names, shown while making",
         [this] {
             auto* t = NewStation<ToolAnimAndFx>();
             // The skeleton does have a Work clip, but no animation name is set on the station, so
             // the skeleton stays still even while making.
             t->_Obj = Skeleton(t, "Obj", {"Work"});
             t->_FX = Effect(t, "FX");
             t->_MainChange = Sprite(t, "Main", "pot");
             t->_MainChange->enabled = false;
             t->_UseSprite = true;  // with no sprites named there is nothing to swap
             // With this flag Activated enables the renderer, and Deactivated leaves it showing.
             t->_UseShowHide = true;
             return t;
         },
         "Obj=still, FX=off, Main=pot off", "Obj=still, FX=on, Main=pot", "Obj=frozen, FX=off, Main=pot"},
        {"ToolBlackSmith",
         [this] {
             auto* t = NewStation<ToolBlackSmith>();
             // The placed scale of 2 is the size the fire grows to. Set-up takes it down to 0
             // without hiding it, and only the shrink after Deactivated ends with the object
             // hidden.
             t->_Energy = Skeleton(t, "Energy", {"Fire"}, {2, 2});
             t->_Smoke = Effect(t, "Smoke");
             return t;
         },
         "Energy=still s0, Smoke=off", "Energy=Fire~x1 s2, Smoke=on", "Energy=Fire~x1 s0 hidden, Smoke=off"},
        {"ToolCook with its own animation names",
         [this] {
             auto* t = NewStation<ToolCook>();
             // Both skeletons carry both clips because one pair of names, Idle and Use, drives the
             // two of them together.
             t->_Energy = Skeleton(t, "Energy", {"Simmer", "Boil"});
             t->_Tool2 = Skeleton(t, "Tool2", {"Simmer", "Boil"});
             t->_Smoke = Effect(t, "Smoke");
             t->Idle = "Simmer";
             t->Use = "Boil";
             return t;
         },
         "Energy=Simmer~x1, Tool2=Simmer~x1, Smoke=off", "Energy=Boil~x1, Tool2=Boil~x1, Smoke=on",
         "Energy=Simmer~x1, Tool2=Simmer~x1, Smoke=off"},
        {"ToolHammer",
         [this] {
             // The sparkle effect is left unset here, so this case also covers a hammer that has
             // none.
             auto* t = NewStation<ToolHammer>();
             t->_Obj = Skeleton(t, "Obj", {"anim"});
             return t;
         },
         "Obj=frozen", "Obj=anim~x1", "Obj=frozen"},
        {"ToolHPPotion",
         [this] {
             auto* t = NewStation<ToolHPPotion>();
             // Fire, spoon and bubbles are all set, so all three have to change together. Compare
             // the next case, which leaves the fire out.
             t->_Energy = Skeleton(t, "Energy", {"Fire"}, {2, 2});
             t->_Spoon = Skeleton(t, "Spoon", {"Anim"});
             t->_Bubble = Effect(t, "Bubble");
             return t;
         },
         "Energy=still s0, Spoon=frozen, Bubble=off", "Energy=Fire~x1 s2, Spoon=Anim~x1, Bubble=on",
         "Energy=Fire~x1 s0 hidden, Spoon=frozen, Bubble=off"},
        {"ToolHPPotion without its fire",
         [this] {
             // Without the fire, set-up leaves the spoon untouched, so it reads still and not
             // frozen. Activated runs the spoon and the bubbles all the same.
             auto* t = NewStation<ToolHPPotion>();
             t->_Spoon = Skeleton(t, "Spoon", {"Anim"});
             t->_Bubble = Effect(t, "Bubble");
             return t;
         },
         "Spoon=still, Bubble=off", "Spoon=Anim~x1, Bubble=on", "Spoon=frozen, Bubble=off"},
        {"ToolMPPotion",
         [this] {
             auto* t = NewStation<ToolMPPotion>();
             // The fire behaves as in ToolBlackSmith: it grows from 0 to 2, then shrinks back to 0
             // and is hidden.
             t->_Energy = Skeleton(t, "Energy", {"Fire"}, {2, 2});
             t->_Bubble = Effect(t, "Bubble");
             return t;
         },
         "Energy=still s0, Bubble=off", "Energy=Fire~x1 s2, Bubble=on", "Energy=Fire~x1 s0 hidden, Bubble=off"},
        {"ToolMPPotion without its fire keeps its bubbles too",
         [this] {
             // Here a missing fire stops the bubbles as well, unlike ToolHPPotion, where they
             // start without it. The two stations must not be given one shared rule.
             auto* t = NewStation<ToolMPPotion>();
             t->_Bubble = Effect(t, "Bubble");
             return t;
         },
         "Bubble=off", "Bubble=off", "Bubble=off"},
        {"ToolHyperPotion: the bubbles are left to run out",
         [this] {
             auto* t = NewStation<ToolHyperPotion>();
             t->_Spoon = Skeleton(t, "Spoon", {"Anim"});
             // The circle has to be switched on and off by the station that holds it, since the
             // loop calls Activated and Deactivated on the station alone.
             t->_EnergyCircle = Circle(t, "Circle");
             t->_Bubble = Effect(t, "Bubble");
             return t;
         },
         "Spoon=frozen, Circle=ring a0, Bubble=off", "Spoon=Anim~x1, Circle=ring, Bubble=on",
         "Spoon=frozen, Circle=ring a0, Bubble=on"},
        {"ToolHyperPotion without a spoon still puts its circle out",
         [this] {
             // With no spoon to freeze, Deactivated must still go on to the circle and fade it
             // back to transparent.
             auto* t = NewStation<ToolHyperPotion>();
             t->_EnergyCircle = Circle(t, "Circle");
             return t;
         },
         "Circle=ring a0", "Circle=ring", "Circle=ring a0"},
        {"ToolMagicCircle", [this] { return Circle(NewStation<CookToolController>("Holder"), "Line"); }, "Line=ring a0",
         "Line=ring", "Line=ring a0"},
        {"ToolScissors",
         [this] {
             auto* t = NewStation<ToolScissors>();
             // The skeleton has only the Cut clip, which is the one that plain scissors play while
             // making.
             t->_Obj = Skeleton(t, "Obj", {"Cut"});
             return t;
         },
         "Obj=frozen", "Obj=Cut~x1", "Obj=frozen"},
        {"ToolPen",
         [this] {
             auto* t = NewStation<ToolPen>();
             // The Cut clip is offered too, so the text proves that the pen chooses Anim although
             // the scissors' clip is available.
             t->_Obj = Skeleton(t, "Obj", {"Cut", "Anim"});
             return t;
         },
         "Obj=frozen", "Obj=Anim~x1", "Obj=frozen"},
        {"ToolScrollChest",
         [this] {
             auto* t = NewStation<ToolScrollChest>();
             t->_Obj = Skeleton(t, "Obj", {"Down", "Jump"});
             t->_Smoke = Effect(t, "Smoke");
             // Doubling the time scale speeds up Jump only. Down, played once at set-up, stays at
             // 1.
             t->_TimeScale = 2.0f;
             return t;
         },
         "Obj=Down!x1, Smoke=off", "Obj=Jump~x2, Smoke=on", "Obj=frozen, Smoke=off"},
        {"ToolBookStash",
         [this] {
             auto* t = NewStation<ToolBookStash>();
             // A Down clip is present, yet set-up leaves the skeleton still, unlike the scroll
             // chest. Idle is first seen after Deactivated.
             t->_Obj = Skeleton(t, "Obj", {"Down", "Idle", "Use"});
             t->_Smoke = Effect(t, "Smoke");
             // The doubled speed holds for Use and must be back at 1 for Idle, so Deactivated has
             // to reset it.
             t->_TimeScale = 2.0f;
             return t;
         },
         "Obj=still, Smoke=off", "Obj=Use~x2, Smoke=on", "Obj=Idle~x1, Smoke=off"},
        {"ToolShield stops effects that play on enable",
         [this] {
             auto* t = NewStation<ToolShield>();
             // The last argument makes the effect play as soon as it is enabled, so reading off
             // after set-up means that the station stopped it.
             t->_Smoke = Effect(t, "Smoke", Fx::Long, true);
             t->_Stoke = Effect(t, "Stoke", Fx::Long, true);
             return t;
         },
         "Smoke=off, Stoke=off", "Smoke=on, Stoke=on", "Smoke=off, Stoke=off"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CookToolController* station = c.build();
        Start(station);
        // A second is longer than the fire's 0.2 s growth and the circle's 0.6 s fade, so each
        // look is taken after these have ended.
        Seconds(1);
        EXPECT_EQ(Look(station), c.idle);
        station->Activated();
        Seconds(1);
        EXPECT_EQ(Look(station), c.making);
        station->Deactivated();
        Seconds(1);
        EXPECT_EQ(Look(station), c.after);
        // Every dispatch deactivates the station at the walk target, idle or not.
        station->Deactivated();
        Seconds(1);
        EXPECT_EQ(Look(station), c.after) << "a second Deactivated changes nothing";
    }
}

TEST_F(StationLookTest, AStationWithoutItsReferencesSkipsEveryStepQuietly) {
    // Capturing begins before the first station exists, so messages from creation and set-up count
    // too.
    LogCapture log;
    auto* fx = NewStation<ToolAnimAndFx>();
    // The names and flags are filled in while the objects they act on stay unset, so a step cannot
    // be skipped merely because its name is empty.
    fx->_AppearAnimName = fx->_ActivateAnimName = fx->_IdleAnimName = "Work";
    fx->_UseSprite = fx->_UseShowHide = true;
    fx->_IdleSprite = fx->_ActiveSprite = "pot";
    // The scissors are kept under their own type, because the overload called below is not
    // reachable through the base pointer.
    auto* scissors = NewStation<ToolScissors>();
    std::vector<CookToolController*> stations = {NewStation<CookToolController>(),
                                                 fx,
                                                 NewStation<ToolBlackSmith>(),
                                                 NewStation<ToolCook>(),
                                                 NewStation<ToolHammer>(),
                                                 NewStation<ToolHPPotion>(),
                                                 NewStation<ToolMPPotion>(),
                                                 NewStation<ToolHyperPotion>(),
                                                 NewStation<ToolMagicCircle>(),
                                                 scissors,
                                                 NewStation<ToolPen>(),
                                                 NewStation<ToolScrollChest>(),
                                                 NewStation<ToolBookStash>(),
                                                 NewStation<ToolShield>()};
    // A part that goes away while its station is making.
    auto* forge = NewStation<ToolBlackSmith>();
    // This forge does have its fire, so that the fire can be destroyed later in the middle of its
    // growth.
    forge->_Energy = Skeleton(forge, "Energy", {"Fire"});
    stations.push_back(forge);

    // Separate loops keep all the stations in the same phase, so they are all making at once while
    // time passes.
    for (CookToolController* s : stations) Start(s);
    for (CookToolController* s : stations) s->Activated();
    // The overload is given no staff renderer to draw above, and this must be as quiet as a
    // missing skeleton.
    scissors->Activated(nullptr);
    // Three fixed steps are fewer than the ten that growth takes, so the fire vanishes while the
    // forge is still scaling it.
    Steps(3);
    scene.Destroy(&forge->_Energy->object());
    // Five seconds outlast the remaining growth steps and the smoke and bubble intervals of 2 s
    // and 1.5 s, so delayed calls that are pending come due while the parts are missing.
    Seconds(5);
    for (CookToolController* s : stations) s->Deactivated();
    Seconds(5);
    for (CookToolController* s : stations) {
        // A further start and stop without a pause covers stations that have already been through
        // one cycle, including the forge whose fire is gone.
        s->Activated();
        s->Deactivated();
    }
    Seconds(1);
    // Comparing with an empty list, instead of checking the size, makes a failure print the lines
    // that were logged.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

// Every station type with every field its scene data may set: the template loads only when each
// field is registered under its name with a reader of the right kind.
nlohmann::json Skel(const std::vector<std::string>& animations) {
    // Starting from an explicit array keeps the value a list even when no animation names are
    // given. A plain json value would stay null.
    nlohmann::json clips = nlohmann::json::array();
    for (const std::string& a : animations) clips.push_back({{"name", a}, {"duration", 0.5}});
    // The skeleton is a single layer with clips of half a second each, because only the clip names
    // matter to the stations.
    return {{"type", "SkeletonAnimation"},
            {"skeleton", {{"layers", {{{"name", "body"}, {"size", {1, 1}}}}}, {"animations", clips}}}};
}
nlohmann::json Puff() {
    // With a rate of 0 and a burst of 1, each play gives a single particle, and nothing plays
    // until a station asks for it.
    return {{"type", "ParticleEffect"}, {"looping", false},     {"duration", 60}, {"rate", 0}, {"burst", 1},
            {"lifetime", 1000},         {"playOnEnable", false}};
}
nlohmann::json Line() { return {{"type", "SpriteRenderer"}, {"sprite", "ring"}}; }
// Extra properties are taken by value and serve as the base object, to which the name and the
// component are added. Passing a scale of 3, 3 therefore gives a part with a scale, a name and one
// component.
nlohmann::json Part(const std::string& name, nlohmann::json component,
                    nlohmann::json extra = nlohmann::json::object()) {
    extra["name"] = name;
    // The braces wrap the single component in a list, since an object's components are given as an
    // array.
    extra["components"] = {std::move(component)};
    return extra;
}
// Paths start below the root, so "Forge/Energy" means the child Energy of the station Forge and
// the name Shop is left out.
nlohmann::json At(const std::string& path) { return {{"ref", path}}; }
// Stations without parts pass json::array(), because empty braces would turn into a null value and
// not an empty list.
nlohmann::json Station(const std::string& name, nlohmann::json tool, nlohmann::json parts) {
    return {{"name", name}, {"components", {std::move(tool)}}, {"children", std::move(parts)}};
}

TEST_F(StationLookTest, TemplatesSetEveryStationField) {
    // The station types have to be registered before the template is loaded, since the JSON refers
    // to them by type name.
    RegisterStationComponents();
    using nlohmann::json;
    // References use the names given to the parts, so renaming a part means changing each path
    // that leads to it. The bonus station is a sibling of the one that points to it, which shows
    // that a reference may leave its own station.
    json shop = {
        {"name", "Shop"},
        {"children",
         {Station("Bonus", {{"type", "ToolAnimAndFx"}}, json::array()),
          Station("Fx",
                  {{"type", "ToolAnimAndFx"},
                   {"_Obj", At("Fx/Obj")},
                   {"_FX", At("Fx/Smoke")},
                   {"_TimeScale", 1.5},
                   {"_AppearAnimName", "Appear"},
                   {"_ActivateAnimName", "Work"},
                   {"_IdleAnimName", "Rest"},
                   {"_BonusTool", At("Bonus")},
                   {"_UseSprite", true},
                   {"_UseShowHide", true},
                   {"_MainChange", At("Fx/Main")},
                   {"_IdleSprite", "pot_idle"},
                   {"_ActiveSprite", "pot_busy"}},
                  {Part("Obj", Skel({"Appear", "Work", "Rest"})), Part("Smoke", Puff()), Part("Main", Line())}),
          Station("Forge",
                  {{"type", "ToolBlackSmith"},
                   {"_Energy", At("Forge/Energy")},
                   {"_MaxScaleTime", 0.1},
                   {"_Smoke", At("Forge/Smoke")}},
                  {Part("Energy", Skel({"Fire"}), {{"scale", {3, 3}}}), Part("Smoke", Puff())}),
          Station(
              "Stove",
              {{"type", "ToolCook"},
               {"_Energy", At("Stove/Pot")},
               {"_Tool2", At("Stove/Ladle")},
               {"_Smoke", At("Stove/Smoke")},
               {"Idle", "Simmer"},
               {"Use", "Boil"}},
              {Part("Pot", Skel({"Simmer", "Boil"})), Part("Ladle", Skel({"Simmer", "Boil"})), Part("Smoke", Puff())}),
          Station("Anvil", {{"type", "ToolHammer"}, {"_Obj", At("Anvil/Obj")}, {"_Sparkle", At("Anvil/Sparkle")}},
                  {Part("Obj", Skel({"anim"})), Part("Sparkle", Puff())}),
          Station("Red",
                  {{"type", "ToolHPPotion"},
                   {"_Energy", At("Red/Energy")},
                   {"_MaxScaleTime", 0.3},
                   {"_Spoon", At("Red/Spoon")},
                   {"_Bubble", At("Red/Bubble")}},
                  {Part("Energy", Skel({"Fire"})), Part("Spoon", Skel({"Anim"})), Part("Bubble", Puff())}),
          Station("Blue",
                  {{"type", "ToolMPPotion"},
                   {"_Energy", At("Blue/Energy")},
                   {"_MaxScaleTime", 0.3},
                   {"_Bubble", At("Blue/Bubble")}},
                  {Part("Energy", Skel({"Fire"})), Part("Bubble", Puff())}),
          Station("Hyper",
                  {{"type", "ToolHyperPotion"},
                   {"_Spoon", At("Hyper/Spoon")},
                   {"_EnergyCircle", At("Hyper/Circle")},
                   {"_Bubble", At("Hyper/Bubble")}},
                  {Part("Spoon", Skel({"Anim"})),
                   {{"name", "Circle"},
                    {"components", {Line(), {{"type", "ToolMagicCircle"}, {"_Line", At("Hyper/Circle")}}}}},
                   Part("Bubble", Puff())}),
          Station("Tailor", {{"type", "ToolScissors"}, {"_Obj", At("Tailor/Obj")}}, {Part("Obj", Skel({"Cut"}))}),
          Station("Scribe", {{"type", "ToolPen"}, {"_Obj", At("Scribe/Obj")}}, {Part("Obj", Skel({"Anim"}))}),
          Station("Chest",
                  {{"type", "ToolScrollChest"},
                   {"_Obj", At("Chest/Obj")},
                   {"_Smoke", At("Chest/Smoke")},
                   {"_TimeScale", 2}},
                  {Part("Obj", Skel({"Down", "Jump"})), Part("Smoke", Puff())}),
          Station(
              "Books",
              {{"type", "ToolBookStash"}, {"_Obj", At("Books/Obj")}, {"_Smoke", At("Books/Smoke")}, {"_TimeScale", 3}},
              {Part("Obj", Skel({"Idle", "Use"})), Part("Smoke", Puff())}),
          Station("Rack", {{"type", "ToolShield"}, {"_Smoke", At("Rack/Smoke")}, {"_Stoke", At("Rack/Stoke")}},
                  {Part("Smoke", Puff()), Part("Stoke", Puff())}),
          Station("Plain", {{"type", "CookToolController"}}, json::array())}}};

    // The JSON is turned into text and parsed again, so the values pass through the same text form
    // that a template is written in.
    TemplateLoadResult loaded = Templates::FromJson(shop.dump(), "Shop.json");
    ASSERT_TRUE(loaded) << loaded.error;
    SceneObject* root = Instantiate(*loaded, nullptr, &scene);
    ASSERT_NE(root, nullptr);
    // Finds a station by its path and returns it as the base type. The path has to exist in the
    // shop above. The casts that follow prove that the concrete type was created.
    auto tool = [&](const std::string& path) { return root->FindChild(path)->GetComponent<CookToolController>(); };

    auto* fx = dynamic_cast<ToolAnimAndFx*>(tool("Fx"));
    ASSERT_NE(fx, nullptr);
    // Comparing pointers shows that the reference leads to the bonus component in this instance
    // and not merely to an equal one.
    EXPECT_EQ(fx->_BonusTool.Get(), tool("Bonus"));
    // No frame has run yet, so the sprite is still the ring from the part and neither pot_idle nor
    // pot_busy.
    EXPECT_EQ(fx->_MainChange->sprite, "ring");
    auto* cook = dynamic_cast<ToolCook*>(tool("Stove"));
    ASSERT_NE(cook, nullptr);
    // Joining the two names checks both fields at once and shows if they were swapped.
    EXPECT_EQ(cook->Idle + "/" + cook->Use, "Simmer/Boil");
    auto* hyper = dynamic_cast<ToolHyperPotion*>(tool("Hyper"));
    ASSERT_NE(hyper, nullptr);
    // The circle's line is a renderer on the same object as the circle, so the path in the
    // template leads back to its own object.
    EXPECT_EQ(hyper->_EnergyCircle->_Line.Get(), root->FindChild("Hyper/Circle")->GetComponent<SpriteRenderer>());

    // The stations need these frames for their set-up, during which the forge records the fire's
    // placed scale.
    Frames(2);
    auto* forge = dynamic_cast<ToolBlackSmith*>(tool("Forge"));
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->_EnergyOriginScale, (Vec2{3, 3})) << "the placed scale, taken at set-up";
    forge->Activated();
    // Five fixed steps of 0.02 s make up the 0.1 s from the template. With the usual ten steps the
    // scale would only be half grown, at 1.5, so equality proves that the field was read.
    Steps(5);
    EXPECT_EQ(forge->_Energy->transform().localScale(), (Vec2{3, 3})) << "grown in 0.1 s";
    auto* books = dynamic_cast<ToolBookStash*>(tool("Books"));
    ASSERT_NE(books, nullptr);
    books->Activated();
    // The time scale is read right after the call, without a frame in between, so Activated itself
    // must set it.
    EXPECT_EQ(books->_Obj->timeScale, 3.0f);
}

}  // namespace
}  // namespace paw::game::test
