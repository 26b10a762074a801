#include "minigames/presents/PresentsEventPopup.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/AnnouncementLayout.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "ui/KorvButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/KorvText.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using AnnouncementLayout::Label;
using AnnouncementLayout::Object;
using Translation::Localization;

namespace {

constexpr float BarWidth = 640;
const Color CollectedIconColor{1, 1, 1, 0.5f};

KorvButton* Button(GameObject* parent, const char* name, Vector2 size, Vector2 position, ButtonStyleType style,
                   KorvText*& label) {
    GameObject* object = Object(parent, name, size, position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(style);
    button->ApplyStyle(style);
    label = Label(object, "Label", {size.x - 12, size.y - 8}, {0, 0}, 24, Color::White());
    button->SetTexts({label});
    return button;
}

void Play(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

SpritePtr CurrencySprite(const Currency& currency, CurrencySpriteSize size) {
    if (!CurrencySpriteAssetCollection::IsAvailable()) return nullptr;
    return CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(currency, size);
}

}  // namespace

PresentsEventPopup* PresentsEventPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("PresentsEventPopup", parent);
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<PresentsEventPopup>();
    popup->Build(root);
    // A short fade in, played backwards to close; its end is what opens the
    // popup fully (Opened), where the bar starts filling.
    auto* group = root->AddComponent<UI::CanvasGroup>();
    auto* fade = root->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.15f);
    auto* tweener = root->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(fade);
    popup->SetOpenTweener(tweener);
    return popup;
}

void PresentsEventPopup::Build(GameObject* root) {
    _window = Object(root, "Window", {820, 600}, {0, 0});
    auto* panel = _window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(Color(0.98f, 0.94f, 0.84f, 1));
    _title = Label(_window, "Title", {600, 48}, {0, 262}, 34);
    _timerText = Label(_window, "Timer", {600, 32}, {0, 216}, 24);
    _timer = _timerText->GetGameObject()->AddComponent<DateTimeTimerView>();
    _timer->SetTimerLabel(_timerText);
    _rewardsTitle = Label(_window, "RewardsTitle", {600, 32}, {0, 170}, 26);

    _barObject = Object(_window, "Bar", {BarWidth, 28}, {0, 20});
    auto* barBack = _barObject->AddComponent<UI::Image>();
    barBack->SetSprite(UI::Controls::Resources::Default().button);
    barBack->SetType(UI::Image::Type::Sliced);
    barBack->SetColor(Color(0.35f, 0.27f, 0.2f, 1));
    // Drawn in this order: what is reached (faint), what the last chance
    // lacks (red), what the player has been shown, and its flash.
    auto fill = [this](const char* name, Color color) {
        auto* image = Object(_barObject, name, {BarWidth - 8, 20}, {0, 0})->AddComponent<UI::Image>();
        image->SetType(UI::Image::Type::Filled);
        image->SetFillMethod(UI::Image::FillMethod::Horizontal);
        image->SetRaycastTarget(false);
        image->SetColor(color);
        image->SetFillAmount(0);
        return image;
    };
    _barFill = fill("Fill", Color(1, 1, 1, 0.35f));
    _missingFill = fill("MissingFill", Color(0.9f, 0.2f, 0.15f, 1));
    _animatedFill = fill("AnimatedFill", Color::White());
    _flashFill = fill("FlashFill", Color(1, 1, 1, 0));

    _rewardIcon = Object(_window, "RewardIcon", {96, 96}, {-90, -110})->AddComponent<UI::Image>();
    _rewardIcon->SetPreserveAspect(true);
    _rewardIcon->SetRaycastTarget(false);
    _rewardAmount = Label(_window, "RewardAmount", {160, 48}, {30, -110}, 34);
    KorvText* collectLabel = nullptr;
    _collectButton = Button(_window, "CollectButton", {220, 64}, {0, -190}, ButtonStyleType::RoundedGreen, collectLabel);
    collectLabel->SetLocalizedString(Localization::Key("collect"));
    _collectButton->OnClick.Add([this] { OnCollectClicked(); }, this);
    _lastChanceButton =
        Button(_window, "LastChanceButton", {220, 64}, {0, -190}, ButtonStyleType::RoundedGold, _lastChancePrice);
    _lastChanceButton->OnClick.Add([this] { OnLastChanceClicked(); }, this);
    _collectText = Label(_window, "CollectText", {760, 30}, {0, -246}, 20);
    _convertText = Label(_window, "ConvertText", {760, 30}, {0, -274}, 20);

    KorvText* x = nullptr;
    KorvButton* close = Button(_window, "CloseButton", {52, 52}, {382, 272}, ButtonStyleType::RoundedRed, x);
    x->SetLocalizedString(Localization::Literal("X"));
    close->OnClick.Add([this] { OnCloseClicked(); }, this);
    _closeButton = close->GetGameObject();
}

