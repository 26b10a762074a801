/*
 * Builds the gift popup and runs it from opening to collecting. Create lays out the widgets and
 * tweens without any reward data; Open then takes the manager from the request, wires each half to
 * its reward and decides whether doubling is offered. A press on a double button multiplies the
 * reward first, then plays the coin's flight, and only after that reports back to the popup, which
 * recounts the figure and checks whether the rays are due. The amounts are read from the manager's
 * rewards at each update, so the popup keeps no copy of them. Widgets are held through weak
 * references and checked before most uses.
 */
#include "economy/StartingCurrenciesPopup.h"

#include <utility>

#include "analytics/VideoMultipliedReward.h"
#include "content/localization/Localization.h"
#include "economy/EconomyPopupParts.h"
#include "economy/StartingCurrenciesManager.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "quests/types/TutorialCharacterType.h"
#include "ui/KitWidgets.h"
#include "ui/RewardBurst.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/SpawnedParticles.h"
#include "ui/UIParticleRenderer.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

// The request keeps a plain pointer and does not own the manager, so the manager has to outlive
// both the request and the popup that copies the pointer in Open.
StartingCurrenciesPopupRequest::StartingCurrenciesPopupRequest(StartingCurrenciesManager* manager)
    : PopupRequest(typeid(StartingCurrenciesPopup), true, false, true, false, false, DefaultHiddenHudRegion),
      Manager(manager) {}

namespace {

// Both figures count for the same time, so on opening cash and gold reach their amounts together,
// however far apart the amounts are.
constexpr float CountSeconds = 0.4f;

::Tweening::Tweener* Scale(GameObject* target, Vector3 from, Vector3 to, float seconds, AnimationCurve curve) {
    // Each call adds a new track and a new tweener to the target and starts neither. The caller
    // keeps the returned tweener and decides when it plays or loops.
    auto* track = target->AddComponent<::Tweening::TransformScaleTweenerTrack>();
    track->SetComponent(target);
    track->SetFromAndToScale(from, to);
    track->SetDuration(seconds);
    track->SetCurve(std::move(curve));
    auto* tweener = target->AddComponent<::Tweening::Tweener>();
    tweener->SetTracks({track});
    return tweener;
}

// Up and back: a bump of the icon or the pulse of a button.
AnimationCurve Bump() { return AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}); }

}  // namespace

void StartingCurrenciesNumber::SetText(KorvText* text) { _text = text; }

// Runs for the values of a count started by TweenTo. The decimal is turned into a whole number, so
// a value between two integers shows no fraction while counting.
void StartingCurrenciesNumber::UpdateValue(Decimal value) {
    if (KorvText* text = _text.Get()) text->SetLocalizedString(Localization::Integer(value.ToInt64()));
}

// ---- one half ---------------------------------------------------------------------------

void StartingCurrenciesMultipliedRewardView::Initialize(VideoMultipliedReward* reward,
                                                        std::function<void()> rewardChanged) {
    // The reward is not owned and may be null: Show then treats the half as not doubled, and a
    // press on the button does nothing.
    _reward = reward;
    _rewardChanged = std::move(rewardChanged);
    if (KorvText* badge = _badgeText.Get())
        badge->SetLocalizedString(Localization::Format(Localization::Key("times_x"), Localization::Integer(2)));
}

// Puts the half into the state its reward is in now: a pulsing, pressable button if it is not yet
// doubled, or a disabled button with the check mark if it is. Call it after Initialize, since it
// reads the reward set there.
void StartingCurrenciesMultipliedRewardView::Show(const std::shared_ptr<PopupSequence>& popupSequence) {
    _popupSequence = popupSequence;
    const bool multiplied = _reward && _reward->IsMultiplied();
    if (auto* pulse = _doubleTweener.Get()) {
        // The pulse is reset before the loop flag changes, so a doubled half is not left with its
        // button at a scale partway through a bump.
        pulse->StopAndReset(false);
        pulse->SetLoop(!multiplied);
        if (!multiplied) pulse->Play();
    }
    if (KorvButton* button = _button.Get()) button->SetInteractable(!multiplied);
    if (auto* flight = _flyingCurrencyTweener.Get()) flight->StopAndReset(false);
    if (auto* check = _checkmarkTweener.Get()) check->StopAndReset(multiplied);
    if (GameObject* check = _checkmark.Get()) check->SetActive(multiplied);
}

