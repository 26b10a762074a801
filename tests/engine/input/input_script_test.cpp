// Input scripts read from text: times become frames of the run's step,
// top-left pixels become input's bottom-left positions, and every fault
// names its file and line.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace Korv {
namespace {

// Sets the step alone; the other settings keep their defaults, and the 1280 x 720 screen in the
// expected errors comes from there.
InputScriptSettings Step(double seconds) {
    InputScriptSettings settings;
    settings.stepSeconds = seconds;
    return settings;
}

TEST(InputScriptText, CommandsFollowEachOtherInFramesOfTheStep) {
    std::string error;
    // A bare number is a count of frames, a suffixed one is time divided by the step. At 50 ms:
    // wait 0-1, tap 2-3, wait 4-23, drag 24-27, screenshot 28, pause 29, back 30-31, quit 32.
    auto script = InputScript::Parse(
        "# a comment line\n"
        "wait 2\n"
        "tap 100 20   # from the top left\n"
        "wait 1s\n"
        "drag 0 0 100 0 100ms\n"
        "screenshot title.png\n"
        "pause 4h1s\n"
        "back\n"
        "quit\n",
        "play.txt", Step(0.05), error);
    ASSERT_TRUE(script) << error;
    // tap: frames 2 (down) and 3 (up), 720 - 20 from the bottom.
    const auto* down = script->EventsFor(2);
    // Stops the test when the frame has no events, before the pointer is used.
    ASSERT_TRUE(down);
    EXPECT_EQ(down->back().type, InputEvent::Type::MouseDown);
    EXPECT_FLOAT_EQ(down->back().position.y, 700);
    ASSERT_TRUE(script->EventsFor(3));
    EXPECT_EQ(script->EventsFor(3)->back().type, InputEvent::Type::MouseUp);
    // 1 s at 50 ms is 20 frames: the drag starts at 4 + 20, moves in 2 frames.
    ASSERT_TRUE(script->EventsFor(24));
    EXPECT_EQ(script->EventsFor(24)->back().type, InputEvent::Type::MouseDown);
    ASSERT_TRUE(script->EventsFor(27));
    EXPECT_EQ(script->EventsFor(27)->back().type, InputEvent::Type::MouseUp);
    const auto* shot = script->ActionsFor(28);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->front().type, ScriptAction::Type::Screenshot);
    EXPECT_EQ(shot->front().file, "title.png");
    const auto* pause = script->ActionsFor(29);
    ASSERT_TRUE(pause);
    // The parts of a time add up: 4h1s is 14401 seconds. In the script the pause still takes a
    // single frame, as back follows on frame 30.
    EXPECT_DOUBLE_EQ(pause->front().seconds, 4 * 3600 + 1);
    // Comment lines count too, so the number matches what an editor shows.
    EXPECT_EQ(pause->front().line, 7);
    ASSERT_TRUE(script->EventsFor(30));
    EXPECT_EQ(script->EventsFor(30)->front().key, KeyCode::Escape);
    ASSERT_TRUE(script->ActionsFor(32));
    EXPECT_EQ(script->ActionsFor(32)->front().type, ScriptAction::Type::Quit);
    // One past the last frame used, which is quit's 32.
    EXPECT_EQ(script->EndFrame(), 33);
}

// A typed text is the rest of the line as written (inner spaces kept, the
// comment and outer spaces not), in one frame; enter is the Return key.
TEST(InputScriptText, TypeGivesTheLinesTextInOneFrameAndEnterPressesReturn) {
    std::string error;
    // Frame 0 holds the whole name, frames 1 and 2 the key going down and up, frame 3 the second
    // text, so the end is 4.
    auto script = InputScript::Parse("type  Mayor of Ørby  # the name\nenter\ntype x\n", "s", Step(0.05), error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(script->EventsFor(0));
    EXPECT_EQ(script->EventsFor(0)->front().type, InputEvent::Type::Text);
    EXPECT_EQ(script->EventsFor(0)->front().text, "Mayor of Ørby");
    ASSERT_TRUE(script->EventsFor(1) && script->EventsFor(2));
    EXPECT_EQ(script->EventsFor(1)->front().type, InputEvent::Type::KeyDown);
    EXPECT_EQ(script->EventsFor(1)->front().key, KeyCode::Return);
    EXPECT_EQ(script->EventsFor(2)->front().type, InputEvent::Type::KeyUp);
    ASSERT_TRUE(script->EventsFor(3));
    EXPECT_EQ(script->EventsFor(3)->front().text, "x");
    EXPECT_EQ(script->EndFrame(), 4);
}

TEST(InputScriptText, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3 4\n", "s.txt:2: unknown command \"jump\""},
        {"tap 10\n", "s.txt:1: tap takes 2 arguments, not 1"},
        {"tap 10 abc\n", "s.txt:1: \"abc\" is not a number"},
        {"tap 1281 5\n", "s.txt:1: 1281 5 is outside the 1280 x 720 screen"},
        {"tap 5 -1\n", "s.txt:1: 5 -1 is outside the 1280 x 720 screen"},
        {"drag 0 0 5 5 fast\n", "s.txt:1: \"fast\" is not a time (use ms, s, m, h or d, as in 500ms)"},
        {"wait 3x\n", "s.txt:1: \"3x\" is not a time (use ms, s, m, h or d, as in 500ms)"},
        {"pause\n", "s.txt:1: pause needs a time, as in \"pause 4h\""},
        {"pause 0s\n", "s.txt:1: a pause must last longer than 0"},
        {"pinch 10 10 0 50 1s\n", "s.txt:1: a pinch's finger distances must be above 0"},
        {"\n\n  quit now\n", "s.txt:3: quit takes 0 arguments, not 1"},
        {"wait 999999999999\n", "s.txt:1: the wait is too long"},
        {"type   \n", "s.txt:1: type needs a text, as in \"type mayor\""},
        {"type \xff\xfe\n", "s.txt:1: the text to type is not UTF-8"},
        {"enter now\n", "s.txt:1: enter takes 0 arguments, not 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared inside the loop so that a message from one row cannot pass for that of the
        // next.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", Step(0.033), error));
        EXPECT_EQ(error, c.error);
    }
}

