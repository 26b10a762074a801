/*
 * Builds the popup that asks for age and gender, and carries the answers from its input screens
 * into AboutYouData. Create assembles every screen variant once, Initialize hands them the shared
 * data pointer, and Open picks at most one age screen and one gender screen for the request. Each
 * screen edits a private working answer, which reaches the data only through its Close, called by
 * OnConfirmClicked. Closing without confirming leaves the working answers unsaved and fills in
 * only what is still absent. Parts must therefore be set before Initialize, and Initialize must
 * run before Open.
 */
#include "privacy/AboutYouPopup.h"

#include <string>

#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/constants/KorvGameConstants.h"
#include "platform/UrlOpener.h"
#include "privacy/AboutYouData.h"
#include "privacy/AboutYouProperties.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/ValueSpinner.h"

namespace Korv {

using Translation::Localization;

namespace {
// The localised number the text holds, or "?" without one.
Translation::ILocalizedStringPtr AgeText(const std::string& age, bool minusOneUnknown) {
    // The fallback has to differ from UnknownAge, otherwise the text "-1" and a text without a
    // number would look the same after parsing. With -2 an empty text gives "?" in both modes,
    // while "-1" gives "?" only when minusOneUnknown is set.
    constexpr std::int32_t none = -2;
    const std::int32_t value = AboutYouData::TryParseAge(age, none);
    if (value == none || (minusOneUnknown && value == AboutYouData::UnknownAge)) return Localization::Literal("?");
    return Localization::Integer(value);
}
}  // namespace

// The callback is taken by value and moved into the request; an empty one is allowed, since the
// popup tests it before calling.
AboutYouPopupRequest::AboutYouPopupRequest(bool modalBackgroundClickableEnabled, bool closeButtonEnabled,
                                           AgeGenderPopupRegions popupRegions, bool enqueue, bool centerPopup,
                                           bool showAgeRestrictionText, std::function<void()> onComplete)
    : PopupRequest(typeid(AboutYouPopup), enqueue, modalBackgroundClickableEnabled, true, false, false,
                   HUDRegionType::All),
      _popupRegions(popupRegions),
      _closeButtonEnabled(closeButtonEnabled),
      _centerPopup(centerPopup),
      _showAgeRestrictionText(showAgeRestrictionText),
      _onComplete(std::move(onComplete)) {}

std::shared_ptr<AboutYouPopupRequest> AboutYouPopupRequest::ChangeAge() {
    // In order: background clickable, close button shown, age region only, not enqueued, centred,
    // no age restriction text, and nothing to call on completion.
    return std::make_shared<AboutYouPopupRequest>(true, true, AgeGenderPopupRegions::Age, false, true, false, nullptr);
}

// ---- Age screens ----

void AgeInputScreen::Initialize(AboutYouData* aboutYouData) {
    _aboutYouData = aboutYouData;
    // The position within a set is the digit, so the label at index 7 shows 7. This works only on
    // sets handed over earlier through SetButtonNumbers; labels that are null or already destroyed
    // are skipped.
    for (const auto& set : _buttonNumbers)
        for (std::size_t j = 0; j < set.size(); ++j)
            if (KorvText* text = set[j].Get()) text->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(j)));
}

void AgeInputScreen::SetButtonNumbers(std::vector<std::vector<KorvText*>> sets) {
    // Replaces the earlier sets instead of adding to them. The labels belong to the scene, so only
    // weak references are kept, and null entries stay in place because dropping one would shift
    // every digit after it.
    _buttonNumbers.clear();
    for (const auto& set : sets) {
        std::vector<WeakRef<KorvText>> refs;
        for (KorvText* text : set) refs.emplace_back(text);
        _buttonNumbers.push_back(std::move(refs));
    }
}

