// The number tween frame by frame: instant and tiny durations, re-aiming a
// running tween, stopping, a curve that yields NaN, and the 7-digit decimal
// form of the curve's value that the shown numbers rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Log.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/TweenHelper.h"

namespace Korv {
namespace {

// Drives TweenHelper through a recording subclass and the test engine's frames, and compares the
// decimals it reports with values worked out by hand. TweenTo starts a run; each frame adds its
// time, evaluates the curve at elapsed time over duration and passes start + (goal - start) *
// output to UpdateValue. The frame that reaches the duration also ends the run through
// FinishedTweening. A duration of zero does both at once, without waiting for a frame.
class RecordingTween : public TweenHelper {
public:
    std::vector<Decimal> values;
    int finished = 0;

protected:
    void UpdateValue(Decimal value) override { values.push_back(value); }
    void FinishedTweening() override {
        ++finished;
        // The count is added to the base behaviour and does not replace it.
        TweenHelper::FinishedTweening();
    }
};

class TweenHelperTest : public Testing::EngineTest {
protected:
    RecordingTween* Make(AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1)) {
        GameObject* object = GameObject::Create("Counter");
        // The curve is set while the object is inactive, so it is in place before the component
        // first becomes active.
        object->SetActive(false);
        auto* tween = object->AddComponent<RecordingTween>();
        tween->SetCurve(std::move(curve));
        object->SetActive(true);
        return tween;
    }
};

TEST(DecimalFromFloat, KeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits, not seven decimals: 123456.789f keeps one decimal, 0.123456789f
    // keeps seven, and 0.99999994f becomes 0.9999999 without rounding up to 1.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {0.5f, "0.5"},
        {1.2f, "1.2"},
        {0.99999994f, "0.9999999"},
        {123456.789f, "123456.8"},
        {0.123456789f, "0.1234568"},
        {-0.25f, "-0.25"},
        {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.text) << c.value;
    // Leading zeros do not count as digits, so a tiny value survives and does not turn into 0.
    EXPECT_EQ(Decimal::FromFloat(1e-8f), Decimal::Parse("0.00000001"));
}

TEST_F(TweenHelperTest, NothingRunsUntilATweenStarts) {
    RecordingTween* tween = Make();
    EXPECT_FALSE(tween->Running());
    EXPECT_FLOAT_EQ(tween->CurrentTime, 1.0f);
    Frames(5);
    EXPECT_TRUE(tween->values.empty());
}

TEST_F(TweenHelperTest, CountsFrameByFrameAndEndsWithTheCurvePastItsEnd) {
    // The curve runs on past 1, so the last update shows the overshoot.
    RecordingTween* tween = Make(AnimationCurve::Linear(0, 0, 2, 2));
    int events = 0;
    tween->FinishedTweeningEvent.Add([&] { ++events; });
    tween->TweenTo(Decimal(0), Decimal(1000), 1.0f);
    EXPECT_TRUE(tween->Running());
    Frames(4, 0.3);
    // The fourth frame brings the time to 1.2 s, and 1000 * 1.2 = 1200. The goal of 1000 itself is
    // never reported.
    const std::vector<Decimal> expected = {Decimal(300), Decimal(600), Decimal(900), Decimal(1200)};
    EXPECT_EQ(tween->values, expected);
    EXPECT_EQ(tween->finished, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(tween->Running());
    Frames(3, 0.3);
    EXPECT_EQ(tween->values.size(), 4u);
}

TEST_F(TweenHelperTest, TheCurveValueEntersTheDecimalWithSevenDigits) {
    // 0.1f is 0.100000001490116 as a float; the tween shows exactly 100.
    RecordingTween* tween = Make(AnimationCurve::Constant(0, 1, 0.1f));
    tween->TweenTo(Decimal(0), Decimal(1000), 1.0f);
    // Read before any frame has run; the curve is constant, so the time does not matter.
    EXPECT_EQ(tween->CurrentValue(), Decimal(100));
    // Equal in value to 100, but the text keeps the one decimal place of the factor 0.1.
    EXPECT_EQ(tween->CurrentValue().ToString(), "100.0");

    RecordingTween* third = Make(AnimationCurve::Constant(0, 1, 1.0f / 3.0f));
    third->TweenTo(Decimal(10), Decimal(13), 1.0f);
    // 10 + 3 * 0.3333333 = 10.9999999; the seven-digit factor is not rounded back up to 11.
    EXPECT_EQ(third->CurrentValue().ToString(), "10.9999999");
}

TEST_F(TweenHelperTest, ATimeOfZeroJumpsToTheGoalButAnyPositiveTimeTweens) {
    RecordingTween* tween = Make();
    tween->TweenTo(Decimal(5), Decimal(50), 0.0f);
    EXPECT_EQ(tween->values, std::vector<Decimal>{Decimal(50)});
    EXPECT_EQ(tween->finished, 1);
    EXPECT_FLOAT_EQ(tween->CurrentTime, 1.0f) << "left alone";
    EXPECT_FALSE(tween->Running());
    EXPECT_EQ(tween->CurrentValue(), Decimal(50));
    Frames(2);
    EXPECT_EQ(tween->values.size(), 1u);

    // The tolerance at 0 is only 8 times the smallest float: 1e-30 s is a tween.
    RecordingTween* tiny = Make();
    tiny->TweenTo(Decimal(5), Decimal(50), 1e-30f);
    EXPECT_TRUE(tiny->values.empty());
    EXPECT_TRUE(tiny->Running());
    // Any ordinary frame is far longer than 1e-30 s, so the first one finishes the tween. The
    // default curve ends at 1, so the huge overshoot still gives exactly 50.
    Frames(1);
    EXPECT_EQ(tiny->values, std::vector<Decimal>{Decimal(50)});
    EXPECT_EQ(tiny->finished, 1);
}

TEST_F(TweenHelperTest, ReAimingARunningTweenStartsFromTheShownValue) {
    RecordingTween* tween = Make();
    tween->SetTweenTime(2.0f);
    tween->TweenTo(Decimal(0), Decimal(100));  // over the default 2 s
    Frames(2, 0.5);
    EXPECT_EQ(tween->values.back(), Decimal(50));
    // Without a start argument the run begins at the shown 50, and half-way to 250 is 50 + 200 *
    // 0.5 = 150.
    tween->TweenTo(Decimal(250), 1.0f);
    Frames(1, 0.5);
    EXPECT_EQ(tween->values.back(), Decimal(150));
    tween->TweenTo(Decimal(0));  // from 150 over 2 s
    Frames(1, 0.5);
    // The duration is the 2 s of SetTweenTime again, not the 1 s of the call before, so 0.5 s is a
    // quarter of the way: 150 * 0.75 = 112.5.
    EXPECT_EQ(tween->values.back(), Decimal::Parse("112.5"));
}

TEST_F(TweenHelperTest, StoppingEndsWithoutAnUpdateOrTheEvent) {
    RecordingTween* tween = Make();
    tween->TweenTo(Decimal(0), Decimal(10), 1.0f);
    Frames(1, 0.25);
    tween->StopTweening();
    EXPECT_FALSE(tween->Running());
    Frames(10, 0.25);
    // The single value is from the frame before the stop; the goal of 10 is never shown.
    EXPECT_EQ(tween->values.size(), 1u);
    EXPECT_EQ(tween->finished, 0);
}

TEST_F(TweenHelperTest, ACurveYieldingNaNLogsEachReadAndShowsTheGoal) {
    // The NaN key spoils the interpolation towards it, so the curve is already NaN at 0.5.
    AnimationCurve broken({Keyframe(0, 0), Keyframe(1, std::numeric_limits<float>::quiet_NaN())});
    RecordingTween* tween = Make(broken);
    tween->TweenTo(Decimal(0), Decimal(70), 1.0f);
    // Capturing starts after TweenTo, so the counts cover just the frame and the later read.
    LogCapture log;
    Frames(1, 0.5);
    EXPECT_EQ(tween->values, std::vector<Decimal>{Decimal(70)});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TweenHelper CurveResult is NaN after evaluating 0.5 / 1"));
    (void)tween->CurrentValue();
    // CurrentValue evaluates the curve afresh and does not return a stored number, hence the
    // second error.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace Korv
