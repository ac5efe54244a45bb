// Templates: building object trees from JSON, wiring references, lifecycle on instantiation,
// the cache and builders, and the one-line errors for faulty content.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Holds one field of every kind a template can set, and notes in OnCreate what it could see.
class Wiring : public Behaviour {
public:
    // With no default constructor, Wiring needs the factory passed at registration. The journal
    // must outlive the component, which keeps only its address.
    explicit Wiring(Journal& journal) : journal_(&journal) {}

    Ref<SceneObject> target;
    Ref<TextRenderer> label;
    // Typed to the base class: without a "component" key the first renderer of whichever kind is
    // taken, while namedRenderer below is picked by its type name.
    Ref<Renderer2D> firstRenderer;
    Ref<Renderer2D> namedRenderer;
    std::vector<Ref<SceneObject>> stops;
    // Names another template instead of an object in the tree, so loading the owner also loads
    // this one, and a failure there fails the owner too.
    TemplatePtr prefab;
    int count = 0;
    double weight = 0.0;
    std::vector<float> steps;
    Color tint;
    ShapeKind kind = ShapeKind::Rect;
    int even = 0;
    nlohmann::json extra;
    // Collects the values passed to the "zulu" and "alpha" setters in call order, so a test can
    // see which field was set first.
    std::vector<std::string> applied;

protected:
    // The line records what is reachable at the moment of the call. An empty reference is written
    // as "null" and never dereferenced, and the object count shows how much of the tree has
    // already joined the scene.
    void OnCreate() override {
        journal_->push_back(object().name() + ":create target=" + (target ? target->name() : "null") + " label=" +
                            (label ? label->text : "null") + " objects=" + std::to_string(scene()->ObjectCount()));
    }
    void OnEnable() override { journal_->push_back(object().name() + ":enable"); }

private:
    // Not owned: it points at the fixture's journal.
    Journal* journal_;
};

class TemplatesTest : public EngineTest {
protected:
    // The Wiring factory captures this fixture, so it can be used only while the test is alive.
    // The content root and the cache are shared beyond one test, which is why both are set here
    // and put back in TearDown.
    void SetUp() override {
        RegisterEngineComponents();
        // Registered again per test: the factory hands each Wiring this test's journal.
        ComponentRegistry::Register<Wiring>("Wiring", [this] { return std::make_unique<Wiring>(journal); })
            .Field("target", &Wiring::target)
            .Field("label", &Wiring::label)
            .Field("firstRenderer", &Wiring::firstRenderer)
            .Field("namedRenderer", &Wiring::namedRenderer)
            .Field("stops", &Wiring::stops)
            .Field("prefab", &Wiring::prefab)
            .Field("count", &Wiring::count)
            .Field("weight", &Wiring::weight)
            .Field("steps", &Wiring::steps)
            .Field("tint", &Wiring::tint)
            .Field("kind", &Wiring::kind)
            .Custom<int>(
                "even",
                [](const nlohmann::json& v, int& out) {
                    // The integer check has to come first, because the remainder is taken only
                    // when the value is known to be an integer. A returned text is the error and
                    // an empty one means success: 3 leaves remainder 1 and is refused, 4 is stored
                    // in out.
                    if (!v.is_number_integer() || v.get<int>() % 2 != 0) return std::string("must be an even integer");
                    out = v.get<int>();
                    return std::string();
                },
                [](Wiring& w, int v) { w.even = v; })
            .Json("extra", [](Wiring& w, const nlohmann::json& v) { w.extra = v; })
            // Registered out of alphabetical order: fields are set in registration order.
            .Setter("zulu", [](Wiring& w, const std::string& v) { w.applied.push_back(v); })
            .Setter("alpha", [](Wiring& w, const std::string& v) { w.applied.push_back(v); });
        // Kept before the root changes, so TearDown can put it back for tests that follow.
        savedRoot_ = Content::Root();
        Content::SetRoot(PAW_FIXTURES_DIR "/templates");
        // Cleared after the switch, since a template cached under another root could otherwise
        // answer for the same relative path.
        Templates::ClearCache();
    }
    // Templates read from the fixture folder are dropped before the old root returns, so they
    // cannot answer for paths under it.
    void TearDown() override {
        Templates::ClearCache();
        Content::SetRoot(savedRoot_);
    }