void AgeInputScreen::Open() {
    const auto age = _aboutYouData ? _aboutYouData->Age() : std::nullopt;
    // A declined age of -1 becomes an empty text, so the player starts with a blank field and not
    // with a minus sign to delete.
    _currentAge = age && *age >= 0 ? std::to_string(*age) : std::string();
    if (_currentAge.size() > MaxAgeDigits) _currentAge.resize(MaxAgeDigits);
    UpdateVisuals();
}

void AgeInputScreen::Close() {
    // Goes through the parser because the working age is text and may be empty; an empty text is
    // stored as UnknownAge.
    if (_aboutYouData) _aboutYouData->SetAge(AboutYouData::TryParseAge(_currentAge, AboutYouData::UnknownAge));
}

void NumpadAgeInputScreen::OnNumberClicked(int number) {
    // The length is checked before the digit is appended, so a third digit is ignored and does not
    // push out an earlier one. The 0 to 9 check makes sure that to_string adds exactly one
    // character.
    if (_currentAge.size() >= MaxAgeDigits || number < 0 || number > 9) return;
    // Dropping the leading zero lets a digit typed after 0 replace it: "0" followed by 5 gives
    // "05", which becomes "5" and leaves room for one more digit.
    _currentAge = AboutYouData::ValidateAgeString(_currentAge + std::to_string(number));
    UpdateVisuals();
}

void NumpadAgeInputScreen::OnBackspaceClicked() {
    // Calling pop_back on an empty string is undefined behaviour, so this check has to come first.
    if (_currentAge.empty()) return;
    _currentAge.pop_back();
    UpdateVisuals();
}

void NumpadAgeInputScreen::UpdateVisuals() {
    // No special case for -1 is needed here: Open turns negative ages into an empty text, and the
    // buttons can only add digits.
    if (KorvText* field = _ageField.Get()) field->SetLocalizedString(AgeText(_currentAge, false));
}

void SliderAgeInputScreen::SetParts(KorvText* ageField, UI::Slider* slider) {
    _ageField = ageField;
    _slider = slider;
}

void SliderAgeInputScreen::Open() {
    // The base runs first to load the working age and draw the field; the slider is then moved to
    // match. Without a slider the screen still shows the stored age.
    AgeInputScreen::Open();
    UI::Slider* slider = _slider.Get();
    if (!slider) return;
    const auto age = _aboutYouData ? _aboutYouData->Age() : std::nullopt;
    // Reads the age as a number again, because the working text no longer tells an unknown age
    // from an absent one. In both cases the handle rests at 15 while the working age stays empty,
    // so confirming without touching the slider stores UnknownAge and not 15.
    if (age && *age != AboutYouData::UnknownAge) {
        slider->SetValue(static_cast<float>(*age));
    } else {
        // Without the callback: the field keeps "?" until the player moves it.
        slider->SetValueWithoutNotify(DefaultSliderValue);
    }
}

void SliderAgeInputScreen::OnSliderValueChanged() {
    UI::Slider* slider = _slider.Get();
    if (!slider) return;
    // The slider works in floats; the cast drops any fraction before the value becomes text, so
    // 23.0 is kept as "23" and not as "23.000000".
    _currentAge = AboutYouData::ValidateAgeString(std::to_string(static_cast<std::int32_t>(slider->Value())));
    UpdateVisuals();
}

void SliderAgeInputScreen::UpdateVisuals() {
    if (KorvText* field = _ageField.Get()) field->SetLocalizedString(AgeText(_currentAge, true));
}

void SpinnersAgeInputScreen::SetValueSpinners(ValueSpinnersComponent* spinners) { _valueSpinnersComponent = spinners; }

void SpinnersAgeInputScreen::Initialize(AboutYouData* aboutYouData) {
    // The base part runs even when there are no spinners, so the data pointer is set and Close can
    // still store.
    AgeInputScreen::Initialize(aboutYouData);
    ValueSpinnersComponent* spinners = _valueSpinnersComponent.Get();
    if (!spinners) return;
    spinners->Initialize();
    // Subscribed only after the spinners are initialised. The handler captures this, so the
    // subscription is held in a member of the same screen.
    _valueChanged = spinners->ValueSpinnersValueChangedEvent.Subscribe(
        [this](const std::string& newValue) { OnValueSpinnersValueChanged(newValue); });
}

