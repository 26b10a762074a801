// Fluttering images, plings and the timer widgets.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/HUDFlutteringDrift.h"
#include "game/hud/Pling.h"
#include "game/hud/PlingManager.h"
#include "game/hud/TimerWidgets.h"
#include "island/IslandViewTemplates.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/FlutteringDrift.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

// The least picture kind: a fixed half-size, counting its Initialize calls.
class TestFlutteringImage : public FlutteringImage {
public:
    // A half-size of 20 by 50 makes a picture 40 wide and 100 tall. The travel time of 7 seconds
    // and the left-edge check that adds 20 to x both rest on these numbers, so change them
    // together.
    Vector3 Extents() const override { return {20, 50, 0}; }
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

// Puts a FlutteringImageSystem on a bare 400 by 600 rect, with builders for the Cash and Gold
// kinds and the least picture kind. The tests drive it through the fixture's frames and read
// picture positions in the rect's own space.
class FlutteringTest : public Testing::HUDTest {
protected:
    FlutteringTest() {
        // Where the pictures enter is drawn at random; a fixed sequence keeps
        // the edge checks from failing on an unlucky run.
        Random::SetSeed(20261228);
        // The size sets the bounds the tests use: the side edges lie at x -200 and 200, and the
        // 600 of height goes into the travel time.
        GameObject* object = UI::Controls::CreateUIObject("Flutter", canvas, {400, 600});
        system = object->AddComponent<FlutteringImageSystem>();
        // Each call returns a factory that the system can run as often as it needs pictures. The
        // name is kept as a bare pointer, which holds because string literals are passed in.
        auto builder = [](const char* name) {
            return [name](GameObject* parent) -> FlutteringImage* {
                return GameObject::Create(name, parent)->AddComponent<TestFlutteringImage>();
            };
        };
        system->SetTemplates({{FlutteringImageSystem::FlutteringImageType::Cash, builder("Coin")},
                              {FlutteringImageSystem::FlutteringImageType::Gold, builder("GoldBar")}});
        system->Initialize(&timing);
    }
    // Counts the direct children with this name, whether shown or hidden. Objects already asked to
    // be destroyed are left out, as they may still be listed as children.
    std::size_t Named(const char* name) {
        std::size_t n = 0;
        for (GameObject* child : system->GetGameObject()->Children()) n += child->Name() == name && !child->IsDestroyRequested();
        return n;
    }
    FlutteringImageSystem* system;
};

// The 7 seconds fit 700 units at 100 a second: the rect's 600 plus the picture's full height of
// 100, so that it starts and ends wholly outside. The 70 pictures come to ten for each second of
// travel.
TEST_F(FlutteringTest, UpwardsThroughSixHundredTheRectStartsFullAndThePoolHoldsSeventy) {
    system->Play("Cash");
    EXPECT_FLOAT_EQ(system->TravelTime(), 7.0f);
    EXPECT_EQ(system->PoolCount() + system->ActiveCount(), 70u);
    // Prewarmed: pictures all the way up, not only at the bottom edge.
    float highest = -1e9f, lowest = 1e9f;
    // No frame has run since Play, so these positions come from the prewarming alone. With no
    // active picture, the starting values of -1e9 and 1e9 would remain and both checks below would
    // fail.
    for (FlutteringImage* image : system->ActiveImages()) {
        highest = std::max(highest, image->GetGameObject()->LocalPosition().y);
        lowest = std::min(lowest, image->GetGameObject()->LocalPosition().y);
    }
    EXPECT_GT(highest, 150.0f);
    EXPECT_LT(lowest, -200.0f);
    LogCapture log;
    // Twenty seconds is nearly three full travels of 7 seconds, so the system can keep going only
    // by reusing pictures that have left.
    Seconds(20.0);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "There were not enough")) << "the pool never runs dry";
    EXPECT_EQ(system->PoolCount() + system->ActiveCount(), 70u) << "recycled, nothing new";
}

TEST_F(FlutteringTest, AnotherKindReplacesTheFirstAndAnUnknownCurrencyStopsAll) {
    system->Play("Cash");
    Frames(1);
    system->Play("Gold");
    Frames(1);
    EXPECT_EQ(Named("Coin"), 0u);
    EXPECT_GT(Named("GoldBar"), 0u);
    EXPECT_EQ(system->CurrentType(), FlutteringImageSystem::FlutteringImageType::Gold);

    LogCapture log;
    // A currency with no picture kind is logged, and the Gold pictures that were playing are
    // stopped as well, instead of being left to run on.
    system->Play("Ticket");
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot determine FlutteringImageType for currency 'Ticket'"));
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Named("GoldBar"), 0u);
}

