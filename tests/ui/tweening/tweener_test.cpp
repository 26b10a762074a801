// The tweener frame by frame on the manual clock: forward and reversed plays,
// loop restarts, offsets, resets (also of ping-pong and looping curves), the
// synced loop, time groups and pausing, and its misuse warnings. The tracks
// move the x of scene objects, which makes every value visible.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Log.h"
#include "core/services/Timing.h"
#include "core/services/TimingView.h"
#include "engine/Time.h"
#include "support/tweening/TweeningTestSupport.h"
#include "ui/tweening/TransformTweenerTracks.h"

namespace Korv {
namespace {

using Tweening::TransformPositionXTweenerTrack;
using Tweening::Tweener;

class TweenerTest : public Testing::TweeningTest {
protected:
    // A track moving the x of its own object from `from` to `to`.
    TransformPositionXTweenerTrack* XTrack(float delay, float duration, float from = 0, float to = 4,
                                           GameObject* target = nullptr) {
        auto* track = AddTrack<TransformPositionXTweenerTrack>(delay, duration);
        if (!target) {
            target = GameObject::Create("Target");
            target->SetWorldPosition({9, 0, 0});
        }
        track->Setup(target, from, to, delay, duration);
        return track;
    }
    static float X(const TransformPositionXTweenerTrack* track) { return track->GetComponent()->WorldPosition().x; }

    // The x after each of n frames of dt.
    std::vector<float> Run(const TransformPositionXTweenerTrack* track, int n, double dt) {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i) {
            engine->Advance(dt);
            xs.push_back(X(track));
        }
        return xs;
    }
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
}

TEST_F(TweenerTest, ForwardPlayResetsAtOnceAndEndsAtTheEnd) {
    auto* track = XTrack(0.5f, 1.0f);
    Tweener* tweener = MakeTweener({track});
    int finished = 0;
    tweener->FinishedPlaying.Add([&](Tweener* t) {
        EXPECT_EQ(t, tweener);
        ++finished;
    });
    EXPECT_FLOAT_EQ(tweener->AnimationTime(), 1.5f);
    EXPECT_FALSE(tweener->IsAtStart());
    EXPECT_FALSE(tweener->IsAtEnd());

    tweener->Play();
    EXPECT_FLOAT_EQ(X(track), 0) << "a fixed start shows at once, even before its delay";
    ExpectValues(Run(track, 6, 0.25), {0, 0, 1, 2, 3, 4});
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtEnd());
    EXPECT_EQ(finished, 1);
    Run(track, 3, 0.25);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, ReversedPlayStartsAtTheEndAndGivesTracksBeforeTheirDelayRawZero) {
    auto* track = XTrack(0.5f, 1.0f);
    // The curve starts at 0.5: a reset shows 2, the raw value 0 shows 0.
    track->SetCurve(AnimationCurve::Linear(0, 0.5f, 1, 1));
    Tweener* tweener = MakeTweener({track});
    tweener->PlayReverse();
    EXPECT_TRUE(tweener->IsPlaybackReversed());
    EXPECT_FLOAT_EQ(X(track), 4);
    // Track times 1.25, 1, 0.75, 0.5, then below the delay.
    ExpectValues(Run(track, 5, 0.25), {3.5f, 3, 2.5f, 2, 0});
    ExpectValues(Run(track, 1, 0.25), {2});
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtStart()) << "a reversed play ends reset";
}

TEST_F(TweenerTest, LoopRestartsAtZeroDroppingTheOvershootAndNeverFinishes) {
    auto* track = XTrack(0, 1);
    Tweener* tweener = MakeTweener({track});
    tweener->SetLoop(true);
    int finished = 0;
    tweener->FinishedPlaying.Add([&](Tweener*) { ++finished; });
    tweener->Play();
    ExpectValues(Run(track, 6, 0.3), {1.2f, 2.4f, 3.6f, 4, 1.2f, 2.4f});
    EXPECT_NEAR(tweener->Time(), 0.6f, 1e-5f);
    Run(track, 20, 0.3);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tweener->IsPlaying());

    // A reversed loop restarts from the end.
    tweener->Stop();
    tweener->PlayReverse();
    ExpectValues(Run(track, 5, 0.3), {2.8f, 1.6f, 0.4f, 0, 2.8f});
}

