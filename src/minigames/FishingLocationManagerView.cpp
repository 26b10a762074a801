/*
 * Builds one hidden spot per position in the island's setup and moves the spots between three
 * lists: waiting, shown, and used up for the current quest. The fishing event's notifications
 * drive those moves, and UpdateVisibleLocations compares the shown count with the event's target.
 * While the quest runs, a tap on a spot starts a game and requests its popup; the finished game
 * marks the spot as played, which makes it the first to leave when the target drops. The art must
 * be set before Initialize, which creates the sprites from it.
 */
#include "minigames/FishingLocationManagerView.h"

#include <algorithm>
#include <memory>

#include "content/assets/ArtLibrary.h"
#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/types/IslandSetup.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingMinigame.h"
#include "minigames/FishingMinigamePopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

// Without art, or when the picture is missing, the renderer is still created but gets no sprite,
// so callers can use the result without a null check.
SpriteRenderer* AddSprite(GameObject* parent, const char* name, const ArtLibrary* art, const char* picture,
                          const std::string& sortingLayer, int order) {
    GameObject* o = GameObject::Create(name, parent);
    auto* r = o->AddComponent<SpriteRenderer>();
    if (art && art->Has(picture)) r->SetSprite(art->Get(picture));
    r->SetSortingLayerName(sortingLayer);
    r->SetSortingOrder(order);
    return r;
}

// A quest whose reward is ready to collect does not count as running, even if its timer still is;
// neither does a null event.
bool QuestRunning(const FishingEvent* event) {
    return event && event->QuestTimerRunning() && !event->QuestCollectable();
}

}  // namespace

// ---- a spot ----

FishingLocation* FishingLocation::Create(GameObject* parent, const ArtLibrary* art, const std::string& sortingLayer) {
    GameObject* root = GameObject::Create("FishingLocation", parent);
    auto* location = root->AddComponent<FishingLocation>();
    location->_sprite = AddSprite(root, "Spot", art, "Minigames/FishingSpot", sortingLayer, 0);
    GameObject* one = AddSprite(root, "SplashOne", art, "Minigames/FishingSplashOne", sortingLayer, 1)->GetGameObject();
    GameObject* two = AddSprite(root, "SplashTwo", art, "Minigames/FishingSplashTwo", sortingLayer, 1)->GetGameObject();
    // Both splashes start hidden; the Splash routine turns one on for a moment after a catch.
    one->SetActive(false);
    two->SetActive(false);
    location->_splashOne = one;
    location->_splashTwo = two;
    return location;
}

// The pointers are borrowed, not owned, and hooks points at the manager's own member, so it has to
// stay valid as long as the spot uses it. The spot stays hidden until the manager picks it.
void FishingLocation::Initialize(FishingEvent* fishingEvent, PopupManager* popupManager, OverlayManager* overlayManager,
                                 IslandView* islandView, Vector3 position, const FishingLocationHooks* hooks) {
    _fishingEvent = fishingEvent;
    _popupManager = popupManager;
    _overlayManager = overlayManager;
    _islandView = islandView;
    _hooks = hooks;
    GetGameObject()->SetLocalPosition(position);
    GetGameObject()->SetActive(false);
}

// Showing and hiding both clear the played mark, so the manager has to read HasPlayed before it
// hides a spot.
void FishingLocation::SetActive(bool active) {
    GetGameObject()->SetActive(active);
    _hasPlayed = false;
}

bool FishingLocation::IsShown() const { return GetGameObject()->ActiveSelf(); }

// The flag is kept even when no hook is set, so HasIcon reports what was last asked for.
void FishingLocation::SetIcon(bool show) {
    _hasIcon = show;
    if (_hooks && _hooks->setIcon) _hooks->setIcon(*this, show);
}

void FishingLocation::OnClicked() {
    if (!_fishingEvent) return;
    if (QuestRunning(_fishingEvent)) {
        ZoomTo(nullptr);
        // The game has to exist before the popup is requested, because the request carries its
        // pointer.
        StartMinigame();
        if (_popupManager && _minigame)
            _popupManager->RequestSinglePopup(std::make_shared<FishingMinigamePopupRequest>(_minigame));
    } else {
        // To start the quest, or to collect it.
        _fishingEvent->OpenQuestPopup();
    }
}

