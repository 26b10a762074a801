#pragma once
// Frame animation: plays an array of sprites frame by frame (flags,
// fountains, sparkles, icons) with several cycle modes, a pause at the ends of
// a cycle, a per-component time group, and a mode that replays in step with
// the application clock so that every animation of one interval restarts
// together. Subclasses show the frame on a world sprite or a UI image.
//
// Design data is set before the object first becomes active, as a template
// would have it.
#include <cstdint>
#include <vector>

#include "core/DeltaTimeType.h"
#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace Korv {

enum class AnimationMode : std::int32_t {
    Loop = 0,
    PingEndPong = 1,
    Random = 2,
    Single = 3,
    SyncedLoop = 4,
    PingPongEnd = 5,
};

class AnimatedSpriteBase : public Component {
public:
    AnimatedSpriteBase() = default;

    void Play();
    void Pause();
    // Stops for good (no play on start any more) and rewinds; the frame shown stays.
    void Stop();
    // Rewinds only.
    void Reset();
    // New frames at the same relative position: index floor(old / oldCount * newCount).
    // A shared list is copied into the room the old frames had (no allocation
    // for a list no longer than before).
    void ReplaceSprites(const std::vector<SpritePtr>& sprites);
    void ReplaceSprites(std::vector<SpritePtr>&& sprites);

    float FPS() const { return _framesPerSecond; }
    void SetFPS(float fps) { _framesPerSecond = fps; }
    const std::vector<SpritePtr>& Sprites() const { return _sprites; }
    bool PlayOnStart() const { return _playOnStart; }
    Korv::AnimationMode GetAnimationMode() const { return _animationMode; }
    // A different mode rewinds.
    void SetAnimationMode(Korv::AnimationMode mode);
    float WaitAtEndSeconds() const { return _waitAtEndSeconds; }
    // A value not about equal to the present one rewinds.
    void SetWaitAtEndSeconds(float seconds);
    bool IsPlaying() const { return _isPlaying; }
    int SpriteIndex() const { return _spriteIndex; }

    // Design data.
    void SetSprites(std::vector<SpritePtr> sprites) { _sprites = std::move(sprites); }
    void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }
    void SetSyncInterval(float seconds) { _syncInterval = seconds; }
    float SyncInterval() const { return _syncInterval; }
    void SetDeltaTimeType(DeltaTimeType type) { _deltaTimeType = type; }
    DeltaTimeType GetDeltaTimeType() const { return _deltaTimeType; }

protected:
    // Shows a frame (which may be missing).
    virtual void UpdateSprite(const SpritePtr& sprite) = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Animate(float deltaTime);
    void FrameStep();
    void Rewind();
    void SyncedPlay();
    void ScheduleSyncedPlay(float delay);
    float SyncPhase() const;
    // Keeps the shown frame's relative position for a list of newCount frames.
    int ReplacedIndex(int newCount) const;
    void ShowReplaced(int index);

    float _framesPerSecond = 12.0f;
    std::vector<SpritePtr> _sprites;
    bool _playOnStart = true;
    Korv::AnimationMode _animationMode = Korv::AnimationMode::Loop;
    float _waitAtEndSeconds = 0.0f;
    float _syncInterval = 0.0f;
    DeltaTimeType _deltaTimeType = DeltaTimeType::Unscaled;

    int _spriteIndex = 0;
    bool _isPlaying = false;
    float _currentTime = 0.0f;
    float _lastFrameTime = 0.0f;
    int _pingpongSign = 0;
    float _waitUntilTime = 0.0f;
};

}  // namespace Korv
