/*
 * Runs the clock of an animation and turns it into a progress value for each track. Play resets
 * the tracks and writes the first values, Update advances the clock and writes again, and the end
 * either wraps the clock or stops, resets and raises the event. Playing in reverse leaves the
 * clock counting up and mirrors only the track time. A synced loop instead restarts on beats of
 * the unscaled time since start, so tweeners with the same interval keep step whenever they were
 * enabled.
 */
#include "ui/tweening/Tweener.h"

#include <algorithm>
#include <cmath>

#include "core/services/ActionInvoker.h"
#include "core/Log.h"
#include "core/services/TimingView.h"
#include "engine/Time.h"

namespace Tweening {

namespace {

// Scheduling and cancelling both build their action here, so that the two describe the same call.
Korv::Action SyncedPlayAction(Tweener* tweener, void (Tweener::*method)()) {
    return Korv::Action::Bind(tweener, method, "SyncedPlay");
}

// The live tracks at one moment, kept on the stack for the usual handful,
// so a playing tweener allocates nothing per frame.
class TrackSnapshot {
public:
    explicit TrackSnapshot(const std::vector<Korv::WeakRef<TweenerTrackBase>>& tracks) {
        if (tracks.size() > Inline) _spill.reserve(tracks.size());
        for (const auto& ref : tracks)
            if (auto* track = ref.Get()) {
                if (_count < Inline && _spill.empty())
                    _inline[_count] = track;
                else {
                    // The 17th live track moves the first 16 over, since begin and end need all
                    // pointers in one block.
                    if (_spill.empty()) _spill.assign(_inline, _inline + _count);
                    _spill.push_back(track);
                }
                ++_count;
            }
    }
    TweenerTrackBase* const* begin() const { return _spill.empty() ? _inline : _spill.data(); }
    TweenerTrackBase* const* end() const { return begin() + _count; }

private:
    static constexpr std::size_t Inline = 16;
    TweenerTrackBase* _inline[Inline] = {};
    std::vector<TweenerTrackBase*> _spill;
    std::size_t _count = 0;
};

}  // namespace

// ---- design data -------------------------------------------------------------

void Tweener::SetTracks(const std::vector<TweenerTrackBase*>& tracks) {
    _tracks.clear();
    for (auto* track : tracks) _tracks.emplace_back(track);
    SortTracks();
    _animationTime = CalcHighestEndTime();
}

void Tweener::AddTrack(TweenerTrackBase* track) {
    _tracks.emplace_back(track);
    SortTracks();
    _animationTime = CalcHighestEndTime();
}

std::vector<TweenerTrackBase*> Tweener::Tracks() const {
    std::vector<TweenerTrackBase*> out;
    for (const auto& ref : _tracks)
        if (auto* track = ref.Get()) out.push_back(track);
    return out;
}

void Tweener::SortTracks() {
    // The sort is stable, so tracks with equal delays keep the order they were added in; destroyed
    // ones count as delay 0.
    std::stable_sort(_tracks.begin(), _tracks.end(), [](const auto& a, const auto& b) {
        const float da = a ? a->Delay() : 0.0f;
        const float db = b ? b->Delay() : 0.0f;
        return da < db;
    });
}

// ---- lifecycle ----------------------------------------------------------------

void Tweener::Awake() {
    SortTracks();
    _animationTime = CalcHighestEndTime();
}

void Tweener::Start() {
    // Synced loops are started in OnEnable instead, so that they rejoin the beat at each enabling.
    if (_playOnStart && !_syncedLoop) Play();
}

void Tweener::OnEnable() {
    if (!_playOnStart || !_syncedLoop) return;
    const float phase = SyncPhase();
    Play(false, phase);
    // With an interval of 3 at second 10 the phase is 1: the play starts 1 second in and the next
    // beat is due in 2.
    ScheduleSyncedPlay(_syncInterval - phase);
}

void Tweener::OnDisable() {
    if (!_syncedLoop) return;
    StopAndReset(false);
    Korv::ActionInvoker::CancelInvoke(this, SyncedPlayAction(this, &Tweener::SyncedPlay));
}

void Tweener::Update() {
    if (!_isPlaying || _isPaused) return;

    // The wrap waits for the frame after the end was reached, so the end values have been written
    // once before the restart.
    if (_time >= _animationTime && _loop) {
        // The overshoot of the last frame is dropped and the tracks are not
        // reset, so a start value captured at the play serves every round.
        _time = 0.0f;
        UpdateTrackComponentValues(_isPlaybackReversed ? _animationTime : 0.0f);
    }

    const float delta = Korv::TimingView::IsAvailable() ? Korv::TimingView::Instance()->GetDeltaTime(_deltaTimeType)
                                                        : Korv::Time::DeltaTime();
    _time += delta;
    UpdateTrackComponentValues();

    if (_time >= _animationTime && !_loop) {
        // This must come before Reset, which refuses while playing. The event comes last, so a
        // handler may start a new play.
        _isPlaying = false;
        Reset(!_isPlaybackReversed);
        FinishedPlaying.Fire(this);
    }
}

// ---- playing --------------------------------------------------------------------

float Tweener::WrapOffset(float offset) const {
    if (_loop) {
        // An empty animation has nothing to wrap by; the remainder would be NaN.
        if (!(_animationTime > 0.0f)) return 0.0f;
        // With an animation time of 2, an offset of 5 becomes 1 and -0.5 stays -0.5.
        return std::fmod(offset, _animationTime);
    }
    return std::clamp(offset, 0.0f, std::max(0.0f, _animationTime));
}

void Tweener::PlayWithOffset(float offset) { Play(false, WrapOffset(offset)); }

void Tweener::PlayReverseWithOffset(float offset) { Play(true, WrapOffset(offset)); }

void Tweener::PlayFromStart() {
    StopAndReset(false);
    Play(false, 0.0f);
}

void Tweener::PlayIfStopped() {
    // A paused tweener still counts as playing, so this does not resume it.
    if (!_isPlaying) Play();
}

void Tweener::Play(bool playReversed, float offset) {
    if (_isPlaying) {
        Korv::Log::Warning("Tweener is already playing.");
        return;
    }
    _isPlaybackReversed = playReversed;
    _isPlaying = true;
    _isPaused = false;
    _isAtStart = false;
    _isAtEnd = false;
    _time = offset;
    // Delays and durations may have changed since the last play, and the reversed start below
    // needs the fresh value.
    _animationTime = CalcHighestEndTime();
    ResetTracks();
    // Writing now shows the first values without waiting for Update. In reverse, an animation of 2
    // with offset 0.5 starts at track time 1.5.
    UpdateTrackComponentValues(playReversed ? _animationTime - offset : offset);
}

void Tweener::Stop() {
    if (!_isPlaying) {
        Korv::Log::Warning("Tweener isn't playing.");
        return;
    }
    _isPlaying = false;
}

void Tweener::StopIfPlaying() {
    if (_isPlaying) Stop();
}

void Tweener::Reset(bool resetToEnd) {
    if (_isPlaying) {
        Korv::Log::Warning("Can't reset while playing.");
        return;
    }
    ResetTracks();
    // Resetting leads to the start state, so the end state needs this further write at the highest
    // end time.
    if (resetToEnd) UpdateTrackComponentValues(CalcHighestEndTime());
    _isAtEnd = resetToEnd;
    _isAtStart = !resetToEnd;
}

void Tweener::StopAndReset(bool resetToEnd) {
    if (_isPlaying) Stop();
    Reset(resetToEnd);
}

// ---- tracks ---------------------------------------------------------------------

void Tweener::UpdateTrackComponentValues(float trackTime) {
    // By index over a snapshot: a track's write may run code that edits the list.
    const TrackSnapshot tracks(_tracks);
    for (auto* track : tracks) UpdateComponentValue(*track, trackTime, _isPlaybackReversed);
}

void Tweener::UpdateTrackComponentValues() {
    UpdateTrackComponentValues(_isPlaybackReversed ? _animationTime - _time : _time);
}

void Tweener::UpdateComponentValue(TweenerTrackBase& track, float time, bool isPlaybackReversed) const {
    if (time >= track.Delay()) {
        track.InitializeTrack();
        // A track without duration is at its end as soon as it starts.
        float p = track.Duration() > 0.0f ? (time - track.Delay()) / track.Duration() : 1.0f;
        switch (track.Curve().PostWrapMode()) {
            case Korv::CurveWrapMode::PingPong: {
                // The remainder by 2 folds progress into there and back: 1.5 gives 0.5 on the way
                // back, and 2.25 gives 0.25 on the way out again.
                const float r = p - 2.0f * std::floor(p / 2.0f);
                p = 1.0f - std::fabs(r - 1.0f);
                break;
            }
            case Korv::CurveWrapMode::Loop:
                break;  // the curve repeats itself past its last key
            default:
                // A track that ends before the others holds its end value until the animation is
                // over.
                p = std::clamp(p, 0.0f, 1.0f);
                break;
        }
        track.UpdateComponentValue(track.Curve().Evaluate(p));
    } else if (isPlaybackReversed) {
        // Going backwards past its delay, a track must land on its start, which the last frame may
        // have stepped over. Going forwards it is left untouched until its delay has passed.
        track.UpdateComponentValue(0.0f);
    }
}

void Tweener::ResetTracks() {
    const TrackSnapshot tracks(_tracks);
    // Tracks are reset from the latest delay to the earliest, so where several share a property
    // the earliest has the last word.
    for (auto it = tracks.end(); it != tracks.begin();) (*--it)->ResetTrack();
}

float Tweener::CalcHighestEndTime() const {
    float highest = 0.0f;
    bool any = false;
    for (const auto& ref : _tracks) {
        if (auto* track = ref.Get()) {
            // The first live track replaces the initial 0, which is therefore returned as such
            // only when no track is left.
            highest = any ? std::max(highest, track->EndTime()) : track->EndTime();
            any = true;
        }
    }
    return highest;
}

// ---- synced loop ----------------------------------------------------------------

float Tweener::SyncPhase() const {
    if (!(_syncInterval > 0.0f)) return 0.0f;
    return static_cast<float>(std::fmod(Korv::Time::UnscaledTimeSinceStart(), static_cast<double>(_syncInterval)));
}

void Tweener::ScheduleSyncedPlay(float delay) {
    // Without an interval there is no beat to follow: play once.
    if (!(_syncInterval > 0.0f)) return;
    Korv::ActionInvoker::Invoke(this, SyncedPlayAction(this, &Tweener::SyncedPlay), delay, true);
}

void Tweener::SyncedPlay() {
    StopAndReset(false);
    Play(false, 0.0f);
    // The delay is measured from the actual time, so a late call does not add up: 0.1 late on an
    // interval of 3 schedules 2.9.
    ScheduleSyncedPlay(_syncInterval - SyncPhase());
}

}  // namespace Tweening
