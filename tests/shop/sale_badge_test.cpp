// The look-B percentage badge: pointy and pulsing on a sale, round and at
// rest otherwise, with the fraction shown as a whole percentage.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/SaleBadgeB.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"
#include "ui/tweening/RectTransformTweenerTracks.h"

namespace Korv {
namespace {

// Builds a sale badge by hand from an image, a text, two sprites and a looping tweener, and drives
// it through Initialize. One badge goes through all the cases in turn, so each also tests the
// change from the state before it, including a pulse that is already running and one that has to
// stop.
class SaleBadgeBTest : public Testing::EngineTest {
protected:
    SaleBadgeBTest() {
        object = GameObject::Create("SaleBadge");
        image = object->AddComponent<UI::Image>();
        text = GameObject::Create("Percentage", object)->AddComponent<KorvText>();
        tweener = object->AddComponent<Tweening::Tweener>();
        // Looping keeps the pulse from ending by itself, so only the badge can stop it.
        tweener->SetLoop(true);
        auto* sway = object->AddComponent<Tweening::AnchoredPositionXTweenerTrack>();
        sway->SetComponent(UI::RectTransform::Of(object));
        sway->SetDuration(1.0f);
        tweener->AddTrack(sway);
        badge = object->AddComponent<SaleBadgeB>();
        badge->SetParts({image, round, pointy, text, tweener});
    }
    // The text object was created under this one, so destroying the parent takes both.
    ~SaleBadgeBTest() override { GameObject::Destroy(object); }

    // Both sprites look the same, a white 4 x 4 texture each; the test tells them apart by which
    // object the image holds.
    SpritePtr round = Sprite::Create(Texture::Create(4, 4, Color::White()));
    SpritePtr pointy = Sprite::Create(Texture::Create(4, 4, Color::White()));
    GameObject* object = nullptr;
    UI::Image* image = nullptr;
    KorvText* text = nullptr;
    Tweening::Tweener* tweener = nullptr;
    SaleBadgeB* badge = nullptr;
};

TEST_F(SaleBadgeBTest, ASaleIsPointyAndPulsesOtherwiseRoundAndStill) {
    // The fraction is shown as a whole percentage: 1.25 gives "125%", with no upper limit at 100,
    // and 0.004 gives "0%".
    struct Case {
        bool sale;
        float percentage;
        bool pointySprite;
        const char* text;
        bool playing;
    };
    // In order: each case starts from the one before.
    const Case cases[] = {
        {false, 0.1f, false, "10%", false},
        {true, 0.5f, true, "50%", true},
        {true, 1.25f, true, "125%", true},
        {false, 0.004f, false, "0%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        badge->Initialize(c.sale, c.percentage);
        EXPECT_EQ(image->GetSprite(), c.pointySprite ? pointy : round);
        ASSERT_NE(text->LocalizedString(), nullptr);
        EXPECT_EQ(text->LocalizedString()->Translate(), c.text);
        EXPECT_EQ(tweener->IsPlaying(), c.playing);
        // A pulse already running goes on where it is.
        if (c.playing) {
            // Checks that a playing tweener really moves, and leaves it off its start for the case
            // that follows.
            Frames(6);
            EXPECT_FALSE(tweener->IsAtStart());
        }
    }
    // The third case left the pulse under way, so the last one has to rewind it as well as stop
    // it.
    EXPECT_TRUE(tweener->IsAtStart()) << "a stopped badge rests at its start";
}

}  // namespace
}  // namespace Korv
