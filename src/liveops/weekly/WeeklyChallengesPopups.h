#pragma once
// The weekly challenges' popups: the event popup with the week's three
// slots and its reward bar, the help popup that doubles as the start
// announcement, and the end-of-event popup; with their requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class BuildingImage;
class KorvButton;
class PopupSequence;
class Properties;
class KorvText;
class ProgressBar;
class WeeklyChallenge;
class WeeklyChallengeSlot;
class WeeklyChallengesEvent;
class WeeklyChallengesEventManager;
class WeeklyChallengesEventWeekBase;
namespace UI { class Image; }

// The texts and pictures the views show for a week's reward.
struct WeeklyChallengesRewardLook {
    Translation::ILocalizedStringPtr text;
    std::string spriteName;
    bool isBuilding = false;
};
WeeklyChallengesRewardLook RewardLookOf(const WeeklyChallengesEventWeekBase* week, Properties* properties);
// "week_x_y" with the week's number and the count; none for a one-week event.
Translation::ILocalizedStringPtr WeekText(const WeeklyChallengesEvent& weeklyChallengesEvent);
Translation::ILocalizedStringPtr EventTitle();

class WeeklyChallengesEventHelpPopup : public Popup {
public:
    enum class ContentType : std::int32_t { Tutorial = 0, Announcement = 1 };

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    std::string AnalyticsScreenName() const override { return "weekly_challenges_event_help"; }

    struct Parts {
        KorvText* title = nullptr;
        KorvText* body = nullptr;
        KorvText* rewardText = nullptr;
        UI::Image* rewardImage = nullptr;
        BuildingImage* rewardBuilding = nullptr;
        GameObject* rewardPicture = nullptr;  // the building's holder in the reward frame
        GameObject* closeButton = nullptr;
        GameObject* playNow = nullptr;
        GameObject* banner = nullptr;
        GameObject* howToPlayHeader = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    static WeeklyChallengesEventHelpPopup* Create(GameObject* parent);

private:
    Parts _parts;
    std::function<void()> _closeCallback;
    WeeklyChallengesEventManager* _manager = nullptr;
    Properties* _properties = nullptr;
};

class WeeklyChallengesHelpPopupRequest : public PopupRequest {
public:
    WeeklyChallengesHelpPopupRequest(WeeklyChallengesEventHelpPopup::ContentType contentType,
                                     WeeklyChallengesEventWeekBase* week, std::function<void()> closeCallback,
                                     bool enqueue);
    WeeklyChallengesEventHelpPopup::ContentType ContentType() const { return _contentType; }
    WeeklyChallengesEventWeekBase* Week() const { return _week; }
    const std::function<void()>& CloseCallback() const { return _closeCallback; }

private:
    WeeklyChallengesEventHelpPopup::ContentType _contentType;
    WeeklyChallengesEventWeekBase* _week;
    std::function<void()> _closeCallback;
};

class WeeklyChallengesEndOfEventPopup : public Popup {
public:
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return "weekly_challenges_end_popup"; }
    static WeeklyChallengesEndOfEventPopup* Create(GameObject* parent);

private:
    KorvText* _body = nullptr;
    std::function<void()> _closeCallback;
};

class WeeklyChallengesEndOfEventPopupRequest : public PopupRequest {
public:
    explicit WeeklyChallengesEndOfEventPopupRequest(std::function<void()> closeCallback);
    const std::function<void()>& CloseCallback() const { return _closeCallback; }

private:
    std::function<void()> _closeCallback;
};

// One slot of the event popup: its challenge with collect, skip and discard,
// or, cooling down, the timer and the speed-up video.
class WeeklyChallengeSlotView {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* challengeGroup = nullptr;
        GameObject* noChallengeGroup = nullptr;
        KorvText* description = nullptr;
        KorvText* rewardText = nullptr;
        KorvText* scoreText = nullptr;
        KorvText* progressText = nullptr;
        ProgressBar* progressBar = nullptr;
        KorvButton* collectButton = nullptr;
        KorvButton* skipButton = nullptr;
        KorvButton* discardButton = nullptr;
        KorvButton* videoButton = nullptr;
        // Show me: performs the challenge's quest actions.
        KorvButton* actionButton = nullptr;
        KorvText* timer = nullptr;
        GameObject* completed = nullptr;
        UI::Image* frame = nullptr;
        // Where the challenge's flying score starts.
        CurrencyAnimationSource* scoreSource = nullptr;
    };
    WeeklyChallengeSlotView(WeeklyChallengesEventWeekBase* week, WeeklyChallengeSlot* slot, Parts parts,
                            std::shared_ptr<PopupSequence> sequence);
    ~WeeklyChallengeSlotView();
    void UpdateLook();
    void Tick();
    void OnDiscard();
    void OnSkip();
    void OnCollect();
    void OnSpeedup();
    void OnAction();
    const Parts& GetParts() const { return _parts; }

