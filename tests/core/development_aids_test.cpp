// Development aids: the frame-rate label, the editor annotations, the chest
// test scene's audio set-up and the two-number input.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/devscenes/ChestTestSceneBootstrapper.h"
#include "core/EditorAttributes.h"
#include "core/services/FPSCounter.h"
#include "core/services/Vector2InputField.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/audio/AudioManager.h"

namespace Korv {
namespace {

using Testing::EngineTest;

// The rates come in pairs around each bound: 14 and 15 part red from orange, 24 and 25 orange from
// yellow, 44 and 45 yellow from green. A bound moved by one, or made inclusive on the wrong side,
// fails a row.
TEST(FPSCounterColors, ByRate) {
    struct Case {
        int rate;
        Color color;
    };
    const Color red(1, 0, 0), orange(1, 0.647f, 0), yellow(1, 0.92f, 0.016f), green(0, 1, 0);
    for (const Case& c : {Case{0, red}, Case{14, red}, Case{15, orange}, Case{24, orange}, Case{25, yellow},
                          Case{44, yellow}, Case{45, green}, Case{120, green}}) {
        const Color got = FPSCounter::ColorForRate(c.rate);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.rate;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.rate;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.rate;
    }
}

using FPSCounterTest = EngineTest;

TEST_F(FPSCounterTest, CreateMakesNothing) {
    // Measured against a count taken beforehand, not against zero, so objects already in the scene
    // don't matter.
    const std::size_t before = engine->Scenes().ActiveScene()->RootCount();
    FPSCounter::Create();
    EXPECT_EQ(engine->Scenes().ActiveScene()->RootCount(), before);
}

TEST_F(FPSCounterTest, ShowsWholeFramesPerSecondEveryTenthOfASecond) {
    auto* counter = GameObject::Create("FPS")->AddComponent<FPSCounter>();
    Frames(1, 1.0 / 32);  // starts: the overlay is built
    UI::Text* label = counter->Label();
    // ASSERT, not EXPECT, because the next line dereferences the pointer; a null must end the test
    // here.
    ASSERT_NE(label, nullptr);
    auto* canvas = label->GetGameObject()->GetComponentInParent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 32767);
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->GetFontStyle(), UI::FontStyle::Bold);
    auto* outline = label->GetGameObject()->GetComponent<UI::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->EffectColor(), Color::Black());

    // 1/32 s frames: the first report comes once 0.1 s has gathered (four
    // frames counted, the first one included), then every three frames.
    Frames(3, 1.0 / 32);
    // Three frames give 0.09375 s, still short of 0.1; the fourth makes 0.125 s, and 4 / 0.125 =
    // 32. Powers of two are exact in floating point, so these sums carry no rounding error.
    EXPECT_EQ(label->GetText(), "32");
    EXPECT_FLOAT_EQ(label->GetColor().r, 1);
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.92f) << "yellow up to 44";
    Frames(3, 1.0 / 32);
    EXPECT_EQ(label->GetText(), "32");

    // Slow frames: each one reports at once.
    Frames(1, 1.0 / 8);
    // One frame of 0.125 s is longer than the reporting interval by itself, and 1 / 0.125 = 8,
    // which falls in the red range below 15.
    EXPECT_EQ(label->GetText(), "8");
    EXPECT_EQ(label->GetColor(), Color(1, 0, 0));
}

TEST(EditorAttributes, EnumAsIndexTakesOnlyEnumerations) {
    enum class Slot { A, B };
    EXPECT_EQ(EnumAsIndexAttribute::For<Slot>().EnumType, std::type_index(typeid(Slot)));
    try {
        // The refusal happens at run time, as an exception. FAIL is reached if the call returns
        // normally, and an exception of another type would get past the catch and fail the test as
        // well.
        EnumAsIndexAttribute::For<int>();
        FAIL() << "a type that is not an enumeration is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "This attribute only works with enums!");
    }
}

class ChestTestSceneTest : public EngineTest {
protected:
    ChestTestSceneTest() { Testing::UseShippedLocalization("English"); }
};

