#include "minigames/fishing/FishingMinigamePopup.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "content/assets/ArtLibrary.h"
#include "content/assets/MaterialAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BaseIslandView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandsManagerView.h"
#include "island/OverlayManager.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingMinigame.h"
#include "minigames/FishingMinigamePopupRequest.h"
#include "quests/TimedQuest.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

FishingMinigamePopupRequest::FishingMinigamePopupRequest(FishingMinigame* fishingMinigame)
    : PopupRequest(typeid(FishingMinigamePopup), true, false, false, false, false, HUDRegionType::All),
      _fishingMinigame(fishingMinigame) {}

namespace {

constexpr float BarWidth = 720;
constexpr float BarHeight = 56;

void Play(Clip clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, 1.0f, 0.0f);
}

SpritePtr Picture(const char* name) {
    static const ArtLibrary art(ArtLibrary::DefaultDir());
    return art.Has(name) ? art.Get(name) : nullptr;
}

void Shown(const WeakRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

template <typename T>
bool IsShown(const WeakRef<T>& ref) {
    const T* c = ref.Get();
    if constexpr (std::is_same_v<T, GameObject>)
        return c && c->ActiveSelf();
    else
        return c && c->GetGameObject()->ActiveSelf();
}

// A zone or the marker spans its share of the bar, full height.
void Span(GameObject* object, float from, float to) {
    if (!object) return;
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    rect->SetAnchors({from, 0}, {to, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

std::pair<float, float> AnchorsOf(const GameObject* object) {
    if (!object) return {0, 0};
    const UI::RectTransform* rect = UI::RectTransform::Of(const_cast<GameObject*>(object));
    return {rect->AnchorMin().x, rect->AnchorMax().x};
}

void SetNumber(const WeakRef<KorvText>& text, std::int64_t value) {
    if (KorvText* t = text.Get()) t->SetLocalizedString(Localization::Integer(value));
}

// A counter that runs from one whole number to another over a time.
Routine CountText(std::function<void(std::int64_t)> set, std::int64_t from, std::int64_t to, float duration) {
    float t = 0;
    while (t < duration) {
        set(from + static_cast<std::int64_t>(std::floor(static_cast<double>(to - from) * t / duration)));
        t += Time::UnscaledDeltaTime();
        co_yield nullptr;
    }
    set(to);
}

}  // namespace

// ---- FishResultItem ----

void FishResultItem::Initialize() {
    Shown(_textGroup, false);
    _excessValue = 0;
    if (KorvText* t = _excessText.Get()) t->SetLocalizedString(Localization::Format("+{0}", {Localization::Integer(0)}));
    // Its appear: the fish pops in at full size.
    GetGameObject()->SetLocalScale({1, 1, 1});
}

void FishResultItem::ShowExcessText(std::int32_t excess, float duration) {
    Shown(_textGroup, true);
    if (_count.IsValid()) StopRoutine(_count);
    _count = StartRoutine(Count(this, excess, duration));
}

Routine FishResultItem::Count(FishResultItem* self, std::int32_t to, float duration) {
    co_yield CountText(
        [self](std::int64_t v) {
            self->_excessValue = static_cast<std::int32_t>(v);
            if (KorvText* t = self->_excessText.Get())
                t->SetLocalizedString(Localization::Format("+{0}", {Localization::Integer(v)}));
        },
        0, to, duration);
    self->_count = {};
}

bool FishResultItem::ExcessShown() const { return IsShown(_textGroup); }

void FishResultItem::PlaySpriteAnimation() {
    if (AnimatedSpriteImage* sprite = _sprite.Get()) {
        sprite->Reset();
        sprite->Play();
    }
}

FishResultItem* FishResultItem::Create(GameObject* parent, float cellSize) {
    GameObject* root = Kit::Node("FishResultItem", parent, {cellSize, cellSize});
    auto* item = root->AddComponent<FishResultItem>();
    UI::Image* image = Kit::Icon(root, "Fish", {cellSize + 14, cellSize + 14}, {0, 0}, Picture("Currencies/FishFrame0"));
    // Linked before it wakes, as a template would have it.
    image->GetGameObject()->SetActive(false);
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 6; ++i)
        if (SpritePtr s = Picture(("Currencies/FishFrame" + std::to_string(i)).c_str())) frames.push_back(s);
    auto* sprite = image->GetGameObject()->AddComponent<AnimatedSpriteImage>();
    sprite->SetImage(image);
    sprite->SetSprites(std::move(frames));
    sprite->SetFPS(12);
    sprite->SetAnimationMode(AnimationMode::Single);
    sprite->SetPlayOnStart(false);
    item->_sprite = sprite;
    image->GetGameObject()->SetActive(true);
    GameObject* group = Kit::Node("TextGroup", root, {cellSize, 30}, {0, -cellSize / 2 + 8});
    Kit::Frame(group, "Back", {cellSize, 30}, {0, 0}, FrameGradientType::IslandPopupBlue, 12);
    item->_excessText = Kit::Text(group, "Excess", {cellSize, 28}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                  FontSize::Size22);
    item->_textGroup = group;
    group->SetActive(false);
    return item;
}

// ---- start content ----

void FishingMinigamePopupStartContent::SetActive(bool active) { GetGameObject()->SetActive(active); }

// ---- reel ----

void FishingMinigamePopupReelButton::Initialize(FishingMinigame* minigame) {
    Deinitialize();
    _minigame = minigame;
    if (!_minigame) return;
    _canCatchChanged = _minigame->CanCatchChangedEvent.Subscribe([this](bool can) { OnCanCatchChanged(can); });
    OnCanCatchChanged(_minigame->CanCatch());
}

void FishingMinigamePopupReelButton::OnCanCatchChanged(bool canCatch) {
    _enabledLook = canCatch;
    // Without the scene's materials (a bare test scene) the look stays.
    MaterialAssetCollection* materials = MaterialAssetCollection::IsAvailable() ? MaterialAssetCollection::Instance() : nullptr;
    if (!materials) return;
    const MaterialPtr material =
        materials->GetAsset(canCatch ? MaterialType::UITransparent : MaterialType::UITransparentGreyscale);
    for (auto& image : _images)
        if (UI::Image* i = image.Get()) i->SetMaterial(material);
}

void FishingMinigamePopupReelButton::OnPointerDown(UI::PointerEventData&) { Press(); }

void FishingMinigamePopupReelButton::Press() {
    if (_minigame && _minigame->CanCatch()) _minigame->CatchFish();
}

void FishingMinigamePopupReelButton::Deinitialize() {
    _canCatchChanged.Reset();
    _minigame = nullptr;
}

// ---- playing content ----

void FishingMinigamePopupPlayingContent::Initialize(FishingMinigame* minigame) {
    Deinitialize();
    _minigame = minigame;
    if (!_minigame) return;
    _started = _minigame->StartedEvent.Subscribe([this] { OnStarted(); });
    _caught = _minigame->FishCaughtEvent.Subscribe([this](std::int32_t n) { OnFishCaught(n); });
    _moved = _minigame->MarkerMovedEvent.Subscribe([this](float p) { OnMarkerMoved(p); });
    _finished = _minigame->FinishedEvent.Subscribe([this](std::int32_t s) { OnMinigameFinished(s); });
    _areaMoved = _minigame->Area().AreaMovedEvent.Subscribe([this] { OnAreaMoved(); });
    if (FishingMinigamePopupReelButton* reel = _reel.Get()) reel->Initialize(_minigame);
    Shown(_timer, false);
    if (KorvText* t = _scoreText.Get()) t->GetGameObject()->SetActive(false);
    Shown(_banner, false);
    Shown(_marker, false);
    OnAreaMoved();
    OnMarkerMoved(_minigame->MarkerPosition());
    _countdown = StartRoutine(Countdown(this));
}

void FishingMinigamePopupPlayingContent::OnAreaMoved() {
    if (!_minigame) return;
    const FishingMinigameArea& area = _minigame->Area();
    Span(_green.Get(), area.GreenAreaStartPercentage() / 100, area.GreenAreaEndPercentage() / 100);
    Span(_yellow.Get(), area.YellowAreaStartPercentage() / 100, area.YellowAreaEndPercentage() / 100);
}

void FishingMinigamePopupPlayingContent::OnMarkerMoved(float position) {
    Span(_marker.Get(), position / 100, position / 100);
}

float FishingMinigamePopupPlayingContent::MarkerAnchor() const { return AnchorsOf(_marker.Get()).first; }
std::pair<float, float> FishingMinigamePopupPlayingContent::GreenAnchors() const { return AnchorsOf(_green.Get()); }
std::pair<float, float> FishingMinigamePopupPlayingContent::YellowAnchors() const { return AnchorsOf(_yellow.Get()); }
bool FishingMinigamePopupPlayingContent::BannerShown() const { return IsShown(_banner); }
bool FishingMinigamePopupPlayingContent::ScoreShown() const { return IsShown(_scoreText); }
bool FishingMinigamePopupPlayingContent::TimerShown() const { return IsShown(_timer); }
bool FishingMinigamePopupPlayingContent::MarkerShown() const { return IsShown(_marker); }

void FishingMinigamePopupPlayingContent::SetBannerText(const char* key) {
    if (KorvText* t = _bannerText.Get()) t->SetLocalizedString(Localization::Key(key));
}

void FishingMinigamePopupPlayingContent::SetBannerNumber(int number) {
    if (KorvText* t = _bannerText.Get()) t->SetLocalizedString(Localization::Integer(number));
}

// The banner grows in, then its text shows.
Routine FishingMinigamePopupPlayingContent::ShowBanner(FishingMinigamePopupPlayingContent* self) {
    GameObject* banner = self->_banner.Get();
    if (!banner) co_return;
    banner->SetActive(true);
    if (KorvText* t = self->_bannerText.Get()) t->GetGameObject()->SetActive(false);
    float t = 0;
    while (t < BannerTweenSeconds) {
        const float s = std::clamp(t / BannerTweenSeconds, 0.0f, 1.0f);
        banner->SetLocalScale({1, s, 1});
        t += Time::UnscaledDeltaTime();
        co_yield nullptr;
    }
    banner->SetLocalScale({1, 1, 1});
    if (KorvText* text = self->_bannerText.Get()) text->GetGameObject()->SetActive(true);
}

// The banner shrinks away and hides with its text.
Routine FishingMinigamePopupPlayingContent::BannerOut(FishingMinigamePopupPlayingContent* self) {
    GameObject* banner = self->_banner.Get();
    if (!banner) co_return;
    float t = 0;
    while (t < BannerTweenSeconds) {
        banner->SetLocalScale({1, 1.0f - std::clamp(t / BannerTweenSeconds, 0.0f, 1.0f), 1});
        t += Time::UnscaledDeltaTime();
        co_yield nullptr;
    }
    banner->SetLocalScale({1, 1, 1});
    banner->SetActive(false);
    self->_bannerRoutine = {};
}

Routine FishingMinigamePopupPlayingContent::Countdown(FishingMinigamePopupPlayingContent* self) {
    co_yield ShowBanner(self);
    for (int i = 0; i < CountdownSeconds; ++i) {
        Play(Clip::FishingCountdown);
        self->SetBannerNumber(CountdownSeconds - i);
        co_yield WaitForSecondsRealtime{CountdownInterval};
    }
    Play(Clip::FishingCountdownFinished);
    self->SetBannerText("start_exclamation");
    co_yield WaitForSecondsRealtime{CountdownInterval};
    self->_countdown = {};
    self->_bannerRoutine = self->StartRoutine(BannerOut(self));
    if (self->_minigame) self->_minigame->StartPlaying();
}

void FishingMinigamePopupPlayingContent::OnStarted() {
    Shown(_timer, true);
    Shown(_marker, true);
    if (_timerRoutine.IsValid()) StopRoutine(_timerRoutine);
    _timerRoutine = StartRoutine(Timer(this));
}

Routine FishingMinigamePopupPlayingContent::Timer(FishingMinigamePopupPlayingContent* self) {
    while (self->_minigame && self->_minigame->IsPlaying()) {
        const int seconds = static_cast<int>(std::ceil(self->_minigame->TimeLeft()));
        SetNumber(self->_timerText, seconds);
        if (seconds < TimerSoundSeconds) Play(Clip::FishingTimer);
        co_yield WaitForSecondsRealtime{1.0f};
    }
    Shown(self->_marker, false);
    self->_timerRoutine = {};
}

void FishingMinigamePopupPlayingContent::OnFishCaught(std::int32_t amount) {
    const char* key = "miss";
    if (amount >= 2) {
        Play(Clip::FishingCatchTwo);
        key = "great";
    } else if (amount == 1) {
        Play(Clip::FishingCatchOne);
        key = "good_exclamation";
    } else {
        Play(Clip::FishingCatchNone);
    }
    if (KorvText* t = _scoreText.Get()) {
        t->SetLocalizedString(Localization::Key(key));
        t->GetGameObject()->SetActive(true);
    }
    if (_score.IsValid()) StopRoutine(_score);
    _score = StartRoutine(ScoreDisplay(this));
}

Routine FishingMinigamePopupPlayingContent::ScoreDisplay(FishingMinigamePopupPlayingContent* self) {
    co_yield WaitForSecondsRealtime{ScoredTextShowDuration};
    if (KorvText* t = self->_scoreText.Get()) t->GetGameObject()->SetActive(false);
    self->_score = {};
}

void FishingMinigamePopupPlayingContent::OnMinigameFinished(std::int32_t) {
    _finished.Reset();
    if (_timerRoutine.IsValid()) StopRoutine(_timerRoutine);
    _timerRoutine = {};
    if (_end.IsValid()) StopRoutine(_end);
    _end = StartRoutine(EndAnimation(this));
}

Routine FishingMinigamePopupPlayingContent::EndAnimation(FishingMinigamePopupPlayingContent* self) {
    Shown(self->_marker, false);
    SetNumber(self->_timerText, 0);
    Play(Clip::FishingTimesUp);
    if (self->_bannerRoutine.IsValid()) self->StopRoutine(self->_bannerRoutine);
    self->_bannerRoutine = {};
    self->SetBannerText("time_is_up");
    co_yield ShowBanner(self);
    co_yield WaitForSecondsRealtime{TimeUpBannerShowDuration};
    Shown(self->_timer, false);
    co_yield BannerOut(self);
    self->_end = {};
    self->MinigameFinishedEvent.Fire();
}

void FishingMinigamePopupPlayingContent::StopAll() {
    for (RoutineHandle* h : {&_countdown, &_timerRoutine, &_score, &_end, &_bannerRoutine}) {
        if (h->IsValid()) StopRoutine(*h);
        *h = {};
    }
}

void FishingMinigamePopupPlayingContent::Deinitialize() {
    StopAll();
    _started.Reset();
    _caught.Reset();
    _moved.Reset();
    _finished.Reset();
    _areaMoved.Reset();
    _minigame = nullptr;
    if (FishingMinigamePopupReelButton* reel = _reel.Get()) reel->Deinitialize();
}

FishingMinigamePopupPlayingContent* FishingMinigamePopupPlayingContent::Create(GameObject* parent) {
    GameObject* root = Kit::Node("PlayingContent", parent, {0, 0});
    UI::RectTransform::Of(root)->Stretch();
    auto* content = root->AddComponent<FishingMinigamePopupPlayingContent>();

    UI::Image* bar = Kit::Icon(root, "Bar", {BarWidth, BarHeight}, {0, 40}, Picture("Minigames/FishingBar"));
    bar->SetType(UI::Image::Type::Sliced);
    content->_bar = bar->GetGameObject();
    auto zone = [&](const char* name, const char* sprite) {
        UI::Image* image = Kit::Icon(bar->GetGameObject(), name, {0, 0}, {0, 0}, Picture(sprite));
        image->SetType(UI::Image::Type::Sliced);
        image->SetRaycastTarget(false);
        return image->GetGameObject();
    };
    content->_green = zone("GreenZone", "Minigames/FishingZoneGreen");
    content->_yellow = zone("YellowZone", "Minigames/FishingZoneYellow");
    // The marker is a point on the bar; its picture hangs over it, taller than the bar.
    GameObject* marker = Kit::Node("Marker", bar->GetGameObject(), {0, 0});
    Kit::Icon(marker, "Needle", {22, BarHeight + 28}, {0, 0}, Picture("Minigames/FishingMarker"))->SetRaycastTarget(false);
    content->_marker = marker;
    Span(marker, 0, 0);

    // The reel: pressing it casts a catch.
    UI::Image* reelImage = Kit::Icon(root, "Reel", {170, 170}, {0, -130}, Picture("Minigames/FishingReel"));
    reelImage->SetRaycastTarget(true);
    auto* reel = reelImage->GetGameObject()->AddComponent<FishingMinigamePopupReelButton>();
    reel->_images.emplace_back(reelImage);
    content->_reel = reel;

    content->_scoreText = Kit::Text(root, "ScoreText", {320, 70}, {0, 120}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size50);
    content->_scoreText.Get()->GetGameObject()->SetActive(false);

    GameObject* timer = Kit::Node("Timer", root, {140, 70}, {300, -130});
    Kit::Frame(timer, "Back", {140, 70}, {0, 0}, FrameGradientType::IslandPopupBlue, 20);
    content->_timerText = Kit::Text(timer, "TimerText", {120, 60}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size40);
    timer->SetActive(false);
    content->_timer = timer;

    UI::Image* banner = Kit::Icon(root, "Banner", {460, 120}, {0, 40}, Picture("Minigames/FishingCountdownBanner"));
    banner->SetType(UI::Image::Type::Sliced);
    content->_bannerText = Kit::Text(banner->GetGameObject(), "BannerText", {420, 100}, {0, 0},
                                     TextStyleType::WhiteHeaderSh, FontSize::Size60);
    banner->GetGameObject()->SetActive(false);
    content->_banner = banner->GetGameObject();
    return content;
}

// ---- end content ----

void FishingMinigamePopupEndContent::SetCaught(std::int64_t value) {
    _caught = value;
    SetNumber(_caughtText, value);
}

void FishingMinigamePopupEndContent::SetProgress(std::int64_t value) {
    _progress = value;
    if (KorvText* t = _progressText.Get())
        t->SetLocalizedString(Localization::Format("{0}/{1}", {Localization::Integer(value), Localization::Integer(_goal)}));
}

void FishingMinigamePopupEndContent::Initialize(std::int32_t score, std::int64_t progress, std::int64_t goal) {
    Deinitialize();
    _goal = goal;
    if (KorvText* t = _goalText.Get())
        t->SetLocalizedString(
            Localization::Format("{0} {1}", {Localization::Key("fishing_goal"), Localization::Integer(goal)}));
    SetProgress(progress);
    SetCaught(0);
    _animation = StartRoutine(Animation(this, score, progress, goal));
}

bool FishingMinigamePopupEndContent::RemainingShown() const { return IsShown(_remaining); }

Routine FishingMinigamePopupEndContent::Animation(FishingMinigamePopupEndContent* self, std::int32_t score,
                                                  std::int64_t progress, std::int64_t goal) {
    self->_done = false;
    if (KorvButton* b = self->_continue.Get()) b->GetGameObject()->SetActive(false);
    if (KorvText* t = self->_remaining.Get()) t->GetGameObject()->SetActive(false);
    const int shown = std::clamp(score, 0, MaxFish);
    GameObject* grid = self->_grid.Get();
    const float cell = 56;
    for (int i = 0; i < shown && grid; ++i) {
        const int row = i / Columns, column = i % Columns;
        FishResultItem* item = FishResultItem::Create(grid, cell);
        UI::RectTransform::Of(item->GetGameObject())
            ->SetAnchoredPosition({(static_cast<float>(column) - (Columns - 1) / 2.0f) * cell,
                                   -static_cast<float>(row) * cell + 1.5f * cell});
        item->Initialize();
        self->_fishItems.emplace_back(item);
        co_yield CountText([self](std::int64_t v) { self->SetCaught(v); }, i, i + 1, ShowFishDelay);
        Play(Clip::FishingSplat);
    }
    if (score > MaxFish) {
        const std::int32_t excess = score - MaxFish;
        const float duration = static_cast<float>(excess) * ShowFishDelay;
        if (FishResultItem* last = self->_fishItems.empty() ? nullptr : self->_fishItems.back().Get())
            last->ShowExcessText(excess, duration);
        co_yield CountText([self](std::int64_t v) { self->SetCaught(v); }, MaxFish, score, duration);
    }
    co_yield WaitForSecondsRealtime{1.0f};
    const std::int64_t newProgress = std::min<std::int64_t>(progress + std::max(score, 0), goal);
    self->StartRoutine(CountText([self](std::int64_t v) { self->SetCaught(v); }, std::max(score, 0), 0, 1.0f));
    co_yield CountText([self](std::int64_t v) { self->SetProgress(v); }, progress, newProgress, 1.0f);
    self->SetCaught(0);
    if (KorvText* t = self->_remaining.Get()) {
        t->SetLocalizedString(Localization::Format(Localization::Key("fishing_progress_remaining"),
                                                   {Localization::Integer(goal - newProgress)}));
        t->GetGameObject()->SetActive(goal - newProgress > 0);
    }
    if (KorvButton* b = self->_continue.Get()) b->GetGameObject()->SetActive(true);
    self->_done = true;
    self->_animation = {};
    self->_idle = self->StartRoutine(Idle(self));
}

Routine FishingMinigamePopupEndContent::Idle(FishingMinigamePopupEndContent* self) {
    while (!self->_fishItems.empty()) {
        co_yield WaitForSecondsRealtime{Random::Range(1.0f, 3.0f)};
        const int index = Random::Range(0, static_cast<int>(self->_fishItems.size()));
        if (FishResultItem* item = self->_fishItems[static_cast<std::size_t>(index)].Get()) item->PlaySpriteAnimation();
    }
}

void FishingMinigamePopupEndContent::Deinitialize() {
    for (RoutineHandle* h : {&_animation, &_idle}) {
        if (h->IsValid()) StopRoutine(*h);
        *h = {};
    }
    StopAllRoutines();
    for (auto& item : _fishItems)
        if (FishResultItem* i = item.Get()) GameObject::Destroy(i->GetGameObject());
    _fishItems.clear();
    _done = false;
}

FishingMinigamePopupEndContent* FishingMinigamePopupEndContent::Create(GameObject* parent,
                                                                       std::function<void()> onContinue) {
    GameObject* root = Kit::Node("EndContent", parent, {0, 0});
    UI::RectTransform::Of(root)->Stretch();
    auto* content = root->AddComponent<FishingMinigamePopupEndContent>();
    Kit::Frame(root, "FishBack", {420, 250}, {-170, 30}, FrameGradientType::IslandPopupBlue, 18);
    content->_grid = Kit::Node("FishGrid", root, {400, 240}, {-170, 30});
    GameObject* side = Kit::Node("Side", root, {300, 300}, {260, 30});
    Kit::Text(side, "CaughtLabel", {280, 40}, {0, 120}, TextStyleType::NavyDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("fishing_caught"));
    content->_caughtText = Kit::Text(side, "Caught", {200, 60}, {0, 75}, TextStyleType::NavyDarkDefault,
                                     FontSize::Size50);
    Kit::Text(side, "ProgressLabel", {280, 40}, {0, 20}, TextStyleType::NavyDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("fishing_progress"));
    content->_progressText = Kit::Text(side, "Progress", {240, 60}, {0, -25}, TextStyleType::NavyDarkDefault,
                                       FontSize::Size50);
    content->_goalText = Kit::Text(side, "Goal", {280, 40}, {0, -75}, TextStyleType::NavyDarkDefault,
                                   FontSize::Size30);
    content->_remaining = Kit::Text(root, "Remaining", {700, 44}, {0, -130}, TextStyleType::NavyDarkDefault,
                                    FontSize::Size30);
    KorvButton* next = Kit::Button(root, "ContinueButton", {260, 80}, {0, -200}, ButtonStyleType::ShopGreen,
                                   Localization::Key("continue"));
    next->OnClick.Add([onContinue] { onContinue(); }, content);
    content->_continue = next;
    return content;
}

// ---- the popup ----

void FishingMinigamePopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _fishingEvent = popupViewModel ? popupViewModel->Get<FishingEvent>() : nullptr;
    _islandsManagerView = popupViewModel ? popupViewModel->Get<IslandsManagerView>() : nullptr;
    _playingFinished.Reset();
    if (FishingMinigamePopupPlayingContent* playing = _playing.Get())
        _playingFinished = playing->MinigameFinishedEvent.Subscribe([this] { OnMinigameFinished(); });
}

void FishingMinigamePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto fishing = GetRequest<FishingMinigamePopupRequest>();
    _minigame = fishing ? fishing->Minigame() : nullptr;
    SetContent(true, false, false);
    HoldIslandInput();
}