// A spot has at most one game at a time. A second tap during a game keeps the current one, and the
// popup is requested for it again.
void FishingLocation::StartMinigame() {
    if (_minigame || !_fishingEvent) return;
    _minigame = &_fishingEvent->StartMinigame();
    _fishCaught = _minigame->FishCaughtEvent.Subscribe([this](std::int32_t n) { OnFishCaught(n); });
    _finished = _minigame->FinishedEvent.Subscribe([this](std::int32_t s) { OnMinigameFinished(s); });
}

// A miss (0) shows nothing, 1 fish uses the first splash and a larger amount the second. A hidden
// spot starts no routine.
void FishingLocation::OnFishCaught(std::int32_t amount) {
    if (amount <= 0) return;
    GameObject* splash = (amount == 1 ? _splashOne : _splashTwo).Get();
    if (!splash || !GetGameObject()->ActiveInHierarchy()) return;
    // A stopped routine never reaches its own hiding step, so the other splash is switched off by
    // hand below. The same splash simply stays on and its time starts afresh.
    if (_splash.IsValid()) StopRoutine(_splash);
    if (GameObject* other = (amount == 1 ? _splashTwo : _splashOne).Get()) other->SetActive(false);
    _splash = StartRoutine(Splash(this, splash));
}

Routine FishingLocation::Splash(FishingLocation* self, GameObject* splash) {
    splash->SetActive(true);
    co_yield WaitForSecondsRealtime{SplashSeconds};
    splash->SetActive(false);
    // Clearing the handle tells OnFishCaught that no splash is left to stop.
    self->_splash = {};
}

int FishingLocation::SplashShown() const {
    if (const GameObject* two = _splashTwo.Get(); two && two->ActiveSelf()) return 2;
    if (const GameObject* one = _splashOne.Get(); one && one->ActiveSelf()) return 1;
    return 0;
}

// The score is not needed here. Dropping the pointer lets the next tap start a new game on this
// spot, and the played mark puts it first in line to be removed.
void FishingLocation::OnMinigameFinished(std::int32_t) {
    _hasPlayed = true;
    _fishCaught.Reset();
    _finished.Reset();
    _minigame = nullptr;
}

// The callback waits out the zoom time even when no zoom hook is set. On a spot that is not active
// in the hierarchy it is dropped without being called.
void FishingLocation::ZoomTo(std::function<void(FishingLocation*)> callback) {
    if (_hooks && _hooks->zoomTo) _hooks->zoomTo(*this, ZoomDuration);
    if (callback && GetGameObject()->ActiveInHierarchy()) StartRoutine(AfterZoom(this, std::move(callback)));
}

Routine FishingLocation::AfterZoom(FishingLocation* self, std::function<void(FishingLocation*)> callback) {
    co_yield WaitForSeconds{ZoomDuration};
    callback(self);
}

// The handlers capture this, so they are released before the spot goes away.
void FishingLocation::OnDestroy() {
    _fishCaught.Reset();
    _finished.Reset();
    _minigame = nullptr;
}

// ---- the spots of an island ----

void FishingLocationManagerView::Initialize(const IslandSetup& setup, FishingEvent* fishingEvent,
                                            PopupManager* popupManager, OverlayManager* overlayManager,
                                            IslandView* islandView) {
    // Initialize can run again: old handlers go first, then the old spots of all three lists are
    // destroyed, so nothing from the previous setup remains.
    Unsubscribe();
    for (auto* list : {&_inactive, &_active, &_played})
        for (FishingLocation* l : *list) GameObject::Destroy(l->GetGameObject());
    _inactive.clear();
    _active.clear();
    _played.clear();
    _fishingEvent = fishingEvent;
    _popupManager = popupManager;
    _overlayManager = overlayManager;
    _islandView = islandView;
    for (const Vector3& position : setup.FishingLocations()) {
        FishingLocation* location = FishingLocation::Create(GetGameObject(), _art, _sortingLayer);
        location->Initialize(fishingEvent, popupManager, overlayManager, islandView, position, &_hooks);
        _inactive.push_back(location);
    }
    if (_fishingEvent) {
        // When the event stops, the spots used up by the quest also return to the waiting list,
        // which UpdateVisibleLocations alone would not do.
        _isActiveChanged = _fishingEvent->IsActiveChangedEvent.Subscribe([this](bool active) {
            if (!active) ReturnAllLocations();
            UpdateVisibleLocations();
        });
        _questStarted = _fishingEvent->QuestStartedEvent.Subscribe([this] { OnQuestStarted(); });
        _questAchieved = _fishingEvent->QuestAchievedEvent.Subscribe([this] { OnQuestAchieved(); });
        _locationsChanged = _fishingEvent->ActiveLocationsChangedEvent.Subscribe([this](int) { UpdateVisibleLocations(); });
        _questStopped = _fishingEvent->QuestStoppedEvent.Subscribe([this] {
            ReturnAllLocations();
            UpdateVisibleLocations();
        });
    }
    _initialized = true;
    // The event may already have a quest in progress, and the handlers only hear of later changes,
    // so the current state is applied once here.
    UpdateVisibleLocations();
}

