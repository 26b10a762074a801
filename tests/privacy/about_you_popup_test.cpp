// The about-you popup on the headless popup host: the numpad's digits and
// backspace, which screens and buttons each request shows, confirming and
// cancelling (a known age survives a cancel), the slider's untouched "?",
// the gender buttons and carousel, the digit spinners turned by wheel and
// drag. Saves "about_you_age.png", "about_you_combined.png" and
// "about_you_spinners.png".
#include "privacy/AboutYouPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/properties/Properties.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "game/Game.h"
#include "privacy/AboutYouData.h"
#include "privacy/AboutYouProperties.h"
#include "privacy/SettingsPopup.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/ValueSpinner.h"

namespace Korv {
namespace {

class AboutYouPopupTest : public Testing::PopupViewTest {
protected:
    AboutYouPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&Data());
        viewModel->Provide(&model->Game()->Properties());
    }
    ~AboutYouPopupTest() override {
        DestroyPopups();
        Props().CheaterAgeScreenType(AgeScreenType::Numpad1);
        Props().CheaterGenderScreenType(GenderScreenType::Buttons);
    }

    AboutYouData& Data() { return model->Game()->AboutYouData(); }
    AboutYouProperties& Props() {
        return *model->Game()->Properties().Fixed<Slots::AboutYouProperties>();
    }
    AboutYouPopup* Open(std::shared_ptr<AboutYouPopupRequest> request) {
        Manager().RequestSinglePopup(std::move(request));
        Frames(2);
        auto* popup = Popup<AboutYouPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    static std::shared_ptr<AboutYouPopupRequest> Both(bool close = false) {
        return std::make_shared<AboutYouPopupRequest>(false, close, AgeGenderPopupRegions::All, false, true, false,
                                                      nullptr);
    }
    static std::string Text(const KorvText* text) { return text->LocalizedString()->Translate(); }
    static bool Shown(const GameObject* o) { return o->ActiveSelf(); }
    template <typename T>
    static T* Screen(AboutYouPopup* popup, AgeScreenType type) {
        for (const auto& entry : popup->GetParts().ageScreens)
            if (entry.type == type) return dynamic_cast<T*>(entry.screen);
        return nullptr;
    }
    static KorvText* Field(AgeInputScreen* screen) {
        return screen->GetGameObject()->FindChild("AgeField")->GetComponent<KorvText>();
    }
};

TEST_F(AboutYouPopupTest, TheNumpadTakesTwoDigitsWithoutALeadingZeroAndConfirmStoresTheAge) {
    int completed = 0;
    AboutYouPopup* popup = Open(std::make_shared<AboutYouPopupRequest>(
        false, false, AgeGenderPopupRegions::Age, false, true, true, [&] { ++completed; }));
    ASSERT_NE(popup, nullptr);
    auto* numpad = dynamic_cast<NumpadAgeInputScreen*>(popup->VisibleAgeInputScreen());
    ASSERT_NE(numpad, nullptr);
    EXPECT_EQ(numpad, Screen<NumpadAgeInputScreen>(popup, AgeScreenType::Numpad1));
    const AboutYouPopup::Parts& p = popup->GetParts();
    // The consent question's request: age only, no close button, the restriction text.
    EXPECT_TRUE(Shown(p.ageContainer));
    EXPECT_FALSE(Shown(p.genderContainer));
    EXPECT_FALSE(Shown(p.closeButton->GetGameObject()));
    EXPECT_TRUE(Shown(p.confirmButton->GetGameObject()));
    EXPECT_TRUE(Shown(p.ageRestrictionContainer));
    EXPECT_EQ(Text(Field(numpad)), "?");
    numpad->OnBackspaceClicked();
    EXPECT_EQ(numpad->CurrentAge(), "") << "backspace on nothing does nothing";
    for (int digit : {0, 7}) numpad->OnNumberClicked(digit);
    EXPECT_EQ(numpad->CurrentAge(), "7");
    numpad->OnBackspaceClicked();
    // By mouse: 1, 2, 3 gives 12, the third digit ignored.
    for (const char* name : {"Digit1", "Digit2", "Digit3"})
        Click(numpad->GetGameObject()->FindChild(name)->GetComponent<KorvButton>());
    EXPECT_EQ(numpad->CurrentAge(), "12");
    EXPECT_EQ(Text(Field(numpad)), "12");
    Frames(1);
    SavePicture("about_you_age.png");
    Click(p.confirmButton);
    Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Data().Age(), 12);
    EXPECT_FALSE(Data().Gender()) << "a question not asked stays unanswered";
    EXPECT_EQ(completed, 1);

