// HUD regions: requesters, the All union, show and hide animations that turn
// round where they stand, currency bars that stay while icons fly to them,
// and the HUD's own hides (world map, cinematic, level-up).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDCurrencyTweenHelper.h"
#include "game/hud/HUDRegionElements.h"
#include "game/hud/HUDView.h"
#include "island/BaseIslandView.h"
#include "support/tweening/TweeningTestSupport.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionElement.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

using Testing::TweeningTest;

// A receiver of flights with no value of its own.
class CountingHelper : public HUDCurrencyTweenHelper {
protected:
    // Nothing to show: the bar test needs only the starts and finishes of the flights.
    void UpdateValue(Decimal) override {}
};

class HUDRegionsTest : public TweeningTest {
protected:
    // Built by its initializer, so it exists before the body of a derived fixture's constructor
    // adds regions to it.
    HUDRegionUpdater* updater = GameObject::Create("HUD")->AddComponent<HUDRegionUpdater>();

    // The region goes on a child object of the HUD and gets its flag before the updater learns of
    // it.
    HUDRegion* AddRegion(HUDRegionType flag) {
        auto* region = GameObject::Create("Region", updater->GetGameObject())->AddComponent<HUDRegion>();
        region->SetHudRegion(flag);
        updater->AddRegion(region);
        return region;
    }
    // An element whose show animation takes one second (scale 0 to 1).
    template <typename T = HUDRegionElement>
    T* AddElement(HUDRegion* region, bool animated) {
        GameObject* object = GameObject::Create("Element");
        // Kept inactive until the track and the tweener are wired, so that whatever runs on
        // activation finds them in place.
        object->SetActive(false);
        auto* element = object->AddComponent<T>();
        if (animated) {
            auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
            track->Setup(object, Vector3{0, 0, 1}, Vector3::One(), 0, 1.0f);
            // Linear, so that the scale can be read as time: after 0.4 s of a hide it is 1 - 0.4 =
            // 0.6.
            track->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
            auto* tweener = object->AddComponent<Tweening::Tweener>();
            tweener->SetTracks({track});
            element->SetButtonTweener(tweener);
        }
        object->SetActive(true);
        region->AddElement(element);
        return element;
    }
    // Stand for two requesters. Only their addresses tell them apart, as both values are 0.
    const int a = 0, b = 0;
};

TEST_F(HUDRegionsTest, ARegionShowsOnlyWhenNoRequesterWantsItHidden) {
    HUDRegion* shop = AddRegion(HUDRegionType::ShopButton);
    HUDRegionElement* button = AddElement(shop, false);

    // Two requesters: the first withdrawing leaves it hidden.
    updater->RequestHide(&a, HUDRegionType::BottomLeft, false);
    // BottomLeft takes in the shop button too, so the region now has two requesters, one through a
    // group and one by its own flag.
    updater->RequestHide(&b, HUDRegionType::ShopButton, false);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf()) << "no animation: hidden at once";
    // Names no region: it withdraws what this requester asked for, wherever that was among the
    // regions of All.
    updater->RequestShow(&a);
    EXPECT_FALSE(shop->IsVisible());
    updater->RequestShow(&b);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());

    // One requester hiding twice withdraws once; withdrawing what was never asked does no harm.
    updater->RequestHide(&a, HUDRegionType::ShopButton, false);
    // A requester counts once for a region however often it asks, so a single RequestShow is
    // enough to undo both calls.
    updater->RequestHide(&a, HUDRegionType::ShopButton, false);
    EXPECT_EQ(shop->RequesterCount(), 1u);
    // This requester has no request left on the shop button, so the call must not take away the
    // other's.
    updater->RequestShow(&b);
    EXPECT_FALSE(shop->IsVisible());
    updater->RequestShow(&a);
    EXPECT_TRUE(shop->IsVisible());
}

