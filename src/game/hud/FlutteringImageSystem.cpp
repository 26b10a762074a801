/*
 * Streams pictures across one rectangle. Initialize stores the corners, so it has to run before
 * Play, which picks a builder, measures one picture, fills the pool and prewarms the screen. Two
 * routines then take over, one spawning and one moving. A picture sits either inactive in the pool
 * or in the active list; GetFromPool and ReturnToPool carry it between the two. Stop ends both
 * routines and destroys the pictures, as the next kind needs its own.
 */
#include "game/hud/FlutteringImageSystem.h"

#include <cmath>

#include "core/Log.h"
#include "core/Random.h"
#include "core/services/Timing.h"
#include "core/services/WaitForAnimationTimeSeconds.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UIPlacement.h"

namespace Korv {

// The match is exact and case-sensitive. An unknown name gives None, which makes Play stop the
// running kind and start nothing.
FlutteringImageSystem::FlutteringImageType FlutteringImageSystem::GetFlutteringImageType(const std::string& currency) {
    static const std::pair<const char*, FlutteringImageType> kinds[] = {
        {"Cash", FlutteringImageType::Cash},     {"Gold", FlutteringImageType::Gold},
        {"GoldKey", FlutteringImageType::GoldKey}, {"SilverKey", FlutteringImageType::SilverKey},
        {"Token", FlutteringImageType::Token},   {"XP", FlutteringImageType::XP},
        {"Boost", FlutteringImageType::Boost},   {"DiamondKey", FlutteringImageType::DiamondKey},
    };
    for (const auto& [name, type] : kinds)
        if (currency == name) return type;
    Log::Warning("Cannot determine FlutteringImageType for currency '" + currency + "'");
    return FlutteringImageType::None;
}

void FlutteringImageSystem::Initialize(Timing* timing) {
    _timing = timing;
    Vector3 corners[4];
    // The corners are read once, in local space, so a later change of the rectangle's size shows
    // only after another Initialize.
    if (auto* rect = GetGameObject()->GetComponent<UI::RectTransform>()) {
        rect->GetLocalCorners(corners);
        _bottomLeft = corners[0];
        _topLeft = corners[1];
        _topRight = corners[2];
        _bottomRight = corners[3];
    }
}

void FlutteringImageSystem::Play(const std::string& currency) {
    const FlutteringImageType type = GetFlutteringImageType(currency);
    // The running kind keeps running: starting it again would double the
    // pictures and the routines (a reward popup plays again after doubling).
    if (_isPlaying && type == _currentFlutteringImageType) return;
    // Stop empties the pool, so pictures of two kinds never mix. It also resets the current type,
    // which is why the new type is stored after it.
    if (_isPlaying) Stop();
    _currentFlutteringImageType = type;
    if (type == FlutteringImageType::None) return;
    _currentTemplate = nullptr;
    for (const auto& [kind, builder] : _templates)
        if (kind == type) {
            _currentTemplate = builder;
            break;
        }
    if (!_currentTemplate) {
        _currentFlutteringImageType = FlutteringImageType::None;
        return;
    }
    // One picture is built before the pool is sized, because its extents are part of the distance
    // to travel.
    FlutteringImage* first = Create();
    if (!first) {
        _currentFlutteringImageType = FlutteringImageType::None;
        return;
    }
    first->GetGameObject()->SetActive(false);
    _flutteringImagesPool.push_back(first);
    const Vector3 e = first->Extents();
    const bool horizontal = _direction == Direction::Left || _direction == Direction::Right;
    // The path starts one extent outside the near edge and ends one extent outside the far edge.
    // With a width of 600 and an extent of 50 that is 700 units, or 7 seconds at speed 100.
    const float distance = horizontal ? (_bottomRight.x - _bottomLeft.x) + 2 * e.x : (_topLeft.y - _bottomLeft.y) + 2 * e.y;
    _travelTime = _speed > 0 ? distance / _speed : 0.0f;
    // The most pictures that can be in flight at once (a hair of tolerance
    // keeps 7 / 0.1 at 70).
    const std::size_t poolSize =
        _spawnDelayMin > 0 ? static_cast<std::size_t>(std::ceil(_travelTime / _spawnDelayMin - 1e-4f)) : 1;
    // The measured picture already counts as one. If the builder fails, the pool stays smaller and
    // GetFromPool tries to build the rest on demand.
    while (_flutteringImagesPool.size() < poolSize) {
        FlutteringImage* image = Create();
        if (!image) break;
        image->GetGameObject()->SetActive(false);
        _flutteringImagesPool.push_back(image);
    }
    _isPlaying = true;
    // Prewarm draws from the pool, so it has to follow the filling above.
    Prewarm(_travelTime);
    _spawnRoutine = SpawnRoutine();
    // A routine that did not start leaves an empty handle, so Stop will not try to stop it.
    if (!StartRoutine(_spawnRoutine).IsValid()) _spawnRoutine = Routine();
    _moveRoutine = MoveRoutine();
    if (!StartRoutine(_moveRoutine).IsValid()) _moveRoutine = Routine();
}

FlutteringImage* FlutteringImageSystem::Create() {
    if (!_currentTemplate) return nullptr;
    FlutteringImage* image = _currentTemplate(GetGameObject());
    if (image) image->Initialize();
    return image;
}

// The caller must place the picture, since a recycled one still stands where it was last put. One
// built here because the pool ran empty joins the pool when it leaves the rectangle, so the pool
// grows to fit.
FlutteringImage* FlutteringImageSystem::GetFromPool() {
    FlutteringImage* image = nullptr;
    if (_flutteringImagesPool.empty()) {
        image = Create();
        if (!image) return nullptr;
        Log::Warning("There were not enough " + image->GetGameObject()->Name() + " instances available in the pool.");
    } else {
        image = _flutteringImagesPool.front();
        _flutteringImagesPool.pop_front();
        image->GetGameObject()->SetActive(true);
    }
    _activeFlutteringImages.push_back(image);
    return image;
}

void FlutteringImageSystem::ReturnToPool(FlutteringImage* image) {
    image->GetGameObject()->SetActive(false);
    std::erase(_activeFlutteringImages, image);
    _flutteringImagesPool.push_back(image);
}

// Places the picture just outside the edge it enters by, at a random point along that edge. Going
// Up with a bottom of -300 and an extent of 50, it starts at y = -350.
void FlutteringImageSystem::SetStartingPosition(FlutteringImage* image) {
    const Vector3 e = image->Extents();
    const float r = Random::Value();
    Vector3 p;
    switch (_direction) {
        case Direction::Up: p = {_bottomLeft.x + (_bottomRight.x - _bottomLeft.x) * r, _bottomLeft.y - e.y, 0}; break;
        case Direction::Down: p = {_topLeft.x + (_topRight.x - _topLeft.x) * r, _topLeft.y + e.y, 0}; break;
        case Direction::Left: p = {_bottomRight.x + e.x, _bottomRight.y + (_topRight.y - _bottomRight.y) * r, 0}; break;
        case Direction::Right: p = {_bottomLeft.x - e.x, _bottomLeft.y + (_topLeft.y - _bottomLeft.y) * r, 0}; break;
    }
    HUDPlacement::SetLocalPosition(image->GetGameObject(), p);
}

// A picture is gone once its trailing side reaches the far edge. Going Left with a left edge of
// -300 and an extent of 50, that happens at x = -350. A gone picture is pooled without storing its
// new position.
bool FlutteringImageSystem::Move(FlutteringImage* image, float dt) {
    const Vector3 e = image->Extents();
    const float step = _speed * dt;
    Vector3 p = image->GetGameObject()->LocalPosition();
    bool gone = false;
    switch (_direction) {
        case Direction::Left: p.x -= step; gone = p.x + e.x <= _bottomLeft.x; break;
        case Direction::Right: p.x += step; gone = p.x - e.x >= _bottomRight.x; break;
        case Direction::Up: p.y += step; gone = p.y - e.y >= _topLeft.y; break;
        case Direction::Down: p.y -= step; gone = p.y + e.y <= _bottomLeft.y; break;
    }
    if (gone) {
        ReturnToPool(image);
        return false;
    }
    HUDPlacement::SetLocalPosition(image->GetGameObject(), p);
    return true;
}

void FlutteringImageSystem::MoveAll(float dt) {
    // From the end: a picture returned to the pool leaves the list safely.
    for (std::size_t i = _activeFlutteringImages.size(); i-- > 0;) Move(_activeFlutteringImages[i], dt);
}

float FlutteringImageSystem::NextDelay() { return Random::Range(_spawnDelayMin, _spawnDelayMax); }

// Plays the past travel time in one go, oldest picture first. With 7 seconds and delays of 0.5,
// the first picture moves 6.5 seconds ahead, the next 6, and so on; the last stays at its starting
// position. The delays must be above zero for the loop to run down.
void FlutteringImageSystem::Prewarm(float seconds) {
    while (seconds > 0) {
        const float delay = NextDelay();
        FlutteringImage* image = GetFromPool();
        if (!image) return;
        SetStartingPosition(image);
        seconds -= delay;
        if (seconds > 0) Move(image, seconds);
    }
}

// Waits before the first spawn, since Prewarm has just left a picture at the entry edge.
Routine FlutteringImageSystem::SpawnRoutine() {
    while (true) {
        const float delay = NextDelay();
        if (_timing)
            co_yield WaitForAnimationTimeSeconds(*_timing, delay);
        else
            co_yield WaitForSeconds{delay};
        if (FlutteringImage* image = GetFromPool()) SetStartingPosition(image);
    }
}

Routine FlutteringImageSystem::MoveRoutine() {
    while (true) {
        co_yield nullptr;
        MoveAll(_timing ? _timing->GetDeltaTime(DeltaTimeType::Unscaled) : Time::UnscaledDeltaTime());
    }
}

void FlutteringImageSystem::Stop() {
    _isPlaying = false;
    if (_spawnRoutine.IsValid()) StopRoutine(_spawnRoutine);
    if (_moveRoutine.IsValid()) StopRoutine(_moveRoutine);
    _spawnRoutine = Routine();
    _moveRoutine = Routine();
    _currentFlutteringImageType = FlutteringImageType::None;
    _currentTemplate = nullptr;
    while (!_activeFlutteringImages.empty()) ReturnToPool(_activeFlutteringImages.back());
    // Active pictures have been pooled by now, so this one pass destroys every picture.
    _flutteringImagesPool.ForEach([](FlutteringImage* image) { GameObject::Destroy(image->GetGameObject()); });
    _flutteringImagesPool.clear();
}

// Only forgets the pointers; unlike Stop, it destroys no picture itself.
void FlutteringImageSystem::OnDestroy() {
    _activeFlutteringImages.clear();
    _flutteringImagesPool.clear();
}

}  // namespace Korv