    // Uses EXPECT because a gtest ASSERT returns void and cannot appear in a function with a
    // result. A null pointer therefore still reaches the caller, which must check it before use.
    SceneObject* Stall() {
        SceneObject* stall = Instantiate("Prefabs/Stall");
        EXPECT_NE(stall, nullptr);
        return stall;
    }

    std::string savedRoot_;
};

TEST_F(TemplatesTest, BuildsTheTreeWithTransformsFlagsAndComponentFields) {
    SceneObject* stall = Stall();
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->name(), "Stall");
    EXPECT_EQ(stall->tag(), "Shop");
    EXPECT_EQ(stall->transform().localPosition(), Vec2(1.5f, -2.0f));
    EXPECT_EQ(stall->transform().localScale(), Vec2(2.0f, 0.5f));
    EXPECT_EQ(stall->transform().localRotation(), 90.0f);
    // Stops the test on a wrong count, because the lines below index children 0 to 2. Their order
    // is checked as well as their names.
    ASSERT_EQ(stall->childCount(), 3u);
    EXPECT_EQ(stall->child(0)->name(), "Counter");
    EXPECT_EQ(stall->child(1)->name(), "Sign");
    EXPECT_EQ(stall->child(2)->name(), "Idle");
    EXPECT_FALSE(stall->child(1)->activeSelf());
    // Idle is active as an object. What is switched off there is its Wiring component, checked at
    // the end of the test.
    EXPECT_TRUE(stall->child(2)->activeInHierarchy());

    auto* sprite = stall->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, "stall");
    EXPECT_EQ(sprite->color, (Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(sprite->sortingLayer(), "Props");
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0.5f)) << "fields the template leaves out keep their defaults";

    SceneObject* counter = stall->FindChild("Counter");
    EXPECT_EQ(counter->transform().localPosition(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(counter->transform().localScale(), Vec2(1.0f, 1.0f));
    ASSERT_EQ(counter->components().size(), 2u);
    auto* shape = counter->GetComponent<ShapeRenderer>();
    EXPECT_EQ(shape->shape, ShapeKind::RoundedRect);
    EXPECT_EQ(shape->size, Vec2(3.0f, 1.0f));
    // Values such as 0.2 have no exact binary form, so the comparison allows a few units in the
    // last place.
    EXPECT_FLOAT_EQ(shape->cornerRadius, 0.2f);
    auto* text = counter->GetComponent<TextRenderer>();
    EXPECT_EQ(text->text, "Price");
    EXPECT_EQ(text->align, TextAlign::Left);
    EXPECT_FLOAT_EQ(text->fontSize, 0.4f);
    EXPECT_TRUE(text->bold);
    // FindChild accepts a path with slashes, here reaching a grandchild of the stall through
    // Counter.
    auto* box = stall->FindChild("Counter/Slot")->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vec2(0.5f, 0.25f));
    EXPECT_EQ(box->offset, Vec2(0.0f, 0.1f));

    auto* w = stall->GetComponent<Wiring>();
    EXPECT_EQ(w->count, -4);
    EXPECT_EQ(w->weight, 0.25);
    EXPECT_EQ(w->steps, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(w->tint, (Color{0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(w->kind, ShapeKind::Ellipse);
    EXPECT_EQ(w->even, 4);
    EXPECT_EQ(w->extra, nlohmann::json::parse(R"({"any": [1, "two"]})"));
    // "z" in front shows that registration order wins: nlohmann::json keeps object keys sorted, so
    // walking the parsed object would have applied alpha before zulu.
    EXPECT_EQ(w->applied, (std::vector<std::string>{"z", "a"}));
    EXPECT_FALSE(stall->FindChild("Idle")->GetComponent<Wiring>()->enabled());
}

TEST_F(TemplatesTest, ReferencesPointIntoTheirOwnInstance) {
    SceneObject* first = Stall();
    SceneObject* second = Stall();
    ASSERT_TRUE(first && second);
    // Every expectation is relative to the stall being checked. If the second instance shared a
    // reference with the first, its pointers would match the first tree and fail here.
    for (SceneObject* stall : {first, second}) {
        SCOPED_TRACE(stall == first ? "first" : "second");
        SceneObject* counter = stall->FindChild("Counter");
        auto* w = stall->GetComponent<Wiring>();
        EXPECT_EQ(w->target.Get(), stall->FindChild("Counter/Slot"));
        EXPECT_EQ(w->label.Get(), counter->GetComponent<TextRenderer>()) << "the first component of the type";
        EXPECT_EQ(w->firstRenderer.Get(), counter->GetComponent<ShapeRenderer>()) << "the first of a base type";
        EXPECT_EQ(w->namedRenderer.Get(), counter->GetComponent<TextRenderer>()) << "a component named by type";
        // The size must hold before the three entries are indexed. They cover the root itself, a
        // child and a grandchild, in list order.
        ASSERT_EQ(w->stops.size(), 3u);
        EXPECT_EQ(w->stops[0].Get(), stall);
        EXPECT_EQ(w->stops[1].Get(), counter);
        EXPECT_EQ(w->stops[2].Get(), w->target.Get());
        EXPECT_EQ(stall->FindChild("Sign")->GetComponent<Wiring>()->target.Get(), stall) << "\"\" is the root";
        EXPECT_FALSE(stall->FindChild("Idle")->GetComponent<Wiring>()->target) << "absent references stay null";
    }
}

TEST_F(TemplatesTest, HooksRunOnlyOnTheCompleteWiredTree) {
    SceneObject* stall = Stall();
    ASSERT_NE(stall, nullptr);
    // Five objects are Stall, Counter, Slot, Sign and Idle. The very first hook already counts all
    // five and sees its references, so nothing runs on a half-built tree. Stall is created and
    // enabled before Idle is created, so the order is per object, not all creates followed by all
    // enables.
    EXPECT_EQ(Take(), (Journal{"Stall:create target=Slot label=Price objects=5", "Stall:enable",
                               "Idle:create target=null label=null objects=5"}))
        << "the inactive Sign gets nothing; the disabled Idle is created but not enabled";

    // Sign's hooks were only postponed. Activation runs both, and the count stays at 5 because
    // Sign was in the scene all along. Only the new lines appear, as the earlier Take emptied the
    // journal.
    stall->FindChild("Sign")->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"Sign:create target=Stall label=null objects=5", "Sign:enable"}));
}

TEST_F(TemplatesTest, ADetachedParentTakesTheTreeWithoutHooks) {
    auto holder = std::make_unique<SceneObject>("Holder");
    // Holder belongs to no scene, so the new tree hangs under it without joining one: the scene
    // still counts 0 objects and no hook has run.
    SceneObject* stall = Instantiate("Prefabs/Stall", holder.get());
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->parent(), holder.get());
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(journal.empty());

    // Ownership of the holder passes to the scene, and the postponed hooks run now. The count is
    // 6: the five objects of the stall plus Holder.
    scene.Adopt(std::move(holder));
    EXPECT_EQ(Take(), (Journal{"Stall:create target=Slot label=Price objects=6", "Stall:enable",
                               "Idle:create target=null label=null objects=6"}));
}

