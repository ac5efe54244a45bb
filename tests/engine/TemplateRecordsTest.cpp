// Records as template values: fields with references, shared records per instance, defaults for
// absent keys, and errors naming an unknown key.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRecords.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Seats and benches are read from JSON into records on a Hall component, then checked on built
// objects. Before each test the fixture registers the engine's components and Hall, so a template
// can name "Hall" and its fields. One test instantiates a single template twice and compares the
// two results, while the other loads faulty seat lists and searches the error text. The record
// descriptions sit in namespace paw, between two blocks of the test namespace, because a template
// can only be specialised in a namespace that encloses it.
struct Seat {
    int row = 7;
    Ref<SceneObject> point;
    std::vector<Ref<SceneObject>> marks;
};

struct Bench {
    Ref<SceneObject> parent;
    std::vector<std::shared_ptr<Seat>> seats;
};

class Hall : public Behaviour {
public:
    std::vector<std::shared_ptr<Seat>> seats;
    std::vector<Bench> benches;
    std::shared_ptr<Seat> spare;
};

}  // namespace
}  // namespace paw::test

namespace paw {
// These names are the keys JSON may use. Their order matches the list in the unknown-key error:
// row, point, marks.
template <>
struct RecordDescription<test::Seat> {
    static auto Fields() {
        return std::make_tuple(RecordField("row", &test::Seat::row), RecordField("point", &test::Seat::point),
                               RecordField("marks", &test::Seat::marks));
    }
};
template <>
struct RecordDescription<test::Bench> {
    static auto Fields() {
        return std::make_tuple(RecordField("parent", &test::Bench::parent), RecordField("seats", &test::Bench::seats));
    }
};
}  // namespace paw

namespace paw::test {
namespace {

class TemplateRecordsTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        ComponentRegistry::Register<Hall>("Hall")
            .Field("seats", &Hall::seats)
            .Field("benches", &Hall::benches)
            .Field("spare", &Hall::spare);
    }
};

// The component comes before children A and B, so its references name objects that appear later in
// the text. The empty second seat still creates a Seat, with its defaults, whereas the missing
// "spare" creates none.
constexpr const char* kHall = R"({
  "name": "Hall",
  "components": [{ "type": "Hall",
    "seats": [ { "row": 1, "point": { "ref": "A" }, "marks": [{ "ref": "A" }, { "ref": "B" }] }, {} ],
    "benches": [ { "parent": { "ref": "B" }, "seats": [ { "row": 2, "point": { "ref": "B" } } ] } ]}],
  "children": [ { "name": "A" }, { "name": "B" } ]
})";

TEST_F(TemplateRecordsTest, RecordsAreWiredToEachInstancesOwnObjects) {
    auto tmpl = Templates::FromJson(kHall, "hall");
    ASSERT_TRUE(tmpl) << tmpl.error;
    SceneObject* first = Instantiate(*tmpl);
    SceneObject* second = Instantiate(*tmpl);
    Hall* a = first->GetComponent<Hall>();
    Hall* b = second->GetComponent<Hall>();
    ASSERT_EQ(a->seats.size(), 2u);
    EXPECT_EQ(a->seats[0]->row, 1);
    EXPECT_EQ(a->seats[0]->point.Get(), first->FindChild("A"));
    EXPECT_EQ(a->seats[0]->marks.size(), 2u);
    EXPECT_EQ(a->seats[1]->row, 7) << "an absent key keeps the record's default";
    EXPECT_FALSE(a->seats[1]->point);
    ASSERT_EQ(a->benches.size(), 1u);
    EXPECT_EQ(a->benches[0].parent.Get(), first->FindChild("B"));
    EXPECT_EQ(a->benches[0].seats[0]->point.Get(), first->FindChild("B"));
    EXPECT_EQ(a->spare, nullptr) << "left out";
    // Shared records are the instance's own: changing one leaves the other instance alone.
    EXPECT_NE(a->seats[0].get(), b->seats[0].get());
    EXPECT_EQ(b->seats[0]->point.Get(), second->FindChild("A"));
    a->seats[0]->row = 9;
    EXPECT_EQ(b->seats[0]->row, 1);
}

TEST_F(TemplateRecordsTest, FaultsNameTheValueAtFault) {
    struct Case {
        const char* seats;
        const char* fragment;
    };
    // Each path walks down to the value: component 0, its seats, entry 0, then the key. A null
    // entry is refused just like the number 3, although a whole pointer field may be left out.
    const Case cases[] = {
        {R"([{"rows": 1}])", "/components/0/seats/0/rows: unknown key \"rows\" (known: row, point, marks)"},
        {R"([{"row": "one"}])", "/components/0/seats/0/row"},
        {R"([{"point": {"ref": "Nowhere"}}])", "no object at path \"Nowhere\""},
        {R"([3])", "a record object"},
        {R"([null])", "a record object"},
    };
    for (const Case& c : cases) {
        // Only the seats value changes between cases. A missing object such as "Nowhere" is
        // already reported by the load, before anything is instantiated.
        std::string text = std::string(R"({"name": "Hall", "components": [{"type": "Hall", "seats": )") + c.seats +
                           R"(}], "children": [{"name": "A"}]})";
        auto tmpl = Templates::FromJson(text, "hall");
        EXPECT_FALSE(tmpl) << c.seats;
        // A substring search leaves the text around the fragment free to change.
        EXPECT_NE(tmpl.error.find(c.fragment), std::string::npos) << tmpl.error;
    }
}

}  // namespace
}  // namespace paw::test