private:
    void Follow();
    void Unfollow();

    WeeklyChallengesEventWeekBase* _week;
    WeeklyChallengeSlot* _slot;
    Parts _parts;
    std::weak_ptr<PopupSequence> _sequence;
    WeeklyChallenge* _followed = nullptr;
    // The score source is a component of the popup's objects, which may go
    // before this view does.
    WeakRef<CurrencyAnimationSource> _scoreSource;
    std::vector<EventToken> _tokens;
    EventToken _slotToken = 0;
    EventToken _scoreToken = 0;
};

// The week's reward bar: its score of the target, and where flying score
// lands. A landed icon bumps the bar; once the bump is over (at once when
// the bar is hidden or nothing flew) FlyingCurrencyFinishedPlayingEvent fires.
class WeeklyChallengesEventRewardBar : public Component, public ICurrencyAnimationTarget {
public:
    struct Parts {
        ProgressBar* progressBar = nullptr;
        KorvText* scoreText = nullptr;
        CurrencyAnimationTarget* currencyAnimationTarget = nullptr;
        ::Tweening::Tweener* scaleTweener = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void Initialize(WeeklyChallengesEventWeekBase* week);
    void Deinitialize();

    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override {}
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;

    Event<> FlyingCurrencyFinishedPlayingEvent;

protected:
    void OnDestroy() override;

private:
    void UpdateBar();

    Parts _parts;
    WeeklyChallengesEventWeekBase* _week = nullptr;
    Subscription _scoreEarned;
    Subscription _bumpFinished;
};

// While the event popup is open, flying score lands on its reward bar.
class WeeklyChallengesEventPopupCurrencyAnimationTargetFinder : public CurrencyAnimatorTargetFinderBase {
public:
    static constexpr int PopupPriority = 3;
    int Priority() const override { return PopupPriority; }
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override;
    void SetTarget(CurrencyAnimationTarget* target) { _target = target; }

private:
    WeakRef<CurrencyAnimationTarget> _target;
};

class WeeklyChallengesEventPopup : public Popup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void Update() override;
    std::string AnalyticsScreenName() const override { return "weekly_challenges_event"; }

    // Flying score arrived at the bar: with the week's reward now pending,
    // or a chest waiting to show, the popup gives way to it.
    void OnFlyingScoreArrived();
    void OnInfoClicked();
    const std::vector<std::unique_ptr<WeeklyChallengeSlotView>>& SlotViews() const { return _slotViews; }

    struct Parts {
        KorvText* title = nullptr;
        KorvText* weekText = nullptr;
        KorvText* timer = nullptr;
        GameObject* slotsParent = nullptr;
        WeeklyChallengesEventRewardBar* rewardBar = nullptr;
        KorvText* rewardText = nullptr;
        UI::Image* rewardImage = nullptr;
        BuildingImage* rewardBuilding = nullptr;
        WeeklyChallengesEventPopupCurrencyAnimationTargetFinder* targetFinder = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    static WeeklyChallengesEventPopup* Create(GameObject* parent);

private:
    Parts _parts;
    WeeklyChallengesEvent* _event = nullptr;
    WeeklyChallengesEventWeekBase* _week = nullptr;
    Properties* _properties = nullptr;
    std::vector<std::unique_ptr<WeeklyChallengeSlotView>> _slotViews;
    Subscription _flyingScoreArrived;
};

class WeeklyChallengesEventPopupRequest : public PopupRequest {
public:
    WeeklyChallengesEventPopupRequest(WeeklyChallengesEvent* weeklyChallengesEvent, WeeklyChallengesEventWeekBase* week);
    bool IsValid() const override { return _event && _week; }
    WeeklyChallengesEvent* Event() const { return _event; }
    WeeklyChallengesEventWeekBase* Week() const { return _week; }

private:
    WeeklyChallengesEvent* _event;
    WeeklyChallengesEventWeekBase* _week;
};

}  // namespace Korv
