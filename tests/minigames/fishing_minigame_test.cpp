// The fishing minigame's model: the marker's sweep and its bounces, the
// zones and their scores, catching and its pause, and the game's length on
// the trusted clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/properties/Properties.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/FishingMinigame.h"
#include "minigames/FishingMinigameProperties.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/utilities/RecordingRandom.h"

namespace Korv::Testing {
namespace {

// Exercises the minigame model without a popup, either by advancing the engine frame by frame or
// by calling the marker and the zones directly. Game() builds the model on first use from the
// runner, the clock and the balancing, and later calls return the same one. Frame() drives the
// marker and the game's length together, which is why timings can be worked out from the speed of
// 140 percent a second. Tests of the zones alone build an area themselves, and the recording
// random lets them choose and inspect its draws.
class FishingMinigameTest : public EconomyTest {
protected:
    const FishingMinigameProperties& Balancing() {
        return *Properties().Fixed<Slots::FishingEventProperties>()->MinigameProperties();
    }
    FishingMinigame& Game() {
        if (!game_) game_ = std::make_unique<FishingMinigame>(Runner(), timing, Balancing());
        return *game_;
    }
    void Add(const std::string& line) {
        game_.reset();
        balancing.push_back(line);
        ResetProperties();
    }
    // One frame of dt seconds; the trusted clock moves with the frames.
    void Frame(double dt = 1.0 / 60.0) { engine->Advance(dt); }
    // The small allowance absorbs rounding in the summed dt, which could otherwise add a frame:
    // 0.2 s at 60 frames a second is 12 frames. A length that is no multiple of dt is rounded up,
    // so 1 s in steps of 0.3 runs four.
    void For(double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }

    RecordingRandom random{3};
    Timing timing{StorageDictionary()};

private:
    // Declared last and so destroyed first, while the timing it was built on still exists.
    std::unique_ptr<FishingMinigame> game_;
};

TEST_F(FishingMinigameTest, TheBalancingDefaultsAreTheGamesRules) {
    const FishingMinigameProperties& p = Balancing();
    EXPECT_FLOAT_EQ(p.DurationSeconds(), 15);
    EXPECT_FLOAT_EQ(p.MarkerPercentagePerSecond(), 140);
    EXPECT_FLOAT_EQ(p.GreenAreaStartSizePercentage(), 30);
    EXPECT_FLOAT_EQ(p.YellowAreaStartSizePercentage(), 8);
    EXPECT_FLOAT_EQ(p.AreaPositionPaddingPercentage(), 10);
    EXPECT_FLOAT_EQ(p.AreaScaleMultiplier(), 0.93f);
}

TEST_F(FishingMinigameTest, TheMarkerCrossesTheBarInAbout071Seconds) {
    Game().StartPlaying();
    int bounces = 0;
    // A change to false adds 0, so the count is of the times catching came back on, which happens
    // when the marker reaches an end.
    auto sub = Game().CanCatchChangedEvent.Subscribe([&](bool c) { bounces += c ? 1 : 0; });
    Game().CatchFish();  // catching off until the marker reaches an end
    For(0.2);            // the catch's pause
    // 0.65 s at 140 percent a second carries the marker about 91, short of the top. The 0.1 s that
    // follows brings it to 105, past 100, and the bounce is counted.
    For(0.65);
    EXPECT_EQ(bounces, 0);
    EXPECT_GT(Game().MarkerPosition(), 80);
    For(0.1);
    EXPECT_EQ(bounces, 1) << "the top reached about 0.71 s after the marker set off";
}

TEST_F(FishingMinigameTest, AnOvershootIsMirroredBackIntoTheBar) {
    Game().StartPlaying();
    Frame();
    const float x0 = Game().MarkerPosition();
    const float speed = 140;
    struct Case {
        const char* what;
        float travel;  // percent the step carries the marker, signed as it moves
        float at;
        bool goingUp;
    } cases[] = {
        {"up to 102.5", 102.5f - x0, 97.5f, false},
        {"down to -1.5", -99.0f, 1.5f, true},
        // A frame of 1.5 s passes both ends; each later step stays inside.
        {"up through both ends", 210.0f, 11.5f, true},
        {"ten seconds at once", 1400.0f, 11.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns catching off, so that finding it on after the step proves an end was reached.
        Game().CatchFish();
        ASSERT_FALSE(Game().CanCatch());
        // MoveMarker takes seconds and the marker keeps its own direction, so the sign of the
        // travel is dropped: 99 percent is about 0.707 s. Calling it directly also passes over the
        // pause that follows a catch.
        Game().MoveMarker(std::fabs(c.travel) / speed);
        EXPECT_NEAR(Game().MarkerPosition(), c.at, 0.01);
        EXPECT_TRUE(Game().CanCatch()) << "an end reached allows a catch";
        const float before = Game().MarkerPosition();
        // A step of 0.14 percent, too small to reach an end from these positions, shows which way
        // the marker is heading.
        Game().MoveMarker(0.001f);
        EXPECT_EQ(Game().MarkerPosition() > before, c.goingUp);
        Game().MoveMarker(-0.001f);  // back to where the case left it
    }
}

TEST_F(FishingMinigameTest, ACatchScoresByTheZoneTheMarkerIsIn) {
    // Queued before the area is built, because the constructor draws the green start. The range is
    // the padding, 10, up to 100 - 10 - 30 = 60.
    random.QueueFloat(20);
    FishingMinigameArea area(30, 8, 10, 0.93f);
    EXPECT_FLOAT_EQ(area.GreenAreaStartPercentage(), 20);
    EXPECT_FLOAT_EQ(area.GreenAreaEndPercentage(), 50);
    // The yellow zone is centred in the green one: the middle of 20 to 50 is 35, and half of 8 on
    // each side gives 31 to 39.
    EXPECT_FLOAT_EQ(area.YellowAreaStartPercentage(), 31);
    EXPECT_FLOAT_EQ(area.YellowAreaEndPercentage(), 39);
    EXPECT_EQ(random.Described(), std::vector<std::string>{"float[10,60]"});
    struct Case {
        float at;
        int score;
    } cases[] = {{19.99f, 0}, {20, 1}, {30.99f, 1}, {31, 2}, {35, 2}, {39, 2}, {39.01f, 1}, {50, 1}, {50.01f, 0}, {0, 0}, {100, 0}};
    // Edges belong to their zone, and yellow wins over the green around it: 31 and 39 score 2,
    // while 20 and 50 score 1.
    for (const Case& c : cases) EXPECT_EQ(area.CatchFish(c.at), c.score) << c.at;
}

TEST_F(FishingMinigameTest, AMissMovesTheZonesAndAScoreAlsoShrinksThem) {
    FishingMinigameArea area(30, 8, 10, 0.93f);
    int moved = 0;
    auto sub = area.AreaMovedEvent.Subscribe([&] { ++moved; });
    area.MoveArea(0);
    EXPECT_FLOAT_EQ(area.GreenAreaSizePercentage(), 30);
    EXPECT_FLOAT_EQ(area.YellowAreaSizePercentage(), 8);
    area.MoveArea(1);
    area.MoveArea(2);
    // Scores of 1 and 2 shrink the zones by the same factor, so the green size is 30 * 0.93 * 0.93
    // = 25.947. The miss before them left it at 30.
    EXPECT_FLOAT_EQ(area.GreenAreaSizePercentage(), 30 * 0.93f * 0.93f);
    EXPECT_FLOAT_EQ(area.YellowAreaSizePercentage(), 8 * 0.93f * 0.93f);
    EXPECT_EQ(moved, 3);
    const float centre = (area.GreenAreaStartPercentage() + area.GreenAreaEndPercentage()) / 2;
    EXPECT_FLOAT_EQ((area.YellowAreaStartPercentage() + area.YellowAreaEndPercentage()) / 2, centre);
}

TEST_F(FishingMinigameTest, AGreenZoneWiderThanThePaddedBarStaysInsideIt) {
    // With a padding of 10, a width of 85 leaves 100 - 10 - 85 = 5 as the highest start, below the
    // lowest one of 10. The zone must still land inside the bar when the range is reversed like
    // this.
    for (float width : {85.0f, 100.0f}) {
        SCOPED_TRACE(width);
        FishingMinigameArea area(width, 8, 10, 0.93f);
        EXPECT_GE(area.GreenAreaStartPercentage(), 0);
        EXPECT_LE(area.GreenAreaEndPercentage(), 100);
    }
}

TEST_F(FishingMinigameTest, ACatchPausesTheMarkerThenMovesTheZones) {
    Game().StartPlaying();
    For(0.3);
    std::vector<int> caught;
    int moved = 0;
    auto c1 = Game().FishCaughtEvent.Subscribe([&](int n) { caught.push_back(n); });
    auto c2 = Game().Area().AreaMovedEvent.Subscribe([&] { ++moved; });
    // Worked out before the catch, because the zones move afterwards. Asking the area directly
    // scores a position without moving anything.
    const int expected = Game().Area().CatchFish(Game().MarkerPosition());
    Game().CatchFish();
    EXPECT_EQ(caught, std::vector<int>{expected});
    EXPECT_EQ(Game().Score(), expected);
    const float held = Game().MarkerPosition();
    For(0.15);
    EXPECT_EQ(Game().MarkerPosition(), held) << "halted during the pause";
    EXPECT_EQ(moved, 0);
    // 0.15 + 0.1 = 0.25 s is past the 0.2 s pause. The marker has then moved about 7 percent from
    // roughly 42, too little to reach an end, so catching stays off.
    For(0.1);
    EXPECT_EQ(moved, 1);
    EXPECT_NE(Game().MarkerPosition(), held) << "moving again";
    EXPECT_FALSE(Game().CanCatch()) << "still off until an end is reached";
}

TEST_F(FishingMinigameTest, CatchesOutsidePlayCountNothing) {
    std::vector<int> caught, finished;
    auto c1 = Game().FishCaughtEvent.Subscribe([&](int n) { caught.push_back(n); });
    auto c2 = Game().FinishedEvent.Subscribe([&](int n) { finished.push_back(n); });
    random.QueueFloat(10);  // a zone over the marker's start
    // A catch outside play still raises its event, with 0, so listeners hear from it even though
    // the score does not change.
    Game().CatchFish();
    EXPECT_EQ(caught, std::vector<int>{0});
    EXPECT_EQ(Game().Score(), 0);
    Game().StopPlaying();
    EXPECT_EQ(finished, std::vector<int>{0}) << "a game never started finishes with 0";
    Game().CatchFish();
    EXPECT_EQ(caught, (std::vector<int>{0, 0}));
}

TEST_F(FishingMinigameTest, TheGameEndsOnTheTrustedClock) {
    std::vector<int> finished;
    auto sub = Game().FinishedEvent.Subscribe([&](int n) { finished.push_back(n); });
    Game().StartPlaying();
    Frame();
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_NEAR(Game().TimeLeft(), 15, 0.1);
    // The trusted clock jumps ahead in one frame: the game follows it, and
    // the marker's ten-second step stays inside the bar.
    Frame(10.0);
    EXPECT_NEAR(Game().TimeLeft(), 5, 0.1);
    EXPECT_GE(Game().MarkerPosition(), 0);
    EXPECT_LE(Game().MarkerPosition(), 100);
    // About 4.98 s are left after the jump. 4.8 s more stay just inside the game and the next 0.4
    // s run past its end.
    For(4.8);
    EXPECT_TRUE(finished.empty());
    For(0.4);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_FALSE(Game().CanCatch());
    EXPECT_TRUE(Game().IsFinished());
    For(1);
    EXPECT_EQ(finished.size(), 1u) << "finished once";
}

}  // namespace
}  // namespace Korv::Testing