void StartingCurrenciesMultipliedRewardView::OnDoublePressed() {
    if (!_reward) return;
    KorvButton* button = _button.Get();
    // Disabled before either path starts, so a second press cannot ask for the same doubling while
    // a video is running. Only a failed video enables it again.
    if (button) button->SetInteractable(false);
    if (_reward->CanMultiply()) {
        // The video's result can arrive after this view is gone, so the callback tests the weak
        // reference before it touches any member.
        WeakRef<StartingCurrenciesMultipliedRewardView> alive = this;
        _reward->MultiplyWithVideo(_popupSequence, [this, alive](bool success) {
            if (!alive.IsAlive()) return;
            if (!success) {
                if (KorvButton* b = _button.Get()) b->SetInteractable(true);
                return;
            }
            Doubled();
        });
        return;
    }
    // Reached when this half has no video to offer, which can happen while the other half has one.
    // The reward is doubled at once and the animation is the same as after a video.
    _reward->MultiplyWithoutVideo(true);
    Doubled();
}

// The coin flies onto the half; once it lands the figure counts up and the
// check mark pops in.
void StartingCurrenciesMultipliedRewardView::Doubled() {
    // The pulse only loses its loop here; it is not stopped and reset as in Show, so the button
    // does not snap back to its normal size.
    if (auto* pulse = _doubleTweener.Get()) pulse->SetLoop(false);
    if (GameObject* coin = _flyingCurrency.Get()) coin->SetActive(true);
    if (auto* flight = _flyingCurrencyTweener.Get()) flight->PlayFromStart();
    StartRoutine(AfterTheFlight(this));
}

// The reward has been multiplied before this routine starts; what waits for the coin is the
// display. If both halves are doubled within half a second, the first landing can therefore
// already bring in the rays.
Routine StartingCurrenciesMultipliedRewardView::AfterTheFlight(StartingCurrenciesMultipliedRewardView* view) {
    // The same constant is the duration of the flight's track, so changing it moves the landing
    // and the recount together. The wait is in real time and does not follow the game's time
    // scale.
    co_yield WaitForSecondsRealtime{FlyingCurrencySeconds};
    if (GameObject* coin = view->_flyingCurrency.Get()) coin->SetActive(false);
    // Leads to RewardDoubled in the popup, which starts the new count, the icon's bump, the
    // particles and the sound.
    if (view->_rewardChanged) view->_rewardChanged();
    if (GameObject* check = view->_checkmark.Get()) check->SetActive(true);
    if (auto* check = view->_checkmarkTweener.Get()) check->PlayFromStart();
}

// ---- the popup ------------------------------------------------------------------------------

bool StartingCurrenciesPopup::BothMultiplied(const StartingCurrenciesManager& manager) {
    // The null tests come first, so a missing reward on either side gives false instead of being
    // dereferenced.
    return manager.StartingCashReward() && manager.StartingGoldReward() && manager.StartingCashReward()->IsMultiplied() &&
           manager.StartingGoldReward()->IsMultiplied();
}

// This is more than a query: when it returns false with both rewards present, it has asked both to
// multiply without a video. With a reward missing it returns false and changes nothing.
bool StartingCurrenciesPopup::PrepareDoubling(StartingCurrenciesManager& manager) {
    VideoMultipliedReward* cash = manager.StartingCashReward();
    VideoMultipliedReward* gold = manager.StartingGoldReward();
    if (!cash || !gold) return false;
    // One half with a video is enough to offer doubling. If cash has one and gold does not,
    // neither is multiplied here, and a press on the gold button takes the path without a video.
    const bool offered = cash->CanMultiply() || gold->CanMultiply();
    if (!offered) {
        cash->MultiplyWithoutVideo(false);
        gold->MultiplyWithoutVideo(false);
    }
    return offered;
}

void StartingCurrenciesPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    _manager = GetRequest<StartingCurrenciesPopupRequest>()->Manager;
    // Without a manager there is nothing to show or collect, so the popup closes before any view
    // is initialized.
    if (!_manager) {
        Close(true);
        return;
    }
    // The views keep these callbacks and call them later from a routine, so each checks that the
    // popup still exists.
    WeakRef<StartingCurrenciesPopup> alive = this;
    if (auto* view = _cashRewardView.Get())
        view->Initialize(_manager->StartingCashReward(), [this, alive] {
            if (alive.IsAlive()) RewardDoubled(true);
        });
    if (auto* view = _goldRewardView.Get())
        view->Initialize(_manager->StartingGoldReward(), [this, alive] {
            if (alive.IsAlive()) RewardDoubled(false);
        });
    if (UI::Image* character = _tutorialCharacterImage.Get()) {
        // The advisor the player chose; until the tutorials let the player
        // choose, the default advisor.
        SpritePtr sprite;
        if (TutorialCharacterSpriteAssetCollection::IsAvailable())
            sprite = TutorialCharacterSpriteAssetCollection::Instance()->GetAsset(TutorialCharacterType::Female);
        character->SetSprite(sprite);
        // With no sprite collection or no asset the image is hidden, not shown as an empty box.
        character->GetGameObject()->SetActive(sprite != nullptr);
    }
    // Has to run before the figures are updated below, because it may multiply the rewards. When
    // nothing is offered, the figures then count straight to the multiplied amounts.
    const bool offered = PrepareDoubling(*_manager);
    if (GameObject* c = _doubleContainer.Get()) c->SetActive(offered);
    if (KorvText* s = _subtitle.Get()) s->GetGameObject()->SetActive(offered);
    // When nothing is offered the views are not shown, so their check marks keep the hidden state
    // Create gave them, and the container with both buttons is off.
    if (offered) {
        for (auto* view : {_cashRewardView.Get(), _goldRewardView.Get()})
            if (view) view->Show(request->ParentPopupSequence());
    }
    // Both updates also refresh the rays, so that refresh runs twice on opening; it leaves
    // tweeners that are already playing alone.
    UpdateCashNumber();
    UpdateGoldNumber();
}

void StartingCurrenciesPopup::UpdateCashNumber() {
    if (_manager)
        if (auto* number = _cashNumberTweener.Get())
            number->TweenTo(Decimal(_manager->StartingCashReward()->GetCurrency().Value), CountSeconds);
    UpdateRaysAndCollectButton();
}

void StartingCurrenciesPopup::UpdateGoldNumber() {
    if (_manager)
        if (auto* number = _goldNumberTweener.Get())
            number->TweenTo(Decimal(_manager->StartingGoldReward()->GetCurrency().Value), CountSeconds);
    UpdateRaysAndCollectButton();
}

// A doubled half counts to its new amount: its icon bumps, its reward
// particles burst under the icon, and the quest-complete sound plays.
void StartingCurrenciesPopup::RewardDoubled(bool cash) {
    if (cash)
        UpdateCashNumber();
    else
        UpdateGoldNumber();
    // Bump and particles belong to the half that changed; the other half's icon and figure are
    // left as they are.
    if (auto* bump = (cash ? _cashIconTweener : _goldIconTweener).Get()) bump->PlayFromStart();
    if (GameObject* icon = (cash ? _cashIcon : _goldIcon).Get()) PlayRewardParticles(icon, cash);
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::QuestComplete);
}

// The UICashReward or UIGoldReward burst: sparkles of the currency's tint
// drawn in the UI under the icon, gone when they are done.
void StartingCurrenciesPopup::PlayRewardParticles(GameObject* icon, bool cash) {
    const Color tint = cash ? Color(0.55f, 0.95f, 0.45f, 1) : Color(1.0f, 0.85f, 0.3f, 1);
    // Held weakly, so the reference does not keep the burst alive once it has finished.
    _lastParticles = Kit::RewardBurst(icon, cash ? "UICashReward" : "UIGoldReward", tint, _sparkle)->GetGameObject();
}

// Both halves doubled: the rays come in and turn, and the collect button
// pulses; otherwise no rays.
void StartingCurrenciesPopup::UpdateRaysAndCollectButton() {
    GameObject* rays = _rays.Get();
    // Without a rays object the method ends here, and the collect button is not made to pulse
    // either.
    if (!rays) return;
    const bool both = _manager && BothMultiplied(*_manager);
    rays->SetActive(both);
    if (!both) return;
    // Tweeners already running are skipped, so a repeated refresh does not throw the turning rays
    // back to their starting angle.
    for (auto* tweener : {_raysInTweener.Get(), _raysTweener.Get(), _collectButtonTweener.Get()})
        if (tweener && !tweener->IsPlaying()) tweener->PlayFromStart();
}

