// Selectables: the state-transition hook, transitions, toggles and groups,
// sliders and scrollbars driven by the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// A button that reports every transition, as the game's buttons hook it.
class HookedButton : public Button {
public:
    // Each call's state and instant flag, in the order the calls came.
    std::vector<std::pair<SelectionState, bool>> transitions;

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        // The base class makes the visual change; the override only adds a record afterwards.
        // Without this call the tint checks would fail.
        Button::DoStateTransition(state, instant);
        transitions.emplace_back(state, instant);
    }
};

// Fixture with just an event system and an empty canvas; each test builds its own controls. Boxes
// placed without an offset are centred at screen (400, 300), which is why the pointer positions
// gather there.
class SelectableTest : public UITest {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    GameObject* canvas = nullptr;
};

TEST_F(SelectableTest, StateTransitionHookSeesEveryVisualChange) {
    RectTransform* rt = Box(canvas, "button", {100, 40});
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    auto* button = rt->GetGameObject()->AddComponent<HookedButton>();
    // No target graphic was set: the button picks up the Image on its own object, which is why the
    // Image is added first.
    ASSERT_EQ(button->TargetGraphic(), image);
    ASSERT_FALSE(button->transitions.empty());
    // Merely adding the component already runs a transition, an instant one to Normal, so the list
    // is cleared before the pointer steps are recorded.
    EXPECT_EQ(button->transitions.back(), std::make_pair(SelectionState::Normal, true));

    button->transitions.clear();
    Press({400, 300});
    Release({400, 300});
    std::vector<SelectionState> states;
    for (auto& t : button->transitions) states.push_back(t.first);
    // The pointer arrives, presses, lets go while still over the button and is then gone. The last
    // entry shows that nothing stays hovered after Release.
    EXPECT_EQ(states, (std::vector<SelectionState>{SelectionState::Highlighted, SelectionState::Pressed,
                                                   SelectionState::Highlighted, SelectionState::Normal}));

    button->transitions.clear();
    button->SetInteractable(false);
    ASSERT_EQ(button->transitions.size(), 1u);
    EXPECT_EQ(button->transitions[0].first, SelectionState::Disabled);
    Frames(10);  // past the colour fade
    // No colours were set, so the half alpha comes from the default disabled colour.
    EXPECT_NEAR(image->TintColor().a, 0.5f, 1e-5f);
    button->SetInteractable(false);
    EXPECT_EQ(button->transitions.size(), 1u) << "no change, no transition";
}

TEST_F(SelectableTest, ColorTintFadesOverTheFadeDuration) {
    RectTransform* rt = Box(canvas, "button", {100, 40});
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    auto* button = rt->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0, 0, 0, 1);
    // Six frames of 1/60 s. The first check comes about three frames in, halfway through the fade;
    // ten more frames carry it well past the end.
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Press({400, 300});  // one 1/60 s frame into the fade
    Frames(2);
    EXPECT_GT(image->TintColor().r, 0.0f);
    EXPECT_LT(image->TintColor().r, 1.0f);
    Frames(10);
    EXPECT_NEAR(image->TintColor().r, 0.0f, 1e-5f);
    Release({400, 300});
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    RectTransform* rt = Box(canvas, "button", {100, 40});
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    auto* button = rt->GetGameObject()->AddComponent<Button>();
    SpriteState sprites;
    // Both sprites use the same white texture, so the checks below tell them apart by identity,
    // not by look.
    sprites.pressedSprite = Sprite::Create(Texture::White());
    sprites.disabledSprite = Sprite::Create(Texture::White());
    button->SetSpriteState(sprites);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    Press({400, 300});
    EXPECT_EQ(image->ActiveSprite(), sprites.pressedSprite);
    Release({400, 300});
    // The normal state has no sprite of its own, so the override is cleared and the image goes
    // back to what it showed before.
    EXPECT_EQ(image->OverrideSprite(), nullptr);
    button->SetInteractable(false);
    EXPECT_EQ(image->ActiveSprite(), sprites.disabledSprite);
}