// Playing the kind that already plays used to fill the pool and start the
// routines a second time: twice the pictures, moving twice as fast.
TEST_F(FlutteringTest, PlayingTheRunningKindAgainChangesNothing) {
    system->Play("Cash");
    // The sum is compared, not either count alone: a picture entering or leaving only moves
    // between pool and active list, while a second filling would raise the total.
    const std::size_t pictures = system->PoolCount() + system->ActiveCount();
    // This pointer is used again after the second Play, which works only because that call leaves
    // the running pictures in place.
    FlutteringImage* first = system->ActiveImages().front();
    const float y = first->GetGameObject()->LocalPosition().y;
    system->Play("Cash");
    EXPECT_EQ(system->PoolCount() + system->ActiveCount(), pictures);
    Frames(6);  // 0.1 s at 100 units a second
    // Six frames move the picture 10 units. Routines started twice would move it 20, far outside
    // the tolerance of 0.5.
    EXPECT_NEAR(first->GetGameObject()->LocalPosition().y, y + 10.0f, 0.5f);
}

TEST_F(FlutteringTest, LeftwardsPicturesEnterOverTheWholeRightEdgeAndLeaveAtTheLeft) {
    system->SetDirection(FlutteringImageSystem::Direction::Left);
    system->Play("Cash");
    // Without this Stop the second Play would change nothing, since the kind would still be
    // running. With it, the pictures are started afresh and must still go leftwards.
    system->Stop();
    system->Play("Cash");
    float minY = 1e9f, maxY = -1e9f;
    // At 60 frames a second this is about 6.7 seconds, enough entries for the random heights to
    // come near both ends of the right edge.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        for (FlutteringImage* image : system->ActiveImages()) {
            const Vector3 p = image->GetGameObject()->LocalPosition();
            // Adding the half-width gives the picture's right edge. At x -219 that edge is at -199
            // and the picture may still be active; at -220 it must be gone.
            EXPECT_GT(p.x + 20, -200.0f) << "gone once fully past the left edge";
            // Only pictures whose centre is still right of the edge are measured, so the heights
            // are those of pictures just entering.
            if (p.x > 200) {
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
    }
    EXPECT_LT(minY, -200.0f);
    EXPECT_GT(maxY, 200.0f);
}