    // An age of 105 (a tutorial's slider, say) opens as its first two digits.
    Data().SetAge(105);
    popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(p.closeButton->GetGameObject()));
    EXPECT_FALSE(Shown(p.ageRestrictionContainer));
    EXPECT_EQ(popup->VisibleAgeInputScreen()->CurrentAge(), "10");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), 10);
}

TEST_F(AboutYouPopupTest, CancellingDeclinesOnlyWhatWasNotKnownAndAnEmptyConfirmDeclinesTheAge) {
    // Nothing known: closing declines both questions asked.
    AboutYouPopup* popup = Open(Both(true));
    ASSERT_NE(popup, nullptr);
    popup->OnCloseClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), AboutYouData::UnknownAge);
    EXPECT_EQ(Data().Gender(), Gender::NotProvided);

    // Known: a cancelled popup keeps them.
    Data().SetAge(33);
    Data().SetGender(Gender::Female);
    popup = Open(Both(true));
    ASSERT_NE(popup, nullptr);
    static_cast<NumpadAgeInputScreen*>(popup->VisibleAgeInputScreen())->OnBackspaceClicked();
    Click(popup->GetParts().closeButton);
    Seconds(1);
    EXPECT_EQ(Data().Age(), 33);
    EXPECT_EQ(Data().Gender(), Gender::Female);

    // Confirming an emptied age stores the declined age.
    popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    auto* numpad = static_cast<NumpadAgeInputScreen*>(popup->VisibleAgeInputScreen());
    EXPECT_EQ(numpad->CurrentAge(), "33");
    numpad->OnBackspaceClicked();
    numpad->OnBackspaceClicked();
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), AboutYouData::UnknownAge);
}

TEST_F(AboutYouPopupTest, AGenderButtonAnswersAndConfirmsAtOnce) {
    AboutYouPopup* popup = Open(std::make_shared<AboutYouPopupRequest>(false, false, AgeGenderPopupRegions::Gender,
                                                                       false, true, false, nullptr));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->GetParts().ageContainer));
    EXPECT_FALSE(Shown(popup->GetParts().confirmButton->GetGameObject())) << "the buttons confirm by themselves";
    GameObject* buttons = popup->VisibleGenderInputScreen()->GetGameObject();
    Click(buttons->FindChild("female")->GetComponent<KorvButton>());
    Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Data().Gender(), Gender::Female);
    EXPECT_FALSE(Data().Age());
}