// Limits of the whole script: the frames of all commands together, the
// pauses together (the device clock moves on by each), at a 1 ms step.
TEST(InputScriptText, WholeScriptLimitsNameTheLineThatCrossesThem) {
    struct Case {
        // A string rather than a pointer, because two of the texts are built by the loops below.
        std::string text;
        const char* error;
    };
    std::string manyWaits;
    for (int i = 0; i < 30; ++i) manyWaits += "wait 90000000\n";
    std::string manyDrags = "wait 1d\n";
    for (int i = 0; i < 3; ++i) manyDrags += "drag 1 1 5 5 2h\n";
    // Pauses are summed apart from frames: 20000 days would be far over the frame limit at this
    // step, yet the first such pause passes. Two make 40000 days, above the roughly 36525 in 100
    // years.
    const Case cases[] = {
        {manyWaits, "s.txt:2: the script runs longer than 100000000 frames at this step"},
        {manyDrags, "s.txt:3: the script runs longer than 100000000 frames at this step"},
        {"wait 1d\npinch 10 10 20 50 1d\n", "s.txt:2: the script runs longer than 100000000 frames at this step"},
        {"pause 2930000d\n", "s.txt:1: the script's pauses last longer than 100 years together"},
        {"pause 20000d\nwait 1\npause 20000d\n", "s.txt:3: the script's pauses last longer than 100 years together"},
    };
    for (const Case& c : cases) {
        // Cut short because the text of thirty waits would fill the trace.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", Step(0.001), error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScriptText, ALongGestureKeepsAFewThousandMovesAndStillEndsOnItsLastFrame) {
    std::string error;
    auto script = InputScript::Parse("drag 1 1 5 5 1d\npinch 100 100 20 80 2h\n", "s.txt", Step(0.001), error);
    ASSERT_TRUE(script) << error;
    // The bound depends on MaxGestureMoves and not on the length, although the two gestures span
    // over 93 million frames.
    EXPECT_LE(script->StoredEvents(), 3u * 2 * InputScript::MaxGestureMoves + 16);
    // The press is on frame 0 and the moves fill frames 1 to 86400000, so the release comes one
    // later. Thinning out the moves must keep the last one, which has to land exactly on x = 5.
    const int dragEnd = 86'400'000 + 1;
    ASSERT_TRUE(script->EventsFor(dragEnd - 1));
    EXPECT_EQ(script->EventsFor(dragEnd - 1)->back().position.x, 5.0f);
    ASSERT_TRUE(script->EventsFor(dragEnd));
    EXPECT_EQ(script->EventsFor(dragEnd)->back().type, InputEvent::Type::MouseUp);
    // Each gesture takes its moves plus one frame for the press and one for the release.
    EXPECT_EQ(script->EndFrame(), 86'400'002 + 7'200'002);
}

TEST(InputScriptText, ActionsReachTheHandlerOnTheirFrameAfterTheFramesInput) {
    // Input is static and outlives a test, so it is reset here and again at the end.
    Input::Reset();
    std::string error;
    auto script = InputScript::Parse("press 10 10\nscreenshot a.png\nrelease 10 10\nquit\n", "s", Step(0.1), error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> seen;
    // The button is read inside the handler, so each entry shows the state when the action ran:
    // "shot 1" while the press holds, "quit 0" after the release.
    Input::SetScriptActionHandler([&](const ScriptAction& action) {
        seen.push_back((action.type == ScriptAction::Type::Screenshot ? "shot " : "quit ") +
                       std::to_string(Input::GetMouseButton(0)));
    });
    Input::Play(std::make_shared<InputScript>(*script));
    for (int i = 0; i < 5; ++i) Input::BeginFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"shot 1", "quit 0"}));
    EXPECT_TRUE(Input::ScriptFinished());
    Input::Reset();
}

}  // namespace
}  // namespace Korv
