#pragma once
// The announcement popups every event type shares. They need no event: the
// request carries the loaded asset, the close callback and at most an end
// time. The close callback runs once per opened popup; it is how an event
// learns its announcement was seen.
#include <string>

#include "content/types/ILocalizedString.h"
#include "ui/types/TextStyleType.h"
#include "core/DateTime.h"
#include "engine/math/Vector.h"
#include "liveops/AnnouncementPopupRequests.h"
#include "ui/popups/Popup.h"

namespace Korv {

namespace UI { class Image; }
class KorvText;
class DateTimeTimerView;
class GameObject;

// What a timer shows from an announcement asset.
struct LiveOpsEventTimerTextData {
    Translation::ILocalizedStringPtr prefixText;
    TextStyleType prefixStyle = TextStyleType::None;
    TextStyleType timerStyle = TextStyleType::None;
};
// "TimerPrefix" with its style, else the text "ends_in" in style None; the
// timer takes the style of "Timer" when the asset has one, else the prefix's.
LiveOpsEventTimerTextData GetTimerTextData(const LoadedAsset* loadedAsset);

// A countdown with the asset's prefix.
class LiveOpsEventTimerView {
public:
    LiveOpsEventTimerView(DateTimeTimerView* timerView, KorvText* timerPrefixText, KorvText* timerText)
        : _timerView(timerView), _timerPrefixText(timerPrefixText), _timerText(timerText) {}
    void StartTimer(const LoadedAsset* loadedAsset, DateTime endTime);
    void StopTimer();

private:
    DateTimeTimerView* _timerView;
    KorvText* _timerPrefixText;
    KorvText* _timerText;
};

class AnnouncementPopup : public Popup {
public:
    static constexpr const char* BackgroundImageKey = "Background";
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    // The background keeps the picture's aspect ratio; without a picture
    // the area collapses to zero size.
    void SetBackground(const LoadedAsset* loadedAsset);
    // Whether the background area is in use (false: collapsed to zero).
    bool BackgroundShown() const { return _backgroundShown; }
    float BackgroundAspectRatio() const { return _aspectRatio; }

    struct Parts {
        UI::Image* image = nullptr;
        KorvText* titleText = nullptr;
        KorvText* subtitleText = nullptr;
        KorvText* descriptionText = nullptr;
        DateTimeTimerView* timerView = nullptr;
        KorvText* timerPrefixText = nullptr;
        KorvText* timerText = nullptr;
        GameObject* closeButton = nullptr;
        GameObject* window = nullptr;
    };
    const Parts& GetParts() const { return _parts; }

    // The background, the title texts and the countdown, on the kit's looks.
    void BuildLayoutFor(GameObject* root, bool withTexts, bool withTimer) { BuildLayout(root, withTexts, withTimer); }

protected:
    void BuildLayout(GameObject* root, bool withTexts, bool withTimer);
    void FitWindowTo(Vector2 pictureSize);
    std::shared_ptr<LoadedAsset> _loadedAsset;
    Parts _parts;

private:
    AnnouncementPopupRequest::CloseCallback _closeCallback;
    bool _backgroundShown = false;
    float _aspectRatio = 0.0f;
    // A popup of the picture alone wraps its window around the picture.
    bool _windowFitsPicture = false;
};

// The texts "Title", "Subtitle" and a description.
class BaseLiveOpsEventAnnouncementPopup : public AnnouncementPopup {
public:
    void Open(const PopupRequestPtr& request) override;

protected:
    // The asset's "Description"; event popups build their own.
    virtual Translation::ILocalizedStringPtr GetDescriptionText(TextStyleType& style);
};

class BaseLiveOpsEventAnnouncementWithTimerPopup : public BaseLiveOpsEventAnnouncementPopup {
public:
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

protected:
    std::unique_ptr<LiveOpsEventTimerView> _timer;
};

// Nothing but the asset's background picture.
class BasicAnnouncementPopup : public AnnouncementPopup {
public:
    static constexpr const char* ScreenName = "basic_liveops_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static BasicAnnouncementPopup* Create(GameObject* parent);
};

// The plain announcement: title, subtitle, description and countdown.
class AnnouncementWithTimerPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "liveops_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static AnnouncementWithTimerPopup* Create(GameObject* parent);
};

}  // namespace Korv
