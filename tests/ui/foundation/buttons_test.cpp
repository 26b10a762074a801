// Buttons that report interactable changes, their looks and the parts that
// follow them.
#include <gtest/gtest.h>

#include <vector>

#include "content/assets/MaterialAssetCollection.h"
#include "engine/ui/Canvas.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/ButtonStyleAssetCollection.h"
#include "ui/ButtonStyleView.h"
#include "ui/InteractableButtonImage.h"
#include "ui/InteractableButtonMaterial.h"
#include "ui/InteractableButtonStyle.h"
#include "ui/InteractableButtonText.h"
#include "ui/InteractableButtonTextShadow.h"
#include "ui/InteractableButtonTweener.h"
#include "ui/KorvButton.h"
#include "ui/KorvButtonColor.h"
#include "ui/KorvButtonImage.h"
#include "ui/KorvButtonSceneObject.h"
#include "ui/SpinnerButton.h"
#include "ui/TextStyleAssetCollection.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Builds small button trees in code, flips the interactable state and checks that the looks
// follow. The button raises its changed event, and its own style settings or separate parts
// listening to that event then set sprites, materials, colours, texts and active flags. Expected
// sprites are read from the same style collection that the buttons use. Tests with separate parts
// run a frame after building, so that the parts have taken up the button's state before it
// changes. The fixtures record each reported change in one list.
class ButtonTest : public UIFoundationTest {
protected:
    // The collections have to exist before any button applies a style, because styles and
    // materials are looked up by type. Only the greyscale material is registered, and the fixture
    // keeps the same pointer so that tests can compare materials by identity.
    ButtonTest() {
        AddStyleCollections();
        greyscale = std::make_shared<Material>("UI Greyscale", Shading::Greyscale);
        GameObject::Create("Materials")
            ->AddComponent<MaterialAssetCollection>(
                std::vector<std::optional<Materials>>{Materials(MaterialType::UITransparentGreyscale, greyscale)});
    }

    // Looks the sprite up anew on each call, so it works only once the constructor has added the
    // style collections.
    static SpritePtr StyleSprite(ButtonStyleType type) {
        return ButtonStyleAssetCollection::Instance()->GetAsset(type)->ButtonImage();
    }

    // Builds a button with a background, one label and one icon, and points the fixture's fields
    // at them. A second call builds another button and moves the fields to it, but leaves the
    // recorded events in place.
    KorvButton* AddKorvButton() {
        Build("Button", nullptr, {200, 64}, [&](GameObject& object) {
            background = object.AddComponent<UI::Image>();
            button = object.AddComponent<KorvButton>();
            button->SetTargetGraphic(background);
            // The two states differ in material as well as in style: the interactable one names no
            // material, the other the greyscale one. Tests use this to see what a None material
            // does on the way back.
            button->SetInteractableSettings({ButtonStyleType::RoundedGreen, MaterialType::None});
            button->SetUninteractableSettings({ButtonStyleType::RoundedGrey, MaterialType::UITransparentGreyscale});
            GameObject* label = AddUIObject("Label", &object, {180, 50});
            text = label->AddComponent<KorvText>();
            // A size unlike the 30 that the button styles used here bring along, so a test can
            // tell whether a style has set the label's size.
            text->SetFontSize(17);
            GameObject* iconObject = AddUIObject("Icon", &object, {40, 40});
            icon = iconObject->AddComponent<UI::Image>();
            button->SetTexts({text});
            button->SetIcons({icon});
        });
        // Added after the build, so the list holds only the changes that a test makes itself.
        button->InteractableChangedEvent.Add([this](bool value) { events.push_back(value); });
        return button;
    }

    MaterialPtr greyscale;
    UI::Image* background = nullptr;
    UI::Image* icon = nullptr;
    KorvText* text = nullptr;
    KorvButton* button = nullptr;
    // Reported states in order, shared with the plain button of the derived fixture.
    std::vector<bool> events;
};

