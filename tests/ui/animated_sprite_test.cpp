// Frame animations on the manual clock: the frame sequences of every mode,
// waits at the ends, the frame rate bounded by the frame delta, replacing
// the frames, the image variant, the synced loop and the warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Random.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/AnimatedSprite.h"
#include "ui/AnimatedSpriteImage.h"

namespace Korv {
namespace {

std::vector<SpritePtr> MakeFrames(int count, const std::string& prefix = "f") {
    std::vector<SpritePtr> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(
            Sprite::Create(Texture::White(), RectF{0, 0, 1, 1}, {0.5f, 0.5f}, 100, {}, prefix + std::to_string(i)));
    return frames;
}

class AnimatedSpriteTest : public Testing::EngineTest {
protected:
    // An animation on a sprite renderer, put together before it is active.
    template <typename Configure>
    AnimatedSprite* Make(int frames, Configure configure) {
        GameObject* object = GameObject::Create("Flag");
        object->SetActive(false);
        renderer = object->AddComponent<SpriteRenderer>();
        auto* sprite = object->AddComponent<AnimatedSprite>();
        sprite->SetSpriteRenderer(renderer);
        sprite->SetSprites(MakeFrames(frames));
        configure(*sprite);
        object->SetActive(true);
        return sprite;
    }
    AnimatedSprite* Make(int frames) {
        return Make(frames, [](AnimatedSprite&) {});
    }

    // The frame index shown after each of n frames of dt.
    std::vector<int> Shown(int n, double dt) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            engine->Advance(dt);
            shown.push_back(IndexOf(renderer->GetSprite()));
        }
        return shown;
    }
    static int IndexOf(const SpritePtr& sprite) { return sprite ? std::stoi(sprite->Name().substr(1)) : -1; }

    SpriteRenderer* renderer = nullptr;
};

// At 10 frames per second and 0.125 s frames every frame takes one step.
constexpr double Step = 0.125;

TEST_F(AnimatedSpriteTest, ModesStepThroughTheirFrameSequences) {
    struct Case {
        std::string name;
        AnimationMode mode;
        int frames;
        float waitAtEnd;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        // Holds frame 3 for 1 s (eight frames), then goes on.
        {"loop with wait", AnimationMode::Loop, 4, 1.0f, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 0, 1, 2}},
        {"loop", AnimationMode::Loop, 3, 0.0f, {1, 2, 0, 1, 2, 0}},
        // 0 (wait), 1, 2 (wait), 1, 0 (wait), 1: a 0.25 s wait holds a frame
        // for two frames of 0.125 s.
        {"ping end pong", AnimationMode::PingEndPong, 3, 0.25f, {0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1}},
        {"ping pong end", AnimationMode::PingPongEnd, 3, 0.25f, {0, 0, 1, 2, 1, 0, 0, 1, 2, 1, 0}},
        {"single", AnimationMode::Single, 3, 0.0f, {1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedSprite* sprite = Make(c.frames, [&](AnimatedSprite& s) {
            s.SetFPS(10);
            s.SetAnimationMode(c.mode);
            s.SetWaitAtEndSeconds(c.waitAtEnd);
        });
        EXPECT_EQ(Shown(static_cast<int>(c.expected.size()), Step), c.expected);
        if (c.mode == AnimationMode::Single) { EXPECT_FALSE(sprite->IsPlaying()); }
        GameObject::Destroy(sprite->GetGameObject());
    }
}

TEST_F(AnimatedSpriteTest, ASingleAnimationPlayedAgainShowsItsLastFrameAndStopsAtTheNextStep) {
    AnimatedSprite* sprite = Make(3, [](AnimatedSprite& s) {
        s.SetFPS(10);
        s.SetAnimationMode(AnimationMode::Single);
    });
    Shown(3, Step);
    ASSERT_FALSE(sprite->IsPlaying());
    sprite->Play();
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 2);
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(Shown(1, Step), (std::vector<int>{2}));
    EXPECT_FALSE(sprite->IsPlaying());
}

TEST_F(AnimatedSpriteTest, RandomFramesComeFromTheSharedGenerator) {
    struct Scripted : RandomSource {
        std::vector<int> draws{2, 2, 0, 3};
        std::size_t next = 0;
        int Range(int min, int maxExclusive) override {
            EXPECT_EQ(min, 0);
            EXPECT_EQ(maxExclusive, 4);
            return draws[next++ % draws.size()];
        }
        float Range(float min, float) override { return min; }
    } scripted;
    RandomSource* previous = Random::SetSource(&scripted);
    Make(4, [](AnimatedSprite& s) {
        s.SetFPS(10);
        s.SetAnimationMode(AnimationMode::Random);
    });
    EXPECT_EQ(Shown(4, Step), (std::vector<int>{2, 2, 0, 3}));
    Random::SetSource(previous);
}

