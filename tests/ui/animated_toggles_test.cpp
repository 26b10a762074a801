// Two- and three-state switches shown through tweeners.
#include <gtest/gtest.h>

#include "support/tweening/TweeningTestSupport.h"
#include "ui/AnimatedProgressToggle.h"
#include "ui/AnimatedToggle.h"
#include "ui/tweening/TransformTweenerTracks.h"

namespace Korv {
namespace {

using Tweening::TransformPositionXTweenerTrack;
using Tweening::Tweener;

// Each call to KnobTweener makes a separate knob and tweener, so a test can read a tweener's
// progress straight from its knob: x equals the seconds played, from 0 to 1. The knob comes back
// through the reference because the test needs it for its checks.
class AnimatedTogglesTest : public Testing::TweeningTest {
protected:
    // A tweener moving a knob from x 0 to x 1 over 1 s.
    Tweener* KnobTweener(GameObject*& knob) {
        knob = GameObject::Create("Knob");
        auto* track = AddTrack<TransformPositionXTweenerTrack>(0, 1);
        track->Setup(knob, 0, 1, 0, 1);
        return MakeTweener({track});
    }
};

TEST_F(AnimatedTogglesTest, AToggleSwitchesOnForwardsAndOffInReverse) {
    GameObject* knob = nullptr;
    Tweener* tweener = KnobTweener(knob);
    auto* toggle = GameObject::Create("Toggle")->AddComponent<AnimatedToggle>();
    toggle->SetTweener(tweener);
    int finished = 0;
    tweener->FinishedPlaying.Add([&](Tweener*) { ++finished; });

    toggle->Toggle(true, true);
    EXPECT_TRUE(toggle->IsActive());
    EXPECT_TRUE(tweener->IsPlaying());
    // Two frames of 0.25 s bring the 1 s play to 0.5. A restart by the next call would show as a
    // time of 0.
    Frames(2, 0.25);
    toggle->ToggleAnimated(true);  // already on: the play goes on undisturbed
    EXPECT_FLOAT_EQ(tweener->Time(), 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(knob->WorldPosition().x, 1);

    // Off: from the end, in reverse.
    toggle->ToggleAnimated(false);
    EXPECT_TRUE(tweener->IsPlaybackReversed());
    // The reverse play begins where the forward one ended, so the knob must not jump before a
    // frame has run.
    EXPECT_FLOAT_EQ(knob->WorldPosition().x, 1);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(knob->WorldPosition().x, 0);
    EXPECT_TRUE(tweener->IsAtStart());

    // Instant switches put the tweener at an end without playing.
    toggle->ToggleInstant(true);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtEnd());
    EXPECT_FLOAT_EQ(knob->WorldPosition().x, 1);
    toggle->Toggle(false, false);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(tweener->IsAtStart());
    EXPECT_FLOAT_EQ(knob->WorldPosition().x, 0);
    // One finish for the forward play and one for the reverse play; the two instant switches add
    // none.
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedTogglesTest, AProgressToggleShowsEachStateThroughItsOwnTweener) {
    GameObject* inactiveKnob = nullptr;
    GameObject* progressKnob = nullptr;
    GameObject* activeKnob = nullptr;
    Tweener* inactive = KnobTweener(inactiveKnob);
    Tweener* progress = KnobTweener(progressKnob);
    Tweener* active = KnobTweener(activeKnob);
    auto* toggle = GameObject::Create("Progress")->AddComponent<AnimatedProgressToggle>();
    toggle->SetTweeners(inactive, progress, active);
    using State = AnimatedProgressToggle::State;
    EXPECT_EQ(toggle->CurrentState(), State::InActive);
    EXPECT_EQ(toggle->GetTweenerForState(State::InProgress), progress);
    EXPECT_EQ(toggle->GetTweenerForState(State::Active), active);
    // 7 is outside the named states, and the lookup falls back to the inactive tweener instead of
    // failing.
    EXPECT_EQ(toggle->GetTweenerForState(static_cast<State>(7)), inactive);

    // The current state animated changes nothing.
    toggle->ToggleAnimated(State::InActive);
    EXPECT_FALSE(inactive->IsPlaying());

    toggle->Toggle(State::InProgress, true);
    EXPECT_TRUE(progress->IsPlaying());
    // Half of the 1 s play, so the knob of the abandoned state must stay at 0.5 after the switch,
    // neither finished nor rewound.
    Frames(2, 0.25);
    toggle->ToggleAnimated(State::Active);
    EXPECT_FALSE(progress->IsPlaying()) << "stopped where it was";
    EXPECT_FLOAT_EQ(progressKnob->WorldPosition().x, 0.5f);
    EXPECT_TRUE(active->IsPlaying());

    // Instant, also for the current state: its tweener goes to its end again.
    toggle->ToggleInstant(State::Active);
    // The play started by the animated switch is cut short here: no frame has run since, yet the
    // knob is already at 1.
    EXPECT_FALSE(active->IsPlaying());
    EXPECT_FLOAT_EQ(activeKnob->WorldPosition().x, 1);
    // Moves the knob off its end by hand. Otherwise it would still be at 1 from the previous
    // switch, and the next check would pass even if the repeated toggle did nothing.
    activeKnob->SetWorldPosition({0.3f, 0, 0});
    toggle->Toggle(State::Active, false);
    EXPECT_FLOAT_EQ(activeKnob->WorldPosition().x, 1);
    EXPECT_TRUE(active->IsAtEnd());
}

}  // namespace
}  // namespace Korv
