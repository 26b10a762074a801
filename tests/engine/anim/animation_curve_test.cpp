// Keyframed curves, colour gradients and the tolerant float comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/anim/Mathf.h"

namespace Korv {
namespace {

// Between the ends the curve is 3p² - 2p³: at p = 0.25 that is 0.1875 - 0.03125 = 0.15625. Times
// before 0 or after 1 give the end values.
TEST(AnimationCurve, DefaultEaseInOutIsTheSmoothStepHeldAtItsEnds) {
    const AnimationCurve curve = AnimationCurve::DefaultEaseInOut();
    for (float p : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(p), 3 * p * p - 2 * p * p * p, 1e-6f) << p;
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.7f), 1.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
}

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
    // Slope 2 on both ends of a segment from (0, 0) to (1, 2) is a straight line.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-6f);

    // Three keys: the value passes through each key and is smooth between.
    AnimationCurve bump({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
    EXPECT_FLOAT_EQ(bump.Evaluate(1), 1);
    // Halfway along a segment a Hermite curve is the mean of its two values plus an eighth of the
    // segment length times the difference of the tangents. With equal tangents only the mean is
    // left: (0 + 1) / 2 = 0.5.
    EXPECT_NEAR(bump.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(bump.Evaluate(1.5f), 0.5f, 1e-6f);

    // An overshooting out-tangent lifts the curve above its end value.
    AnimationCurve overshoot({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
    // At 0.7 the rise between the values gives 0.784 and the out-tangent of 4 adds 4 * 0.063 =
    // 0.252, about 1.036 in all.
    EXPECT_GT(overshoot.Evaluate(0.7f), 1.0f);

    // An infinite tangent makes the segment a step.
    AnimationCurve step({Keyframe(0, 3, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 7)});
    // The step holds the left key's 3 up to the next key, and 7 applies from exactly that key's
    // time.
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 3);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 7);
}

TEST(AnimationCurve, WrapModesDecideOutsideTheKeys) {
    // The keys span 0 to 2, so the table can be worked by hand. Loop takes -0.5 to 1.5, which
    // gives 0.75. PingPong folds 2.5 back to 1.5 for 0.75, and 4.5 has completed a full period of
    // 4 and stands at 0.5 for 0.25.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);  // value = t / 2
    struct Case {
        CurveWrapMode pre, post;
        float time, expected;
    };
    const Case cases[] = {
        {CurveWrapMode::ClampForever, CurveWrapMode::ClampForever, 3.0f, 1.0f},
        {CurveWrapMode::ClampForever, CurveWrapMode::ClampForever, -1.0f, 0.0f},
        {CurveWrapMode::Clamp, CurveWrapMode::Once, 5.0f, 1.0f},
        {CurveWrapMode::Loop, CurveWrapMode::Loop, 2.5f, 0.25f},
        {CurveWrapMode::Loop, CurveWrapMode::Loop, 5.0f, 0.5f},
        {CurveWrapMode::Loop, CurveWrapMode::Loop, -0.5f, 0.75f},
        {CurveWrapMode::PingPong, CurveWrapMode::PingPong, 2.5f, 0.75f},
        {CurveWrapMode::PingPong, CurveWrapMode::PingPong, 4.5f, 0.25f},
        {CurveWrapMode::PingPong, CurveWrapMode::PingPong, -0.5f, 0.25f},
        {CurveWrapMode::ClampForever, CurveWrapMode::Loop, -3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // One curve serves all the cases, so both modes are set each time; otherwise a case would
        // run with the modes of the one before it.
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
    }
}

TEST(AnimationCurve, DegenerateCurvesAndNaN) {
    // With no keys the value is 0, and a single key gives its own value at whatever time is asked.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0.5f, 4)}).Evaluate(9), 4.0f);
    EXPECT_TRUE(std::isnan(AnimationCurve::DefaultEaseInOut().Evaluate(std::nanf(""))));
    // A NaN key value poisons what it touches.
    AnimationCurve poisoned({Keyframe(0, 0), Keyframe(1, std::nanf(""))});
    EXPECT_TRUE(std::isnan(poisoned.Evaluate(0.5f)));
    // Looping over an empty span holds the key value instead of dividing by 0.
    AnimationCurve flat({Keyframe(1, 2), Keyframe(1, 3)});
    flat.SetPostWrapMode(CurveWrapMode::Loop);
    // Time 4 lies past both keys, and the later one in the list supplies the value: 3, not 2.
    EXPECT_FLOAT_EQ(flat.Evaluate(4), 3.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve({Keyframe(1, 10), Keyframe(0, 0)});
    EXPECT_FLOAT_EQ(curve[0].time, 0);
    // AddKey returns the index at which the key landed, here 1, between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1) << "a second key at the same time is refused";
    EXPECT_EQ(curve.Length(), 3);
    // Moving a key can change its index: times 0, 0.5, 1 become 0, 1, 2, so the moved key ends up
    // at 2. Indexes held from before a move may then point at other keys.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 20)), 2);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1, 1)), -1) << "the time is taken";
    EXPECT_FLOAT_EQ(curve.EndTime(), 2);
    curve.RemoveKey(2);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1);
}

TEST(Gradient, BlendsColourAndAlphaKeysApart) {
    // Alpha reaches 0 at time 0.5 while the colour runs on to 1, so the two key lists must be
    // searched separately. At 0.25 alpha is halfway through its own span, hence 0.5.
    Gradient gradient({GradientColorKey(Color::Red(), 0), GradientColorKey(Color::Blue(), 1)},
                      {GradientAlphaKey(1, 0), GradientAlphaKey(0, 0.5f)});
    const Color mid = gradient.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.0f, 1e-6f);
    EXPECT_NEAR(gradient.Evaluate(0.25f).a, 0.5f, 1e-6f);
    EXPECT_NEAR(gradient.Evaluate(0.9f).a, 0.0f, 1e-6f) << "past the last alpha key";
    EXPECT_EQ(gradient.Evaluate(-2), Color::Red());
    // Alpha is 0 by this time, so it is set to 1 to compare the colour channels alone.
    EXPECT_EQ(gradient.Evaluate(3).WithAlpha(1), Color::Blue());

    gradient.SetMode(GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.4f).WithAlpha(1), Color::Blue()) << "the next key's colour";
    EXPECT_EQ(gradient.Evaluate(0.0f).WithAlpha(1), Color::Red());

    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::White());
    // Out-of-order keys and times beyond 0..1 are tidied.
    Gradient messy({GradientColorKey(Color::Black(), 2), GradientColorKey(Color::White(), -1)}, {});
    // Times are clamped and then ordered: black at 2 moves to 1, white at -1 moves to 0 and comes
    // first.
    EXPECT_EQ(messy.ColorKeys().front().time, 0.0f);
    EXPECT_EQ(messy.Evaluate(0), Color::White());
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    // The smallest positive float. Near zero a relative tolerance shrinks to nothing, so a floor
    // takes over, and the cases place its edge between 7 and 8 of these steps. At 1 a gap of 5e-7
    // passes and 1e-5 does not, while at 1000 even 5e-4 passes.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true},
        {1.0f, 1.00001f, false},
        {1000.0f, 1000.0005f, true},
        {0.0f, 7 * tiny, true},
        {0.0f, 8 * tiny, false},
        {0.0f, 1e-30f, false},
        {-2.0f, 2.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    // PingPong turns back at 2: 3.5 is 1.5 past it, which leaves 0.5. Repeat wraps a negative time
    // up by one length: -0.5 + 2 = 1.5.
    EXPECT_NEAR(Mathf::PingPong(3.5f, 2), 0.5f, 1e-6f);
    EXPECT_NEAR(Mathf::Repeat(-0.5f, 2), 1.5f, 1e-6f);
}

}  // namespace
}  // namespace Korv