// The drift a feature asks for through the maker game/ registers: over its
// parent and masked to it, playing only the kinds it was given, each with
// its own picture, at the speed it was given; without a maker, none.
TEST_F(FlutteringTest, TheFeaturesDriftPlaysTheKindsItWasGivenAtTheirSpeed) {
    // The maker is shared by the whole program, so another test may have registered one before.
    // Clearing it makes the next check independent of the order the tests run in.
    FlutteringDrift::SetMaker(nullptr);
    GameObject* view = UI::Controls::CreateUIObject("View", canvas, {300, 200});
    EXPECT_EQ(FlutteringDrift::Make(view, &timing, {{"Gold"}}), nullptr) << "no drift before the game registers one";
    HUDFlutteringDrift::Register();
    // The Boost case gives no numbers, so it runs at the default speed of Look. The movement check
    // reads the speed back from the look and therefore covers that default too.
    const struct {
        const char* what;
        FlutteringDrift::Look look;
        const char* play;
        const char* picture;  // none: nothing plays
    } cases[] = {
        {"a shop pack's currencies, slowly", {{"Gold", "Cash"}, 60.0f, 0.3f, 0.9f}, "Cash", "Currencies/CashMedium"},
        {"a chest's boost pictures, at the usual speed", {{FlutteringDrift::Boost}}, "Boost", HUDFlutteringDrift::BoostPicture},
        {"a kind it was not given", {{"Gold"}, 60.0f}, "Cash", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlutteringDrift* drift = FlutteringDrift::Make(view, &timing, c.look);
        ASSERT_NE(drift, nullptr);
        GameObject* area = drift->GetGameObject();
        EXPECT_EQ(UI::RectTransform::Of(area)->WorldRect(), UI::RectTransform::Of(view)->WorldRect());
        EXPECT_NE(area->GetComponent<UI::RectMask2D>(), nullptr) << "shown only inside the view";
        drift->Play(c.play);
        // In the last case Cash is not among the given kinds, so Play has to leave the drift idle.
        EXPECT_EQ(drift->IsPlaying(), c.picture != nullptr);
        EXPECT_EQ(drift->PlayingKind(), c.picture ? c.play : "");
        if (c.picture) {
            // Make returns the general type. The cast reaches the system behind it, which holds
            // the pictures to be checked.
            FlutteringImageSystem* system = dynamic_cast<HUDFlutteringDrift*>(drift)->System();
            ASSERT_GT(system->ActiveCount(), 0u);
            const SpritePtr picture = IslandViewTemplates::SharedArt().Get(c.picture);
            // Needed before the comparison: if the art were missing, pictures without a sprite
            // could match a null one and pass.
            ASSERT_NE(picture, nullptr);
            for (FlutteringImage* image : system->ActiveImages())
                EXPECT_EQ(image->GetGameObject()->GetComponent<UI::Image>()->GetSprite(), picture);
            // The lowest picture has the whole way up still to go.
            FlutteringImage* lowest = system->ActiveImages().front();
            for (FlutteringImage* image : system->ActiveImages())
                if (image->GetGameObject()->LocalPosition().y < lowest->GetGameObject()->LocalPosition().y) lowest = image;
            const float y = lowest->GetGameObject()->LocalPosition().y;
            // Moves the pictures directly by 0.1 seconds with no frame run, so the distance is
            // exact enough for a tolerance of 0.01. At a speed of 60 it would be 6 units.
            system->MoveAll(0.1f);
            EXPECT_NEAR(lowest->GetGameObject()->LocalPosition().y, y + c.look.speed * 0.1f, 0.01f);
        }
        drift->Stop();
        EXPECT_EQ(drift->PlayingKind(), "");
        // All cases share one view, so each drift is removed before the next is made over the same
        // area.
        GameObject::Destroy(area);
    }
}

// Gives an image its pling manager and builds the HUD in English. Plings go under the parent
// handed to each call, not under the image, and faded ones return to the manager for reuse.
class PlingsTest : public Testing::HUDTest {
protected:
    PlingsTest() {
        // The tests compare label texts such as "+200" and "x3.0" literally, so the language has
        // to be fixed.
        Testing::UseShippedLocalization("English");
        BuildHUD();
        GameObject* view = UI::Controls::CreateUIObject("BuildingImage", canvas, {100, 100});
        UI::RectTransform::Of(view)->SetAnchoredPosition({0, 0});
        image = view->AddComponent<UI::Image>();
        manager = view->AddComponent<ImagePlingManager>();
        manager->SetImage(image);
        manager->Initialize(&timing);
    }
    UI::Image* image;
    ImagePlingManager* manager;
};

TEST_F(PlingsTest, CashAndXPShowTwoPlingsInTheOrderOfTheSetThirtyUnitsAndHalfASecondApart) {
    // Both multipliers are 1 here, so the full amounts show and no badge appears.
    auto plings = manager->MakeCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Cash", 200}, {"XP", 10}}), Decimal(1),
                                              Decimal(1), Clip::CollectCoinsCash);
    ASSERT_EQ(plings.size(), 2u);
    EXPECT_EQ(plings[0]->ValueLabel()->GetText(), "200");
    EXPECT_EQ(plings[1]->ValueLabel()->GetText(), "10");
    // The first pling stands 30 units above the second, so the two rows do not overlap.
    EXPECT_NEAR(plings[0]->GetGameObject()->WorldPosition().y - plings[1]->GetGameObject()->WorldPosition().y, 30.0f, 0.01f);
    EXPECT_TRUE(plings[0]->IsShown());
    EXPECT_FALSE(plings[1]->IsShown());
    // The checks at 0.45 and 0.55 seconds lie on either side of the half-second delay, with room
    // for frame steps.
    Seconds(0.45);
    EXPECT_FALSE(plings[1]->IsShown());
    Seconds(0.1);
    EXPECT_TRUE(plings[1]->IsShown()) << "half a second of animation time later";
    EXPECT_FALSE(plings[0]->ShowsBadge());
    Seconds(3.0);
    EXPECT_FALSE(plings[0]->IsShown()) << "rises, fades and goes";
    EXPECT_EQ(manager->PooledPlings(), 2u) << "kept hidden for the next row";

    // The next row takes the faded plings, under its own parent, from the start.
    GameObject* other = UI::Controls::CreateUIObject("OtherParent", canvas, {10, 10});
    // With a multiplier of 3 the base is 7 / 3 = 2.33, shown as "2". The pling taken from the pool
    // had no badge before, so reuse must set the value, the badge and the parent anew.
    auto again = manager->MakeCurrencyPlings(other, *Testing::CurrenciesOf({{"Gold", 7}}), Decimal(1), Decimal(3));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(again[0] == plings[0] || again[0] == plings[1]);
    EXPECT_EQ(again[0]->GetGameObject()->Parent(), other);
    EXPECT_EQ(again[0]->ValueLabel()->GetText(), "2");
    EXPECT_TRUE(again[0]->ShowsBadge()) << "a reused pling shows its new multiplier";
    EXPECT_TRUE(again[0]->IsShown());
    // Two plings were waiting and one was taken.
    EXPECT_EQ(manager->PooledPlings(), 1u);
}

