#pragma once
// Animates properties of other components over time: popups sliding in,
// badges appearing, buttons pulsing, toggles switching. The tweener owns a
// clock (seconds since the current play started) advanced every frame by the
// delta of its time group, and hands each of its tracks a track time; the
// tracks turn it into values. The tweener only decides when and in which
// direction time runs and when the tracks are reset.
//
// Design data (play on start, loop, synced loop, interval, time group and
// the tracks) is set before the object first becomes active, as a template
// would have it: the tracks are sorted and the animation time computed when
// the component is created.
#include <vector>

#include "core/DeltaTimeType.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/tweening/TweenerTrackBase.h"

namespace Tweening {

class Tweener : public Korv::Component {
public:
    using FinishedPlayingEventHandler = Korv::Event<Tweener*>::Handler;

    // Raised with this tweener when a play that does not loop reaches its end.
    Korv::Event<Tweener*> FinishedPlaying;

    void Play() { Play(false, 0.0f); }
    void PlayReverse() { Play(true, 0.0f); }
    // The offset wraps by the animation time when looping (keeping its
    // sign), else it is clamped to 0..AnimationTime.
    void PlayWithOffset(float offset);
    void PlayReverseWithOffset(float offset);
    void PlayFromStart();
    void PlayIfStopped();
    // Ends the play where it is; the tracks keep their values.
    void Stop();
    void StopIfPlaying();
    // Puts every track at its start (or end) state; refused while playing.
    void Reset(bool resetToEnd);
    void StopAndReset(bool resetToEnd);
    void TogglePause() { _isPaused = !_isPaused; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float Time() const { return _time; }
    float AnimationTime() const { return _animationTime; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    bool IsPlaybackReversed() const { return _isPlaybackReversed; }
    bool IsAtStart() const { return _isAtStart; }
    bool IsAtEnd() const { return _isAtEnd; }

    // Design data.
    void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }
    bool PlayOnStart() const { return _playOnStart; }
    void SetSyncedLoop(bool syncedLoop) { _syncedLoop = syncedLoop; }
    bool SyncedLoop() const { return _syncedLoop; }
    void SetSyncInterval(float seconds) { _syncInterval = seconds; }
    float SyncInterval() const { return _syncInterval; }
    void SetDeltaTimeType(Korv::DeltaTimeType type) { _deltaTimeType = type; }
    Korv::DeltaTimeType GetDeltaTimeType() const { return _deltaTimeType; }
    void SetTracks(const std::vector<TweenerTrackBase*>& tracks);
    void AddTrack(TweenerTrackBase* track);
    // The tracks in their playing order (ascending delay); destroyed ones are skipped.
    std::vector<TweenerTrackBase*> Tracks() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play(bool playReversed, float offset);
    float WrapOffset(float offset) const;
    void UpdateTrackComponentValues(float trackTime);
    void UpdateTrackComponentValues();
    void UpdateComponentValue(TweenerTrackBase& track, float time, bool isPlaybackReversed) const;
    void ResetTracks();
    float CalcHighestEndTime() const;
    void SortTracks();
    void SyncedPlay();
    void ScheduleSyncedPlay(float delay);
    float SyncPhase() const;

    bool _playOnStart = false;
    bool _loop = false;
    bool _syncedLoop = false;
    float _syncInterval = 0.0f;
    Korv::DeltaTimeType _deltaTimeType = Korv::DeltaTimeType::Unscaled;
    std::vector<Korv::WeakRef<TweenerTrackBase>> _tracks;

    float _time = 0.0f;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isPlaybackReversed = false;
    float _animationTime = 0.0f;
    bool _isAtStart = false;
    bool _isAtEnd = false;
};

}  // namespace Tweening