void SpinnersAgeInputScreen::Open() {
    // The reset has to come before the base Open, which loads the age and passes it to the
    // spinners through UpdateVisuals. In the opposite order the reset would act after the age had
    // been set.
    if (ValueSpinnersComponent* spinners = _valueSpinnersComponent.Get()) spinners->ResetSpinners();
    AgeInputScreen::Open();
}

void SpinnersAgeInputScreen::UpdateVisuals() {
    if (ValueSpinnersComponent* spinners = _valueSpinnersComponent.Get()) spinners->SetValue(_currentAge);
}

void SpinnersAgeInputScreen::OnValueSpinnersValueChanged(const std::string& newValue) {
    // Taken as the spinners report it, without ValidateAgeString, so "07" keeps one character for
    // each column.
    _currentAge = newValue;
    UpdateVisuals();
}

// ---- Gender screens ----

void GenderInputScreen::Open() {
    // Starts from the stored gender, so confirming without a change writes the same answer back.
    _currentGender = _aboutYouData ? _aboutYouData->Gender() : std::nullopt;
    UpdateVisuals();
}

void GenderInputScreen::Close() {
    if (_aboutYouData) _aboutYouData->SetGender(_currentGender.value_or(Gender::None));
}

void ButtonGenderInputScreen::OnGenderClicked(int gender) {
    // The working gender must be set before confirming, because the confirm stores it through
    // Close. The confirm also closes a visible age screen, so one tap here saves the age entered
    // beside it.
    _currentGender = static_cast<Gender>(gender);
    if (AboutYouPopup* popup = _aboutYouPopup.Get()) popup->OnConfirmClicked();
}

void CarouselGenderInputScreen::OnAddGenderClicked(int addAmount) {
    // Without an answer the count starts from None, so the first step back lands on Female.
    int value = static_cast<int>(_currentGender.value_or(Gender::None)) + addAmount;
    // Stepping past either end jumps to the opposite end: one step on from Female gives None, one
    // step back from None gives Female. No remainder is carried over, so this suits the single
    // steps the arrows send.
    if (value > static_cast<int>(Gender::Female)) value = static_cast<int>(Gender::None);
    if (value < static_cast<int>(Gender::None)) value = static_cast<int>(Gender::Female);
    _currentGender = static_cast<Gender>(value);
    UpdateVisuals();
}

void CarouselGenderInputScreen::UpdateVisuals() {
    KorvText* text = _genderText.Get();
    if (!text) return;
    // An empty optional equals no gender and fails the last test too, so "unknown" remains only
    // while nothing has been answered. A gender that is set but is neither Male nor Female reads
    // "gender_other".
    const char* key = "unknown";
    if (_currentGender == Gender::Male) {
        key = "male";
    } else if (_currentGender == Gender::Female) {
        key = "female";
    } else if (_currentGender) {
        key = "gender_other";
    }
    text->SetLocalizedString(Localization::Key(key));
}

// ---- The popup ----

void AboutYouPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model the data and properties stay null. The screens then receive a null data
    // pointer, which they check before reading or storing, and Open falls back to its default
    // screens.
    if (popupViewModel) {
        _aboutYouData = popupViewModel->Get<AboutYouData>();
        if (const Properties* properties = popupViewModel->Get<Properties>())
            _aboutYouProperties = properties->Fixed<Slots::AboutYouProperties>().get();
    }
    for (const AgeScreenEntry& entry : _parts.ageScreens)
        if (entry.screen) entry.screen->Initialize(_aboutYouData);
    for (const GenderScreenEntry& entry : _parts.genderScreens)
        if (entry.screen) entry.screen->Initialize(_aboutYouData);
}

void AboutYouPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto aboutYou = GetRequest<AboutYouPopupRequest>();
    // Copied out of the request, so that closing can empty the popup's own callback while the
    // request stays unchanged.
    _onComplete = aboutYou->OnComplete();
    // Without properties the age is asked on the first numpad and the gender with buttons.
    const AgeScreenType ageType = _aboutYouProperties ? _aboutYouProperties->AgeScreenType() : AgeScreenType::Numpad1;
    const GenderScreenType genderType =
        _aboutYouProperties ? _aboutYouProperties->GenderScreenType() : GenderScreenType::Buttons;
    const bool combined = _aboutYouProperties && _aboutYouProperties->CombineAgeAndGenderPopup();

    const bool a = Contains(aboutYou->PopupRegions(), AgeGenderPopupRegions::Age);
    if (_parts.ageContainer) _parts.ageContainer->SetActive(a);
    // Passing None for a region that was not requested hides all its screens and opens none. Its
    // visible pointer, cleared by the previous close, then stays null, and so confirming and
    // closing leave that answer alone.
    ShowAgeInputScreen(a ? ageType : AgeScreenType::None);
    const bool g = Contains(aboutYou->PopupRegions(), AgeGenderPopupRegions::Gender);
    if (_parts.genderContainer) _parts.genderContainer->SetActive(g);
    ShowGenderInputScreen(g ? genderType : GenderScreenType::None);

    // The spacer is shown for an age slider without the restriction text, or for a gender
    // carousel.
    if (_parts.spacingObject)
        _parts.spacingObject->SetActive((a && ageType == AgeScreenType::Slider && !aboutYou->ShowAgeRestrictionText()) ||
                                        (g && genderType == GenderScreenType::Carousel));
    // Gender buttons confirm by themselves, so a request for the gender alone on that screen needs
    // no confirm button unless the properties combine the two questions. An age screen needs one,
    // since typing or sliding never confirms.
    if (_parts.confirmButton)
        _parts.confirmButton->GetGameObject()->SetActive(a || combined || (g && genderType != GenderScreenType::Buttons));
    if (UI::RectTransform* content = _parts.content) {
        content->SetLocalPosition({content->AnchoredPosition().x, aboutYou->CenterPopup() ? 0.0f : -90.0f, 0.0f});
    }
    // One question fills the column; both share it, the age above.
    if (g && _parts.genderContainer)
        UI::RectTransform::Of(_parts.genderContainer)->SetAnchoredPosition({0, a ? -110.0f : 100.0f});
    if (_parts.ageRestrictionContainer) _parts.ageRestrictionContainer->SetActive(aboutYou->ShowAgeRestrictionText());
    if (_parts.closeButton) _parts.closeButton->GetGameObject()->SetActive(aboutYou->CloseButtonEnabled());
}

namespace {
// Hides every configured screen, then shows and opens the last one for the
// type; with none (type None) the visible screen stays as it was.
template <typename Entry, typename Screen, typename Type>
void ShowScreen(const std::vector<Entry>& entries, Type type, Screen*& visible) {
    // Hiding a screen does not call its Close, so switching to another type stores nothing from
    // the screen that was showing.
    for (const Entry& entry : entries)
        if (entry.screen) entry.screen->GetGameObject()->SetActive(false);
    Screen* match = nullptr;
    for (const Entry& entry : entries)
        if (entry.type == type && type != Type::None) match = entry.screen;
    if (!match) return;
    // The visible pointer is a reference to the popup's member, so this assignment decides which
    // screen a later confirm stores from.
    visible = match;
    match->GetGameObject()->SetActive(true);
    match->Open();
}
}  // namespace

void AboutYouPopup::ShowAgeInputScreen(AgeScreenType type) {
    ShowScreen(_parts.ageScreens, type, _visibleAgeInputScreen);
}

void AboutYouPopup::ShowGenderInputScreen(GenderScreenType type) {
    ShowScreen(_parts.genderScreens, type, _visibleGenderInputScreen);
}