TEST_F(PlingsTest, ASetOfZerosShowsNothing) {
    // Negative amounts are skipped just like zeros, and the result is an empty list, not a list of
    // null plings.
    EXPECT_TRUE(manager->MakeCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Cash", 0}, {"Gold", -3}}), Decimal(1), Decimal(1))
                    .empty());
}

TEST_F(PlingsTest, AMultiplierShowsTheBaseWithAStarAndTheExtra) {
    // The amounts already include their multipliers, so the base is found by dividing. Gold takes
    // the last argument: 300 / 3 = 100, with 200 extra. XP takes the one before it: 30 / 1.5 = 20,
    // with 10 extra.
    auto plings = manager->MakeCurrencyPlings(canvas, *Testing::CurrenciesOf({{"Gold", 300}, {"XP", 30}}),
                                              Decimal::Parse("1.5"), Decimal(3));
    ASSERT_EQ(plings.size(), 2u);
    EXPECT_EQ(plings[0]->ValueLabel()->GetText(), "100");
    EXPECT_TRUE(plings[0]->ShowsBadge());
    EXPECT_EQ(plings[0]->ExtraValueLabel()->GetText(), "+200");
    EXPECT_EQ(plings[0]->MultiplierText()->GetText(), "x3.0");
    EXPECT_EQ(plings[1]->ValueLabel()->GetText(), "20") << "XP takes the XP multiplier";
    EXPECT_EQ(plings[1]->ExtraValueLabel()->GetText(), "+10");
}

// A multiplier of 1 or below (0 from a damaged stored collect multiplier)
// used to divide by it: 0 threw inside a frame, 0.5 showed twice what was
// earned. It now shows the amount itself without a badge.
TEST_F(PlingsTest, AMultiplierAtOrBelowOneShowsTheAmountItselfWithoutABadge) {
    for (const char* multiplier : {"1", "0.5", "0"}) {
        SCOPED_TRACE(multiplier);
        // Cash takes the last multiplier, so that is the one varied, while the XP multiplier stays
        // at 1. This call passes a single currency instead of a set.
        auto plings = manager->MakeCurrencyPlings(canvas, Currency("Cash", 150), Decimal(1), Decimal::Parse(multiplier));
        ASSERT_EQ(plings.size(), 1u);
        EXPECT_EQ(plings[0]->ValueLabel()->GetText(), "150");
        EXPECT_FALSE(plings[0]->ShowsBadge());
    }
}

TEST_F(PlingsTest, ACitizenPlingShowsAtOnceAtTheManagerWithItsStyle) {
    Pling* pling = manager->MakePling(PlingType::Citizen, canvas,
                                      Translation::Localization::Format(Translation::Localization::Key("plus"),
                                                                        Translation::Localization::Integer(3)),
                                      TextStyleType::GreenShSt);
    ASSERT_NE(pling, nullptr);
    EXPECT_TRUE(pling->IsShown());
    EXPECT_EQ(pling->ValueLabel()->GetText(), "+3");
    EXPECT_EQ(pling->ValueLabel()->GetTextStyleType(), TextStyleType::GreenShSt);
    EXPECT_FALSE(pling->GetParticleType().has_value());
    // Compared before any frame runs, because a pling rises from this position once time passes.
    const Vector3 at = manager->PlingPosition();
    EXPECT_NEAR(pling->GetGameObject()->WorldPosition().x, at.x, 0.01f);
    EXPECT_NEAR(pling->GetGameObject()->WorldPosition().y, at.y, 0.01f);
}