TEST_F(TweenerTest, OffsetsWrapWhenLoopingAndClampOtherwise) {
    struct Case {
        bool loop;
        float offset;
        float time;
        float x;
    };
    const Case cases[] = {
        {true, 2.5f, 0.5f, 2},
        {true, 1.0f, 0.0f, 0},
        {true, -0.25f, -0.25f, 0},  // stays negative; the reset value shows
        {false, 2.5f, 1.0f, 4},
        {false, -3.0f, 0.0f, 0},
        {false, 0.75f, 0.75f, 3},
    };
    for (const Case& c : cases) {
        auto* track = XTrack(0, 1);
        Tweener* tweener = MakeTweener({track}, [&](Tweener& t) { t.SetLoop(c.loop); });
        tweener->PlayWithOffset(c.offset);
        EXPECT_FLOAT_EQ(tweener->Time(), c.time) << c.offset;
        EXPECT_NEAR(X(track), c.x, 1e-5f) << c.offset;
    }

    // A non-looping play that starts at its end finishes in its first frame.
    auto* track = XTrack(0, 1);
    Tweener* tweener = MakeTweener({track});
    tweener->PlayWithOffset(2.5f);
    engine->Advance(0.1);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtEnd());

    // A negative offset on a loop leaves forward tracks alone until the
    // clock passes their delay.
    auto* late = XTrack(0, 1);
    Tweener* looping = MakeTweener({late}, [](Tweener& t) { t.SetLoop(true); });
    looping->PlayWithOffset(-0.25f);
    late->GetComponent()->SetWorldPosition({7, 0, 0});
    ExpectValues(Run(late, 3, 0.125), {7, 0, 0.5f});

    // Reversed with an offset: track time AnimationTime - offset.
    auto* back = XTrack(0, 1);
    Tweener* reverse = MakeTweener({back});
    reverse->PlayReverseWithOffset(0.25f);
    EXPECT_NEAR(X(back), 3, 1e-5f);
}

TEST_F(TweenerTest, AnEmptyTweenerFinishesInItsFirstFrame) {
    Tweener* tweener = MakeTweener({});
    EXPECT_FLOAT_EQ(tweener->AnimationTime(), 0);
    int finished = 0;
    tweener->FinishedPlaying.Add([&](Tweener*) { ++finished; });
    tweener->Play();
    engine->Advance(0.016);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tweener->IsPlaying());
    // Looping and with an offset it neither finishes nor breaks its clock.
    tweener->SetLoop(true);
    tweener->PlayWithOffset(3);
    EXPECT_FLOAT_EQ(tweener->Time(), 0);
    Frames(3);
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_FALSE(std::isnan(tweener->Time()));
}

TEST_F(TweenerTest, TracksAreResetAtThePlayAndAgainAtTheirDelay) {
    // One shared target: the first track moves it to 10, the second takes
    // its start from wherever the target is when its delay is reached.
    GameObject* target = GameObject::Create("Shared");
    target->SetWorldPosition({5, 0, 0});
    auto* first = XTrack(0, 1, 0, 10, target);
    auto* second = XTrack(1, 1, 0, 20, target);
    second->SetDynamicFrom(true);
    // Given out of order; the tweener plays them by delay.
    Tweener* tweener = MakeTweener({second, first});
    ASSERT_EQ(tweener->Tracks().front(), first);

    tweener->Play();
    EXPECT_FLOAT_EQ(second->From(), 5) << "captured at the play, before the first track's reset";
    EXPECT_FLOAT_EQ(X(first), 0);
    ExpectValues(Run(first, 4, 0.5), {5, 10, 15, 20});
    EXPECT_FLOAT_EQ(second->From(), 10) << "captured again when its delay was reached";

    // Reset(false) leaves a dynamic-start target where it is.
    target->SetWorldPosition({13, 0, 0});
    tweener->Reset(false);
    EXPECT_TRUE(tweener->IsAtStart());
    EXPECT_FLOAT_EQ(X(first), 0) << "the fixed track reset last";
    EXPECT_FLOAT_EQ(second->From(), 13);
}