void FishingMinigamePopup::HoldIslandInput() {
    BaseIslandView* island = _islandsManagerView ? _islandsManagerView->CurrentIslandView() : nullptr;
    if (!island) return;
    if (IslandCameraOperatorView* camera = island->CameraOperatorView()) {
        camera->PushDisableInputRequest(this);
        _camera = camera;
    }
    if (OverlayManager* overlay = island->GetOverlayManager()) {
        overlay->DisableInteractionRequest(this);
        _overlayManager = overlay;
    }
}

void FishingMinigamePopup::ReleaseIslandInput() {
    if (OverlayManager* overlay = _overlayManager.Get()) overlay->EnableInteractionRequest(this);
    _overlayManager = {};
    if (IslandCameraOperatorView* camera = _camera.Get()) camera->PopDisableInputRequest(this);
    _camera = {};
}

bool FishingMinigamePopup::HeaderShown() const { return IsShown(_header); }

void FishingMinigamePopup::SetContent(bool startEnabled, bool reelEnabled, bool endEnabled) {
    if (auto* s = _start.Get()) s->SetActive(startEnabled);
    if (auto* p = _playing.Get()) p->GetGameObject()->SetActive(reelEnabled);
    if (auto* e = _end.Get()) e->GetGameObject()->SetActive(endEnabled);
    Shown(_header, startEnabled || endEnabled);
    Shown(_background, startEnabled || endEnabled);
}

