// Input fields: focus, typing through the keyboard queue, filtering, the caret and ending edits.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"

namespace paw::test {
namespace {

// The field covers x 170..370, y 430..530 of the 540 × 960 screen; a second one lies below it.
constexpr Vec2 kOnField{270, 480};
// The second field is made at (0, -400), which is 200 pixels below the centre, so it covers y
// 630..730.
constexpr Vec2 kOnOtherField{270, 700};
// Above both fields, where no object takes the pointer.
constexpr Vec2 kElsewhere{270, 100};

// Drives the fields through queued taps, text and keys. Each helper queues its input first and
// then runs the one frame that delivers it. Only the fixture's own field writes to the journal;
// others made with MakeField stay silent.
class UiInputFieldTest : public UiTest {
public:
    UiInputFieldTest() {
        field = MakeField("Field", {0, 0});
        field->onValueChanged.Subscribe(*field, [this](const std::string& t) { journal.push_back("changed:" + t); });
        field->onEndEdit.Subscribe(*field, [this](const std::string& t) { journal.push_back("end:" + t); });
    }
    UiInputField* MakeField(const std::string& name, Vec2 at) {
        SceneObject* object = Element(name, at, {400, 200});
        object->AddComponent<UiImage>();
        auto* f = object->AddComponent<UiInputField>();
        f->textComponent = Element(name + "Text", {0, 0}, {380, 180}, object)->AddComponent<UiText>();
        f->placeholder = Element(name + "Hint", {0, 0}, {380, 180}, object)->AddComponent<UiText>();
        f->placeholder->text = "Stage";
        return f;
    }
    void Tap(Vec2 at) {
        Input::QueueTap(at);
        Frames(1);
    }
    // All pieces are queued ahead of a single frame, so the field gets several at once and still
    // reports each one that changes the text.
    void Type(const std::vector<std::string>& pieces) {
        for (const auto& piece : pieces) Input::QueueText(piece);
        Frames(1);
    }
    void Press(Key key) {
        Input::QueueKey(key);
        Frames(1);
    }
    // What the player sees: the field's text plus the caret "|" while it is lit, so it can differ
    // from field->text.
    std::string Shown() const { return field->textComponent->text; }

    UiInputField* field;
};

TEST_F(UiInputFieldTest, AClickFocusesItAndTheCaretBlinksInUnscaledTimeUntilAPressElsewhere) {
    Frames(1);
    EXPECT_TRUE(field->placeholder->enabled);
    Type({"x"});
    EXPECT_EQ(field->text, "") << "typing reaches a focused field only";

    Time::timeScale = 0.0f;  // a paused game still edits
    Tap(kOnField);
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(field->placeholder->enabled);
    EXPECT_EQ(Shown(), "|");
    Frames(35);  // half a second
    EXPECT_EQ(Shown(), "");
    Frames(35);
    EXPECT_EQ(Shown(), "|");

    Tap(kElsewhere);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(field->placeholder->enabled);
    // The end is reported although nothing was typed, and without any "changed".
    EXPECT_EQ(Take(), Journal{"end:"});
}

TEST_F(UiInputFieldTest, TypedTextIsFilteredByTheContentType) {
    struct Case {
        UiContentType type;
        std::vector<std::string> typed;
        std::string text;
    };
    // Characters are judged one by one against the text so far, across pieces. After "-12" the
    // piece "-3.4x" loses its minus, which is not at the start, then the point and the x, leaving
    // -1234. A decimal takes one point only, so ".3" after "-1.2" adds just the 3, and "e5" just
    // the 5.
    const Case cases[] = {
        {UiContentType::Standard, {"a -1.5", "\n\t", "é€"}, "a -1.5é€"},
        {UiContentType::IntegerNumber, {"-12", "-3.4x"}, "-1234"},
        {UiContentType::IntegerNumber, {"7", "-"}, "7"},
        {UiContentType::DecimalNumber, {"-1.2", ".3", "e5"}, "-1.235"},
        {UiContentType::DecimalNumber, {".", "5", "-"}, ".5"},
    };
    for (const Case& c : cases) {
        // Ends the edit left over from the case before, so the text and type change while nothing
        // is being edited and the Tap below starts a new edit.
        field->EndEdit();
        field->text.clear();
        field->contentType = c.type;
        Tap(kOnField);
        Type(c.typed);
        EXPECT_EQ(field->text, c.text) << c.typed[0];
    }
}

TEST_F(UiInputFieldTest, BackspaceTakesOffWholeCharactersAndTheLimitCountsCharacters) {
    // "a€" is two characters but four bytes in UTF-8, so b still fits as the third and only c is
    // dropped. A piece that goes over the limit is cut, not refused whole.
    field->characterLimit = 3;
    Tap(kOnField);
    Type({"a€", "bc"});
    EXPECT_EQ(field->text, "a€b");
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "a");
    Press(Key::Backspace);
    Press(Key::Backspace);  // nothing left: no news
    EXPECT_EQ(Take(), (Journal{"changed:a€", "changed:a€b", "changed:a€", "changed:a", "changed:"}));
}

TEST_F(UiInputFieldTest, EnterEndsTheEditEscapePutsTheTextBackAndAnotherFieldTakesTheFocus) {
    field->text = "12";  // set by the game: shown, no news
    Frames(1);
    EXPECT_EQ(Shown(), "12");
    EXPECT_FALSE(field->placeholder->enabled);

    Tap(kOnField);
    Type({"3"});
    Press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Take(), (Journal{"changed:123", "end:123"}));

    Tap(kOnField);
    Type({"4"});
    // Goes back to the text the field had when it took the focus, 123, not to the 12 set at the
    // start. Both the change back and the end are reported.
    Press(Key::Escape);
    EXPECT_EQ(field->text, "123");
    EXPECT_EQ(Take(), (Journal{"changed:1234", "changed:123", "end:123"}));

    UiInputField* other = MakeField("Other", {0, -400});
    Tap(kOnField);
    // Losing the focus to another field ends the edit, and that is reported even though the text
    // is unchanged.
    Tap(kOnOtherField);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(Keyboard::Focus(), other);
    EXPECT_EQ(Take(), (Journal{"end:123"}));
}

TEST_F(UiInputFieldTest, ANonInteractableFieldTakesNoFocusAndLosesTheOneItHad) {
    field->interactable = false;
    Tap(kOnField);
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    Tap(kOnField);
    // Switched off while it holds the focus, the field must let go within the next frame and leave
    // the keyboard with no target.
    field->interactable = false;
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Keyboard::Focus(), nullptr);
}

}  // namespace
}  // namespace paw::test