TEST_F(TemplatesTest, LoadsAreCachedByPathUntilCleared) {
    TemplateLoadResult coin = Templates::Load("Prefabs/Coin");
    ASSERT_TRUE(coin) << coin.error;
    EXPECT_EQ(Templates::Load("Prefabs/Coin").ptr, coin.ptr);
    // With or without the extension, the path leads to the same cache entry.
    EXPECT_EQ(Templates::Load("Prefabs/Coin.json").ptr, coin.ptr);
    EXPECT_EQ(Stall()->GetComponent<Wiring>()->prefab, coin.ptr) << "template fields load through the cache";

    Templates::ClearCache();
    // The comparison is reliable because coin still holds the old template: its address cannot be
    // reused for the newly loaded one.
    EXPECT_NE(Templates::Load("Prefabs/Coin").ptr, coin.ptr);
    SceneObject* fromOld = Instantiate(*coin);
    ASSERT_NE(fromOld, nullptr) << "a template held across ClearCache stays usable";
    EXPECT_EQ(fromOld->name(), "Coin") << "a root without a name is named after its file";
    EXPECT_EQ(fromOld->GetComponent<SpriteRenderer>()->sortingOrder, 5);
}

TEST_F(TemplatesTest, BuildersProvideTemplatesUnderAPath) {
    int built = 0;
    // The builder captures locals and the fixture by reference, so it must be removed before the
    // test returns, as done at the end.
    Templates::RegisterBuilder("Screens/Shop", [&] {
        ++built;
        auto root = std::make_unique<SceneObject>("Shop");
        root->AddComponent<Recorder>(journal, "Shop");
        return root;
    });
    // Clearing the cache drops loaded templates but not registered builders: the Load that follows
    // still finds this one.
    Templates::ClearCache();
    TemplateLoadResult shop = Templates::Load("Screens/Shop");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->IsBuilder());
    SceneObject* a = Instantiate("Screens/Shop");
    SceneObject* b = Instantiate(*shop);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // One Load and two Instantiate calls give two builds, so loading alone does not run the
    // builder. Each instance gets a fresh tree.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(Take(), (Journal{"Shop:create", "Shop:enable", "Shop:create", "Shop:enable"}));

    // The return type is spelled out as a null unique_ptr, standing for a builder that makes
    // nothing. Instantiate then returns null, logs a single line and leaves the object count as it
    // was.
    Templates::RegisterBuilder("Prefabs/Coin", [] { return std::unique_ptr<SceneObject>(); });
    LogCapture log;
    size_t objects = scene.ObjectCount();
    EXPECT_EQ(Instantiate("Prefabs/Coin"), nullptr) << "a builder shadows the file, and may make nothing";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Instantiate \"Prefabs/Coin\": its builder made no object"}));
    EXPECT_EQ(scene.ObjectCount(), objects);

    // Without its builder, Prefabs/Coin falls back to the file behind it. Screens/Shop has no such
    // file, so its load fails.
    Templates::RemoveBuilder("Prefabs/Coin");
    Templates::RemoveBuilder("Screens/Shop");
    EXPECT_FALSE(Templates::Load("Prefabs/Coin")->IsBuilder());
    EXPECT_FALSE(Templates::Load("Screens/Shop"));
}

