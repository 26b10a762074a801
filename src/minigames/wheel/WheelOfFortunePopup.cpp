/*
 * Shows the wheel of fortune and animates its spins, while the wheel itself draws and stores the
 * results. A click goes to the wheel, whose spun event starts the animation toward the drawn
 * segment; the state after it follows from the pending reward, and collecting leads through a fade
 * to newly drawn segments. UpdateState sets buttons, highlights and texts for a state, and
 * routines move the wheel, pointer, lamps and fades. Segments must be drawn before a spin starts,
 * because the target angle comes from their count.
 */
#include "minigames/wheel/WheelOfFortunePopup.h"

#include <algorithm>
#include <cmath>

#include "content/assets/ArtLibrary.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "ui/FitToParentWidth.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"
#include "ui/RightToLeftMirror.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

WheelOfFortunePopupRequest::WheelOfFortunePopupRequest()
    : PopupRequest(typeid(WheelOfFortunePopup), true, true, true, false, false, HUDRegionType::All) {}

namespace {

// Distances are measured from the wheel's centre. On a segment pointing straight up, the icon
// covers 168 - 26 = 142 to 194, inside the radius of 200, and the amount box 104 - 22 = 82 to 126,
// so the two do not overlap.
constexpr float WheelRadius = 200;
constexpr float IconSize = 52;
constexpr float IconDistance = 168;
constexpr float AmountDistance = 104;
const Vector2 AmountBox{70, 44};

// The wedge's tint per currency; a currency without one is logged and takes
// the first entry's.
Color SegmentColor(const std::string& currency) {
    static const std::vector<std::pair<CurrencyType, Color>> colors = {
        {CurrencyType::Cash, Color(0.36f, 0.75f, 0.29f)},       {CurrencyType::XP, Color(0.25f, 0.56f, 0.88f)},
        {CurrencyType::Token, Color(0.60f, 0.37f, 0.88f)},      {CurrencyType::Gold, Color(0.95f, 0.70f, 0.16f)},
        {CurrencyType::SilverKey, Color(0.50f, 0.60f, 0.72f)},  {CurrencyType::GoldKey, Color(0.88f, 0.60f, 0.15f)},
        {CurrencyType::DiamondKey, Color(0.20f, 0.72f, 0.82f)}, {CurrencyType::FishingRod, Color(0.16f, 0.64f, 0.58f)},
        {CurrencyType::Crane, Color(0.94f, 0.47f, 0.17f)},      {CurrencyType::Present, Color(0.86f, 0.27f, 0.35f)},
        {CurrencyType::Ticket, Color(0.30f, 0.62f, 0.90f)},     {CurrencyType::Unknown, Color(0.36f, 0.38f, 0.43f)},
    };
    // An empty name stands for a losing segment and maps to Unknown, which has its own grey entry
    // and so logs nothing.
    const CurrencyType type = currency.empty() ? CurrencyType::Unknown : ToCurrencyType(currency);
    for (const auto& [t, color] : colors)
        if (t == type) return color;
    Log::Error("Could not find WheelOfFortunePartition background color for currency: " + currency);
    return colors.front().second;
}

void Play(Clip clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, 1.0f, 0.0f);
}

// The wheel slows into its target: fast at first, easing out at the end.
float RotationCurve(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    // Cubic ease-out: halfway through the time the value is 1 - 0.125 = 0.875, so a 2160 degree
    // turn has already covered 1890.
    const float r = 1.0f - x;
    return 1.0f - r * r * r;
}

// A hidden button is made non-interactable as well, whatever the caller passes.
void Show(KorvButton* button, bool shown, bool interactable) {
    if (!button) return;
    button->GetGameObject()->SetActive(shown);
    button->SetInteractable(shown && interactable);
}

}  // namespace

// Only currencies with an element in the winnings strip have a target, so OnCollectClicked adds
// the elements before it collects.
CurrencyAnimationTarget* WheelOfFortuneCurrencyAnimationTargetFinder::FindCurrencyAnimationTarget(
    const Currency& currency) {
    WheelOfFortuneWinning* winning = _popup ? _popup->Winning(currency.ToCurrencyType()) : nullptr;
    return winning ? winning->Target() : nullptr;
}

// Registers this element as a listener on the target; OnDestroy takes it off again.
void WheelOfFortuneWinning::Setup(KorvText* amountText, CurrencyAnimationTarget* target) {
    _amountText = amountText;
    _target = target;
    if (target) target->AddTarget(this);
}

// The amount grows as each flying icon lands, so the strip counts up instead of showing the total
// at once.
void WheelOfFortuneWinning::FlyingCurrencyFinishedPlaying(FlyingCurrency*, const Currency& earnedCurrency, bool) {
    _amount += earnedCurrency.Value;
    if (KorvText* text = _amountText.Get()) text->SetLocalizedString(Localization::Integer(_amount));
}

