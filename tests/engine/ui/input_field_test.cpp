// The one-line text field: focus by a tap, typing at the caret within the
// character limit, the masked form, and every way an edit ends.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Focuses a text field by tapping it, feeds it typed text and keys, and checks its text, its label
// with the caret drawn as a bar, and its callbacks. SetUp wires one field's three events to the
// vectors changes, ended and submitted, which the tests compare or clear. Type and Key run frames
// after queueing an event, so its effect can be checked as soon as they return. Typed text reaches
// a field only while it has focus, so a tap comes before any edit.
class InputFieldTest : public UITest {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
        field = MakeField("field", {0, 100});
        field->OnValueChanged.Add([this](const std::string& t) { changes.push_back(t); }, this);
        field->OnEndEdit.Add([this](const std::string& t) { ended.push_back(t); }, this);
        field->OnSubmit.Add([this](const std::string& t) { submitted.push_back(t); }, this);
    }
    // The canvas goes before the records the handlers write into.
    void TearDown() override {
        // An edit still open can end here and call the handler that writes into ended, so that
        // vector must still exist.
        GameObject::Destroy(canvas);
        Frames(1);
    }

    InputField* MakeField(const std::string& name, Vector2 at) {
        RectTransform* rt = Box(canvas, name, {300, 60}, at);
        rt->GetGameObject()->AddComponent<Image>();
        auto* f = rt->GetGameObject()->AddComponent<InputField>();
        auto* label = Box(rt->GetGameObject(), "Text", {280, 50})->GetGameObject()->AddComponent<Text>();
        // Label and hint lie over the field. With raycasts off, a tap goes past them to the
        // field's own Image.
        label->SetRaycastTarget(false);
        f->SetTextComponent(label);
        auto* hint = Box(rt->GetGameObject(), "Hint", {280, 50})->GetGameObject()->AddComponent<Text>();
        hint->SetRaycastTarget(false);
        hint->SetText("name");
        f->SetPlaceholder(hint);
        return f;
    }
    // The whole string goes in as one event in one frame, which is why a call adds at most one
    // entry to changes.
    void Type(const std::string& text) {
        Input::Queue(InputEvent::Typed(text));
        Frames(1);
    }
    // Press and release get a frame each, so repeated calls with the same key count as separate
    // presses.
    void Key(KeyCode key) {
        Input::Queue(InputEvent::KeyDown(key));
        Frames(1);
        Input::Queue(InputEvent::KeyUp(key));
        Frames(1);
    }
    std::string Shown() const { return field->TextComponent()->GetText(); }

    GameObject* canvas = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ended, submitted;
};

TEST_F(InputFieldTest, ATapGivesTheKeyboardAndTypingEditsAtTheCaretWithinTheLimit) {
    const Vector2 at = Center(field->GetRectTransform());
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "no keyboard before a tap";
    EXPECT_TRUE(field->Placeholder()->GetGameObject()->ActiveSelf());
    Tap(at);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(field->Placeholder()->GetGameObject()->ActiveSelf()) << "the caret shows instead";
    EXPECT_EQ(Shown(), "|");

    field->SetCharacterLimit(6);
    Type("Ør");
    // The typed newline does not end the edit either: ended is still empty further down, and it
    // takes the Return key to submit.
    Type("by\n\t");  // control characters are not part of a one-line field
    EXPECT_EQ(field->GetText(), "Ørby");
    EXPECT_EQ(Shown(), "Ørby|");
    // Three steps left take the caret from 4 to 1, just behind the Ø, so Backspace removes that
    // letter.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);  // the two-byte Ø goes whole
    EXPECT_EQ(field->GetText(), "rby");
    EXPECT_EQ(field->CaretPosition(), 0);
    // The text holds 3 of 6 characters, so only "Söd" fits. It goes in at caret 0 and leaves the
    // caret at 3. The limit counts characters, not bytes, as ö takes two.
    Type("Söderby");  // cut to what the limit leaves room for
    EXPECT_EQ(field->GetText(), "Södrby");
    EXPECT_EQ(Shown(), "Söd|rby");
    // Delete removes the r after the caret, and the caret stays where it is.
    Key(KeyCode::Delete);
    EXPECT_EQ(field->GetText(), "Södby");
    // The arrow keys and the text typed before the tap left no entries.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ør", "Ørby", "rby", "Södrby", "Södby"}))
        << "one change a frame that changed the text";
    EXPECT_TRUE(ended.empty());

    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "Söd") << "a lower limit cuts the text";
    field->SetTextWithoutNotify("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    // Lowering the limit reported its cut, while SetTextWithoutNotify was cut to the same limit
    // silently.
    EXPECT_EQ(changes.back(), "Söd");
}