void AboutYouPopup::OnConfirmClicked() {
    // The screens must store before OnCloseClicked runs, because that clears both visible
    // pointers. A region that was not shown has a null pointer and is skipped.
    if (_visibleAgeInputScreen) _visibleAgeInputScreen->Close();
    if (_visibleGenderInputScreen) _visibleGenderInputScreen->Close();
    OnCloseClicked();
}

void AboutYouPopup::OnCloseClicked() {
    // The visible pointer tells whether the question was asked at all. A popup that asked only for
    // the age therefore never marks the gender as declined, and the other way round.
    if (_visibleAgeInputScreen && _aboutYouData && !_aboutYouData->Age()) _aboutYouData->SetAge(AboutYouData::UnknownAge);
    _visibleAgeInputScreen = nullptr;
    if (_visibleGenderInputScreen && _aboutYouData && !_aboutYouData->Gender())
        _aboutYouData->SetGender(Gender::NotProvided);
    _visibleGenderInputScreen = nullptr;
    // The callback is taken out of the member before it is called, so it runs at most once even if
    // it closes the popup again. It runs after the answers are stored and before the base class
    // closes the popup.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
    Popup::OnCloseClicked();
}

void AboutYouPopup::OnPrivacyPolicyClicked() {
    if (const std::string url = KorvGameConstants::PrivacyPolicyUrl(); !url.empty()) Platform::UrlOpener::OpenURL(url);
}

// ---- The layout ----