TEST_F(AboutYouPopupTest, TheCombinedSliderAndCarousel) {
    Props().CheaterAgeScreenType(AgeScreenType::Slider);
    Props().CheaterGenderScreenType(GenderScreenType::Carousel);
    AboutYouPopup* popup = Open(Both());
    ASSERT_NE(popup, nullptr);
    auto* slider = dynamic_cast<SliderAgeInputScreen*>(popup->VisibleAgeInputScreen());
    auto* carousel = dynamic_cast<CarouselGenderInputScreen*>(popup->VisibleGenderInputScreen());
    ASSERT_TRUE(slider && carousel);
    EXPECT_TRUE(Shown(popup->GetParts().confirmButton->GetGameObject()));
    EXPECT_TRUE(Shown(popup->GetParts().spacingObject));
    // Untouched, the slider stands at 15 while the field asks.
    EXPECT_FLOAT_EQ(slider->Slider()->Value(), SliderAgeInputScreen::DefaultSliderValue);
    EXPECT_EQ(Text(Field(slider)), "?");
    KorvText* gender = carousel->GetGameObject()->FindChild("Gender")->GetComponent<KorvText>();
    EXPECT_EQ(Text(gender), "Unknown");
    struct Step {
        int add;
        const char* shown;
        Gender gender;
    };
    for (const Step& s : {Step{1, "Male", Gender::Male}, Step{1, "Female", Gender::Female},
                          Step{1, "Other", Gender::None}, Step{-1, "Female", Gender::Female}}) {
        carousel->OnAddGenderClicked(s.add);
        EXPECT_EQ(Text(gender), s.shown);
        EXPECT_EQ(carousel->CurrentGender(), s.gender);
    }
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), AboutYouData::UnknownAge) << "an untouched slider is no answer";
    EXPECT_EQ(Data().Gender(), Gender::Female);

    // Opened again with an age: the slider stands there and the field shows it.
    Data().SetAge(42);
    popup = Open(Both());
    slider = static_cast<SliderAgeInputScreen*>(popup->VisibleAgeInputScreen());
    EXPECT_FLOAT_EQ(slider->Slider()->Value(), 42.0f);
    EXPECT_EQ(Text(Field(slider)), "42");
    Frames(1);
    SavePicture("about_you_combined.png");
    slider->Slider()->SetValue(30.0f);
    EXPECT_EQ(slider->CurrentAge(), "30");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), 30);
}

// Two digit columns: untouched they answer nothing, a wheel step or a drag
// turns one and the age is what they read, a leading zero included.
TEST_F(AboutYouPopupTest, TheDigitSpinnersTurnByWheelAndDragAndConfirmStoresWhatTheyRead) {
    Props().CheaterAgeScreenType(AgeScreenType::Spinners);
    auto column = [](AboutYouPopup* popup, const char* name) {
        return popup->VisibleAgeInputScreen()->GetGameObject()->FindChild(name)->GetComponent<ValueSpinner>();
    };
    auto read = [&](AboutYouPopup* popup) {
        return column(popup, "Tens")->Value().value_or("-") + column(popup, "Ones")->Value().value_or("-");
    };
    // Over a scroll list the game's input module lets the wheel scroll
    // rather than pinch; this fixture's module has no such filter.
    auto wheel = [&](ValueSpinner* spinner, float steps) {
        const bool pinch = Input::WheelPinch();
        Input::SetWheelPinch(false);
        UpdateCanvases();
        const Vector2 at = Center(spinner->GetRectTransform());
        Input::Queue(InputEvent::MouseMove(at));
        Input::Queue(InputEvent::Wheel(at, steps));
        Frames(1);
        Input::SetWheelPinch(pinch);
    };

    // No age known: the columns stand at 0 0 but answer nothing.
    AboutYouPopup* popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    auto* spinners = dynamic_cast<SpinnersAgeInputScreen*>(popup->VisibleAgeInputScreen());
    ASSERT_NE(spinners, nullptr);
    EXPECT_EQ(spinners, Screen<SpinnersAgeInputScreen>(popup, AgeScreenType::Spinners));
    Seconds(1);
    EXPECT_EQ(read(popup), "00");
    EXPECT_EQ(spinners->CurrentAge(), "");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), AboutYouData::UnknownAge) << "untouched spinners are no answer";

    // A known age glides the columns to its digits, padded with the zero.
    Data().SetAge(7);
    popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    spinners = static_cast<SpinnersAgeInputScreen*>(popup->VisibleAgeInputScreen());
    Seconds(1);
    EXPECT_EQ(read(popup), "07");
    EXPECT_EQ(spinners->CurrentAge(), "7");
    column(popup, "Ones")->SetValue("x");
    Seconds(1);
    EXPECT_EQ(read(popup), "07") << "a value not on the column changes nothing";
    // Wheel away from the first number at the first number: nothing moves.
    wheel(column(popup, "Tens"), 1);
    EXPECT_EQ(read(popup), "07");
    EXPECT_EQ(spinners->CurrentAge(), "7");
    // A wheel step towards the player turns the tens one on.
    wheel(column(popup, "Tens"), -1);
    EXPECT_EQ(read(popup), "17");
    EXPECT_EQ(spinners->CurrentAge(), "17");
    // Dragging the ones up by two rows and a little brings the 9 to the middle.
    UpdateCanvases();
    const Vector2 ones = Center(column(popup, "Ones")->GetRectTransform());
    Drag(ones, ones + Vector2{0, 150}, 10);
    Seconds(1);
    EXPECT_EQ(read(popup), "19");
    EXPECT_EQ(spinners->CurrentAge(), "19");
    SavePicture("about_you_spinners.png");
    Click(popup->GetParts().confirmButton);
    Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Data().Age(), 19);

    // 19 back to 09: the spinners read "09", stored as 9.
    popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    Seconds(1);
    EXPECT_EQ(read(popup), "19");
    wheel(column(popup, "Tens"), 1);
    EXPECT_EQ(popup->VisibleAgeInputScreen()->CurrentAge(), "09");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), 9);

    // An age of 105 opens as its first two digits.
    Data().SetAge(105);
    popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    Seconds(1);
    EXPECT_EQ(read(popup), "10");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), 10);
}