TEST_F(InputFieldTest, AMaskedFieldNeverShowsItsText) {
    field->SetContentType(InputField::ContentType::Password);
    Tap(Center(field->GetRectTransform()));
    Type("sëcret");
    EXPECT_EQ(field->GetText(), "sëcret");
    // The text has six characters in seven bytes, and the mask shows one star per character.
    EXPECT_EQ(field->DisplayText(), "******");
    EXPECT_EQ(Shown(), "******|");
    Key(KeyCode::LeftArrow);
    // The caret moves through the mask just as it would through the text.
    EXPECT_EQ(Shown(), "*****|*");
    field->DeactivateInputField();
    // Losing focus removes the caret but not the mask.
    EXPECT_EQ(Shown(), "******");
    EXPECT_EQ(Shown().find("s"), std::string::npos);
}

TEST_F(InputFieldTest, AnEditEndsByReturnAPressElsewhereAnotherFieldOrTheFieldGoingAway) {
    const Vector2 at = Center(field->GetRectTransform());
    InputField* other = MakeField("other", {0, -100});
    // The end action runs in the middle of an edit, and submits says whether OnSubmit must fire as
    // well as OnEndEdit.
    struct Case {
        const char* name;
        std::function<void()> end;
        bool submits;
    };
    // The order matters: "another field" leaves the keyboard with other, and the "hidden" case
    // after it has to take it back, which the check after the loop relies on.
    const Case cases[] = {
        {"return", [&] { Key(KeyCode::Return); }, true},
        {"a press elsewhere", [&] { Tap({20, 20}); }, false},
        {"another field",
         [&] {
             Tap(Center(other->GetRectTransform()));
             EXPECT_TRUE(other->IsFocused());
         },
         false},
        {"hidden", [&] { field->GetGameObject()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ended.clear();
        submitted.clear();
        // Needed for any case that follows "hidden", which leaves the field inactive.
        field->GetGameObject()->SetActive(true);
        Tap(at);
        ASSERT_TRUE(field->IsFocused());
        Tap(at);
        EXPECT_TRUE(ended.empty()) << "a tap on the field keeps the edit";
        Type("ab");
        c.end();
        EXPECT_FALSE(field->IsFocused());
        // Exactly one entry: an edit must not report its end twice, whichever way it ends.
        EXPECT_EQ(ended, std::vector<std::string>{"ab"});
        EXPECT_EQ(submitted.size(), c.submits ? 1u : 0u);
        // After the "another field" case this letter goes to other, and in no case may it reach
        // field.
        Type("c");
        EXPECT_EQ(field->GetText(), "ab") << "no keyboard after the edit";
        // Empties the text without adding to changes, so the next case again ends with just "ab".
        field->SetTextWithoutNotify("");
    }
    EXPECT_FALSE(other->IsFocused()) << "the field's tap took the keyboard back";

    // The last case left the field hidden, and an inactive field would ignore the tap whether
    // locked or not.
    field->GetGameObject()->SetActive(true);
    field->SetInteractable(false);
    Tap(at);
    EXPECT_FALSE(field->IsFocused()) << "a locked field takes no keyboard";
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace Korv::UI