namespace {
constexpr Vector2 WindowSize{640, 580};
// The spacing of the digit grid. Buttons are 6 smaller than a cell, which leaves a gap of 6
// between neighbours.
constexpr float DigitCell = 66;

// Adds the button's label to labels but gives it no digit; the text arrives later, when
// AgeInputScreen::Initialize goes through the sets. The caller attaches the click handler.
KorvButton* DigitButton(GameObject* parent, const std::string& name, Vector2 position, std::vector<KorvText*>& labels) {
    KorvButton* button =
        Kit::Button(parent, name, {DigitCell - 6, DigitCell - 6}, position, ButtonStyleType::RoundedBlue, nullptr);
    labels.push_back(Kit::Text(button->GetGameObject(), "Digit", {DigitCell - 16, DigitCell - 16}, {0, 2},
                               TextStyleType::WhiteHeaderSh, FontSize::Size30));
    return button;
}

// Both numpads: the age field at the top, digit buttons below, a backspace.
// The first is a phone's keypad (1 to 9, then 0); the second two rows of five.
NumpadAgeInputScreen* Numpad(GameObject* container, const std::string& name, bool keypad) {
    GameObject* root = Kit::Node(name, container, {600, 360}, {0, 0});
    auto* screen = root->AddComponent<NumpadAgeInputScreen>();
    Kit::Frame(root, "AgeFieldBox", {150, 60}, {0, 140}, FrameGradientType::Disabled, 14);
    screen->SetAgeField(Kit::Text(root, "AgeField", {130, 52}, {0, 140}, TextStyleType::WhiteHeaderSh, FontSize::Size40));
    // Indexed by digit and not by order of placement, since 0 is placed last but must be found at
    // index 0 when the labels are filled in.
    std::vector<KorvText*> labels(10, nullptr);
    auto place = [&](int digit, Vector2 at) {
        std::vector<KorvText*> one;
        KorvButton* button = DigitButton(root, "Digit" + std::to_string(digit), at, one);
        labels[static_cast<std::size_t>(digit)] = one.front();
        // The handler outlives this function, so it copies the screen pointer and the digit; the
        // surrounding lambda may capture by reference because it is used only here.
        button->OnClick.Add([screen, digit] { screen->OnNumberClicked(digit); }, screen);
    };
    Vector2 backspaceAt;
    if (keypad) {
        // Columns come from the remainder and rows from the quotient of d - 1. For 5 that is
        // column 1 and row 1, at x 0 and y 4; for 9 it is column 2 and row 2, at x 66 and y -62.
        // The 0 then sits below the 8 and the backspace below the 9.
        for (int d = 1; d <= 9; ++d)
            place(d, {(static_cast<float>((d - 1) % 3) - 1) * DigitCell, 70 - static_cast<float>((d - 1) / 3) * DigitCell});
        place(0, {0, 70 - 3 * DigitCell});
        backspaceAt = {DigitCell, 70 - 3 * DigitCell};
    } else {
        for (int i = 0; i < 10; ++i) {
            // Shifts the order so that 0 ends the second row: i = 0 gives 1, i = 8 gives 9 and i =
            // 9 gives 0. That last button lands at x 132 and y -6.
            const int digit = (i + 1) % 10;
            place(digit, {(static_cast<float>(i % 5) - 2) * DigitCell, 60 - static_cast<float>(i / 5) * DigitCell});
        }
        backspaceAt = {0, 60 - 2 * DigitCell};
    }
    KorvButton* backspace = Kit::Button(root, "Backspace", {DigitCell - 6, DigitCell - 6}, backspaceAt,
                                        ButtonStyleType::RoundedGrey, Localization::Literal("⌫"), FontSize::Size30);
    backspace->OnClick.Add([screen] { screen->OnBackspaceClicked(); }, screen);
    screen->SetButtonNumbers({labels});
    return screen;
}

SliderAgeInputScreen* AgeSlider(GameObject* container) {
    GameObject* root = Kit::Node("Slider", container, {600, 200}, {0, 0});
    auto* screen = root->AddComponent<SliderAgeInputScreen>();
    KorvText* field = Kit::Text(root, "AgeField", {160, 60}, {0, 130}, TextStyleType::BlueDefault, FontSize::Size40);
    GameObject* sliderObject = UI::Controls::CreateSlider(root);
    UI::RectTransform* rect = UI::RectTransform::Of(sliderObject);
    rect->SetSizeDelta({480, 40});
    rect->SetAnchoredPosition({0, 70});
    auto* slider = sliderObject->GetComponent<UI::Slider>();
    // Whole years: the value is read back as an integer text.
    slider->SetMinValue(1);
    // The upper bound keeps the value within the two digits of MaxAgeDigits; DefaultSliderValue
    // must stay inside this range too.
    slider->SetMaxValue(99);
    slider->SetWholeNumbers(true);
    // Attached after the range is set, so changes made during the setup cannot reach the screen
    // before it has its parts.
    slider->OnValueChanged.Add([screen](float) { screen->OnSliderValueChanged(); }, screen);
    screen->SetParts(field, slider);
    return screen;
}

// Two digit columns side by side, each showing its middle number in a
// highlighted row with a neighbour above and below; drag or wheel turns one.
constexpr float SpinnerRow = 70;
// Three rows high, so the middle number has one visible neighbour on each side.
constexpr Vector2 SpinnerSize{100, 3 * SpinnerRow};

ValueSpinner* DigitSpinner(GameObject* root, const std::string& name, Vector2 position) {
    GameObject* column = Kit::Node(name, root, SpinnerSize, position);
    // The column's own image catches drags and the wheel; the mask clips the numbers.
    column->AddComponent<UI::Image>()->SetColor(Color(0.93f, 0.86f, 0.7f, 1));
    column->AddComponent<UI::RectMask2D>();
    Kit::Frame(column, "Focus", {SpinnerSize.x - 8, SpinnerRow - 6}, {0, 0}, FrameGradientType::SnowInner, 14);
    // The content is one row high and centred, and digit d lies 70 * d below its origin. Moving
    // the content up by 210 therefore brings 3 into the highlighted row.
    GameObject* content = Kit::Node("Content", column, {SpinnerSize.x, SpinnerRow}, {0, 0});
    auto* list = column->AddComponent<NumberSpinnerScrollRect>();
    list->SetContent(UI::RectTransform::Of(content));
    list->SetViewport(UI::RectTransform::Of(column));
    list->SetHorizontal(false);
    list->SetVertical(true);
    list->SetInertia(false);
    list->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
    // Tied to the row height, so a change of SpinnerRow carries over to wheel scrolling.
    list->SetScrollSensitivity(SpinnerRow);
    list->SetSnapAnimationCurve(AnimationCurve::DefaultEaseInOut());
    std::vector<NumberSpinnerScrollRectItem*> items;
    for (int digit = 0; digit <= 9; ++digit) {
        GameObject* itemObject =
            Kit::Node("Number" + std::to_string(digit), content, {SpinnerSize.x, SpinnerRow}, {0, -SpinnerRow * digit});
        auto* element = itemObject->AddComponent<UI::LayoutElement>();
        element->SetPreferredWidth(SpinnerSize.x);
        element->SetPreferredHeight(SpinnerRow);
        auto* item = itemObject->AddComponent<NumberSpinnerScrollRectItem>();
        item->SetLayoutElement(element);
        item->SetParts(Kit::Text(itemObject, "Text", {SpinnerSize.x - 20, SpinnerRow - 10}, {0, 0},
                                 TextStyleType::BlueDefault, FontSize::Size40),
                       digit);
        items.push_back(item);
    }
    // The template must be read before the next line moves the items away.
    list->SetItemTemplate(items.front());
    list->SetScrollItems(std::move(items));
    auto* spinner = column->AddComponent<ValueSpinner>();
    spinner->SetScrollRect(list);
    return spinner;
}

SpinnersAgeInputScreen* AgeSpinners(GameObject* container) {
    GameObject* root = Kit::Node("Spinners", container, {600, 260}, {0, 40});
    auto* screen = root->AddComponent<SpinnersAgeInputScreen>();
    auto* spinners = root->AddComponent<ValueSpinnersComponent>();
    // The tens come first and stand on the left. The columns are 100 wide and centred at -60 and
    // 60, which leaves a gap of 20.
    spinners->SetParts({DigitSpinner(root, "Tens", {-60, 0}), DigitSpinner(root, "Ones", {60, 0})}, '0');
    // Has to happen before the screen is initialised: without the component Initialize returns
    // early and never subscribes to value changes.
    screen->SetValueSpinners(spinners);
    return screen;
}

ButtonGenderInputScreen* GenderButtons(GameObject* container, AboutYouPopup* popup) {
    GameObject* root = Kit::Node("Buttons", container, {600, 90}, {0, -10});
    auto* screen = root->AddComponent<ButtonGenderInputScreen>();
    // The screen needs the popup because a tap on an answer confirms it directly.
    screen->SetPopup(popup);
    const std::pair<Gender, const char*> answers[] = {
        {Gender::Male, "male"}, {Gender::Female, "female"}, {Gender::None, "gender_other"}};
    // Three buttons 170 wide in steps of 190 sit at -190, 0 and 190, centred with gaps of 20. A
    // further answer would need a new start and step.
    float x = -190;
    for (const auto& [gender, key] : answers) {
        const int value = static_cast<int>(gender);
        KorvButton* button = Kit::Button(root, key, {170, 70}, {x, 0}, ButtonStyleType::RectangleBlue,
                                         Localization::Key(key), FontSize::Size30);
        button->OnClick.Add([screen, value] { screen->OnGenderClicked(value); }, screen);
        x += 190;
    }
    return screen;
}

CarouselGenderInputScreen* GenderCarousel(GameObject* container) {
    GameObject* root = Kit::Node("Carousel", container, {600, 90}, {0, -10});
    auto* screen = root->AddComponent<CarouselGenderInputScreen>();
    screen->SetGenderText(Kit::Text(root, "Gender", {300, 60}, {0, 0}, TextStyleType::BlueDefault, FontSize::Size40));
    KorvButton* left = Kit::Button(root, "Previous", {70, 70}, {-220, 0}, ButtonStyleType::RoundedBlue,
                                   Localization::Literal("‹"), FontSize::Size40);
    // Each arrow moves exactly one step, which is what the wrap in OnAddGenderClicked expects.
    left->OnClick.Add([screen] { screen->OnAddGenderClicked(-1); }, screen);
    KorvButton* right = Kit::Button(root, "Next", {70, 70}, {220, 0}, ButtonStyleType::RoundedBlue,
                                    Localization::Literal("›"), FontSize::Size40);
    right->OnClick.Add([screen] { screen->OnAddGenderClicked(1); }, screen);
    return screen;
}
}  // namespace