// Leaves the target first, so that it does not go on calling a destroyed element.
void WheelOfFortuneWinning::OnDestroy() {
    if (CurrencyAnimationTarget* target = _target.Get()) target->RemoveTarget(this);
    Component::OnDestroy();
}

// Without a view model both pointers stay null, and Open then closes the popup at once.
void WheelOfFortunePopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _arcade = popupViewModel ? popupViewModel->Get<ArcadeManager>() : nullptr;
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
    if (auto* finder = _targetFinder.Get()) finder->Initialize();
}

// Draws the segments, fills in the prices and subscribes before it looks for a waiting reward,
// since a replayed spin needs the segments and their angle.
void WheelOfFortunePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    if (!_arcade || !_gameState) {
        Close(true);
        return;
    }
    WheelOfFortune& wheel = _arcade->WheelOfFortune();
    CreatePartitions();
    auto price = [](const Currency& c, KorvText* text, UI::Image* icon) {
        if (text) text->SetLocalizedString(Localization::Integer(c.Value));
        if (icon) icon->SetSprite(EconomyPopupParts::CurrencySprite(c.Name.value_or(""), 0));
    };
    price(wheel.NormalCost(), _normalPrice.Get(), _normalIcon.Get());
    price(wheel.PremiumCost(), _premiumPrice.Get(), _premiumIcon.Get());
    // Clears what an earlier Open may have left before the new subscriptions are taken.
    Unsubscribe();
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe([this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) {
        // A changed balance can change whether the normal spin is affordable. In other states the
        // refresh is skipped, because it would force the popup back to waiting in the middle of a
        // spin or collect.
        if (_state == State::WaitingForSpin) UpdateState(State::WaitingForSpin);
    });
    _wheelSpun = wheel.WheelSpunEvent.Subscribe(
        [this](CurrenciesPtr, CurrenciesPtr, std::int32_t index) { OnWheelSpun(index); });
    // Dealt anew while the popup waits (the presents event began or ended):
    // the spin must land on the segments the wheel holds now. A collect's
    // deal is drawn by the transition itself, under its fade.
    _rewardsDealt = wheel.RewardsDealtEvent.Subscribe([this] {
        if (_state != State::WaitingForSpin) return;
        CreatePartitions();
        UpdateState(State::WaitingForSpin);
    });
    // A reward still waiting: the spin is replayed onto its segment.
    if (wheel.PendingReward()) OnWheelSpun(wheel.PendingReward()->Index());
    // A replayed spin has already set _spinning, so this yields Spinning and not the collect
    // state, though a reward is pending.
    UpdateState(DeterminedState());
    if (_lampRoutine.IsValid()) StopRoutine(_lampRoutine);
    _lampRoutine = StartRoutine(LampRoutine(this));
    if (auto* finder = _targetFinder.Get()) finder->Activate();
}

void WheelOfFortunePopup::ClearPartitions() {
    for (Segment& s : _segments)
        if (GameObject* root = s.root.Get()) GameObject::Destroy(root);
    _segments.clear();
    // The next wheel starts from angle 0, as the spin's target angle assumes.
    SetWheelAngle(0);
}

