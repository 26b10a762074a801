/*
 * Keeps the airship's picture in step with an AirshipState. State events either set it down at an
 * island or create a path view, whose presence makes Update follow the route. Each Update moves
 * the airship along the path first and then sets the height and scale of its picture above the map
 * position. During a sped-up trip AirshipFlightProgress supplies the position instead, and the
 * arrival is applied only when that race yields no more fraction. Initialize must run after Setup,
 * since it draws the current state at once.
 */
#include "worldmap/AirshipView.h"

#include <algorithm>
#include <cmath>

#include "core/DeltaTimeType.h"
#include "core/services/Timing.h"
#include "economy/SpeedupPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMapView.h"

namespace Korv {

void AirshipView::Initialize(AirshipState* airship, PopupManager* popupManager, IslandsManager* islandsManager,
                             Timing* timing, VIPGameManager*, WorldMapView* worldMapView) {
    _airship = airship;
    _popupManager = popupManager;
    _timing = timing;
    _worldMapView = worldMapView;
    if (islandsManager) {
        _visitingStarted = islandsManager->VisitingStartedEvent.Subscribe([this] { SetHidden(true); });
        _visitingStopped = islandsManager->VisitingStoppedEvent.Subscribe([this] { SetHidden(false); });
        // The events tell only of changes, so a visit already under way is read here.
        if (islandsManager->IsVisiting()) SetHidden(true);
    }
    if (!_airship) return;
    _stateChanged = _airship->StateChangedEvent.Subscribe(
        [this](AirshipState::State previous, AirshipState::State state) { OnStateChanged(previous, state); });
    _upspeeded = _airship->UpspeededEvent.Subscribe([this](float from) { OnUpspeeded(from); });
    // Applies the present state by hand, as no event will come for it. Passing it as both previous
    // and new state keeps any lift from starting.
    OnStateChanged(_airship->CurrentState(), _airship->CurrentState());
}

// Only the object's active state changes. The subscriptions stay, so state changes still reach a
// hidden airship and it is up to date when shown again.
void AirshipView::SetHidden(bool hidden) {
    _hidden = hidden;
    GetGameObject()->SetActive(!hidden);
}

void AirshipView::OnStateChanged(AirshipState::State previous, AirshipState::State state) {
    _tapEnabled = state == AirshipState::State::Travelling;
    // Keeps the picture from jumping to the island while a sped-up trip still races there.
    // UpdatePositionAndAngle calls this method again when the race is over. The tap flag above
    // follows the state without waiting.
    if (_progress.IsUpspeeding() || !_airship) return;
    const IslandId island = _airship->CurrentIslandId();
    switch (state) {
        case AirshipState::State::Landed:
        case AirshipState::State::Hovering:
            // Without a path view CanUpdate is false, so Update stops moving the airship and it
            // stays where PlaceAt puts it.
            _worldMapPathView.reset();
            _inAir = state == AirshipState::State::Hovering;
            ShowProgress(false);
            PlaceAt(_worldMapView ? _worldMapView->GetWorldMapIslandPosition(island) : Vector3{});
            Draw(_currentAngle);
            // Nothing to animate when it was landed already (as at the start).
            _lift = state == AirshipState::State::Landed && previous != AirshipState::State::Landed ? Lift::Land
                                                                                                   : Lift::None;
            _liftTime = 0.0f;
            break;
        case AirshipState::State::Travelling: {
            const WorldMapPathPtr& path = _airship->WorldMapPath();
            if (path) {
                WorldMapView* map = _worldMapView;
                _worldMapPathView.emplace(
                    *path, [map](IslandId id) { return map ? map->GetWorldMapIslandPosition(id) : Vector3{}; },
                    _currentAngle);
            }
            _inAir = true;
            ShowProgress(true);
            // Needs the new path view and _inAir set above: the first places the airship without
            // waiting for a frame, the second lets Draw pick a propeller frame.
            UpdatePositionAndAngle();
            // A trip resumed after loading hovers on; a new one takes off.
            _lift = previous == AirshipState::State::Landed ? Lift::TakeOff : Lift::None;
            _liftTime = 0.0f;
            break;
        }
    }
}

// Starts the race from the completion the trip had before the speed-up, on the same game clock
// that UpdatePositionAndAngle reads. The bar goes, as the position no longer follows the trip's
// completion.
void AirshipView::OnUpspeeded(float fromCompletionPercentage) {
    _progress.OnUpspeeded(fromCompletionPercentage, _timing ? _timing->GameTime() : 0.0);
    ShowProgress(false);
}

void AirshipView::OnClicked() {
    if (!_airship || _airship->CurrentState() != AirshipState::State::Travelling || !_popupManager) return;
    const auto& process = _airship->TravelUpspeedableProcess();
    if (!process) return;
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    auto request = std::make_shared<SpeedupPopupRequest>(process, "airship");
    request->SetTexts("airship", "traveling");
    request->SetCancelButton("wait", "", nullptr, art.Get("UI/WaitIcon"));
    request->SetIcon(art.Get("UI/BalloonIcon"), nullptr, true, true);
    _popupManager->RequestSinglePopup(request);
}

void AirshipView::UpdatePositionAndAngle() {
    if (!_worldMapPathView || !_airship) return;
    float fraction = 0.0f;
    const auto& process = _airship->TravelUpspeedableProcess();
    // Without a process the trip counts as complete, which puts the airship at the route's end.
    const float completion = process ? process->CompletionPercentage() : 1.0f;
    if (_progress.IsUpspeeding()) {
        const auto a = _progress.Fraction(completion, _timing ? _timing->GameTime() : 0.0);
        if (!a) {
            // The race is over, so the state held back meanwhile is applied. Travelling as the
            // previous state lets a landed airship play its landing lift. The return is needed
            // because this call may have cleared the path view used below.
            OnStateChanged(AirshipState::State::Travelling, _airship->CurrentState());
            return;
        }
        fraction = *a;
    } else {
        fraction = *_progress.Fraction(completion, 0.0);
    }
    Vector3 position;
    float angle = 0.0f;
    _worldMapPathView->GetPositionAndAngle(fraction, position, angle);
    PlaceAt(position);
    Draw(angle);
    if (_parts.progressFill && _progressShown) {
        // Shrinks the fill and shifts it so that its left edge stays put, given a centred picture.
        // With a width of 120 and completion 0.25 the fill is 30 wide at x = -45, spanning -60 to
        // -30.
        const float width = _parts.progressWidth * std::clamp(completion, 0.0f, 1.0f);
        _parts.progressFill->SetSize({std::max(width, 1.0f), 12.0f});
        GameObject* fill = _parts.progressFill->GetGameObject();
        fill->SetLocalPosition({(width - _parts.progressWidth) * 0.5f, 0.0f, fill->LocalPosition().z});
    }
}

void AirshipView::PlaceAt(Vector3 position) {
    _position = position;
    // Keeps the object's own z, so moving over the map does not change its depth.
    GetGameObject()->SetLocalPosition({position.x, position.y, GetGameObject()->LocalPosition().z});
}

Vector3 AirshipView::Position() const { return _position; }

bool AirshipView::Flipped() const {
    return _parts.directionalSprites.GetDirectionalSprite(_currentAngle).IsFlipped();
}

void AirshipView::Draw(float angle) {
    _currentAngle = angle;
    const DirectionalSprite& entry = _parts.directionalSprites.GetDirectionalSprite(angle);
    if (!_parts.sprite || entry._sprites.empty()) return;
    // The propeller's frames are the entry's first child; the lights blink with them.
    const auto& frames = entry._childSprites.empty() ? entry._sprites : entry._childSprites.front()._sprites;
    // Ten frames a second, wrapped to the list: at 1.27 s with 8 frames, 12 % 8 gives frame 4. On
    // the ground it stays at frame 0.
    const int frame = _inAir && !frames.empty() ? static_cast<int>(_airTime * 10.0f) % static_cast<int>(frames.size()) : 0;
    _parts.sprite->SetSprite(frames.empty() ? entry._sprites.front() : frames[static_cast<std::size_t>(frame)]);
    _parts.sprite->SetFlipX(entry.IsFlipped());
    if (_parts.shadow) {
        // Copies what the picture has just been given, so this must follow the lines above.
        _parts.shadow->SetSprite(_parts.sprite->GetSprite());
        _parts.shadow->SetFlipX(entry.IsFlipped());
    }
}

void AirshipView::ShowProgress(bool shown) {
    _progressShown = shown;
    if (_parts.progressRoot) _parts.progressRoot->SetActive(shown);
}

void AirshipView::Update() {
    const float dt = _timing ? _timing->GetDeltaTime(DeltaTimeType::Animation) : Time::DeltaTime();
    _airTime += dt;
    if (CanUpdate()) {
        UpdatePositionAndAngle();
    } else if (_inAir || _lift != Lift::None) {
        Draw(_currentAngle);
    }
    // The lift: the picture rises above its shadow to take off and sinks to land.
    float height = _inAir ? FlyingHeight + HoverHeight * std::sin(_airTime * 6.2831853f / HoverPeriod) : 0.0f;
    if (_lift != Lift::None) {
        _liftTime += dt;
        const float t = std::clamp(_liftTime / LiftDuration, 0.0f, 1.0f);
        // Eases in and out, replacing the hover height while a lift runs. At t = 0.25 it gives
        // about 0.156, so a take-off is at 6.25 and a landing at 33.75.
        const float eased = t * t * (3.0f - 2.0f * t);
        height = (_lift == Lift::TakeOff ? eased : 1.0f - eased) * FlyingHeight;
        if (t >= 1.0f) _lift = Lift::None;
    }
    if (_parts.sprite) {
        GameObject* picture = _parts.sprite->GetGameObject();
        // Grows from 0.8 on the ground to full size at FlyingHeight. The clamp stops the upper
        // half of the bob from enlarging it further.
        const float scale = 0.8f + 0.2f * std::clamp(height / FlyingHeight, 0.0f, 1.0f);
        picture->SetLocalPosition({0.0f, height, picture->LocalPosition().z});
        picture->SetLocalScale({scale, scale, 1.0f});
    }
}

void AirshipView::OnDestroy() {
    // The callbacks hold this object's pointer, so they must not outlive it.
    _stateChanged.Reset();
    _upspeeded.Reset();
    _visitingStarted.Reset();
    _visitingStopped.Reset();
}

}  // namespace Korv