TEST_F(HUDRegionsTest, AllNeverTouchesTheVisitingInfoAndAShowNeverReachesIt) {
    HUDRegion* visiting = AddRegion(HUDRegionType::VisitingInfo);
    HUDRegion* level = AddRegion(HUDRegionType::Level);
    HUDRegion* presents = AddRegion(HUDRegionType::PresentsBar);
    // Despite its name, All leaves out VisitingInfo, which hides only when it is asked for by its
    // own flag.
    updater->RequestHide(&a, HUDRegionType::All, false);
    EXPECT_TRUE(visiting->IsVisible());
    EXPECT_FALSE(level->IsVisible());
    EXPECT_FALSE(presents->IsVisible());

    updater->RequestHide(&b, HUDRegionType::VisitingInfo, false);
    updater->RequestShow(&b);
    EXPECT_FALSE(visiting->IsVisible()) << "RequestShow walks only the regions of All";
    updater->RequestShow(&a);
    EXPECT_TRUE(level->IsVisible());
    // The group comes first and the region looked for in it second.
    EXPECT_TRUE(HUDRegionUpdater::Contains(HUDRegionType::Top, HUDRegionType::PresentsBar));
    EXPECT_FALSE(HUDRegionUpdater::Contains(HUDRegionType::Bottom, HUDRegionType::Level));
}

TEST_F(HUDRegionsTest, AShowHalfwayThroughAHideTurnsRoundWhereItStandsAndNeverDeactivates) {
    HUDRegion* region = AddRegion(HUDRegionType::ShopButton);
    HUDRegionElement* button = AddElement(region, true);
    Frames(1);
    updater->RequestHide(&a, HUDRegionType::ShopButton, false);
    EXPECT_TRUE(button->IsHiding());
    EXPECT_FALSE(button->IsVisible()) << "a hiding element counts as not visible";
    Frames(24);  // 0.4 s of the 1 s hide
    const float halfway = button->GetGameObject()->LocalScale().x;
    // At 60 frames a second the tolerance of 0.05 is worth three frames of this animation.
    EXPECT_NEAR(halfway, 0.6f, 0.05f);

    updater->RequestShow(&a);
    Frames(1);
    // One frame moves the scale by about 0.017, well inside the tolerance. A show that restarted
    // from 0 would be off by about 0.6, and one that jumped to its end by about 0.4.
    EXPECT_NEAR(button->GetGameObject()->LocalScale().x, halfway, 0.05f) << "no jump";
    EXPECT_FALSE(button->IsHiding());
    // The way back from 0.6 takes about 24 frames and the rest of the hide would have taken about
    // 36. After 60 both ends have passed, so a deactivation left over from the hide would be seen.
    Frames(60);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf()) << "the interrupted hide deactivates nothing";
    EXPECT_FLOAT_EQ(button->GetGameObject()->LocalScale().x, 1.0f);
}

TEST_F(HUDRegionsTest, AFastHideIsImmediateButDoesNotCutShortAHideAlreadyPlaying) {
    HUDRegion* region = AddRegion(HUDRegionType::ShopButton);
    HUDRegionElement* fast = AddElement(region, true);
    updater->RequestHide(&a, HUDRegionType::ShopButton, true);
    EXPECT_FALSE(fast->GetGameObject()->ActiveSelf()) << "deactivated in the same frame";

    updater->RequestShow(&a);
    // The show takes 60 frames, so after 70 the next hide starts from full size.
    Frames(70);
    updater->RequestHide(&a, HUDRegionType::ShopButton, false);
    Frames(10);
    // The region is already hidden for the first requester. The fast request comes 10 frames into
    // that hide, when the element is still active and has most of its way to go.
    updater->RequestHide(&b, HUDRegionType::ShopButton, true);
    EXPECT_TRUE(fast->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(fast->IsHiding()) << "the slow hide goes on";
    // Together with the 10 frames before the fast request this makes 70, past the 60 that the slow
    // hide needs.
    Frames(60);
    EXPECT_FALSE(fast->GetGameObject()->ActiveSelf());
}

TEST_F(HUDRegionsTest, ABarInAHiddenRegionShowsWhileIconsFlyToItAndHidesAfterTheLastLands) {
    HUDRegion* region = AddRegion(HUDRegionType::CurrencyBars);
    auto* bar = AddElement<HUDRegionCurrencyElement>(region, false);
    auto* helper = bar->GetGameObject()->AddComponent<CountingHelper>();
    bar->SetCurrencyTweenHelper(helper);
    helper->Initialize(nullptr);

    updater->RequestHide(&a, HUDRegionType::CurrencyBars, false);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    // Two flights start, so the bar must count them: the first landing leaves one in the air and
    // must not hide it.
    helper->FlyingCurrencyStartedPlaying(nullptr);
    helper->FlyingCurrencyStartedPlaying(nullptr);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf()) << "slides in for the flight";
    // An amount of 0 still counts as a landing. What matters is the number of flights, not what
    // they carry.
    helper->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 0), true);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    helper->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 5), true);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf()) << "out again after the last landing";

    // Shown meanwhile: it stays.
    helper->FlyingCurrencyStartedPlaying(nullptr);
    // The hide is withdrawn while an icon is in the air, so the landing must go by what the region
    // wants now, not by what it wanted when the flight began.
    updater->RequestShow(&a);
    helper->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 5), true);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
}