void WheelOfFortunePopup::CreatePartitions() {
    ClearPartitions();
    GameObject* wheelObject = _wheel.Get();
    if (!_arcade || !wheelObject) return;
    const auto& rewards = _arcade->WheelOfFortune().CurrentRewards().Rewards();
    // An empty wheel stays bare; the wheel refuses to sell a spin in that case.
    if (rewards.empty()) return;
    // With 8 segments each wedge takes 45 degrees and a fill share of 0.125.
    _anglePerPartition = 360.0f / static_cast<float>(rewards.size());
    const float share = 1.0f / static_cast<float>(rewards.size());
    const Vector2 disc{2 * WheelRadius, 2 * WheelRadius};
    // A wedge is the disc cut by a radial fill from the top, turned back by
    // half its angle so it is centred on the segment's direction.
    auto wedge = [&](GameObject* parent, const char* name, Color color) {
        UI::Image* image = Kit::Icon(parent, name, disc, {0, 0}, _wedgeSprite);
        image->SetType(UI::Image::Type::Filled);
        image->SetFillMethod(UI::Image::FillMethod::Radial360);
        image->SetFillOrigin(2);
        image->SetFillClockwise(true);
        image->SetFillAmount(share);
        image->SetColor(color);
        image->GetGameObject()->SetLocalRotation(_anglePerPartition / 2);
        // The wedges are stacked as full discs, so they are kept from catching clicks.
        image->SetRaycastTarget(false);
        return image;
    };
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Segment s;
        // Only the first currency is drawn; all are granted on collect.
        s.reward = rewards[i]->GetCurrency(0);
        s.rotation = _anglePerPartition * static_cast<float>(i);
        GameObject* root = Kit::Node("Segment" + std::to_string(i), wheelObject, disc);
        root->SetLocalRotation(s.rotation);
        const bool valid = s.reward.IsValid();
        wedge(root, "Wedge", SegmentColor(valid ? *s.reward.Name : std::string()));
        // The lit wedge when won.
        UI::Image* highlight = wedge(root, "Highlight", Color(1.0f, 0.97f, 0.7f, 0.45f));
        highlight->GetGameObject()->SetActive(false);
        s.highlight = highlight;
        // The arm is turned by half a wedge, which puts the divider on the border between two
        // segments. The divider is as long as the radius and centred at half of it, so it reaches
        // from the hub to the edge.
        GameObject* divider = Kit::Node("DividerArm", root, disc);
        divider->SetLocalRotation(_anglePerPartition / 2);
        Kit::Icon(divider, "Divider", {8, WheelRadius}, {0, WheelRadius / 2}, _dividerSprite);
        GameObject* iconNode = Kit::Node("IconArm", root, {IconSize, IconSize}, {0, IconDistance});
        s.icon = Kit::Icon(iconNode, "Icon", {IconSize, IconSize}, {0, 0},
                           valid ? EconomyPopupParts::CurrencySprite(*s.reward.Name, 1) : _redCross);
        GameObject* textNode = Kit::Node("AmountArm", root, AmountBox, {0, AmountDistance});
        s.text = Kit::Text(textNode, "Amount", AmountBox, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
                           UI::TextAnchor::MiddleCenter,
                           valid ? Localization::Integer(s.reward.Value) : Localization::Key("too_bad"));
        // These two nodes are turned against the wheel by SetWheelAngle, so icons and amounts stay
        // readable.
        s.upright = {iconNode, textNode};
        UI::Image* fade = wedge(root, "Fade", Color(0, 0, 0, 0.5f));
        fade->GetGameObject()->SetActive(false);
        s.fade = fade;
        s.root = root;
        // A collect's icons start from the won segment's icon.
        auto* source = iconNode->AddComponent<CurrencyAnimationSource>();
        source->SetPositionType(CurrencyAnimPositionType::RawPosition);
        // The root is the same pointer that SegmentSource hands to CollectReward as the earn
        // source.
        source->Initialize(root);
        _segments.push_back(std::move(s));
    }
    // Run again now that the segments exist, so their icons and amounts get their upright
    // rotation.
    SetWheelAngle(0);
}

// Wheel and lamps turn together. Each upright part undoes both its segment's rotation and the
// wheel's: at 90 degrees on a wheel turned by 30 it is set to -120 and ends up level.
void WheelOfFortunePopup::SetWheelAngle(float angle) {
    if (GameObject* w = _wheel.Get()) w->SetLocalRotation(angle);
    if (GameObject* l = _lamps.Get()) l->SetLocalRotation(angle);
    for (Segment& s : _segments)
        for (auto& part : s.upright)
            if (GameObject* p = part.Get()) p->SetLocalRotation(-(s.rotation + angle));
}

float WheelOfFortunePopup::WheelAngle() const {
    const GameObject* w = _wheel.Get();
    return w ? w->LocalRotation() : 0.0f;
}

float WheelOfFortunePopup::PointerAngle() const {
    const GameObject* p = _pointer.Get();
    return p ? p->LocalRotation() : 0.0f;
}

KorvText* WheelOfFortunePopup::SegmentText(int index) const {
    return index >= 0 && index < SegmentCount() ? _segments[static_cast<std::size_t>(index)].text.Get() : nullptr;
}

UI::Image* WheelOfFortunePopup::SegmentIcon(int index) const {
    return index >= 0 && index < SegmentCount() ? _segments[static_cast<std::size_t>(index)].icon.Get() : nullptr;
}

bool WheelOfFortunePopup::SegmentHighlighted(int index) const {
    if (index < 0 || index >= SegmentCount()) return false;
    const UI::Image* h = _segments[static_cast<std::size_t>(index)].highlight.Get();
    return h && h->GetGameObject()->ActiveSelf();
}

std::vector<CurrencyType> WheelOfFortunePopup::Winnings() const {
    std::vector<CurrencyType> out;
    for (const auto& [type, element] : _winnings) out.push_back(type);
    return out;
}

WheelOfFortuneWinning* WheelOfFortunePopup::Winning(CurrencyType type) const {
    const auto it = _winnings.find(type);
    return it != _winnings.end() ? it->second.Get() : nullptr;
}

// Gives a segment's root as an opaque identity for the flying icons, or null for an index off the
// wheel.
const void* WheelOfFortunePopup::SegmentSource(int index) const {
    return index >= 0 && index < SegmentCount() ? _segments[static_cast<std::size_t>(index)].root.Get() : nullptr;
}