bool PresentsEventPopup::Expired() const { return _event && _event->CurrentState() == PresentsEvent::State::Expired; }

void PresentsEventPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = std::dynamic_pointer_cast<PresentsEventPopupRequest>(request);
    _event = typed ? typed->Event() : nullptr;
    ClearBalloons();
    if (!_event) return;
    const auto& assets = _event->Assets();
    if (assets) {
        // The window is light: the title keeps the kit's dark text.
        _title->SetLocalizedString(assets->TitleText());
        for (UI::Image* bar : {_barFill, _animatedFill, _flashFill}) bar->SetSprite(assets->ProgressBarImage());
        _convertText->SetLocalizedString(assets->ConvertText());
    }
    const auto& milestones = _event->Milestones();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const auto& m = milestones[i];
        _collected.push_back(m->CollectedEvent.Subscribe([this] { OnMilestoneCollected(); }));
        // One segment per milestone: the balloon floats over its segment's end.
        const float x = -BarWidth / 2 + BarWidth * static_cast<float>(i + 1) / static_cast<float>(milestones.size()) - 20;
        GameObject* marker = Label(_window, "Marker", {80, 28}, {x, -14}, 20)->GetGameObject();
        marker->GetComponent<KorvText>()->SetLocalizedString(Localization::Integer(m->Milestone()));
        _markers.push_back(marker);
        Balloon balloon;
        balloon.milestone = m;
        balloon.object = Object(_window, "Balloon", {76, 92}, {x, 92});
        balloon.face = balloon.object->AddComponent<UI::Image>();
        balloon.face->SetSprite(UI::Controls::Resources::Default().knob);
        auto* button = balloon.object->AddComponent<KorvButton>();
        button->SetTargetGraphic(balloon.face);
        button->OnClick.Add([this, m] { OnMilestoneBalloonClicked(m); }, this);
        balloon.icon = Object(balloon.object, "Icon", {52, 52}, {0, 6})->AddComponent<UI::Image>();
        balloon.icon->SetPreserveAspect(true);
        balloon.icon->SetRaycastTarget(false);
        balloon.icon->SetSprite(CurrencySprite(m->Reward(), CurrencySpriteSize::Medium));
        _balloons.push_back(balloon);
    }
    _stateChanged = _event->StateChangedEvent.Subscribe([this](PresentsEvent::State, PresentsEvent::State next) {
        if (next == PresentsEvent::State::Ended) {
            if (_event && !_event->HasPendingLastChanceRewards()) Close(false);
        } else {
            UpdateContent();
            if (next == PresentsEvent::State::Expired) AnimateSelectMilestone(_event->CurrentMilestone(), 0, 0);
        }
    });
    // Shown before: the first milestone to collect or beyond what was shown.
    _selected = nullptr;
    if (const auto shown = _event->LastShownProgress())
        for (const auto& m : milestones)
            if (m->CanCollect() || _event->GetProgressPercent(*m) > *shown) {
                _selected = m;
                break;
            }
    UpdateContent();
}

void PresentsEventPopup::Opened() {
    Popup::Opened();
    if (!_event) return;
    const auto current = _event->CurrentMilestone();
    const auto shown = _event->LastShownProgress();
    if (!shown || Expired() ||
        (current && _event->GetProgressPercent(*current) > *shown && _event->Progress() > *shown))
        AnimateSelectMilestone(current, 0, 0);
}