// Tooltips of the city bars: one button cycles value, description, closed;
// one bar opening a tooltip closes the others'.
TEST_F(HUDRegionsTest, TheTooltipButtonCyclesAndOneBarsTooltipClosesTheOthers) {
    // Builds a tooltip whose object name is how the checks below tell which one is open.
    auto tooltip = [&](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
        track->Setup(object, Vector3{0, 0, 1}, Vector3::One(), 0, 0.2f);
        auto* tweener = object->AddComponent<Tweening::Tweener>();
        tweener->SetTracks({track});
        object->SetActive(true);
        return tweener;
    };
    auto bar = [&](const char* name) {
        auto* b = GameObject::Create(name)->AddComponent<HUDProgressBar>();
        // The description is passed before the value, yet the button opens the value first.
        b->Setup(nullptr, nullptr, nullptr, nullptr, tooltip("Description"), tooltip("Value"));
        b->Initialize(true, true);
        return b;
    };
    HUDProgressBar* happiness = bar("Happiness");
    // Null stands for no open tooltip, both before the first click and after the cycle has closed.
    Tweening::Tweener* value = happiness->ActiveTooltip();
    EXPECT_EQ(value, nullptr);
    happiness->OnOpenNextTooltipClicked(true);
    Tweening::Tweener* first = happiness->ActiveTooltip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "Value");
    happiness->OnOpenNextTooltipClicked(true);
    ASSERT_NE(happiness->ActiveTooltip(), nullptr);
    EXPECT_EQ(happiness->ActiveTooltip()->GetGameObject()->Name(), "Description");
    happiness->OnOpenNextTooltipClicked(true);
    EXPECT_EQ(happiness->ActiveTooltip(), nullptr) << "the third click closes all";

    // An open tooltip closes by itself after its delay of real time.
    happiness->SetCloseTooltipDelay(1.0f);
    happiness->OnOpenNextTooltipClicked(false);
    // 70 frames are about 1.17 s, past the delay of 1 s. The third click had closed the cycle, so
    // the tooltip waited for here was newly opened by the click just before.
    Frames(70);
    EXPECT_EQ(happiness->ActiveTooltip(), nullptr);

    // In a group, opening one bar's tooltip closes the other's.
    GameObject* group = GameObject::Create("CityBars");
    // An empty subclass is enough, as all that the test uses is inherited.
    struct Bars : HUDVisitingCityProgressBars {};
    auto* bars = group->AddComponent<Bars>();
    HUDProgressBar* population = bar("Population");
    HUDProgressBar* jobs = bar("Jobs");
    // Only the three bars are given. The other five parts stay null, so Setup and Initialize must
    // cope without them.
    bars->Setup(happiness, population, jobs, nullptr, nullptr, nullptr, nullptr, nullptr);
    bars->Initialize(nullptr);
    happiness->Initialize(true, true);
    population->Initialize(true, true);
    happiness->OnOpenNextTooltipClicked(true);
    population->OnOpenNextTooltipClicked(true);
    // The second bar's click must close the first bar's tooltip without closing its own, so both
    // sides are checked.
    EXPECT_NE(population->ActiveTooltip(), nullptr);
    EXPECT_EQ(happiness->ActiveTooltip(), nullptr);
}