TEST_F(ChestTestSceneTest, InitialisesTheAudioManagerWithFreshSettings) {
    auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
    auto* bootstrapper = GameObject::Create("Bootstrapper")->AddComponent<ChestTestSceneBootstrapper>();
    // The reference is handed over before the first frame runs, and the settings are looked at
    // after it.
    bootstrapper->SetAudioManager(audio);
    Frames(1);
    ASSERT_NE(bootstrapper->Settings(), nullptr);
    // A new dictionary: the settings' defaults.
    EXPECT_TRUE(bootstrapper->Settings()->MusicEnabled());
    EXPECT_TRUE(bootstrapper->Settings()->SoundEffectsEnabled());
    EXPECT_EQ(bootstrapper->Settings()->SettingChangedEvent().Count(), 1u) << "the audio manager follows them";
}

class Vector2InputFieldTest : public EngineTest {
protected:
    // The parent stays inactive while the texts are filled and assigned, so the field finds both
    // inputs in place once it is activated. The listener is attached last; changes therefore
    // records what is raised from that point on.
    Vector2InputField* Make(const std::string& x, const std::string& y) {
        GameObject* object = GameObject::Create("Input");
        object->SetActive(false);
        xInput = GameObject::Create("X", object)->AddComponent<UI::Text>();
        yInput = GameObject::Create("Y", object)->AddComponent<UI::Text>();
        xInput->SetText(x);
        yInput->SetText(y);
        auto* field = object->AddComponent<Vector2InputField>();
        field->SetInputs(xInput, yInput);
        object->SetActive(true);
        field->ValueChangedEvent.Add([this](Vector2 v) { changes.push_back(v); });
        return field;
    }

    // Both stay null until Make has run, so a test must call Make before touching them.
    UI::Text* xInput = nullptr;
    UI::Text* yInput = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(Vector2InputFieldTest, CreationReadsAndRewritesTheInputs) {
    // White space around a number is dropped, giving 1.5. "abc" is no number and there is no
    // earlier value to keep, so y becomes 0. Both texts are then rewritten from the parsed value.
    Vector2InputField* field = Make(" 1.5 ", "abc");
    EXPECT_EQ(field->CurrentValue(), (Vector2{1.5f, 0}));
    EXPECT_EQ(xInput->GetText(), "1.5");
    EXPECT_EQ(yInput->GetText(), "0");
    EXPECT_TRUE(changes.empty());
}

TEST_F(Vector2InputFieldTest, SetValueWritesInvariantText) {
    Vector2InputField* field = Make("0", "0");
    field->SetValue(Vector2{2, -3.25f});
    EXPECT_EQ(xInput->GetText(), "2");
    EXPECT_EQ(yInput->GetText(), "-3.25");
    struct Cell {
        int u, v;
    };
    // Cell belongs to this test and has no conversion to Vector2, so the call shows that SetValue
    // accepts a pair of integers named u and v: 12 becomes x and 7 becomes y.
    field->SetValue(Cell{12, 7});
    EXPECT_EQ(field->CurrentValue(), (Vector2{12, 7}));
    EXPECT_EQ(yInput->GetText(), "7");
    EXPECT_TRUE(changes.empty()) << "setting is not an edit";
}

TEST_F(Vector2InputFieldTest, EditsRaiseTheEventWhenTheValueChanges) {
    Vector2InputField* field = Make("1", "2");
    struct Case {
        const char* x;
        const char* y;
        Vector2 value;
        bool raised;
    };
    // The rows build on each other, because the field keeps its value from one to the next. In the
    // last row "1e3" is refused, so x stays at the 7 set by the row before, while "+3" moves y
    // from -5 to 3. Reordering rows changes what they expect.
    const Case cases[] = {
        {"1,234.5", "2", {1234.5f, 2}, true},
        {"1,234.5", "2", {1234.5f, 2}, false},  // same value
        {"1,234.5", "oops", {1234.5f, 2}, false},  // keeps the coordinate
        {" 7 ", "5-", {7, -5}, true},            // white space, trailing sign
        {"1e3", "+3", {7, 3}, true},             // no exponent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        // Emptied per row, so the count below covers this row's edit alone.
        changes.clear();
        xInput->SetText(c.x);
        yInput->SetText(c.y);
        // Called once after both texts are set, so a row that changes both coordinates, such as
        // {7, -5}, still raises a single event.
        field->OnInputTextChanged();
        EXPECT_EQ(field->CurrentValue(), c.value);
        EXPECT_EQ(changes.size(), c.raised ? 1u : 0u);
        // A failed EXPECT lets the test go on, so the list is checked again before front(), which
        // is undefined on an empty vector.
        if (c.raised && !changes.empty()) {
            EXPECT_EQ(changes.front(), c.value);
        }
    }
}

}  // namespace
}  // namespace Korv