TEST_F(TemplatesTest, FaultyContentFailsWithOneLineAndLeavesTheSceneAlone) {
    struct Case {
        const char* path;
        const char* error;
    };
    // Each text is the complete line: the file, the path to the value at fault, then the reason,
    // with a suggestion where a known name is close. When a template refers to another that fails,
    // the inner message is appended whole. In the cycle, A loads B, B asks for A again while A is
    // still loading, and the message gains one file per step before naming the full loop.
    const Case cases[] = {
        {"Errors/Missing", "Errors/Missing.json: not found in the content folder"},
        {"../Prefabs/Coin", "\"../Prefabs/Coin\": not a path inside the content folder"},
        {"Errors/BadJson",
         "Errors/BadJson.json: parse error at line 4, column 7: syntax error while parsing object - unexpected string "
         "literal; expected '}'"},
        {"Errors/UnknownType",
         "Errors/UnknownType.json: /children/0/components/0/type: unknown component type \"SpriteRender\" (did you "
         "mean \"SpriteRenderer\"?)"},
        {"Errors/WrongFieldType",
         "Errors/WrongFieldType.json: /components/0/sortingOrder: expected an integer, got \"3\""},
        {"Errors/UnknownField",
         "Errors/UnknownField.json: /components/0/spirte: SpriteRenderer has no field \"spirte\" (did you mean "
         "\"sprite\"?)"},
        {"Errors/UnknownKey",
         "Errors/UnknownKey.json: /children/0/postion: unknown key \"postion\" (did you mean \"position\"?)"},
        {"Errors/NamelessChild", "Errors/NamelessChild.json: /children/1: a child needs a \"name\""},
        {"Errors/BadRef", "Errors/BadRef.json: /children/0/components/1/target: no object at path \"Child/Sbu\""},
        {"Errors/BadComponentRef",
         "Errors/BadComponentRef.json: /components/0/label: the ShapeRenderer at path \"Label\" is not a "
         "TextRenderer"},
        {"Errors/BadTemplateRef",
         "Errors/BadTemplateRef.json: /components/0/prefab: cannot load template \"Prefabs/Nope\": "
         "Prefabs/Nope.json: not found in the content folder"},
        {"Errors/CycleA",
         "Errors/CycleA.json: /components/0/prefab: cannot load template \"Errors/CycleB\": Errors/CycleB.json: "
         "/components/0/prefab: cannot load template \"Errors/CycleA\": Errors/CycleA.json: templates refer to each "
         "other in a cycle (Errors/CycleA -> Errors/CycleB -> Errors/CycleA)"},
    };
    // A good stall goes in first, so the unchanged counts below are measured on a scene that has
    // contents. Take then removes its hook lines, leaving the journal empty for the checks in the
    // loop.
    ASSERT_NE(Stall(), nullptr);
    Take();
    size_t objects = scene.ObjectCount();
    size_t behaviours = scene.BehaviourCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case starts from a fresh read. Without this, the first Load could be answered by a
        // result kept from an earlier case.
        Templates::ClearCache();
        LogCapture log;
        TemplateLoadResult result = Templates::Load(c.path);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{c.error}));

        // This second attempt meets the failure kept by the Load above. TakeNew has already handed
        // over the first line, so finding the error again proves it was logged a second time.
        EXPECT_EQ(Instantiate(c.path), nullptr);
        EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{c.error})) << "a cached failure still reports itself";
        EXPECT_EQ(scene.ObjectCount(), objects);
        EXPECT_EQ(scene.BehaviourCount(), behaviours);
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(TemplatesTest, NestingPastTheLimitFailsNamingTheFileAndDepth) {
    // Children nest two levels each (an object in a "children" list); a field's value nests too.
    auto children = [](size_t levels) {
        std::string text;
        // Each round opens an object and a list, and the leaf adds one more object, so the depth
        // is 2 * levels + 1. Were the limit 10, levels = 4 would give depth 9, which fits, and
        // levels = 5 would give 11, which does not.
        for (size_t i = 0; i < levels; ++i) text += R"({"name":"N","children":[)";
        text += R"({"name":"Leaf"})";
        for (size_t i = 0; i < levels; ++i) text += "]}";
        return text;
    };
    // The depth error names only the file and the limit, with no path to a value, so one text
    // serves all the failing cases.
    const std::string limitLine = "Deep.json: nested deeper than " + std::to_string(Templates::kMaxDepth) + " levels";
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: it reads
    };
    // The huge depths could exhaust the stack of a recursive reader, so the limit has to act while
    // reading. The runs of "[" are never closed, yet the depth error is expected instead of a
    // syntax error: reading must stop at the limit, before the missing brackets are noticed.
    const Case cases[] = {
        {"children at the limit", children(Templates::kMaxDepth / 2 - 1), ""},
        {"children one past it", children(Templates::kMaxDepth / 2), limitLine},
        {"children 50000 deep", children(50000), limitLine},
        {"a field's value 100000 deep", R"({"position":)" + std::string(100000, '[') + "}", limitLine},
        {"an unclosed run of lists", std::string(100000, '['), limitLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TemplateLoadResult result = Templates::FromJson(c.text, "Deep.json");
        // An empty error means success, so this comparison covers both outcomes.
        EXPECT_EQ(result.error, c.error);
        if (c.error.empty()) {
            ASSERT_TRUE(result);
            // Each level makes one object and the leaf one more: (kMaxDepth / 2 - 1) + 1.
            EXPECT_EQ(result->ObjectCount(), Templates::kMaxDepth / 2);
        }
    }
}