class TimersTest : public Testing::HUDTest {
protected:
    TimersTest() { Testing::UseShippedLocalization("English"); }
};

TEST_F(TimersTest, AFormattedTimerShowsZeroOnceMoreAndStopsAndHidesAZeroSecondPart) {
    GameObject* object = GameObject::Create("Timer");
    auto* label = GameObject::Create("Label", object)->AddComponent<KorvText>();
    auto* timer = object->AddComponent<DateTimeCustomFormatTimerView>();
    timer->SetTimerLabel(label);
    // StartTimer writes the label at once; the check below follows without a frame in between.
    timer->StartTimer(AntiCheatDateTime::UtcNow() + TimeSpan::FromHours(1), Translation::Localization::Literal("Ends in {0}"),
                      true);
    EXPECT_EQ(label->GetText(), "Ends in " + Translation::Localization::TimeSpan(TimeSpan::FromHours(1), true)->Translate());
    // Looks for the English minutes unit by its letter, so it holds only in the language the
    // fixture sets.
    EXPECT_EQ(Translation::Localization::TimeSpan(TimeSpan::FromHours(1), true)->Translate().find('m'), std::string::npos)
        << "no zero minutes part";

    // Starting again on the same widget replaces the first end time and format; no stop is needed
    // in between.
    timer->StartTimer(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(2), Translation::Localization::Literal("{0}"), true);
    // Runs 1.5 seconds past the end, so the timer has both shown its zero and stopped.
    Seconds(3.5);
    const std::string zero = Translation::Localization::TimeSpan(TimeSpan::FromSeconds(0), true)->Translate();
    EXPECT_EQ(label->GetText(), zero);
    // A marker text: a timer still running would write over it during the next two seconds.
    label->SetLocalizedString(Translation::Localization::Literal("untouched"));
    Seconds(2.0);
    EXPECT_EQ(label->GetText(), "untouched") << "stopped after zero";
}

// The trader's countdown balloon used to format its text every frame; it
// now does so only when the shown second changes, and keeps a zero part.
TEST_F(TimersTest, TheCountdownBalloonFormatsOnlyWhenTheSecondChanges) {
    GameObject* object = GameObject::Create("Countdown");
    auto* text = GameObject::Create("Text", object)->AddComponent<KorvText>();
    auto* overlay = object->AddComponent<CountdownOverlay>();
    overlay->SetTimerText(text);
    // The extra half second keeps the start away from a change of second. In two seconds the shown
    // value then changes twice, after about 0.5 and 1.5 seconds, which gives three different
    // texts.
    overlay->SetEndTime(AntiCheatDateTime::UtcNow() + TimeSpan::FromHours(1) + TimeSpan::FromSeconds(0.5));
    Seconds(2.0);  // 120 frames
    // 120 frames over three shown seconds.
    EXPECT_LE(overlay->TextUpdates(), 3);
    // The lower bound catches a balloon that stops updating, which the upper bound alone would let
    // through.
    EXPECT_GE(overlay->TextUpdates(), 2);
    EXPECT_NE(text->GetText().find('m'), std::string::npos) << "the balloon keeps the zero minutes part";
}

TEST_F(TimersTest, AnInactiveOverlayButtonKeepsItsActionButCannotBeClicked) {
    GameObject* object = UI::Controls::CreateUIObject("Info", canvas, {60, 60});
    auto* button = object->AddComponent<KorvButton>();
    auto* overlayButton = object->AddComponent<OverlayButton>();
    overlayButton->SetButton(button);
    int clicks = 0;
    // The action is stored even though the button is made inactive. It captures the local counter
    // by reference, so it may run only while this test body does.
    overlayButton->Initialize(false, [&] { ++clicks; });
    EXPECT_FALSE(button->Interactable());
    // Called on the overlay directly, past the button, whose Interactable state would otherwise
    // block the click.
    overlayButton->OnClick();
    EXPECT_EQ(clicks, 1) << "the action is kept";
    // A second Initialize has to lift the inactive state again, not only set it.
    overlayButton->Initialize(true, [&] { clicks += 10; });
    EXPECT_TRUE(button->Interactable());
}

}  // namespace
}  // namespace Korv