void FishingMinigamePopup::OnStartClicked() {
    if (!IsOpen() || !_start.Get() || !_start.Get()->GetGameObject()->ActiveSelf()) return;
    SetContent(false, true, false);
    if (auto* p = _playing.Get()) p->Initialize(_minigame);
}

void FishingMinigamePopup::OnMinigameFinished() {
    SetContent(false, false, true);
    TimedQuest* quest = _fishingEvent ? _fishingEvent->FishingQuest() : nullptr;
    const std::int64_t progress = quest ? quest->Quest().Progress() : 0;
    const std::int64_t goal = quest ? quest->Quest().TargetAmount() : 0;
    if (auto* e = _end.Get()) e->Initialize(_minigame ? _minigame->Score() : 0, progress, goal);
}

void FishingMinigamePopup::OnContinueClicked() {
    if (auto* e = _end.Get(); e && e->GetGameObject()->ActiveSelf()) Close(false);
}

void FishingMinigamePopup::Closed() {
    if (_fishingEvent) _fishingEvent->StopMinigame();
    _minigame = nullptr;
    if (auto* e = _end.Get()) e->Deinitialize();
    if (auto* p = _playing.Get()) p->Deinitialize();
    ReleaseIslandInput();
    Popup::Closed();
}

void FishingMinigamePopup::OnDestroy() {
    _playingFinished.Reset();
    ReleaseIslandInput();
    Popup::OnDestroy();
}