TEST_F(TemplatesTest, FieldValuesAreCheckedAgainstTheirType) {
    struct Case {
        const char* fields;  // of one Wiring on the root
        const char* error;   // after "Inline.json: /components/0/"
    };
    // Values are not converted to fit: 1.5 is not cut to 1, true is not a number, and 3000000000
    // is refused because a 32-bit int ends at 2147483647. A fault inside a list adds its index, as
    // in steps/1. A reference must be an object with "ref", so the bare string "Child" is refused.
    // The path "." finds the root, which has no TextRenderer, and naming the component gives the
    // same error. The path ".." finds nothing.
    const Case cases[] = {
        {R"("count": 1.5)", "count: expected an integer, got 1.5"},
        {R"("count": 3000000000)", "count: integer 3000000000 is out of range"},
        {R"("weight": true)", "weight: expected a number, got true"},
        {R"("steps": [1, "two"])", "steps/1: expected a number, got \"two\""},
        {R"("steps": 1)", "steps: expected a list, got 1"},
        {R"("kind": "Square")", "kind: expected one of \"Rect\", \"Ellipse\", \"RoundedRect\", got \"Square\""},
        {R"("tint": [255, 0, 0])", "tint/0: colour channel 255 is outside 0..1"},
        {R"("tint": "#12345G")",
         "tint: expected a colour ([r, g, b], [r, g, b, a] in 0..1, \"#RRGGBB\" or \"#RRGGBBAA\"), got \"#12345G\""},
        {R"("tint": [1, 1])",
         "tint: expected a colour ([r, g, b], [r, g, b, a] in 0..1, \"#RRGGBB\" or \"#RRGGBBAA\"), got [1,1]"},
        {R"("target": "Child")", "target: expected {\"ref\": \"path\"}, got \"Child\""},
        {R"("target": {"ref": "", "component": "Wiring"})",
         "target/component: a reference to an object takes no \"component\""},
        {R"("target": {"ref": "", "at": 1})", "target/at: unknown key \"at\" in a reference"},
        {R"("label": {"ref": "."})", "label: no TextRenderer on the object at path \".\""},
        {R"("label": {"ref": ".", "component": "TextRenderer"})", "label: no TextRenderer on the object at path \".\""},
        {R"("target": {"ref": ".."})", "target: no object at path \"..\""},
        {R"("even": 3)", "even: must be an even integer"},
        {R"("enabled": 1)", "enabled: expected true or false, got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        // The root has no "name" here, which is accepted; only children must have one.
        std::string text = std::string(R"({ "components": [ { "type": "Wiring", )") + c.fields + " } ] }";
        TemplateLoadResult result = Templates::FromJson(text, "Inline.json");
        std::string expected = std::string("Inline.json: /components/0/") + c.error;
        EXPECT_EQ(result.error, expected);
        // FromJson both returns the error and logs it, exactly once.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{expected}));
    }
}

TEST_F(TemplatesTest, ColoursReadEveryForm) {
    // Pairs of hex digits are divided by 255: 80 is 128, giving 128/255 or about 0.502, and 40 is
    // 64. Upper and lower case read alike. Without a fourth channel, alpha is 1, in hex and in
    // lists.
    const std::pair<const char*, Color> cases[] = {
        {R"("#FF8000")", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {R"("#ff800040")", {1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}},
        {"[0, 0.5, 1]", {0.0f, 0.5f, 1.0f, 1.0f}},
        {"[0, 0.5, 1, 0.25]", {0.0f, 0.5f, 1.0f, 0.25f}},
    };
    for (auto& [json, color] : cases) {
        SCOPED_TRACE(json);
        auto result = Templates::FromJson(
            std::string(R"({ "components": [ { "type": "Wiring", "tint": )") + json + " } ] }", "Inline.json");
        ASSERT_TRUE(result) << result.error;
        // Build hands the tree to the caller without being given a scene. The unique_ptr frees it
        // at the end of each round.
        std::unique_ptr<SceneObject> built = result->Build();
        EXPECT_EQ(built->GetComponent<Wiring>()->tint, color);
    }
}

}  // namespace
}  // namespace paw::test