TEST_F(ButtonTest, BecomingNonInteractableSwitchesTheLookAndReportsOnce) {
    AddKorvButton();
    // The settings already name the green style, but building the button does not apply it.
    EXPECT_EQ(background->GetSprite(), nullptr) << "the authored look stays until the first change";

    button->SetInteractable(false);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RoundedGrey));
    EXPECT_EQ(text->GetTextStyleType(), TextStyleType::ButtonGrey);
    // The style brings its own font size, which replaces the label's 17.
    EXPECT_EQ(text->FontSize(), 30);
    EXPECT_EQ(icon->GetMaterial(), greyscale);
    EXPECT_EQ(text->GetMaterial(), greyscale);

    // The state is the same as before, so no second event is reported.
    button->SetInteractable(false);
    EXPECT_EQ(events.size(), 1u);

    button->SetInteractable(true);
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RoundedGreen));
    EXPECT_EQ(text->GetTextStyleType(), TextStyleType::ButtonGreen);
    // The interactable settings name no material, which means leave it alone, not clear it. The
    // greyscale from the other state therefore stays.
    EXPECT_EQ(icon->GetMaterial(), greyscale) << "a None material leaves the material";
}

TEST_F(ButtonTest, ACanvasGroupThatForbidsInteractionCountsAsAChange) {
    AddKorvButton();
    auto* group = canvasObject->AddComponent<UI::CanvasGroup>();
    // The button's own flag is not touched. The group sits on the canvas object, and the button
    // has to work out its effective state from the group and report that.
    group->SetInteractable(false);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RoundedGrey));
}

TEST_F(ButtonTest, ChangingAStyleUpdatesTheCurrentLook) {
    AddKorvButton();
    // The button is interactable, so the new style shows at once, without a change of state.
    button->SetInteractableStyle(ButtonStyleType::RectangleBlue);
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RectangleBlue));
    // None is stored as the style but draws nothing, so the blue sprite stays on screen while the
    // stored type no longer names it.
    button->SetInteractableStyle(ButtonStyleType::None);
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RectangleBlue));
    EXPECT_EQ(button->InteractableStyleType(), ButtonStyleType::None);
    button->SetUninteractableStyle(ButtonStyleType::RectangleRed);
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::RectangleBlue)) << "not the current state";
    // Returns the settings of the current state. The button is still interactable, so this is the
    // None set above and not the red style.
    EXPECT_EQ(button->GetButtonSettings()._buttonStyleType, ButtonStyleType::None);
}

TEST_F(ButtonTest, AStyleWithoutFontSizeKeepsTheLabelsSize) {
    AddKorvButton();
    // The test rests on this style having no font size. If the style data changes, it stops here
    // and does not fail on the label below.
    ASSERT_EQ(ButtonStyleAssetCollection::Instance()->GetAsset(ButtonStyleType::Close01)->FontSize(), FontSize::None);
    button->ApplyStyle(ButtonStyleType::Close01);
    EXPECT_EQ(background->GetSprite(), StyleSprite(ButtonStyleType::Close01));
    EXPECT_EQ(text->FontSize(), 17);
}