std::vector<bool> WheelOfFortunePopup::LampsOn() const {
    std::vector<bool> out;
    for (const auto& lamp : _lampOn) out.push_back(lamp.Get() && lamp.Get()->ActiveSelf());
    return out;
}

// Drives the black overlay of all segments at once; at alpha 0 the overlays are switched off
// entirely.
void WheelOfFortunePopup::FadeSegments(float alpha) {
    for (Segment& s : _segments) {
        if (UI::Image* fade = s.fade.Get()) {
            fade->GetGameObject()->SetActive(alpha > 0);
            fade->SetColor(Color(0, 0, 0, alpha));
        }
    }
}

// Spinning is checked first, because the pending reward already exists while the wheel still
// turns. An empty reward means the spin lost, but it is still pending and has to be confirmed.
WheelOfFortunePopup::State WheelOfFortunePopup::DeterminedState() const {
    if (_spinning) return State::Spinning;
    const auto& pending = _arcade->WheelOfFortune().PendingReward();
    if (!pending) return State::WaitingForSpin;
    return pending->Reward()->IsEmpty() ? State::NoReward : State::CollectReward;
}

// The one place that maps a state to the widgets. It may be called again with the same state to
// refresh them, as the balance handler does. The won states need a pending reward, since its index
// is read here.
void WheelOfFortunePopup::UpdateState(State state) {
    _state = state;
    const bool waiting = state == State::WaitingForSpin;
    const bool won = state == State::CollectReward || state == State::NoReward;
    // A transition leaves the spin buttons as they were, and they are already hidden, because it
    // is entered from a won state.
    if (state != State::Transition) {
        Show(_normalButton.Get(), waiting, waiting && _arcade->CanPlay());
        // The premium button stays clickable whatever the balance; the wheel spins only if the
        // payment succeeds.
        Show(_premiumButton.Get(), waiting, waiting);
    }
    Show(_collectButton.Get(), won, won);
    Show(_skipButton.Get(), state == State::Spinning, state == State::Spinning);
    if (GameObject* close = _closeButton.Get()) close->SetActive(waiting);
    // The transition runs its own fade over the segments, so highlights and overlays are left
    // alone during it.
    if (state != State::Transition) {
        const int wonIndex = won ? _arcade->WheelOfFortune().PendingReward()->Index() : -1;
        for (int i = 0; i < SegmentCount(); ++i) {
            Segment& s = _segments[static_cast<std::size_t>(i)];
            const bool highlight = i == wonIndex;
            if (UI::Image* h = s.highlight.Get()) h->GetGameObject()->SetActive(highlight);
            if (UI::Image* f = s.fade.Get()) {
                // After a win or loss every segment but the landed one is dimmed.
                f->GetGameObject()->SetActive(won && !highlight);
                f->SetColor(Color(0, 0, 0, 0.5f));
            }
        }
    }
    const char* bottom = nullptr;
    switch (state) {
        case State::WaitingForSpin: bottom = "wheel_of_fortune_spin"; break;
        case State::Spinning: bottom = "wheel_of_fortune_spinning"; break;
        case State::CollectReward: bottom = "collect_your_reward"; break;
        case State::NoReward: bottom = "try_again"; break;
        case State::Transition: break;
    }
    if (KorvText* t = _bottomText.Get()) {
        t->GetGameObject()->SetActive(bottom != nullptr);
        if (bottom) t->SetLocalizedString(Localization::Key(bottom));
    }
    if (KorvText* t = _collectText.Get())
        t->SetLocalizedString(Localization::Key(state == State::NoReward ? "ok" : "rewards.collect"));
    // Fired last, so listeners find the widgets already in the new state.
    WheelOfFortuneStateChangedEvent.Fire(state);
}

// With 8 segments of 45 degrees, index 3 gives 2160 - 135 = 2025. The segment's own 135 degrees
// bring the sum back to 2160, six full turns, so it stands at the top.
void WheelOfFortunePopup::OnWheelSpun(std::int32_t index) {
    // Six turns less the segment's place bring it under the pointer.
    _targetAngle = 2160.0f - _anglePerPartition * static_cast<float>(index);
    if (_spinRoutine.IsValid()) StopRoutine(_spinRoutine);
    if (_pointerRoutine.IsValid()) StopRoutine(_pointerRoutine);
    // Set before the routines start: the pointer routine ends at once if it sees a resting pointer
    // and no spin.
    _spinning = true;
    _spinRoutine = StartRoutine(SpinRoutine(this));
    _pointerRoutine = StartRoutine(PointerRoutine(this));
}