TEST_F(TweenerTest, ResetToEndEvaluatesPingPongAndLoopCurvesAtTheirUnclampedProgress) {
    auto* pingPong = XTrack(0, 1);
    AnimationCurve bounce = AnimationCurve::Linear(0, 0, 1, 1);
    bounce.SetPostWrapMode(CurveWrapMode::PingPong);
    pingPong->SetCurve(bounce);
    auto* looping = XTrack(0, 1);
    AnimationCurve saw = AnimationCurve::Linear(0, 0, 1, 1);
    saw.SetPostWrapMode(CurveWrapMode::Loop);
    looping->SetCurve(saw);
    auto* clamped = XTrack(0, 1);
    auto* longest = XTrack(0, 1.25f);  // the animation lasts 1.25 s

    Tweener* tweener = MakeTweener({pingPong, looping, clamped, longest});
    tweener->Reset(true);
    EXPECT_TRUE(tweener->IsAtEnd());
    EXPECT_NEAR(X(pingPong), 3, 1e-5f) << "progress 1.25 ping-pongs to 0.75";
    EXPECT_NEAR(X(looping), 1, 1e-5f) << "progress 1.25 loops to 0.25";
    EXPECT_NEAR(X(clamped), 4, 1e-5f);
    EXPECT_NEAR(X(longest), 4, 1e-5f);

    // Playing on with a ping-pong curve runs the track back and forth.
    tweener->SetLoop(true);
    tweener->PlayWithOffset(0.75f);
    EXPECT_NEAR(X(pingPong), 3, 1e-5f);
    ExpectValues(Run(pingPong, 2, 0.25), {4, 3});
}

TEST_F(TweenerTest, AnInstantTrackLandsOnItsEndOnceItsDelayIsReached) {
    auto* instant = XTrack(0.5f, 0);
    auto* other = XTrack(0, 1);
    Tweener* tweener = MakeTweener({instant, other});
    tweener->Play();
    ExpectValues(Run(instant, 2, 0.25), {0, 4});
    tweener->StopAndReset(true);
    EXPECT_FLOAT_EQ(X(instant), 4);
}

