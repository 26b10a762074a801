#pragma once
// The about-you popup: asks for the age, the gender or both, each on the
// input screen the balancing names. Confirming writes the answers into the
// about-you data; closing without an answer records a declined value only
// where none was known, so a known age survives a cancelled popup.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBehaviour.h"
#include "privacy/types/AboutYouScreenTypes.h"
#include "privacy/types/Gender.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class AboutYouData;
class AboutYouPopup;
class AboutYouProperties;
class KorvButton;
class ValueSpinnersComponent;
namespace UI {
class RectTransform;
}  // namespace UI

class AboutYouPopupRequest : public PopupRequest {
public:
    AboutYouPopupRequest(bool modalBackgroundClickableEnabled, bool closeButtonEnabled,
                         AgeGenderPopupRegions popupRegions, bool enqueue, bool centerPopup,
                         bool showAgeRestrictionText, std::function<void()> onComplete);

    // The age buttons of the settings popup and of the social popup's own
    // page: the age only, dismissable, with a close button, shown at once.
    static std::shared_ptr<AboutYouPopupRequest> ChangeAge();

    AgeGenderPopupRegions PopupRegions() const { return _popupRegions; }
    bool CloseButtonEnabled() const { return _closeButtonEnabled; }
    bool CenterPopup() const { return _centerPopup; }
    bool ShowAgeRestrictionText() const { return _showAgeRestrictionText; }
    const std::function<void()>& OnComplete() const { return _onComplete; }

private:
    AgeGenderPopupRegions _popupRegions;
    bool _closeButtonEnabled;
    bool _centerPopup;
    bool _showAgeRestrictionText;
    std::function<void()> _onComplete;
};

// The base of the age screens: the working age as typed, two digits at most.
class AgeInputScreen : public UI::UIBehaviour {
public:
    static constexpr std::size_t MaxAgeDigits = 2;

    // Keeps the data and labels the digit buttons with localised digits.
    virtual void Initialize(AboutYouData* aboutYouData);
    // The working age from the data: its digits when 0 or more, else empty.
    virtual void Open();
    virtual void UpdateVisuals() {}
    // Stores the working age, or -1 when it holds no number.
    void Close();

    const std::string& CurrentAge() const { return _currentAge; }
    // Each set labels its button j with the digit j.
    void SetButtonNumbers(std::vector<std::vector<KorvText*>> sets);

protected:
    std::vector<std::vector<WeakRef<KorvText>>> _buttonNumbers;
    AboutYouData* _aboutYouData = nullptr;
    std::string _currentAge;
};

class NumpadAgeInputScreen : public AgeInputScreen {
public:
    void OnNumberClicked(int number);
    void OnBackspaceClicked();
    void UpdateVisuals() override;
    void SetAgeField(KorvText* field) { _ageField = field; }

private:
    WeakRef<KorvText> _ageField;
};

class SliderAgeInputScreen : public AgeInputScreen {
public:
    static constexpr float DefaultSliderValue = 15.0f;

    void Open() override;
    void OnSliderValueChanged();
    void UpdateVisuals() override;
    void SetParts(KorvText* ageField, UI::Slider* slider);
    UI::Slider* Slider() const { return _slider.Get(); }

private:
    WeakRef<KorvText> _ageField;
    WeakRef<UI::Slider> _slider;
};

// One digit spinner per age digit; the age is what the spinners read, with
// its leading zero ("07"), once the player has moved one.
class SpinnersAgeInputScreen : public AgeInputScreen {
public:
    void Initialize(AboutYouData* aboutYouData) override;
    void Open() override;
    void UpdateVisuals() override;
    void SetValueSpinners(ValueSpinnersComponent* spinners);

private:
    void OnValueSpinnersValueChanged(const std::string& newValue);

    WeakRef<ValueSpinnersComponent> _valueSpinnersComponent;
    Subscription _valueChanged;
};

class GenderInputScreen : public UI::UIBehaviour {
public:
    void Initialize(AboutYouData* aboutYouData) { _aboutYouData = aboutYouData; }
    void Open();
    // Stores the working gender, or None when there is none.
    void Close();
    virtual void UpdateVisuals() {}
    std::optional<Gender> CurrentGender() const { return _currentGender; }

protected:
    AboutYouData* _aboutYouData = nullptr;
    std::optional<Gender> _currentGender;
};

// One button per answer; a tap answers and confirms the whole popup.
class ButtonGenderInputScreen : public GenderInputScreen {
public:
    void OnGenderClicked(int gender);
    void SetPopup(AboutYouPopup* popup) { _aboutYouPopup = popup; }

private:
    WeakRef<AboutYouPopup> _aboutYouPopup;
};

// Arrows cycle Other, Male, Female.
class CarouselGenderInputScreen : public GenderInputScreen {
public:
    void OnAddGenderClicked(int addAmount);
    void UpdateVisuals() override;
    void SetGenderText(KorvText* text) { _genderText = text; }

private:
    WeakRef<KorvText> _genderText;
};

class AboutYouPopup : public Popup {
public:
    static constexpr const char* ScreenName = "change_age";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnConfirmClicked();
    void OnCloseClicked() override;
    void OnPrivacyPolicyClicked();
    void ShowAgeInputScreen(AgeScreenType type);
    void ShowGenderInputScreen(GenderScreenType type);

    struct AgeScreenEntry {
        AgeScreenType type;
        AgeInputScreen* screen;
    };
    struct GenderScreenEntry {
        GenderScreenType type;
        GenderInputScreen* screen;
    };
    struct Parts {
        KorvButton* closeButton = nullptr;
        KorvButton* confirmButton = nullptr;
        GameObject* ageContainer = nullptr;
        GameObject* genderContainer = nullptr;
        GameObject* ageRestrictionContainer = nullptr;
        GameObject* spacingObject = nullptr;
        UI::RectTransform* content = nullptr;
        std::vector<AgeScreenEntry> ageScreens;
        std::vector<GenderScreenEntry> genderScreens;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    AgeInputScreen* VisibleAgeInputScreen() const { return _visibleAgeInputScreen; }
    GenderInputScreen* VisibleGenderInputScreen() const { return _visibleGenderInputScreen; }

    static AboutYouPopup* Create(GameObject* parent);

private:
    Parts _parts;
    AboutYouData* _aboutYouData = nullptr;
    const AboutYouProperties* _aboutYouProperties = nullptr;
    AgeInputScreen* _visibleAgeInputScreen = nullptr;
    GenderInputScreen* _visibleGenderInputScreen = nullptr;
    std::function<void()> _onComplete;
};

}  // namespace Korv