void PresentsEventPopup::OnMilestoneCollected() {
    if (!_event) return;
    UpdateContent();
    const auto current = _event->CurrentMilestone();
    if (current == _selected)
        SelectMilestone(current);
    else
        AnimateSelectMilestone(current, 1.5f, 0.05f);
}

void PresentsEventPopup::AnimateSelectMilestone(const PresentsEventMilestonePtr& milestone, float startDelay,
                                                float endDelay) {
    StopAnimationRoutine();
    _routine = StartRoutine(SelectionRoutine(milestone, startDelay, endDelay));
    if (!_routine) SelectMilestone(milestone);  // an inactive popup shows the end at once
}

void PresentsEventPopup::StopAnimationRoutine() {
    if (_routine) StopRoutine(_routine);
    _routine = RoutineHandle();
}

Routine PresentsEventPopup::SelectionRoutine(PresentsEventMilestonePtr milestone, float startDelay, float endDelay) {
    PaintBalloons(nullptr);
    if (startDelay > 0) co_yield WaitForSeconds{startDelay};
    if (!_event) co_return;
    const float target = milestone ? _event->GetProgressPercent(*milestone) : _event->Progress();
    float toFill = std::min(_event->Progress(), target);
    co_yield FillBar(_animatedFill, _animatedFill->FillAmount(), toFill, 5);
    _event->OnProgressShown(toFill);
    bool missing = false;
    if (milestone && Expired() && (!milestone->IsReached() || milestone->IsCollected())) {
        toFill = target;
        co_yield FillBar(_missingFill, _animatedFill->FillAmount(), toFill, 8);
        missing = true;
    }
    if (milestone && (milestone->IsReached() || missing)) _flashFill->SetFillAmount(toFill);
    if (endDelay > 0) co_yield WaitForSeconds{endDelay};
    _routine = RoutineHandle();
    // Selected with its animation, as a tap on its balloon would.
    if (milestone) Play(Clip::ChestAppear);
    SelectMilestone(milestone);
}

Routine PresentsEventPopup::FillBar(UI::Image* bar, float from, float to, float durationFactor) {
    const float duration = (to - from) * durationFactor;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        bar->SetFillAmount(from + (to - from) * elapsed / duration);
        // One at a time: the clip runs on while the bar moves.
        if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::MoveBuilding, true, 1.0f, 0.0f);
        co_yield nullptr;
    }
    bar->SetFillAmount(to);
}

void PresentsEventPopup::UpdateContent() {
    if (!_event) return;
    const bool expired = Expired();
    _barFill->SetFillAmount(_event->Progress());
    _animatedFill->SetFillAmount(_event->LastShownProgress().value_or(0.0f));
    _missingFill->SetFillAmount(0);
    _collectText->GetGameObject()->SetActive(!expired);
    _convertText->GetGameObject()->SetActive(!expired);
    if (!expired) {
        _timerText->SetColor(AnnouncementLayout::TextColor);
        _timer->StartTimer(_event->EndTime(), true);
        _rewardsTitle->SetLocalizedString(Localization::Key("your_progress"));
        _collectText->SetLocalizedString(Localization::Format(
            Localization::Key("presents_event_collect_presents"),
            {_event->GetPresentLocalization(true), Localization::Key("presents_event_balloon_owner")}));
    } else {
        _timer->StopTimer();
        _timerText->SetColor(Color(0.85f, 0.15f, 0.1f, 1));
        _timerText->SetLocalizedString(Localization::Key("last_chance_reward"));
        _rewardsTitle->SetLocalizedString(Localization::Key("special_event_ended"));
    }
    // While expired only the milestones up to the first unreached one stay.
    bool pastUnreached = false;
    for (Balloon& b : _balloons) {
        b.object->SetActive(!expired || !pastUnreached);
        if (!b.milestone->IsReached()) pastUnreached = true;
        b.icon->SetColor(b.milestone->IsCollected() ? CollectedIconColor : Color::White());
        b.object->GetComponent<KorvButton>()->SetInteractable(!b.milestone->IsCollected());
    }
    SelectMilestone(_selected);
}