TEST_F(ButtonTest, PartsShowTheButtonsStateFromTheStart) {
    AddKorvButton();
    // Made non-interactable before any part exists, so no event will tell the parts. They have to
    // read the state themselves when they start.
    button->SetInteractable(false);
    SpritePtr on = StyleSprite(ButtonStyleType::FlatGreen);
    SpritePtr off = StyleSprite(ButtonStyleType::FlatGrey);
    KorvButtonColor* color = nullptr;
    KorvButtonImage* image = nullptr;
    KorvButtonSceneObject* shownWhenOn = nullptr;
    UI::Image* partImage = nullptr;
    Build("Parts", nullptr, {10, 10}, [&](GameObject& object) {
        partImage = object.AddComponent<UI::Image>();
        // The colour part and the image part share one image: the first sets only its tint, the
        // second only its sprite, so neither undoes the other.
        color = object.AddComponent<KorvButtonColor>();
        color->SetKorvButton(button);
        color->SetImage(partImage);
        color->SetColors(Color::Green(), Color::Red());
        image = object.AddComponent<KorvButtonImage>();
        image->SetKorvButton(button);
        image->SetImage(partImage);
        image->SetSprites(on, off);
    });
    GameObject* badge = Build("Badge", nullptr, {10, 10}, [&](GameObject& object) {
        shownWhenOn = object.AddComponent<KorvButtonSceneObject>();
        shownWhenOn->SetKorvButton(button);
    });
    // Gives the parts the frame in which they take on the state of the button.
    Frames(1);
    EXPECT_EQ(partImage->GetColor(), Color::Red());
    EXPECT_EQ(partImage->GetSprite(), off);
    EXPECT_FALSE(badge->ActiveSelf());

    // The badge has switched itself off by now and must still hear this event. If it stopped
    // listening when deactivated, it could never come back.
    button->SetInteractable(true);
    EXPECT_EQ(partImage->GetColor(), Color::Green());
    EXPECT_EQ(partImage->GetSprite(), on);
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(ButtonTest, DestroyedPartsStopFollowing) {
    AddKorvButton();
    KorvButtonColor* color = nullptr;
    Build("Part", nullptr, {10, 10}, [&](GameObject& object) {
        color = object.AddComponent<KorvButtonColor>();
        color->SetKorvButton(button);
    });
    // The part has to be listening before the listeners are counted, otherwise the difference of
    // one below would not appear.
    Frames(1);
    // The fixture's own recorder is among the listeners, so the test compares against this count
    // and not against zero.
    const std::size_t subscribers = button->InteractableChangedEvent.Count();
    GameObject::Destroy(color->GetGameObject());
    // Gives the destruction a frame to take effect before the count is read again.
    Frames(1);
    EXPECT_EQ(button->InteractableChangedEvent.Count(), subscribers - 1);
    // With the part gone, raising the event would run into a destroyed object if its listener were
    // still there.
    button->SetInteractable(false);  // must not reach the destroyed part
}

// Adds the plain interactable button, which carries no style, label or icon of its own. All looks
// in these tests therefore come from the parts that follow it.
class InteractableButtonTest : public ButtonTest {
protected:
    // Like the styled button, it is recorded in the shared event list only after the build. Each
    // call replaces the plain button that the tests refer to.
    InteractableButton* AddInteractableButton() {
        Build("Plain", nullptr, {200, 64}, [&](GameObject& object) {
            object.AddComponent<UI::Image>();
            plain = object.AddComponent<InteractableButton>();
        });
        plain->InteractableChangedEvent.Add([this](bool value) { events.push_back(value); });
        return plain;
    }
    InteractableButton* plain = nullptr;
};

TEST_F(InteractableButtonTest, PartsFollowThePlainButton) {
    AddInteractableButton();
    SpritePtr on = StyleSprite(ButtonStyleType::FlatGreen), off = StyleSprite(ButtonStyleType::FlatGrey);
    auto normal = std::make_shared<Material>("Normal");
    UI::Image* image = nullptr;
    UI::Text* label = nullptr;
    UI::Shadow* shadow = nullptr;
    Tweening::Tweener* tweener = nullptr;
    Build("Parts", nullptr, {100, 40}, [&](GameObject& object) {
        image = object.AddComponent<UI::Image>();
        auto* swap = object.AddComponent<InteractableButtonImage>();
        swap->SetInteractableButton(plain);
        swap->SetImage(image);
        swap->SetSprites(on, off);
        auto* material = object.AddComponent<InteractableButtonMaterial>();
        material->SetInteractableButton(plain);
        material->SetGraphic(image);
        material->SetMaterials(normal, greyscale);
        tweener = object.AddComponent<Tweening::Tweener>();
        // A looping tween does not end by itself, so when it is found stopped later, the button's
        // state has stopped it.
        tweener->SetLoop(true);
        auto* pulse = object.AddComponent<InteractableButtonTweener>();
        pulse->SetInteractableButton(plain);
        // The tweener is never started here, so finding it playing after the first frame shows
        // that the part started it for an interactable button.
        pulse->SetTweener(tweener);
    });
    Build("Label", nullptr, {100, 40}, [&](GameObject& object) {
        label = object.AddComponent<UI::Text>();
        shadow = object.AddComponent<UI::Shadow>();
        auto* color = object.AddComponent<InteractableButtonText>();
        color->SetInteractableButton(plain);
        color->SetText(label);
        color->SetColors(Color::White(), Color(0.5f, 0.5f, 0.5f));
        auto* shade = object.AddComponent<InteractableButtonTextShadow>();
        shade->SetInteractableButton(plain);
        shade->SetShadow(shadow);
        shade->SetColors(Color::Black(), Color::Clear());
    });
    // No change has been reported yet, so the values below come from the parts reading the state
    // at their start.
    Frames(1);
    EXPECT_EQ(image->GetSprite(), on);
    EXPECT_EQ(image->GetMaterial(), normal);
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_EQ(label->GetColor(), Color::White());
    EXPECT_EQ(shadow->EffectColor(), Color::Black());

    // The checks follow without another frame: each part has to act within the event itself, not
    // on its next update.
    plain->SetInteractable(false);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_EQ(image->GetMaterial(), greyscale);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_EQ(label->GetColor(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shadow->EffectColor(), Color::Clear());
}

TEST_F(InteractableButtonTest, StylePartAndStyleView) {
    AddInteractableButton();
    ButtonStyleView* view = nullptr;
    InteractableButtonStyle* style = nullptr;
    UI::Image* image = nullptr;
    TextStyleView* textView = nullptr;
    Build("Styled", nullptr, {200, 64}, [&](GameObject& object) {
        image = object.AddComponent<UI::Image>();
        GameObject* labelObject = AddUIObject("Label", &object, {180, 50});
        // An odd size again, to show that the style view does not touch it.
        labelObject->AddComponent<UI::Text>()->SetFontSize(17);
        textView = labelObject->AddComponent<TextStyleView>();
        view = object.AddComponent<ButtonStyleView>();
        view->SetButtonImage(image);
        view->SetTexts({textView});
        // The view applies this style by itself. The style part beside it still has None for both
        // states, so it must not overwrite the gold sprite.
        view->SetInitialButtonStyle(ButtonStyleType::ShopGold);
        style = object.AddComponent<InteractableButtonStyle>();
        style->SetInteractableButton(plain);
        style->SetButtonStyleView(view);
    });
    Frames(1);
    EXPECT_EQ(image->GetSprite(), StyleSprite(ButtonStyleType::ShopGold)) << "a None style applies nothing";

    // New styles are applied for the current state at once, so green shows without a change of the
    // button.
    style->SetButtonStyles(ButtonStyleType::ShopGreen, ButtonStyleType::ShopGrey);
    EXPECT_EQ(image->GetSprite(), StyleSprite(ButtonStyleType::ShopGreen));
    plain->SetInteractable(false);
    EXPECT_EQ(image->GetSprite(), StyleSprite(ButtonStyleType::ShopGrey));
    UI::Text* label = textView->GetText();
    // This differs from the styled button above, whose label takes over the font size of the
    // style.
    EXPECT_EQ(label->FontSize(), 17) << "a style view leaves the font size";
    EXPECT_TRUE(textView->GetOutline()) << "ButtonGrey has a stroke";
}

TEST_F(InteractableButtonTest, SpinnerShowsWhileTheButtonWaits) {
    // The spinner shows exactly when the button is not interactable, and the default icon only
    // when it is and one is used. The parent is hidden when neither would show: in the third row
    // there is no default icon and nothing to wait for.
    const struct {
        bool usesDefaultIcon;
        bool interactable;
        bool parent, defaultIcon, spinner;
        ButtonStyleType style;
    } cases[] = {
        {true, true, true, true, false, ButtonStyleType::RoundedGreen},
        {true, false, true, false, true, ButtonStyleType::RoundedGrey},
        {false, true, false, false, false, ButtonStyleType::RoundedGreen},
        {false, false, true, false, true, ButtonStyleType::RoundedGrey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "default icon " << c.usesDefaultIcon << ", interactable "
                                        << c.interactable);
        // Each row gets a new button and a new spinner object, so no state carries over from the
        // row before.
        AddInteractableButton();
        GameObject *parent = nullptr, *defaultIcon = nullptr, *spinnerIcon = nullptr;
        UI::Image* image = nullptr;
        Build("Spinner", nullptr, {200, 64}, [&](GameObject& object) {
            image = object.AddComponent<UI::Image>();
            auto* view = object.AddComponent<ButtonStyleView>();
            view->SetButtonImage(image);
            // Both icons hang under one parent. The checks read each object's own active flag, so
            // a hidden parent does not mask the flag of an icon below it.
            parent = AddUIObject("Icons", &object);
            defaultIcon = AddUIObject("Default", parent);
            spinnerIcon = AddUIObject("Spinner", parent);
            auto* spinner = object.AddComponent<SpinnerButton>();
            spinner->SetInteractableButton(plain);
            spinner->SetIcons(parent, defaultIcon, spinnerIcon);
            spinner->SetButtonStyleView(view);
            spinner->SetStyles(ButtonStyleType::RoundedGreen, ButtonStyleType::RoundedGrey);
            spinner->SetUsesDefaultIcon(c.usesDefaultIcon);
        });
        Frames(1);
        // Set after the first frame, so the spinner already follows the button. In the rows with
        // true nothing changes, and the look from the start is what gets checked.
        plain->SetInteractable(c.interactable);
        EXPECT_EQ(parent->ActiveSelf(), c.parent);
        EXPECT_EQ(defaultIcon->ActiveSelf(), c.defaultIcon);
        EXPECT_EQ(spinnerIcon->ActiveSelf(), c.spinner);
        EXPECT_EQ(image->GetSprite(), StyleSprite(c.style));
    }
}

// The option for a button that stays tappable while it waits (a tap explains
// the wait): the spinner follows the readiness, never the button's state, and
// the look is the button's own two styles.
TEST_F(ButtonTest, ASpinnerWaitingForSomethingElseLeavesItsButtonTappable) {
    // The icons depend on readiness alone, while the green style needs both flags. In the third
    // row the work is ready but the button is locked: the default icon shows, no spinner, and the
    // style is grey.
    const struct {
        bool ready, interactable;
        bool defaultIcon, spinner;
        ButtonStyleType style;
    } cases[] = {
        {true, true, true, false, ButtonStyleType::RoundedGreen},
        {false, true, false, true, ButtonStyleType::RoundedGrey},
        {true, false, true, false, ButtonStyleType::RoundedGrey},
        {false, false, false, true, ButtonStyleType::RoundedGrey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << ", interactable " << c.interactable);
        AddKorvButton();
        GameObject* defaultIcon = AddUIObject("Default", button->GetGameObject());
        GameObject* spinnerIcon = AddUIObject("Spinner", button->GetGameObject());
        auto* spinner = button->GetGameObject()->AddComponent<SpinnerButton>();
        // No common parent this time: the two icons sit directly under the button and are switched
        // one by one.
        spinner->SetIcons(nullptr, defaultIcon, spinnerIcon);
        // Starts as the opposite of the row's value, so the expected look cannot be left over from
        // the first frame and has to come from the update below.
        bool ready = !c.ready;
        spinner->WaitFor(button, [&ready] { return ready; });
        Frames(1);
        // Changes the button while readiness still has the opposite value, so the icons must not
        // take their cue from this call.
        button->SetInteractable(c.interactable);
        ready = c.ready;
        // Readiness is a plain function that reports no changes. The spinner only sees the new
        // value when it asks again, which this call makes it do.
        spinner->UpdateLook();
        EXPECT_EQ(defaultIcon->ActiveSelf(), c.defaultIcon);
        EXPECT_EQ(spinnerIcon->ActiveSelf(), c.spinner);
        EXPECT_EQ(background->GetSprite(), StyleSprite(c.style));
        EXPECT_EQ(button->IsInteractable(), c.interactable) << "the wait does not lock the button";
    }
}

}  // namespace
}  // namespace Korv