TEST_F(SelectableTest, TogglesInAGroupKeepOneOn) {
    GameObject* groupObject = Box(canvas, "group", {10, 10})->GetGameObject();
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // Sized before the callbacks are added: each one holds a reference to this vector and its own
    // copy of the index.
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Offsets of -100, 0 and 100 put the toggles at screen x 300, 400 and 500, so a tap at
        // (400, 300) lands on the middle one.
        RectTransform* rt = Box(canvas, "toggle" + std::to_string(i), {50, 50}, {-100.0f + 100 * i, 0});
        rt->GetGameObject()->AddComponent<Image>();
        RectTransform* mark = Box(rt->GetGameObject(), "mark", {20, 20});
        auto* t = rt->GetGameObject()->AddComponent<Toggle>();
        t->SetCheckGraphic(mark->GetGameObject()->AddComponent<Image>());
        t->SetGroup(group);
        t->OnValueChanged.Add([&changes, i](bool) { ++changes[i]; });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Tap({400, 300});  // toggle1
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // The first toggle changed twice, on by SetIsOn and off when the group gave way to the second;
    // the second changed once and the third was never touched.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    // The check mark is shown and hidden through its alpha, so the mark's object itself need not
    // be switched off.
    EXPECT_EQ(toggles[0]->CheckGraphic()->TintColor().a, 0.0f);
    EXPECT_EQ(toggles[1]->CheckGraphic()->TintColor().a, 1.0f);

    Tap({400, 300});  // the last one on may not switch off
    EXPECT_TRUE(toggles[1]->IsOn());
    // A refused switch-off must not notify either.
    EXPECT_EQ(changes[1], 1);

    group->SetAllowSwitchOff(true);
    Tap({400, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(SelectableTest, SliderFollowsThePointerAndDrivesItsFill) {
    RectTransform* slider = Box(canvas, "slider", {200, 20});  // x 300..500
    slider->GetGameObject()->AddComponent<Image>();
    RectTransform* fillArea = Box(slider->GetGameObject(), "fillArea", {0, 0});
    // Fills the slider, so the fill's anchors below read directly as fractions of the slider's
    // length.
    fillArea->Stretch();
    RectTransform* fill = Box(fillArea->GetGameObject(), "fill", {0, 0});
    fill->GetGameObject()->AddComponent<Image>();
    auto* s = slider->GetGameObject()->AddComponent<Slider>();
    s->SetFillRect(fill);
    s->SetMinValue(0);
    s->SetMaxValue(10);
    std::vector<float> values;
    // Added after the range is set, so only changes made from here on are counted.
    s->OnValueChanged.Add([&](float v) { values.push_back(v); });

    Press({350, 300});
    // 50 units into a 200-unit slider is 0.25, and 0.25 of the range 0..10 is 2.5.
    EXPECT_NEAR(s->Value(), 2.5f, 1e-4f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.25f, 1e-5f);
    MoveTo({600, 300});
    // The pointer is 100 units past the right end, so the value is held at the maximum.
    EXPECT_NEAR(s->Value(), 10, 1e-4f);
    Release({600, 300});
    // One notification for the press and one for the move; the release changes nothing and adds
    // none.
    EXPECT_EQ(values.size(), 2u);

    s->SetWholeNumbers(true);
    s->SetValue(3.4f);
    // 3.4 rounds to 3, which is the third notification.
    EXPECT_EQ(s->Value(), 3);
    s->SetValueWithoutNotify(7);
    // Still three: the silent setter changed the value to 7 without calling the listener.
    EXPECT_EQ(values.size(), 3u);
    s->SetDirection(SliderDirection::RightToLeft);
    // The fill now grows from the right, so its left edge is at 1 - 0.7, while the normalised
    // value keeps its meaning.
    EXPECT_NEAR(fill->AnchorMin().x, 0.3f, 1e-5f);
    EXPECT_NEAR(s->NormalizedValue(), 0.7f, 1e-5f);
}

TEST_F(SelectableTest, ScrollbarHandleSizeValueAndDrag) {
    // Expected handle anchors. The handle covers size of the bar and starts value x (1 - size)
    // along the direction: right to left with 0.25 and 0.2, it starts 0.2 from the right and spans
    // 0.6..0.8. Across the bar it always fills 0..1.
    struct Case {
        Scrollbar::Direction direction;
        float value, size;
        Vector2 anchorMin, anchorMax;
    };
    const Case cases[] = {
        {Scrollbar::Direction::LeftToRight, 0.5f, 0.2f, {0.4f, 0}, {0.6f, 1}},
        {Scrollbar::Direction::RightToLeft, 0.25f, 0.2f, {0.6f, 0}, {0.8f, 1}},
        {Scrollbar::Direction::BottomToTop, 1.0f, 0.5f, {0, 0.5f}, {1, 1}},
        {Scrollbar::Direction::TopToBottom, 0.0f, 0.1f, {0, 0.9f}, {1, 1}},
    };
    RectTransform* barRect = Box(canvas, "bar", {200, 20});
    barRect->GetGameObject()->AddComponent<Image>();
    RectTransform* handle = Box(barRect->GetGameObject(), "handle", {0, 0});
    auto* bar = barRect->GetGameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    // One bar serves all the cases, so each sets direction, size and value afresh and relies on
    // nothing left from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        bar->SetDirection(c.direction);
        bar->SetSize(c.size);
        bar->SetValue(c.value);
        EXPECT_NEAR(handle->AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(handle->AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(handle->AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(handle->AnchorMax().y, c.anchorMax.y, 1e-5f);
    }
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    // Five steps lie at 0, 0.25, 0.5, 0.75 and 1, and 0.3 snaps to the nearest.
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-5f);

    // Dragging the handle by 80 of the 160 free pixels moves the value by 0.5.
    bar->SetNumberOfSteps(0);
    bar->SetDirection(Scrollbar::Direction::LeftToRight);
    bar->SetSize(0.2f);
    bar->SetValue(0);
    // The press at x 320 is the middle of the handle, which spans 300..340. The whole 80 units
    // from the press count: measured from 340, where the first of the four moves lands, the result
    // would be 0.375.
    Drag({320, 300}, {400, 300}, 4);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Korv::UI
