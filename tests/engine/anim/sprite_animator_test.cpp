// The sprite animator: states moved between by triggers, bools and their own
// end, keyed calls with their argument, and keyed sounds held back by the
// sound trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/render/Renderer.h"
#include "support/engine/EngineTestSupport.h"

namespace Korv {
namespace {

// Drives a small chest animation by hand. Idle goes to Opening on the Tapped trigger, Opening runs
// into Open at its end, Open goes to Burst while HasLandmark is true, and Burst ends in Idle.
// Sounds and calls write to the same log, so a test can check their order as well as their number.
class SpriteAnimatorTest : public Testing::EngineTest {
protected:
    SpriteAnimatorTest() {
        object = GameObject::Create("Chest");
        sprite = object->AddComponent<SpriteRenderer>();
        sfx = object->AddComponent<AnimationSfxTrigger>();
        sfx->SetPlayer([this](const std::string& s) { log.push_back("sound:" + s); });
        animator = object->AddComponent<SpriteAnimator>();
        // Each frame is a separate sprite, so comparing pointers tells which one is shown.
        for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Create(Texture::Create(4, 4)));
        animator->AddState({"Idle", {frames[0]}, 1.0f, true, "", {}});
        animator->AddState({"Opening", {frames[1], frames[2]}, 0.1f, false, "Open",
                            {{0, "", 0, "Shake"}, {2, "Opened", 0, ""}}});
        animator->AddState({"Open", {frames[2]}, 1.0f, true, "", {}});
        // The key sits at 1 in a state with one frame, which is one past the last frame: it is
        // reached as the state ends. The "Opened" key at 2 of two frames works the same way.
        animator->AddState({"Burst", {frames[3]}, 0.5f, false, "Idle", {{1, "Closed", 1, ""}}});
        animator->AddTransition({"Open", "Burst", "", "HasLandmark", true});
        animator->AddTransition({"Idle", "Opening", "Tapped", "", true});
        animator->SetCall("Opened", [this](int) { log.push_back("opened"); });
        animator->SetCall("Closed", [this](int n) { log.push_back("closed:" + std::to_string(n)); });
        animator->SetTarget(sprite);
    }
    // Advances in frame-sized steps and may overshoot by up to one step, so the tests pick
    // durations well away from the state changes.
    void Run(float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds; t += step) animator->Advance(step);
    }
    GameObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    AnimationSfxTrigger* sfx = nullptr;
    SpriteAnimator* animator = nullptr;
    std::vector<SpritePtr> frames;
    std::vector<std::string> log;
};

TEST_F(SpriteAnimatorTest, ATriggerPlaysAStateWhoseEndCallsAndMovesOn) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(sprite->GetSprite(), frames[0]);
    Run(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "nothing happens untriggered";
    animator->SetTrigger("Tapped");
    Run(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    EXPECT_EQ(sprite->GetSprite(), frames[1]);
    EXPECT_FALSE(animator->IsTriggerSet(SpriteAnimator::StringToHash("Tapped"))) << "a trigger is used up";
    Run(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(log, (std::vector<std::string>{"sound:Shake", "opened"}));
    // A trigger no transition of the state takes waits.
    animator->SetTrigger("Tapped");
    // Open leaves only on HasLandmark, so the trigger stays set instead of being dropped.
    Run(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_TRUE(animator->IsTriggerSet(SpriteAnimator::StringToHash("Tapped")));
}

TEST_F(SpriteAnimatorTest, ABoolLeadsOnAndKeyedCallsGetTheirArgument) {
    // Enters the state directly, without the tap and the opening, which keeps their entries out of
    // the log.
    animator->Play("Open");
    animator->SetBool("HasLandmark", true);
    Run(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Burst");
    animator->SetBool("HasLandmark", false);
    // Longer than Burst's 0.5 seconds, so its end key and the move back to Idle both fall inside
    // this run.
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed:1"}));
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(SpriteAnimatorTest, TheSoundTriggerHoldsBackKeyedSoundsButNotCalls) {
    sfx->SetActive(false);
    animator->SetTrigger("Tapped");
    Run(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
}

TEST_F(SpriteAnimatorTest, ALongFrameStepStillMakesEveryKeyedCallOnce) {
    animator->SetTrigger("Tapped");
    // A short step first takes the trigger and enters Opening, so that the next one starts inside
    // the state.
    animator->Advance(0.01f);
    // This single step jumps over the rest of Opening and its end. The call keyed there must be
    // made on the way, and the state must still move on to Open.
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(std::count(log.begin(), log.end(), "opened"), 1);
}

}  // namespace
}  // namespace Korv