Routine WheelOfFortunePopup::SpinRoutine(WheelOfFortunePopup* self) {
    self->UpdateState(State::Spinning);
    const float duration = self->SpinDuration();
    // At least 1, so the tick arithmetic also has a usable count without segments.
    const int count = std::max(1, self->SegmentCount());
    int lastTick = 0;
    float t = 0;
    while (t < duration) {
        const float angle = RotationCurve(t / duration) * self->_targetAngle;
        self->SetWheelAngle(angle);
        t += Time::UnscaledDeltaTime();
        // Counts the segment borders passing the pointer. With 8 segments, 100 degrees give 77.5 /
        // 45, cut to 1, so tick 7; at 120 degrees 97.5 / 45 is cut to 2, so tick 6.
        const int tick = count - static_cast<int>(std::fmod(angle - self->_anglePerPartition / 2, 360.0f) /
                                                  self->_anglePerPartition);
        // lastTick holds the previous tick less one, so this is true when the tick has changed
        // since the last frame, and a border makes one sound however many frames it takes to pass.
        if (tick != lastTick + 1) {
            Play(Clip::WheelOfFortuneTick);
            lastTick = tick - 1;
        }
        // A skip first fades for FadeSeconds while the wheel goes on turning, so it is offered
        // only while more time than that is left.
        self->_canSkip = duration - t > FadeSeconds;
        co_yield nullptr;
    }
    // The loop ends without drawing the curve's last point, so the exact target is set here.
    self->SetWheelAngle(self->_targetAngle);
    // Cleared before DeterminedState, which would otherwise still answer Spinning.
    self->_spinning = false;
    self->_canSkip = false;
    self->_spinRoutine = {};
    const State state = self->DeterminedState();
    self->UpdateState(state);
    Play(state == State::NoReward ? Clip::WheelOfFortuneTooBad : Clip::WheelOfFortuneSuccess);
}

void WheelOfFortunePopup::OnSkipSpinClicked() {
    // A valid skip routine means a skip is already under way, so further clicks are ignored.
    if (_state != State::Spinning || !_canSkip || _skipRoutine.IsValid()) return;
    _skipRoutine = StartRoutine(SkipRoutine(this));
}

// Here show refers to the segments, not the overlay: true takes the black from full to clear,
// false from clear to full. It runs on unscaled time, so the game's time scale does not affect it.
Routine WheelOfFortunePopup::Fade(WheelOfFortunePopup* self, bool show) {
    float elapsed = 0;
    while (elapsed < FadeSeconds) {
        const float v = std::clamp(elapsed / FadeSeconds, 0.0f, 1.0f);
        self->FadeSegments(show ? 1.0f - v : v);
        elapsed += Time::UnscaledDeltaTime();
        co_yield nullptr;
    }
    // The last step in the loop falls short of the end value, so it is set outright.
    self->FadeSegments(show ? 0.0f : 1.0f);
}

Routine WheelOfFortunePopup::SkipRoutine(WheelOfFortunePopup* self) {
    co_yield Fade(self, false);
    // The spin is stopped only once the segments are dark, which hides the jump to the target.
    // Left running, it would keep turning the wheel and finish a second time.
    if (self->_spinRoutine.IsValid()) self->StopRoutine(self->_spinRoutine);
    self->_spinRoutine = {};
    self->_spinning = false;
    self->SetWheelAngle(self->_targetAngle);
    const State state = self->DeterminedState();
    // This also replaces the full black with the result's own dimming of the segments that did not
    // win.
    self->UpdateState(state);
    co_yield WaitForSecondsRealtime{FadeSeconds};
    Play(state == State::NoReward ? Clip::WheelOfFortuneTooBad : Clip::WheelOfFortuneSuccess);
    self->_skipRoutine = {};
    self->_canSkip = false;
}

// Knocks the pointer aside as the wheel passes and lets it swing back. The rotation is read from
// the object each frame, so the deflection carries over from one frame to the next.
Routine WheelOfFortunePopup::PointerRoutine(WheelOfFortunePopup* self) {
    while (true) {
        GameObject* pointer = self->_pointer.Get();
        if (!pointer) co_return;
        float raw = std::fmod(pointer->LocalRotation(), 360.0f);
        // Brings the rotation into 0 to 360, so a pointer deflected by -20 reads as 340.
        if (raw < 0) raw += 360.0f;
        // With the wheel stopped, a raw angle of 100 or less counts as back at rest, and the
        // pointer snaps upright.
        if (!self->_spinning && std::fabs(raw) <= 100.0f) {
            pointer->SetLocalRotation(0);
            co_return;
        }
        // The signed form of the same angle: 340 becomes -20 again, which the push and the clamp
        // below work with.
        const float a = raw > 180.0f ? raw - 360.0f : raw;
        // The knock repeats every 30 degrees of the wheel, 12 times a turn.
        const float b = std::fmod(self->WheelAngle(), 30.0f);
        float push = 0;
        if (b >= 10.0f && b <= 20.0f) {
            // The push grows through the window: at 15 degrees it is -25, at 20 degrees -50.
            push = (b - 10.0f) / 10.0f * -50.0f;
        } else if (raw > 100.0f) {
            // Outside the window the pointer returns toward 0 at 100 degrees a second; for a
            // negative angle the sign makes the push positive.
            push = (a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f)) * -100.0f * Time::UnscaledDeltaTime();
        }
        pointer->SetLocalRotation(std::clamp(a + push, -MaxPointerDeflection, MaxPointerDeflection));
        co_yield nullptr;
    }
}