void PresentsEventPopup::SelectMilestone(const PresentsEventMilestonePtr& milestone) {
    _selected = milestone;
    const bool has = milestone != nullptr;
    _rewardIcon->GetGameObject()->SetActive(has);
    _rewardAmount->GetGameObject()->SetActive(has);
    if (!has) {
        PaintBalloons(nullptr);
        _collectButton->GetGameObject()->SetActive(false);
        _lastChanceButton->GetGameObject()->SetActive(false);
        return;
    }
    const bool lastChance = milestone == _event->LastChanceMilestone();
    _closeButton->SetActive(!(Expired() && milestone->CanCollect()));
    _collectButton->GetGameObject()->SetActive(!lastChance);
    _collectButton->SetInteractable(milestone->CanCollect());
    _lastChanceButton->GetGameObject()->SetActive(lastChance);
    if (lastChance) {
        _lastChancePrice->SetLocalizedString(Localization::Format(
            "{0} {1}", {Localization::Integer(static_cast<std::int32_t>(_event->LastChanceRewardPrice().Value)),
                        Localization::Key("gold")}));
        _lastChanceButton->SetInteractable(!milestone->IsCollected());
    }
    _rewardIcon->SetSprite(CurrencySprite(milestone->Reward(), CurrencySpriteSize::Special));
    _rewardAmount->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(milestone->Reward().Value)));
    PaintBalloons(_selected);
}

void PresentsEventPopup::PaintBalloons(const PresentsEventMilestonePtr& selected) {
    for (Balloon& b : _balloons)
        b.face->SetColor(b.milestone == selected ? Color(1, 0.85f, 0.3f, 1) : Color(0.55f, 0.78f, 0.95f, 1));
}


void PresentsEventPopup::OnMilestoneBalloonClicked(const PresentsEventMilestonePtr& milestone) {
    if (Expired() || AnimationRunning() || milestone == _selected) return;
    Play(Clip::ChestAppear);
    SelectMilestone(milestone);
}

void PresentsEventPopup::OnCollectClicked() {
    if (!_event || !_selected || !_selected->CanCollect()) return;
    Play(Clip::QuestComplete);
    _collectButton->SetInteractable(false);
    auto collected = _selected;
    // Its collected event moves the selection on (or the last one ends the
    // event and closes the popup).
    collected->Collect(GetGameObject());
}

void PresentsEventPopup::OnLastChanceClicked() {
    if (!_event) return;
    Play(Clip::QuestComplete);
    _event->CollectLastChanceReward(GetGameObject());
}

void PresentsEventPopup::OnCloseClicked() {
    if (Expired()) _event->IgnoreLastChanceReward();
    Popup::OnCloseClicked();
}

void PresentsEventPopup::OnModalBackgroundClicked() {
    if (!Expired()) Popup::OnModalBackgroundClicked();
}

void PresentsEventPopup::OnBackButtonPressed() {
    if (!Expired()) Popup::OnBackButtonPressed();
}

void PresentsEventPopup::ClearBalloons() {
    for (Balloon& b : _balloons) GameObject::Destroy(b.object);
    for (GameObject* m : _markers) GameObject::Destroy(m);
    _balloons.clear();
    _markers.clear();
    _collected.clear();
}

void PresentsEventPopup::Closed() {
    ClearBalloons();
    StopAnimationRoutine();
    _stateChanged.Reset();
    if (_timer) _timer->StopTimer();
    _selected = nullptr;
    _event = nullptr;
    Popup::Closed();
}

float PresentsEventPopup::BarFill() const { return _barFill ? _barFill->FillAmount() : 0.0f; }
float PresentsEventPopup::AnimatedBarFill() const { return _animatedFill ? _animatedFill->FillAmount() : 0.0f; }
float PresentsEventPopup::MissingBarFill() const { return _missingFill ? _missingFill->FillAmount() : 0.0f; }
bool PresentsEventPopup::CollectShown() const { return _collectButton && _collectButton->GetGameObject()->ActiveSelf(); }
bool PresentsEventPopup::LastChanceShown() const {
    return _lastChanceButton && _lastChanceButton->GetGameObject()->ActiveSelf();
}

}  // namespace Korv