TEST_F(TweenerTest, MisuseIsWarnedAndChangesNothing) {
    auto* track = XTrack(0, 1);
    Tweener* tweener = MakeTweener({track});
    LogCapture log;
    tweener->Stop();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tweener isn't playing."));

    tweener->Play();
    Run(track, 2, 0.25);
    tweener->PlayReverse();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tweener is already playing."));
    EXPECT_FALSE(tweener->IsPlaybackReversed());
    EXPECT_FLOAT_EQ(tweener->Time(), 0.5f) << "neither restarted nor turned round";

    tweener->Reset(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't reset while playing."));
    EXPECT_FALSE(tweener->IsAtEnd());
    EXPECT_FLOAT_EQ(X(track), 2);

    // The guarded forms stay quiet.
    log.Clear();
    tweener->PlayIfStopped();
    tweener->StopIfPlaying();
    tweener->StopIfPlaying();
    tweener->StopAndReset(false);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_TRUE(tweener->IsAtStart());

    // Stop keeps the values where they are.
    tweener->PlayFromStart();
    Run(track, 3, 0.25);
    tweener->Stop();
    Run(track, 2, 0.25);
    EXPECT_FLOAT_EQ(X(track), 3);
    EXPECT_FALSE(tweener->IsAtStart());
    EXPECT_FALSE(tweener->IsAtEnd());
}

TEST_F(TweenerTest, PlaysOnStartUnlessSynced) {
    auto* track = XTrack(0, 1);
    Tweener* tweener = MakeTweener({track}, [](Tweener& t) { t.SetPlayOnStart(true); });
    EXPECT_FALSE(tweener->IsPlaying());
    engine->Advance(0.25);
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_NEAR(X(track), 1, 1e-5f);
}

TEST_F(TweenerTest, ASyncedLoopFollowsTheApplicationClock) {
    Frames(3, 0.1);  // 0.3 s into the 2 s beat
    auto* track = XTrack(0, 1);
    Tweener* tweener = MakeTweener({track}, [](Tweener& t) {
        t.SetPlayOnStart(true);
        t.SetSyncedLoop(true);
        t.SetSyncInterval(2);
    });
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_NEAR(tweener->Time(), 0.3f, 1e-5f) << "starts 0.3 s into its animation";
    EXPECT_NEAR(X(track), 1.2f, 1e-4f);

    Frames(16, 0.1);  // 1.9 s on the clock: finished and holding its end
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtEnd());
    Frames(2, 0.1);  // the beat at 2 s restarts it
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_LT(tweener->Time(), 0.15f);
    Frames(18, 0.1);
    EXPECT_FALSE(tweener->IsPlaying());
    Frames(3, 0.1);  // and again at 4 s
    EXPECT_TRUE(tweener->IsPlaying());

    // Disabling resets it to its start and cancels the next beat.
    tweener->SetEnabled(false);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtStart());
    EXPECT_FLOAT_EQ(X(track), 0);
    Frames(30, 0.1);
    EXPECT_FALSE(tweener->IsPlaying());

    // Enabled again 0.3 s into a beat (6.3 s), it joins the beat at once.
    Frames(3, 0.1);
    tweener->SetEnabled(true);
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_NEAR(tweener->Time(), std::fmod(static_cast<float>(Time::UnscaledTimeSinceStart()), 2.0f), 1e-4f);
}

TEST_F(TweenerTest, TheTimeGroupSetsTheSpeedAndPausingFreezesTheClock) {
    StorageDictionary save;
    for (const char* group : {Timing::UnscaledGroupKey, Timing::AnimationGroupKey, Timing::GameGroupKey,
                              Timing::GameVIPGroupKey}) {
        auto d = save.GetStorageDict(group);
        d.Set(TimeGroup::StartTicksKey, std::int64_t{0});
        d.Set(TimeGroup::ScaleKey, std::string(group) == Timing::GameGroupKey ? 2.0 : 1.0);
    }
    Timing timing(save);
    GameObject::Create("Timing")->AddComponent<TimingView>()->Initialize(&timing);
    engine->SetTimeScale(0.5f);  // the group's clock, not the engine's scale, decides

    auto* gameTrack = XTrack(0, 2);
    Tweener* game = MakeTweener({gameTrack}, [](Tweener& t) { t.SetDeltaTimeType(DeltaTimeType::Game); });
    auto* plainTrack = XTrack(0, 2);
    Tweener* plain = MakeTweener({plainTrack});
    game->Play();
    plain->Play();
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(game->Time(), 1.0f);
    EXPECT_FLOAT_EQ(plain->Time(), 0.5f);

    game->TogglePause();
    EXPECT_TRUE(game->IsPaused());
    EXPECT_TRUE(game->IsPlaying());
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(game->Time(), 1.0f);
    game->TogglePause();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(game->Time(), 1.5f);
}

TEST_F(TweenerTest, WithoutATimingViewTheScaledFrameDeltaDrivesIt) {
    auto* track = XTrack(0, 2);
    Tweener* tweener = MakeTweener({track});
    engine->SetTimeScale(0.5f);
    tweener->Play();
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(tweener->Time(), 0.25f);
}

}  // namespace
}  // namespace Korv