void StartingCurrenciesPopup::OnCollectPressed() {
    // The currencies are collected before closing starts. Without a manager the button still
    // closes the popup.
    if (_manager) _manager->CollectAllCurrencies();
    OnCloseClicked();
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ChestCollect);
}

StartingCurrenciesPopup* StartingCurrenciesPopup::Create(GameObject* parent) {
    auto* popup = P::Root<StartingCurrenciesPopup>(parent, "StartingCurrenciesPopup");
    GameObject* root = popup->GetGameObject();
    Kit::EnsureArt(parent);
    {
        // The library is static, so it is built on the first call and shared by later popups. A
        // missing sparkle leaves a null sprite.
        static const ArtLibrary art(ArtLibrary::DefaultDir());
        popup->_sparkle = art.Has("Particles/Sparkle") ? art.Get("Particles/Sparkle") : nullptr;
    }
    KorvText* title = nullptr;
    GameObject* window = P::Window(root, {640, 470}, &title);
    title->SetLocalizedString(Localization::Key("starting_currencies_title"));
    popup->_subtitle = P::Text(window, "Subtitle", {560, 40}, {0, 140}, TextStyleType::BlackDefault, 26,
                               Localization::Key("starting_currencies_subtitle"));
    GameObject* rays = P::Object(window, "Rays", {520, 520}, {0, 30});
    UI::Image* raysImage = rays->AddComponent<UI::Image>();
    raysImage->SetSprite(Kit::RaysSprite());
    // The rays cover 520 by 520 units of the window, so they are kept from catching presses meant
    // for the buttons.
    raysImage->SetRaycastTarget(false);
    popup->_rays = rays;
    {
        auto* group = rays->AddComponent<UI::CanvasGroup>();
        auto* fade = rays->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
        fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.3f);
        auto* raysIn = rays->AddComponent<::Tweening::Tweener>();
        raysIn->AddTrack(fade);
        popup->_raysInTweener = raysIn;
        auto* turn = rays->AddComponent<::Tweening::TransformRotationZTweenerTrack>();
        turn->Setup(rays, 0.0f, -360.0f, 0.0f, 12.0f);
        // Fade and turn need separate tweeners because only the turn loops; in one looping tweener
        // the rays would fade in again each round. A full turn of 360 degrees in 12 seconds is 30
        // degrees a second, and it ends at the angle where it began, so the loop has no jump.
        auto* turning = rays->AddComponent<::Tweening::Tweener>();
        turning->AddTrack(turn);
        turning->SetLoop(true);
        popup->_raysTweener = turning;
    }
    // The advisor leaning in from behind the window's left edge.
    UI::Image* character = P::Icon(root, "TutorialCharacter", {240, 320}, {-330, -90});
    character->SetPreserveAspect(true);
    // The image is added after the window, so it has to be moved to the front of the sibling order
    // to be drawn behind it. Centred at -330 and 240 wide, it spans -450 to -210, and the window's
    // edge at -320 covers the rest.
    character->GetGameObject()->SetAsFirstSibling();
    popup->_tutorialCharacterImage = character;
    // Both double buttons live in this one container, so Open shows or hides them with a single
    // call.
    GameObject* doubles = P::Object(window, "DoubleContainer", {600, 90}, {0, -95});
    popup->_doubleContainer = doubles;

    // Builds one half and stores its parts through the reference parameters. The same x places the
    // column in the window and the button in the centred container, which keeps each button under
    // its own half.
    const auto half = [&](const char* name, const char* currency, float x, WeakRef<KorvText>& amount,
                          WeakRef<StartingCurrenciesMultipliedRewardView>& viewRef,
                          WeakRef<StartingCurrenciesNumber>& numberRef, WeakRef<GameObject>& iconRef,
                          WeakRef<::Tweening::Tweener>& iconBumpRef) {
        GameObject* column = P::Object(window, name, {260, 200}, {x, 30});
        P::Panel(column, "Frame", {230, 180}, {0, 0}, Color(0.93f, 0.86f, 0.7f, 1));
        GameObject* icon = P::Icon(column, "Icon", {110, 110}, {0, 25}, P::CurrencySprite(currency, 3))->GetGameObject();
        iconRef = icon;
        iconBumpRef = Scale(icon, {1, 1, 1}, {1.25f, 1.25f, 1}, 0.3f, Bump());
        amount = P::Text(column, "Amount", {220, 50}, {0, -60}, TextStyleType::BlackDefault, 40, nullptr);
        auto* number = column->AddComponent<StartingCurrenciesNumber>();
        number->SetText(amount.Get());
        numberRef = number;
        auto* view = column->AddComponent<StartingCurrenciesMultipliedRewardView>();
        KorvButton* button = P::Button(doubles, std::string(name) + "Double", {220, 70}, {x, 0},
                                       ButtonStyleType::RectangleGreen, Localization::Key("starting_currencies_double"), 26);
        button->OnClick.Add([view] { view->OnDoublePressed(); }, view);
        view->_button = button;
        view->_doubleTweener = Scale(button->GetGameObject(), {1, 1, 1}, {1.08f, 1.08f, 1}, 0.8f, Bump());
        view->_badgeText = P::Text(column, "Badge", {70, 40}, {90, 80}, TextStyleType::RedShSt, 30, nullptr);
        // The coin that flies from the double button onto the half.
        GameObject* coin = P::Icon(column, "FlyingCurrency", {60, 60}, {0, -120}, P::CurrencySprite(currency, 2))
                               ->GetGameObject();
        {
            // On the half, which stays active while the coin hides.
            auto* rise = column->AddComponent<::Tweening::TransformLocalPositionTweenerTrack>();
            // The start of -120 in a column raised by 30 is -90 in the window, close to the
            // button's centre at -95. The end of 25 is the icon's own position, so the coin lands
            // on it.
            rise->Setup(coin, Vector3{0, -120, 0}, Vector3{0, 25, 0}, 0.0f,
                        StartingCurrenciesMultipliedRewardView::FlyingCurrencySeconds);
            auto* flight = column->AddComponent<::Tweening::Tweener>();
            flight->SetTracks({rise});
            view->_flyingCurrencyTweener = flight;
        }
        coin->SetActive(false);
        view->_flyingCurrency = coin;
        GameObject* check = P::Panel(column, "CheckMark", {56, 56}, {-85, 75}, Color(0.3f, 0.75f, 0.25f, 1))
                                ->GetGameObject();
        P::Text(check, "Tick", {56, 56}, {0, 2}, TextStyleType::WhiteHeaderSh, 40, Localization::Literal("\u2713"));
        // The mark grows from nothing to full size in a quarter of a second, once the landing
        // routine has activated it.
        view->_checkmarkTweener = Scale(check, {0, 0, 1}, {1, 1, 1}, 0.25f, AnimationCurve::EaseInOut(0, 0, 1, 1));
        check->SetActive(false);
        view->_checkmark = check;
        viewRef = view;
    };
    // Columns 260 wide at -140 and 140 span -270 to -10 and 10 to 270, leaving a gap of 20 inside
    // the 640 wide window.
    half("Cash", "Cash", -140, popup->_cashText, popup->_cashRewardView, popup->_cashNumberTweener, popup->_cashIcon,
         popup->_cashIconTweener);
    half("Gold", "Gold", 140, popup->_goldText, popup->_goldRewardView, popup->_goldNumberTweener, popup->_goldIcon,
         popup->_goldIconTweener);

    KorvButton* collect = P::Button(window, "CollectButton", {260, 80}, {0, -185}, ButtonStyleType::ShopGreen,
                                    Localization::Key("collect"), 34);
    collect->OnClick.Add([popup] { popup->OnCollectPressed(); }, popup);
    popup->_collectButton = collect;
    popup->_collectButtonTweener = Scale(collect->GetGameObject(), {1, 1, 1}, {1.1f, 1.1f, 1}, 0.7f, Bump());
    // Only the loop is set here; the pulse starts in UpdateRaysAndCollectButton once both halves
    // are doubled.
    popup->_collectButtonTweener.Get()->SetLoop(true);
    P::FadeIn(root, popup);
    return popup;
}

}  // namespace Korv