// In Arabic the columns show Arabic-Indic digits, yet they read and store
// the age in plain ones.
TEST_F(AboutYouPopupTest, InArabicTheSpinnersShowArabicDigitsAndStoreThePlainAge) {
    struct RestoreEnglish {
        ~RestoreEnglish() { Testing::UseShippedLocalization("English"); }
    } restore;
    Testing::UseShippedLocalization("Arabic");
    Props().CheaterAgeScreenType(AgeScreenType::Spinners);
    Data().SetAge(42);
    AboutYouPopup* popup = Open(AboutYouPopupRequest::ChangeAge());
    ASSERT_NE(popup, nullptr);
    Seconds(1);
    GameObject* screen = popup->VisibleAgeInputScreen()->GetGameObject();
    GameObject* fourObject = screen->FindChild("Tens")->FindChild("Content")->FindChild("Number4");
    ASSERT_NE(fourObject, nullptr);
    KorvText* four = fourObject->GetComponentInChildren<KorvText>();
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->GetText(), "\u0664");
    auto* ones = screen->FindChild("Ones")->GetComponent<ValueSpinner>();
    EXPECT_EQ(ones->Value(), "2");
    UpdateCanvases();
    const Vector2 at = Center(ones->GetRectTransform());
    Drag(at, at + Vector2{0, 75}, 6);
    Seconds(1);
    EXPECT_EQ(popup->VisibleAgeInputScreen()->CurrentAge(), "43");
    popup->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Data().Age(), 43);
}

// The settings' Change age asks the age again over the settings, which stay
// open beneath.
TEST_F(AboutYouPopupTest, TheSettingsChangeAgeButtonAsksTheAgeOverTheSettings) {
    Data().SetAge(30);
    viewModel->Provide(&Manager());  // as the game scene does, for popups that open others
    Manager().RequestSinglePopup(std::make_shared<SettingsPopupRequest>());
    Frames(2);
    auto* settings = Popup<SettingsPopup>();
    ASSERT_TRUE(settings && settings->IsOpen());
    Click(settings->ChangeAgeButton());
    Frames(2);
    auto* popup = Popup<AboutYouPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_TRUE(settings->IsOpen()) << "beneath the question";
    EXPECT_TRUE(Shown(popup->GetParts().ageContainer));
    EXPECT_FALSE(Shown(popup->GetParts().genderContainer)) << "the age alone";
}

}  // namespace
}  // namespace Korv