// The HUD's own hides, on the real layout's region flags.
class HUDViewRegionsTest : public HUDRegionsTest {
protected:
    HUDViewRegionsTest() {
        // One region for each bit from 0 to 30, so FindRegion has a region for any single flag in
        // that range. Bit 31 is the sign bit of an int and is left out.
        for (int bit = 0; bit < 31; ++bit) AddRegion(static_cast<HUDRegionType>(1 << bit));
        hud = updater->GetGameObject()->AddComponent<HUDView>();
        HUDView::Parts parts;
        // The updater is the only part filled in, so these tests reach the HUD through its region
        // requests alone.
        parts.regionUpdater = updater;
        hud->SetParts(parts);
    }
    HUDView* hud;
    bool Visible(HUDRegionType flag) { return updater->FindRegion(flag)->IsVisible(); }
};

TEST_F(HUDViewRegionsTest, TheWorldMapHidesItsTwelveRegionsAndAPopupOverItDoesNotShowThem) {
    hud->OnWorldMapVisibilityChanged(true);
    int hidden = 0;
    for (HUDRegion* region : updater->Regions()) hidden += region->IsVisible() ? 0 : 1;
    // Twelve of the 31 regions, which leaves 19 visible. The total also catches a change to a
    // region that is not named below.
    EXPECT_EQ(hidden, 12);
    for (HUDRegionType kept : {HUDRegionType::Level, HUDRegionType::CurrencyBars, HUDRegionType::PopulationBars,
                               HUDRegionType::SettingsButton, HUDRegionType::PresentsEventButton})
        EXPECT_TRUE(Visible(kept));
    EXPECT_FALSE(Visible(HUDRegionType::ShopButton));
    EXPECT_FALSE(Visible(HUDRegionType::FishingEventButton));

    // A popup over the map hides all, then closes.
    updater->RequestHide(&a, HUDRegionType::All, false);
    // The map's request belongs to another requester and stays. Level was hidden only by the
    // popup, so it returns, while the shop button waits for the map to close.
    updater->RequestShow(&a);
    EXPECT_FALSE(Visible(HUDRegionType::ShopButton)) << "the map still hides it";
    EXPECT_TRUE(Visible(HUDRegionType::Level));
    hud->OnWorldMapVisibilityChanged(false);
    EXPECT_TRUE(Visible(HUDRegionType::ShopButton));
}

TEST_F(HUDViewRegionsTest, ACinematicHidesAllButTheVisitingInfoAndFollowsTheIslandShown) {
    GameObject* first = GameObject::Create("Island01");
    GameObject* second = GameObject::Create("Island02");
    auto* one = first->AddComponent<BaseIslandView>();
    auto* two = second->AddComponent<BaseIslandView>();
    // The island is shown before its cinematic starts, so the HUD has to hear of the start from
    // the view it follows.
    hud->OnIslandViewChanged(one);
    one->SetCinematicPlaying(true);
    EXPECT_FALSE(Visible(HUDRegionType::Level));
    EXPECT_TRUE(Visible(HUDRegionType::VisitingInfo));

    // Mid-cinematic to another island that plays none: follows the new one.
    hud->OnIslandViewChanged(two);
    // The first island is still playing here, but the HUD goes by the view it now shows.
    EXPECT_TRUE(Visible(HUDRegionType::Level));
    one->SetCinematicPlaying(false);
    // The first island's end came just before and changed nothing on screen. Now the followed
    // island starts its own cinematic, and the regions hide again.
    two->SetCinematicPlaying(true);
    EXPECT_FALSE(Visible(HUDRegionType::ShopButton));
    // No island view while the cinematic counts: hidden until the next view.
    hud->OnIslandViewChanged(nullptr);
    EXPECT_FALSE(Visible(HUDRegionType::ShopButton));
    two->SetCinematicPlaying(false);
    EXPECT_FALSE(Visible(HUDRegionType::ShopButton)) << "the old island is no longer followed";
    // On a new view the HUD takes over that view's present state. The second island has stopped
    // playing by now, so the regions return.
    hud->OnIslandViewChanged(two);
    EXPECT_TRUE(Visible(HUDRegionType::ShopButton));
}

}  // namespace
}  // namespace Korv
