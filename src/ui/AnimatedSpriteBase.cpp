/*
 * Turns elapsed time into a sprite index and hands that sprite to the subclass through
 * UpdateSprite. While the animation plays, Update feeds Animate, which moves the clock on and lets
 * FrameStep pick the next index by mode. Play, Start and the synced paths call Animate with zero
 * time so that a frame shows at once. SyncedLoop begins in OnEnable instead of Start, and every
 * replay books the next one through ActionInvoker until OnDisable cancels it.
 */
#include "ui/AnimatedSpriteBase.h"

#include <algorithm>
#include <cmath>

#include "core/Action.h"
#include "core/services/ActionInvoker.h"
#include "core/extensions/Extensions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/services/TimingView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Mathf.h"

namespace Korv {

namespace {

Action SyncedPlayAction(AnimatedSpriteBase* self, void (AnimatedSpriteBase::*method)()) {
    return Action::Bind(self, method, "SyncedPlay");
}

}  // namespace

void AnimatedSpriteBase::Play() {
    _isPlaying = true;
    Animate(0.0f);
}

void AnimatedSpriteBase::Pause() { _isPlaying = false; }

void AnimatedSpriteBase::Stop() {
    _playOnStart = false;
    _isPlaying = false;
    Rewind();
}

void AnimatedSpriteBase::Reset() { Rewind(); }

void AnimatedSpriteBase::Rewind() {
    _spriteIndex = 0;
    _currentTime = 0.0f;
    _lastFrameTime = 0.0f;
    // With more than one sprite, sign 0 keeps the first ping-pong step on index 0, where FrameStep
    // then sets the sign to 1.
    _pingpongSign = 0;
    _waitUntilTime = 0.0f;
}

void AnimatedSpriteBase::SetAnimationMode(AnimationMode mode) {
    if (mode == _animationMode) return;
    _animationMode = mode;
    Rewind();
}

void AnimatedSpriteBase::SetWaitAtEndSeconds(float seconds) {
    if (Mathf::Approximately(seconds, _waitAtEndSeconds)) return;
    _waitAtEndSeconds = seconds;
    Rewind();
}

// Reads the old list's size, so it has to run before the list is replaced. Index 3 of 6 with 4 new
// frames gives floor(3 / 6 * 4) = 2.
int AnimatedSpriteBase::ReplacedIndex(int newCount) const {
    const int oldCount = static_cast<int>(_sprites.size());
    int index = 0;
    if (oldCount > 0)
        index = static_cast<int>(std::floor(static_cast<float>(_spriteIndex) / static_cast<float>(oldCount) *
                                            static_cast<float>(newCount)));
    // No frames at all: nothing to show, and no index below 0.
    return newCount > 0 ? std::clamp(index, 0, newCount - 1) : 0;
}

void AnimatedSpriteBase::ShowReplaced(int index) {
    _spriteIndex = index;
    if (!_sprites.empty()) UpdateSprite(_sprites[static_cast<std::size_t>(index)]);
}

void AnimatedSpriteBase::ReplaceSprites(const std::vector<SpritePtr>& sprites) {
    const int index = ReplacedIndex(static_cast<int>(sprites.size()));
    // Sprites() hands out a reference to this very list, and assigning a vector from its own
    // iterators is undefined.
    if (&sprites != &_sprites) _sprites.assign(sprites.begin(), sprites.end());
    ShowReplaced(index);
}

void AnimatedSpriteBase::ReplaceSprites(std::vector<SpritePtr>&& sprites) {
    const int index = ReplacedIndex(static_cast<int>(sprites.size()));
    _sprites = std::move(sprites);
    ShowReplaced(index);
}

// ---- frame loop ---------------------------------------------------------------

void AnimatedSpriteBase::Animate(float deltaTime) {
    if (_sprites.empty()) {
        const GameObject* object = GetGameObject();
        Log::Warning("[AnimatedSprite] Missing Sprites for '" +
                     (object ? Extensions::GetHierarchyName(*object) : std::string()) + "'");
        return;
    }
    _currentTime += deltaTime;
    // At 12 frames per second a step needs more than about 0.083 s since the last one, and none
    // happens before the wait at an end is over.
    if (_currentTime >= _waitUntilTime && _currentTime - _lastFrameTime > 1.0f / _framesPerSecond) {
        // At most one frame per step; the rest of the time is dropped.
        _lastFrameTime = _currentTime;
        FrameStep();
    }
    // Single and SyncedLoop can step past the end, and SetSprites may have shortened the list, so
    // the index is clamped before use.
    const int last = static_cast<int>(_sprites.size()) - 1;
    _spriteIndex = std::clamp(_spriteIndex, 0, last);
    UpdateSprite(_sprites[static_cast<std::size_t>(_spriteIndex)]);
}

void AnimatedSpriteBase::FrameStep() {
    const int count = static_cast<int>(_sprites.size());
    const int last = count - 1;
    auto waitHere = [this] { _waitUntilTime = _currentTime + _waitAtEndSeconds; };
    switch (_animationMode) {
        case AnimationMode::Loop:
            _spriteIndex = (_spriteIndex + 1) % count;
            if (_spriteIndex == last) waitHere();
            break;
        case AnimationMode::PingEndPong:
        case AnimationMode::PingPongEnd:
            _spriteIndex += _pingpongSign;
            // Three sprites run 0, 0, 1, 2, 1, 0, 1. PingEndPong waits at both ends, PingPongEnd
            // only at index 0.
            if (_spriteIndex >= last) {
                _spriteIndex = last;
                _pingpongSign = -1;
                if (_animationMode == AnimationMode::PingEndPong) waitHere();
            } else if (_spriteIndex <= 0) {
                _spriteIndex = 0;
                _pingpongSign = 1;
                waitHere();
            }
            break;
        case AnimationMode::Random:
            _spriteIndex = Random::Range(0, count);
            break;
        case AnimationMode::Single:
        case AnimationMode::SyncedLoop:
            _spriteIndex += 1;
            // The index stays at the end, so Play alone does not start over; a rewind has to come
            // first, as in SyncedPlay.
            if (_spriteIndex >= last) _isPlaying = false;
            break;
        default:
            break;
    }
}

void AnimatedSpriteBase::Update() {
    if (!_isPlaying) return;
    Animate(TimingView::IsAvailable() ? TimingView::Instance()->GetDeltaTime(_deltaTimeType) : Time::DeltaTime());
}

void AnimatedSpriteBase::Start() {
    if (!_sprites.empty() && _playOnStart && _animationMode != AnimationMode::SyncedLoop) {
        _isPlaying = true;
        Animate(0.0f);
    }
}

// ---- synced loop ---------------------------------------------------------------

float AnimatedSpriteBase::SyncPhase() const {
    // Written as a negation so that a NaN interval is turned away too.
    if (!(_syncInterval > 0.0f)) return 0.0f;
    // The phase comes from the application clock, not from this object: 17 s into the run, an
    // interval of 5 s gives 2 s for every component that uses it.
    return static_cast<float>(std::fmod(Time::UnscaledTimeSinceStart(), static_cast<double>(_syncInterval)));
}

void AnimatedSpriteBase::ScheduleSyncedPlay(float delay) {
    // Without an interval there is no beat to follow: play once.
    if (!(_syncInterval > 0.0f)) return;
    ActionInvoker::Invoke(this, SyncedPlayAction(this, &AnimatedSpriteBase::SyncedPlay), delay, true);
}

void AnimatedSpriteBase::OnEnable() {
    if (_sprites.empty() || !_playOnStart || _animationMode != AnimationMode::SyncedLoop) return;
    const float phase = SyncPhase();
    const float length = static_cast<float>(_sprites.size()) / _framesPerSecond;
    // Joins a cycle already under way. With 24 sprites at 12 frames per second the cycle lasts 2
    // s: phase 0.5 sets the index to 6 before Animate, while phase 3 shows nothing new until the
    // next beat.
    if (phase < length) {
        _currentTime = phase;
        _spriteIndex = static_cast<int>(std::nearbyint(phase * _framesPerSecond));  // halves to even
        Animate(0.0f);
        // Set after Animate, because a step inside it may clear the flag.
        _isPlaying = true;
    }
    ScheduleSyncedPlay(_syncInterval - phase);
}

void AnimatedSpriteBase::SyncedPlay() {
    Rewind();
    _isPlaying = true;
    Animate(0.0f);
    // The delay is measured from the clock again each time, so lateness does not add up: a call
    // 0.02 s late with an interval of 5 s books the next after 4.98 s.
    ScheduleSyncedPlay(_syncInterval - SyncPhase());
}

void AnimatedSpriteBase::OnDisable() {
    if (_animationMode != AnimationMode::SyncedLoop) return;
    _isPlaying = false;
    Animate(0.0f);
    Rewind();
    // Takes back the booked replay, which would otherwise keep the chain going; OnEnable books a
    // new one.
    ActionInvoker::CancelInvoke(this, SyncedPlayAction(this, &AnimatedSpriteBase::SyncedPlay));
}

}  // namespace Korv