// Brings the shown spots in line with the event. With a quest in progress it adds or removes the
// difference, and an equal count changes nothing; otherwise it hides every shown spot and makes it
// available again, leaving the used-up list alone.
void FishingLocationManagerView::UpdateVisibleLocations() {
    if (_fishingEvent && _fishingEvent->IsActive() && _fishingEvent->QuestInProgress()) {
        const int target = _fishingEvent->ActiveLocations();
        const int shown = static_cast<int>(_active.size());
        if (target > shown) {
            // The shown count was taken before the loop, so the bound holds while _active grows.
            // With a target of 4, 2 shown and 1 waiting, one spot is added and the loop ends
            // early.
            for (int i = 0; i < target - shown && !_inactive.empty(); ++i) {
                // The result is used directly as an index, which relies on Range leaving out its
                // upper bound.
                const int index = Random::Range(0, static_cast<int>(_inactive.size()));
                FishingLocation* location = _inactive[static_cast<std::size_t>(index)];
                _inactive.erase(_inactive.begin() + index);
                location->SetActive(true);
                // A quest can be in progress before its timer runs; such spots appear without an
                // icon and get it from OnQuestStarted.
                location->SetIcon(_fishingEvent->QuestTimerRunning());
                _active.push_back(location);
            }
        } else if (target < shown) {
            // Played spots go first: they sort last and leave from the end.
            std::stable_sort(_active.begin(), _active.end(), [](const FishingLocation* a, const FishingLocation* b) {
                // With A played and B and C not, the order A, B, C becomes B, C, A, so A leaves
                // first. If none is played, the stable sort keeps the order and the spot shown
                // last leaves.
                return !a->HasPlayed() && b->HasPlayed();
            });
            for (int i = 0; i < shown - target && !_active.empty(); ++i) {
                FishingLocation* location = _active.back();
                _active.pop_back();
                location->SetIcon(false);
                location->SetActive(false);
                // Gone for the rest of this quest.
                _played.push_back(location);
            }
        }
        return;
    }
    for (FishingLocation* location : _active) {
        location->SetIcon(false);
        location->SetActive(false);
        _inactive.push_back(location);
    }
    _active.clear();
}

// Used-up spots were hidden when they left the shown list, so only the shown ones need hiding
// here. Callers refresh the display afterwards.
void FishingLocationManagerView::ReturnAllLocations() {
    for (FishingLocation* location : _active) {
        location->SetIcon(false);
        location->SetActive(false);
    }
    _inactive.insert(_inactive.end(), _active.begin(), _active.end());
    _inactive.insert(_inactive.end(), _played.begin(), _played.end());
    _active.clear();
    _played.clear();
}

void FishingLocationManagerView::OnQuestStarted() {
    for (FishingLocation* location : _active) location->SetIcon(true);
}

// The spots stay shown and only lose their icons.
void FishingLocationManagerView::OnQuestAchieved() {
    for (FishingLocation* location : _active) location->SetIcon(false);
}

// With no spot shown, the callback is never called.
void FishingLocationManagerView::FocusOnRandomLocation(std::function<void(FishingLocation*)> callback) {
    if (_active.empty()) return;
    FishingLocation* location = _active[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_active.size())))];
    location->ZoomTo(std::move(callback));
}

// The handlers capture this view, so they are dropped both before a new Initialize and on
// destruction.
void FishingLocationManagerView::Unsubscribe() {
    _isActiveChanged.Reset();
    _questStarted.Reset();
    _questAchieved.Reset();
    _locationsChanged.Reset();
    _questStopped.Reset();
}

void FishingLocationManagerView::OnDestroy() { Unsubscribe(); }

}  // namespace Korv