TEST_F(AnimatedSpriteTest, TheFrameRateIsBoundedByTheFrameDelta) {
    // 12 per second with 0.05 s frames: a step every second frame (0.1 s), never catching up.
    AnimatedSprite* sprite = Make(12, [](AnimatedSprite& s) { s.SetFPS(12); });
    EXPECT_EQ(Shown(8, 0.05), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
    // FPS only stores the rate; the mode and the wait rewind when they change.
    sprite->SetFPS(20);
    EXPECT_EQ(sprite->SpriteIndex(), 4);
    sprite->SetWaitAtEndSeconds(0.0f);
    sprite->SetAnimationMode(AnimationMode::Loop);
    EXPECT_EQ(sprite->SpriteIndex(), 4) << "unchanged values do not rewind";
    sprite->SetWaitAtEndSeconds(1e-9f);
    EXPECT_EQ(sprite->SpriteIndex(), 0) << "the tolerance at 0 is far below 1e-9";
    Shown(2, 0.05);
    ASSERT_EQ(sprite->SpriteIndex(), 1);
    sprite->SetAnimationMode(AnimationMode::PingEndPong);
    EXPECT_EQ(sprite->SpriteIndex(), 0);
}

TEST_F(AnimatedSpriteTest, PauseStopAndReset) {
    AnimatedSprite* sprite = Make(4, [](AnimatedSprite& s) { s.SetFPS(10); });
    Shown(2, Step);
    sprite->Pause();
    EXPECT_EQ(Shown(2, Step), (std::vector<int>{2, 2}));
    sprite->Play();
    EXPECT_EQ(Shown(1, Step), (std::vector<int>{3}));
    sprite->Stop();
    EXPECT_FALSE(sprite->PlayOnStart());
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 3) << "the frame shown stays";
    EXPECT_EQ(sprite->SpriteIndex(), 0);
    sprite->Play();
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 0);
    Shown(2, Step);
    sprite->Reset();
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(Shown(1, Step), (std::vector<int>{1}));
}

TEST_F(AnimatedSpriteTest, ReplacingTheFramesKeepsTheRelativePosition) {
    AnimatedSprite* sprite = Make(10, [](AnimatedSprite& s) { s.SetFPS(10); });
    // Walk to index 5 and replace ten frames by four: index floor(5 / 10 * 4) = 2.
    Shown(5, Step);
    ASSERT_EQ(sprite->SpriteIndex(), 5);
    sprite->ReplaceSprites(MakeFrames(4, "g"));
    EXPECT_EQ(sprite->SpriteIndex(), 2);
    EXPECT_EQ(renderer->GetSprite()->Name(), "g2");
    sprite->ReplaceSprites({});
    EXPECT_EQ(sprite->SpriteIndex(), 0);
    sprite->ReplaceSprites(MakeFrames(3));
    EXPECT_EQ(sprite->SpriteIndex(), 0) << "from no frames the index starts at 0";
}

TEST_F(AnimatedSpriteTest, MissingFramesAndLinksAreWarned) {
    LogCapture log;
    GameObject* parent = GameObject::Create("Island");
    GameObject* object = GameObject::Create("Fountain", parent);
    auto* sprite = object->AddComponent<AnimatedSprite>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Did you forget to link the SpriteRenderer for 'Fountain'?"));
    auto* image = GameObject::Create("Icon")->AddComponent<AnimatedSpriteImage>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Did you forget to link the Image for 'Icon'?"));
    (void)image;
    sprite->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AnimatedSprite] Missing Sprites for 'Island -> Fountain'"));
    log.Clear();
    engine->Advance(0.1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "once per step";
}

TEST_F(AnimatedSpriteTest, TheImageVariantHidesTheImageOnAMissingFrame) {
    GameObject* object = GameObject::Create("Badge");
    object->SetActive(false);
    auto* image = object->AddComponent<UI::Image>();
    auto* animation = object->AddComponent<AnimatedSpriteImage>();
    animation->SetImage(image);
    std::vector<SpritePtr> frames = MakeFrames(2);
    frames.insert(frames.begin() + 1, nullptr);
    animation->SetSprites(frames);
    animation->SetFPS(10);
    object->SetActive(true);
    engine->Advance(Step);  // frame 1 is missing
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), nullptr);
    engine->Advance(Step);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), frames[2]);
}

TEST_F(AnimatedSpriteTest, TheSyncedLoopRestartsWithTheApplicationClock) {
    engine->Advance(0.25);  // 0.25 s into a 2 s beat
    AnimatedSprite* sprite = Make(8, [](AnimatedSprite& s) {
        s.SetFPS(10);
        s.SetAnimationMode(AnimationMode::SyncedLoop);
        s.SetSyncInterval(2);
    });
    // Phase 0.25 s: index 2.5 rounded half to even, 2, and the step taken at
    // once moves it to 3.
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 3);
    EXPECT_EQ(Shown(4, Step), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(sprite->IsPlaying()) << "stops on its last frame";
    Shown(9, Step);  // 1.875 s: still holding
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 7);
    Shown(1, Step);  // the beat at 2 s rewinds and plays
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(IndexOf(renderer->GetSprite()), 0);

    // Disabled: stopped, rewound and no further beat.
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_EQ(sprite->SpriteIndex(), 0);
    Shown(40, Step);
    EXPECT_FALSE(sprite->IsPlaying());

    // Enabled outside the animation's length it waits for the next beat.
    // 7.0 s on the clock: phase 1 s, beyond 8 frames at 10 per second.
    sprite->SetEnabled(true);
    EXPECT_FALSE(sprite->IsPlaying());
    Shown(8, Step);
    EXPECT_TRUE(sprite->IsPlaying());
}

}  // namespace
}  // namespace Korv