FishingMinigamePopup* FishingMinigamePopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("FishingMinigamePopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<FishingMinigamePopup>();
    // The window's panel and banner are the header and background; the game
    // itself plays over the island without them.
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {960, 600}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("fishing"));
    subtitle->GetGameObject()->SetActive(false);
    // No way out but playing: the game is paid when the popup closes.
    if (GameObject* close = window->FindChild("CloseButton")) close->SetActive(false);
    popup->_background = window;
    popup->_header = title->GetGameObject();

    GameObject* stage = Kit::Node("Stage", root, {960, 600});
    GameObject* startRoot = Kit::Node("StartContent", stage, {960, 600});
    auto* start = startRoot->AddComponent<FishingMinigamePopupStartContent>();
    Kit::Icon(startRoot, "Reel", {200, 200}, {-250, 20}, Picture("Minigames/FishingReel"));
    Kit::Text(startRoot, "Instructions", {520, 220}, {130, 40}, TextStyleType::NavyDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("fishing_minigame_instructions"));
    KorvButton* startButton = Kit::Button(startRoot, "StartButton", {280, 90}, {0, -200}, ButtonStyleType::ShopGreen,
                                          Localization::Key("fishing_minigame_start"));
    startButton->OnClick.Add([popup] { popup->OnStartClicked(); }, popup);
    popup->_startButton = startButton;
    popup->_start = start;
    popup->_playing = FishingMinigamePopupPlayingContent::Create(stage);
    popup->_end = FishingMinigamePopupEndContent::Create(stage, [popup] { popup->OnContinueClicked(); });
    popup->SetContent(true, false, false);
    return popup;
}

}  // namespace Korv