AboutYouPopup* AboutYouPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("AboutYouPopup", parent, {0, 0});
    // Switched off before any component is added and still inactive when returned, so the caller
    // gets a hidden popup.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<AboutYouPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, WindowSize, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("about_you_title"));
    subtitle->GetGameObject()->SetActive(false);
    Parts parts;
    // Found by its node name. If the window has no such child the pointer stays null, and Open
    // skips it.
    if (GameObject* close = window->FindChild("CloseButton")) parts.closeButton = close->GetComponent<KorvButton>();

    // The questions sit in a column; a request that is not centred moves it down.
    GameObject* content = Kit::Node("Content", window, {WindowSize.x - 40, WindowSize.y - 120}, {0, 0});
    parts.content = UI::RectTransform::Of(content);
    parts.ageContainer = Kit::Node("Age", content, {600, 420}, {0, 0});
    Kit::Text(parts.ageContainer, "Question", {580, 50}, {0, 200}, TextStyleType::GrayDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("about_you_age_question"));
    // All variants are built up front and stacked in the same container; Open hides them and shows
    // the one the properties name. A new screen type needs an entry here, or choosing it shows no
    // screen.
    parts.ageScreens = {{AgeScreenType::Numpad1, Numpad(parts.ageContainer, "Numpad1", true)},
                        {AgeScreenType::Numpad2, Numpad(parts.ageContainer, "Numpad2", false)},
                        {AgeScreenType::Spinners, AgeSpinners(parts.ageContainer)},
                        {AgeScreenType::Slider, AgeSlider(parts.ageContainer)}};
    parts.genderContainer = Kit::Node("Gender", content, {600, 140}, {0, -120});
    Kit::Text(parts.genderContainer, "Question", {580, 50}, {0, 50}, TextStyleType::GrayDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("about_you_gender_question"));
    parts.genderScreens = {{GenderScreenType::Buttons, GenderButtons(parts.genderContainer, popup)},
                           {GenderScreenType::Carousel, GenderCarousel(parts.genderContainer)}};
    parts.spacingObject = Kit::Node("Spacing", content, {600, 20}, {0, -200});
    parts.ageRestrictionContainer = Kit::Text(content, "AgeRestriction", {580, 44}, {0, -182},
                                              TextStyleType::GrayDarkDefault, FontSize::Size18,
                                              UI::TextAnchor::MiddleCenter, Localization::Key("about_you_age_restriction"))
                                        ->GetGameObject();
    // Placed relative to the lower window edge: with a height of 580 the button's centre lies at y
    // -240.
    parts.confirmButton = Kit::Button(window, "Confirm", {220, 70}, {-80, -WindowSize.y / 2 + 50},
                                      ButtonStyleType::RectangleGreen, Localization::Key("ok"), FontSize::Size30);
    parts.confirmButton->OnClick.Add([popup] { popup->OnConfirmClicked(); }, popup);
    KorvButton* privacy = Kit::Button(window, "PrivacyPolicy", {200, 50}, {170, -WindowSize.y / 2 + 50},
                                      ButtonStyleType::RectangleBlue, Localization::Key("privacy_policy"), FontSize::Size22);
    privacy->OnClick.Add([popup] { popup->OnPrivacyPolicyClicked(); }, popup);
    // Handed over last because the struct is moved. Initialize and Open work only from these
    // parts, so both have to come after this.
    popup->SetParts(std::move(parts));
    return popup;
}

}  // namespace Korv