// Lights the even and the odd lamps in turn, swapping each second, until StopAll ends the routine.
Routine WheelOfFortunePopup::LampRoutine(WheelOfFortunePopup* self) {
    int toggle = 0;
    while (true) {
        for (std::size_t i = 0; i < self->_lampOn.size(); ++i)
            if (GameObject* on = self->_lampOn[i].Get()) on->SetActive(static_cast<int>(i % 2) == toggle);
        toggle = 1 - toggle;
        co_yield WaitForSecondsRealtime{1.0f};
    }
}

// Only asks the wheel to sell a spin. The animation starts from the wheel's spun event, so a
// payment that fails leaves the popup waiting.
void WheelOfFortunePopup::OnNormalSpinClicked() {
    if (_state == State::WaitingForSpin && _arcade) _arcade->WheelOfFortune().NormalSpin();
}

void WheelOfFortunePopup::OnPremiumSpinClicked() {
    if (_state == State::WaitingForSpin && _arcade) _arcade->WheelOfFortune().PremiumSpin();
}

// Adds one element per currency to the strip. A currency already there keeps its element and goes
// on counting, so the strip sums up the spins made while the popup is open.
void WheelOfFortunePopup::AppendToWinnings(const std::string& currency) {
    const CurrencyType type = ToCurrencyType(currency);
    GameObject* strip = _winningsStrip.Get();
    if (type == CurrencyType::Unknown || !strip || _winnings.count(type)) return;
    strip->SetActive(true);
    // The winnings line up in reading order.
    const float x = -120.0f + 80.0f * static_cast<float>(_winnings.size());
    // Places run -120, -40, 40 and 120, so four elements of 80 fit the strip's width of 340. For
    // right-to-left languages the sign is turned, and the first stands at the right.
    GameObject* element = Kit::Node("Winning" + currency, strip, {80, 80},
                                    {LocalizedTextRules::IsCurrentCultureRightToLeft() ? -x : x, 0});
    UI::Image* icon = Kit::Icon(element, "Icon", {56, 56}, {0, 8}, EconomyPopupParts::CurrencySprite(currency, 1));
    KorvText* amount = Kit::Text(element, "Amount", {80, 28}, {0, -26}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
                                 UI::TextAnchor::MiddleCenter, Localization::Integer(std::int64_t{0}));
    auto* target = icon->GetGameObject()->AddComponent<CurrencyAnimationTarget>();
    auto* winning = element->AddComponent<WheelOfFortuneWinning>();
    winning->Setup(amount, target);
    _winnings[type] = winning;
}

// Takes a win or confirms a loss; both go through CollectReward, because a lost spin also leaves a
// pending reward that blocks the next one.
void WheelOfFortunePopup::OnCollectClicked() {
    if (!_arcade || (_state != State::CollectReward && _state != State::NoReward)) return;
    WheelOfFortune& wheel = _arcade->WheelOfFortune();
    if (!wheel.PendingReward()) return;
    // The reward, its first currency and its index are read before collecting, because
    // CollectReward clears the pending reward.
    const CurrenciesPtr reward = wheel.PendingReward()->Reward();
    for (const std::string& name : reward->Keys())
        if (reward->GetValue(name) != 0) AppendToWinnings(name);
    const Currency first = reward->GetCurrency(0);
    const int index = wheel.PendingReward()->Index();
    // This deals new segments at once. The state is still a won one here, so the deal handler
    // ignores them and the old segments stay in view until the transition swaps them.
    wheel.CollectReward(SegmentSource(index));
    if (_transitionRoutine.IsValid()) StopRoutine(_transitionRoutine);
    _transitionRoutine = StartRoutine(TransitionRoutine(this, first));
    UpdateState(State::Transition);
}

// Fades the old segments out, swaps them in the dark and fades the new ones in. The popup accepts
// spins and closing again only at the end.
Routine WheelOfFortunePopup::TransitionRoutine(WheelOfFortunePopup* self, Currency first) {
    // A loss has no valid first currency, so it skips the collect sound and the half-second wait.
    if (first.IsValid()) {
        Play(Clip::WheelOfFortuneCollect);
        co_yield WaitForSecondsRealtime{0.5f};
    }
    co_yield Fade(self, false);
    // Reads the wheel's rewards only now, so it draws whatever the wheel holds at this moment.
    self->CreatePartitions();
    co_yield Fade(self, true);
    self->_transitionRoutine = {};
    self->UpdateState(State::WaitingForSpin);
}

void WheelOfFortunePopup::OnCloseClicked() {
    // A spin, a won reward or a new wheel being dealt holds the popup open.
    if (_state != State::WaitingForSpin) return;
    // Reached only while waiting, so the base class never sees a close click during a spin or a
    // collect.
    Popup::OnCloseClicked();
}

// Every handle is cleared along with its routine, since the click and start code takes a valid
// handle to mean a running routine.
void WheelOfFortunePopup::StopAll() {
    for (RoutineHandle* h : {&_lampRoutine, &_spinRoutine, &_pointerRoutine, &_transitionRoutine, &_skipRoutine}) {
        if (h->IsValid()) StopRoutine(*h);
        *h = {};
    }
    _spinning = false;
    _canSkip = false;
}

void WheelOfFortunePopup::Unsubscribe() {
    _balanceChanged.Reset();
    _wheelSpun.Reset();
    _rewardsDealt.Reset();
}

// Brings the popup back to its unopened look, so it can be opened again. The wheel's pending
// reward is not touched; the next Open replays the spin onto it.
void WheelOfFortunePopup::Closed() {
    Unsubscribe();
    // The routines go before the segments they move and fade are destroyed.
    StopAll();
    if (auto* finder = _targetFinder.Get()) finder->Deactivate();
    ClearPartitions();
    for (auto& [type, element] : _winnings)
        if (WheelOfFortuneWinning* e = element.Get()) GameObject::Destroy(e->GetGameObject());
    _winnings.clear();
    if (GameObject* strip = _winningsStrip.Get()) strip->SetActive(false);
    _state = State::WaitingForSpin;
    Popup::Closed();
}

// The handlers capture this popup, so they are dropped even if it is destroyed without having been
// closed.
void WheelOfFortunePopup::OnDestroy() {
    Unsubscribe();
    Popup::OnDestroy();
}

// Builds the whole popup in code and returns it inactive; prices and segments are filled in by
// Open. Widgets used later are kept in members of the popup.
WheelOfFortunePopup* WheelOfFortunePopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("WheelOfFortunePopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<WheelOfFortunePopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {1000, 660}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("wheel_of_fortune_title"));
    subtitle->GetGameObject()->SetActive(false);
    if (GameObject* close = window->FindChild("CloseButton")) popup->_closeButton = close;

    const ArtLibrary art(ArtLibrary::DefaultDir());
    // Missing art gives a null sprite instead of stopping the build.
    auto picture = [&art](const char* name) { return art.Has(name) ? art.Get(name) : nullptr; };
    popup->_wedgeSprite = picture("Minigames/WheelDisc");
    popup->_dividerSprite = picture("Minigames/WheelDivider");
    UISpriteAssetCollection* uiSprites = UISpriteAssetCollection::Instance();
    popup->_redCross = uiSprites ? uiSprites->GetAsset(UISpriteType::RedCross) : nullptr;
    // The shared sprite collection comes first; the art library is the fallback if it is absent or
    // has no cross.
    if (!popup->_redCross) popup->_redCross = picture("UI/RedCross");

    GameObject* board = Kit::Node("Board", window, {2 * WheelRadius + 60, 2 * WheelRadius + 60}, {-180, -20});
    // The lamps' parent turns with the wheel and carries the rim with its pins.
    popup->_wheel = Kit::Node("Wheel", board, {2 * WheelRadius, 2 * WheelRadius});
    // A sibling of the wheel and not its child, so it is turned separately in SetWheelAngle.
    GameObject* lamps = Kit::Node("Lamps", board, {2 * WheelRadius, 2 * WheelRadius});
    // The rim is drawn larger than the disc: 400 * 256 / 222 is about 461.
    const float rim = 2 * WheelRadius * 256.0f / 222.0f;
    Kit::Icon(lamps, "Rim", {rim, rim}, {0, 0}, picture("Minigames/WheelRim"));
    const SpritePtr lampOn = picture("Minigames/WheelLampOn"), lampOff = picture("Minigames/WheelLampOff");
    for (int i = 0; i < LampCount; ++i) {
        // The added half step keeps the top free of a lamp and puts the first one just beside it.
        // Sine gives x and cosine y, so the lamps run clockwise from the top.
        const float a = 2.0f * 3.14159265f * (static_cast<float>(i) + 0.5f) / LampCount;
        const float r = WheelRadius + 14;
        GameObject* lamp = Kit::Node("Lamp" + std::to_string(i), lamps, {26, 26}, {std::sin(a) * r, std::cos(a) * r});
        Kit::Icon(lamp, "Off", {26, 26}, {0, 0}, lampOff);
        GameObject* on = Kit::Icon(lamp, "On", {34, 34}, {0, 0}, lampOn)->GetGameObject();
        popup->_lampOn.emplace_back(on);
    }
    popup->_lamps = lamps;
    Kit::Icon(board, "Hub", {84, 84}, {0, 0}, picture("Minigames/WheelHub"));
    GameObject* pointer = Kit::Node("Pointer", board, {48, 72}, {0, WheelRadius + 22});
    Kit::Icon(pointer, "Arrow", {48, 72}, {0, 0}, picture("Minigames/WheelPointer"));
    popup->_pointer = pointer;

    GameObject* side = Kit::Node("Side", window, {360, 520}, {290, -20});
    // Builds one spin button and stores its parts in the members passed by reference. Open fills
    // in price and icon later.
    auto spinButton = [&](const char* name, float y, ButtonStyleType style, void (WheelOfFortunePopup::*click)(),
                          WeakRef<KorvButton>& button, WeakRef<KorvText>& price, WeakRef<UI::Image>& icon) {
        KorvButton* b = Kit::Button(side, name, {300, 86}, {0, y}, style, nullptr);
        b->OnClick.Add([popup, click] { (popup->*click)(); }, popup);
        Kit::Text(b->GetGameObject(), "Label", {150, 60}, {-60, 2}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
                  UI::TextAnchor::MiddleCenter, Localization::Key("wheel_of_fortune_spin_button"));
        icon = Kit::Icon(b->GetGameObject(), "Icon", {48, 48}, {50, 2});
        price = Kit::Text(b->GetGameObject(), "Price", {70, 56}, {105, 2}, TextStyleType::WhiteHeaderSh,
                          FontSize::Size30);
        RightToLeftMirror::OfChildren(b->GetGameObject());  // read from the right: "1 (gem) Spin"
        button = b;
    };
    spinButton("NormalSpinButton", 120, ButtonStyleType::ShopGreen, &WheelOfFortunePopup::OnNormalSpinClicked,
               popup->_normalButton, popup->_normalPrice, popup->_normalIcon);
    spinButton("PremiumSpinButton", 10, ButtonStyleType::ShopGold, &WheelOfFortunePopup::OnPremiumSpinClicked,
               popup->_premiumButton, popup->_premiumPrice, popup->_premiumIcon);
    // Skip and collect share the height 65, midway between the spin buttons at 120 and 10. They
    // can overlap because UpdateState shows only one of these groups at a time.
    KorvButton* skip = Kit::Button(side, "SkipButton", {240, 80}, {0, 65}, ButtonStyleType::RoundedBlue,
                                   Localization::Key("skip"));
    skip->OnClick.Add([popup] { popup->OnSkipSpinClicked(); }, popup);
    popup->_skipButton = skip;
    KorvButton* collect = Kit::Button(side, "CollectButton", {280, 86}, {0, 65}, ButtonStyleType::ShopGreen, nullptr);
    collect->OnClick.Add([popup] { popup->OnCollectClicked(); }, popup);
    popup->_collectText = Kit::Text(collect->GetGameObject(), "Label", {250, 60}, {0, 2}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size30, UI::TextAnchor::MiddleCenter,
                                    Localization::Key("rewards.collect"));
    popup->_collectButton = collect;
    popup->_bottomText = Kit::Text(side, "BottomText", {340, 70}, {0, -110}, TextStyleType::NavyDarkDefault,
                                   FontSize::Size30);
    UI::Image* stripImage = Kit::Icon(side, "Winnings", {340, 90}, {0, -205}, picture("Minigames/WheelWinningsStrip"));
    stripImage->SetType(UI::Image::Type::Sliced);
    GameObject* strip = stripImage->GetGameObject();
    // Hidden until AppendToWinnings adds the first currency, and hidden again in Closed.
    strip->SetActive(false);
    popup->_winningsStrip = strip;
    // Read from the right the buttons stand at the left, the wheel at the
    // right; the wheel itself turns as it does in every language.
    auto* mirror = window->AddComponent<RightToLeftMirror>();
    mirror->Add(UI::RectTransform::Of(board));
    mirror->Add(UI::RectTransform::Of(side));
    mirror->Apply();
    // The banner stands over the window's top: the whole, banner and all,
    // centred between the screen's top and foot, and shrunk on a screen too
    // small for it, keeps a margin to every edge.
    const FitToParentWidth::Reach reach = FitToParentWidth::ReachOf(window);
    // Shifts the window by half the difference: a reach of 400 above and 330 below gives -35,
    // which leaves 365 on both sides of the centre.
    UI::RectTransform::Of(window)->SetAnchoredPosition({0, (reach.below - reach.above) / 2});
    auto* fit = window->AddComponent<FitToParentWidth>();
    fit->SetMargin(ScreenMargin);
    fit->SetReach(reach);
    fit->Fit();
    // Ties the flying currencies to this popup's winnings strip; Open activates the finder and
    // Closed deactivates it.
    auto* finder = root->AddComponent<WheelOfFortuneCurrencyAnimationTargetFinder>();
    finder->SetPopup(popup);
    popup->_targetFinder = finder;
    return popup;
}

}  // namespace Korv
