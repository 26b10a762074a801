// The HUD's live-ops views. The event buttons: one per event type with a
// region, shown while the region shows it, its type has an active event and
// the event's picture is showing; a tap asks for the start announcement
// again. The level bar: the extra-XP fill while such an event runs, and one
// pling per multiplied XP batch.
#include <gtest/gtest.h>

#include <memory>

#include "game/hud/HUDFixture.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "game/hud/HUDFeatureButtons.h"
#include "game/hud/HUDMapButton.h"
#include "game/hud/LevelExtraXPEventView.h"
#include "game/hud/Pling.h"
#include "engine/ui/Image.h"
#include <SDL.h>

#include <cstdio>

#include "content/assets/AssetManifest.h"
#include "content/assets/LoadedAsset.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRenderer.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/LiveOpsEventImage.h"
#include "liveops/LiveOpsEventPopups.h"
#include "support/localization/LocalizationFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/widgets/CurrencyView.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "ui/KorvText.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv::Testing {
namespace {

// These tests bind the HUD's own event buttons and level view to one shared query manager, then
// start and end events through it with SetActiveEvent. BuildHUD has to run before any lookup,
// because the buttons are found in the scene it creates. Each check then reads the bound view
// straight after the change, with frames run just where a countdown or a flight needs time.
class HUDLiveOpsEventButtonsTest : public HUDTest {
protected:
    HUDLiveOpsEventButton* Button(LiveOpsEventType type) {
        // The search takes in inactive objects as well, since a button without an event is hidden
        // and must still be found. The first button of the type wins, and null means the HUD has
        // none.
        for (auto* b : scene.hud->GetGameObject()->GetComponentsInChildren<HUDLiveOpsEventButton>(true))
            if (b->LiveOpsEventType() == type) return b;
        return nullptr;
    }
    // As a picture the asset holds: the editor's own.
    HUDLiveOpsEventButton* Bound(LiveOpsEventType type) {
        // Turning on the local picture before Initialize meets the picture condition, which leaves
        // the event and the region to decide whether the button shows. The type must have a button
        // in the HUD, as the result is used without a check.
        HUDLiveOpsEventButton* button = Button(type);
        button->GetGameObject()->GetComponentInChildren<LiveOpsEventImage>(true)->SetUseLocalImage(true);
        button->Initialize(&queries);
        return button;
    }
    // The buttons receive a pointer to this manager, so an event set here after Initialize reaches
    // each button bound to it.
    LiveOpsEventQueryManager queries;
};

TEST_F(HUDLiveOpsEventButtonsTest, EveryEventRegionHasItsButtonHiddenWithoutAnEvent) {
    BuildHUD();
    // Each row pairs an event type with the region its button must belong to. An event type that
    // gains a button in the HUD needs its own row here to be covered.
    const std::pair<LiveOpsEventType, HUDRegionType> expected[] = {
        {LiveOpsEventType::ExtraXP, HUDRegionType::DoubleXpEventButton},
        {LiveOpsEventType::CurrencyExchange, HUDRegionType::CurrencyExchangeEventButton},
        {LiveOpsEventType::Island, HUDRegionType::IslandSaleEventButton},
        {LiveOpsEventType::KeyToSuccess, HUDRegionType::KeyToSuccessEventButton},
        {LiveOpsEventType::BuildingPack, HUDRegionType::BuildingPackEventButton},
        {LiveOpsEventType::Building, HUDRegionType::BuildingSaleEventButton},
        {LiveOpsEventType::GoldProfitBuilding, HUDRegionType::GoldProfitBuildingSaleEventButton},
        {LiveOpsEventType::Upgrade, HUDRegionType::UpgradeSaleEventButton},
    };
    for (const auto& [type, region] : expected) {
        HUDLiveOpsEventButton* button = Button(type);
        // A missing button ends the test here, because the lines below call through the pointer.
        ASSERT_NE(button, nullptr) << EnumNames<LiveOpsEventType>::Name(type);
        EXPECT_FALSE(button->IsVisible()) << EnumNames<LiveOpsEventType>::Name(type);
        // The regions are components on the HUD's own object. The flag turns true once the region
        // of the right type lists this very button, so a region that is missing altogether fails
        // the check just as an empty one does.
        bool inRegion = false;
        for (HUDRegion* r : scene.hud->GetGameObject()->GetComponents<HUDRegion>())
            if (r->HudRegion() == region)
                for (HUDRegionElement* e : r->Elements()) inRegion |= e == button;
        EXPECT_TRUE(inRegion) << EnumNames<LiveOpsEventType>::Name(type);
    }
}

TEST_F(HUDLiveOpsEventButtonsTest, TwoRunningEventsShowTheirButtonsWithCountdownsAndATapReopensTheStart) {
    BuildHUD();
    // Both buttons are bound before any event starts, so their appearance below comes from the
    // change itself and not from the state found at binding.
    HUDLiveOpsEventButton* xp = Bound(LiveOpsEventType::ExtraXP);
    HUDLiveOpsEventButton* exchange = Bound(LiveOpsEventType::CurrencyExchange);
    EXPECT_FALSE(xp->IsVisible());

    auto xpEvent = std::make_shared<RunningEvent>(LiveOpsEventType::ExtraXP, Popups());
    // The event stays in a local variable because its announcement flag is read after the taps.
    SetActiveEvent(queries, xpEvent);
    EXPECT_TRUE(xp->IsVisible());
    EXPECT_FALSE(exchange->IsVisible()) << "each button follows its own type";
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::CurrencyExchange, Popups()));
    EXPECT_TRUE(exchange->IsVisible());

    // The frames give the countdown time to write its text. The label sits on the same object as
    // the timer.
    Frames(2);
    auto* timer = xp->GetGameObject()->GetComponentInChildren<DateTimeTimerView>(true);
    auto* label = timer->GetGameObject()->GetComponent<KorvText>();
    EXPECT_FALSE(label->GetText().empty()) << "counting down to the end";

    // The second tap comes while the first request is still waiting in the popup queue, so the
    // count must stay at one.
    xp->OnClicked();
    xp->OnClicked();
    EXPECT_EQ(RequestsOf<ReopenedStartRequest>().size(), 1u) << "asked once while it is waiting";
    EXPECT_FALSE(xpEvent->HasShownStartAnnouncement()) << "a reopened start sets no shown flag";

    // The hide request is made in the fixture's name, and RequestShow with the same pointer takes
    // it back. The event runs throughout, so the button's going and coming here are the region's
    // doing alone.
    scene.hud->HUDRegionUpdater()->RequestHide(this, HUDRegionType::DoubleXpEventButton, true);
    EXPECT_FALSE(xp->IsVisible());
    scene.hud->HUDRegionUpdater()->RequestShow(this);
    EXPECT_TRUE(xp->IsVisible());

    // A null event ends the one of that type. The exchange event was set separately and has to
    // keep its button.
    SetActiveEvent(queries, LiveOpsEventType::ExtraXP, nullptr);
    EXPECT_FALSE(xp->IsVisible());
    EXPECT_TRUE(exchange->IsVisible());
}

TEST_F(HUDLiveOpsEventButtonsTest, AnEventWhosePictureIsNotShowingLeavesItsButtonHidden) {
    BuildHUD();
    // This uses Button and not Bound, so the local picture stays off and the missing picture is
    // the one condition left unmet.
    HUDLiveOpsEventButton* xp = Button(LiveOpsEventType::ExtraXP);
    xp->Initialize(&queries);
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::ExtraXP, Popups()));
    EXPECT_FALSE(xp->IsVisible()) << "an event without a start asset has no picture";
}

TEST_F(HUDLiveOpsEventButtonsTest, TheLevelBarTakesTheExtraXPFillWhileAnEventRunsFromWheneverItIsBound) {
    BuildHUD();
    auto* view = scene.hud->GetGameObject()->GetComponentInChildren<LevelExtraXPEventView>(true);
    ASSERT_NE(view, nullptr);
    // The fill is reached by its path under the HUD, Level, XPBar, XPFill. Renaming or moving one
    // of these objects in the HUD breaks this lookup.
    auto* fill = scene.hud->GetGameObject()->FindChild("Level")->FindChild("XPBar")->FindChild("XPFill")->GetComponent<UI::Image>();
    // The colour is read before the view is bound, so the check after the event compares with the
    // look the bar had at first.
    const Color regular = fill->GetColor();
    // This is where flying XP icons land. The view takes it at binding so that it can tell when a
    // batch arrives.
    CurrencyAnimationTarget* target = scene.animator->FindAnimationTarget(Currency("XP", 1));

    view->Initialize(&queries, target);
    EXPECT_FALSE(view->ShowsExtraXPFill()) << "no event: the regular fill";
    auto xpEvent = std::make_shared<RunningEvent>(LiveOpsEventType::ExtraXP, Popups());
    SetActiveEvent(queries, xpEvent);
    EXPECT_TRUE(view->ShowsExtraXPFill());
    EXPECT_NE(fill->GetSprite(), nullptr) << "the painted extra-XP fill";
    SetActiveEvent(queries, LiveOpsEventType::ExtraXP, nullptr);
    EXPECT_FALSE(view->ShowsExtraXPFill());
    EXPECT_EQ(fill->GetColor(), regular);

    SetActiveEvent(queries, xpEvent);
    // The event is already running when the view is bound again, so no further change will
    // announce it. Initialize itself has to read the current state and choose the fill.
    view->Initialize(&queries, target);
    EXPECT_TRUE(view->ShowsExtraXPFill()) << "bound while an event already runs";
}

TEST_F(HUDLiveOpsEventButtonsTest, AMultipliedXPBatchPopsOnePlingWhenItsFirstIconLands) {
    BuildHUD();
    auto* view = scene.hud->GetGameObject()->GetComponentInChildren<LevelExtraXPEventView>(true);
    CurrencyAnimationTarget* target = scene.animator->FindAnimationTarget(Currency("XP", 1));
    view->Initialize(&queries, target);
    // The plings under the view are counted, inactive ones too. The tests compare with the count
    // taken beforehand, so plings that the HUD may already hold do not matter.
    auto plings = [&] { return view->GetGameObject()->GetComponentsInChildren<Pling>(true).size(); };
    const std::size_t before = plings();

    // Indexes 0, 1 and 2 make three icons of one batch. Waiting until no icon is in flight means
    // that all three have landed before the plings are counted.
    for (int index = 0; index < 3; ++index) scene.spawner->PlayAnimation(Currency("XP", 1), target, nullptr, 1.0f, index);
    ASSERT_TRUE(PumpUntil([&] { return scene.spawner->IconsInFlight() == 0; }));
    EXPECT_EQ(plings(), before) << "a multiplier of 1 pops nothing";

    // Three icons fly again, now at 1.5, and the count may rise by one and not by three. It is
    // taken after the last landing, so the pling popped by the first icon must still exist by
    // then.
    for (int index = 0; index < 3; ++index) scene.spawner->PlayAnimation(Currency("XP", 1), target, nullptr, 1.5f, index);
    ASSERT_TRUE(PumpUntil([&] { return scene.spawner->IconsInFlight() == 0; }));
    EXPECT_EQ(plings(), before + 1);
    ASSERT_NE(view->LastPling(), nullptr);
    // The label shows the multiplier handed to PlayAnimation, 1.5, with an x in front.
    EXPECT_EQ(view->LastPling()->ValueLabel()->GetText(), "x1.5");
    EXPECT_EQ(view->LastPling()->GetParticleType(), ParticleType::ExtraXPStars);
}

// The exchange popup as the game shows it, from the shipped package's
// picture: 7 gold keys at a rate of one half, the slider at half the
// balance, trades 4 of them for 2 diamond keys.
TEST_F(HUDLiveOpsEventButtonsTest, TheExchangePopupAtHalfTradesFourOfSevenGoldKeysForTwoDiamondKeys) {
    UseShippedLocalization("English");
    BuildHUD();
    // The balance is brought to exactly 7 whatever the game state starts with: 10 held means 3 are
    // spent, 5 held means 2 are earned, and 7 leaves it alone. The numbers further down depend on
    // this start.
    const std::int64_t held = State().Balance()->GetValue("GoldKey");
    if (held > 7) {
        // If the spending fails, the test stops here, since a balance other than 7 would make each
        // later number misleading.
        ASSERT_TRUE(State().SpendCurrencies(Currency("GoldKey", held - 7), CurrenciesSpentReason::CurrencyExchangeEvent));
    }
    if (held < 7)
        State().EarnCurrencies(Currency("GoldKey", 7 - held), CurrenciesEarnedReason::CurrencyExchangeEvent, FlyingCurrenciesData());
    // The event began an hour ago and ends in 20 hours, so it is running for the whole test. The
    // same end time goes into the popup request below.
    LiveOpsEventTiming timing;
    timing.id = 31;
    timing.startDateTime = AntiCheatDateTime::UtcNow().AddHours(-1);
    timing.endDateTime = AntiCheatDateTime::UtcNow().AddHours(20);
    // The exchange gets the popup manager and leaves the other services null. It lives on the
    // stack and the popup's request takes its address, so it has to outlive the last use of the
    // popup, the trade at the end.
    CurrencyExchangeLiveOpsEvent exchange(timing, LiveOpsEventServices{nullptr, &Popups(), nullptr, nullptr},
                                          CurrencyType::GoldKey, CurrencyType::DiamondKey, Decimal::Parse("0.5"), State());
    LoadedAsset::ImageMap images;
    // The sprite is filed under the name Background, the same name the manifest below gives its
    // image entry. The two have to match for the picture to be found.
    images.Set("Background", std::vector<SpritePtr>{art->Get("LiveOps/liveops_key_exchange/Background")});
    auto asset = std::make_shared<LoadedAsset>(
        AssetManifest::ParseFromJson(R"({"Texts":{"Title":{"Text":"Key exchange"},)"
                                     R"("Subtitle":{"Text":"Trade gold keys for diamond keys"},)"
                                     R"("TimerPrefix":{"Text":"Ends in"}},"Images":{"Background":{"ImagePath":"b.png"}}})"),
        std::move(images));
    auto* popup = CurrencyExchangeAnnouncementPopup::Create(canvas);
    popup->GetGameObject()->SetActive(true);
    popup->Open(std::make_shared<CurrencyExchangeAnnouncementPopupRequest>(asset, nullptr, timing.endDateTime, &exchange));
    // The popup opens with no amount chosen, so the trade button has to stay off until the slider
    // moves.
    EXPECT_FALSE(popup->TradeButton()->IsInteractable()) << "nothing chosen yet";
    // Half of 7 is 3.5, and the trade settles on 4 gold keys, which the rate of 0.5 turns into
    // exactly 2 diamond keys. The left side then shows what remains, 7 - 4 = 3, and the right side
    // shows the 2 gained.
    popup->GetSlider()->SetValue(0.5f);
    Frames(2);
    EXPECT_EQ(popup->FromCurrencyView()->AmountText()->GetText(), "3") << "4 of the 7 go";
    EXPECT_EQ(popup->ToCurrencyView()->AmountText()->GetText(), "2");
    EXPECT_TRUE(popup->TradeButton()->IsInteractable());

    // The layout is brought up to date first, so that the picture shows the amounts after the
    // slider moved.
    UI::Canvas::ForceUpdateCanvases();
    // The popup is drawn without a window: clear to a sky colour, draw the overlays, present, and
    // then save. The picture is there to be looked at, and its content is not compared with
    // anything.
    auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0.25f, 0.55f, 0.78f, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = TestOutputPath("liveops_exchange.png");
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("The exchange popup saved to %s\n", path.c_str());

    // Moving the slider is a preview, and the balance changes with this call. Ending on 2 diamond
    // keys also relies on the state holding none at the start.
    popup->OnTradeClicked();
    EXPECT_EQ(State().Balance()->GetValue("GoldKey"), 3);
    EXPECT_EQ(State().Balance()->GetValue("DiamondKey"), 2);
}

// The event buttons of this game's own two kinds running at once, in
// landscape and in portrait (720 x 1280): both show, on screen, clear of
// each other and of the bars and buttons around them. The picture goes next
// to the test program.
struct EventButtonsShape {
    int width, height;
    // The name of the picture file. The first of the two tests below writes it and the second
    // saves none.
    const char* file;
};
class HUDLiveOpsEventButtonsShapeTest : public HUDTest, public ::testing::WithParamInterface<EventButtonsShape> {
protected:
    // The screen size has to reach HUDTest's constructor, before the HUD is built. GetParam can be
    // used this early because GoogleTest sets the parameter before it creates the fixture.
    HUDLiveOpsEventButtonsShapeTest() : HUDTest(GetParam().width, GetParam().height) {}
    // With the "HUD" picture its shipped package holds.
    HUDLiveOpsEventButton* Bound(LiveOpsEventType type, const char* picture) { return BindEventButton(queries, type, picture); }
    LiveOpsEventQueryManager queries;
};

TEST_P(HUDLiveOpsEventButtonsShapeTest, BothButtonsShowOnScreenClearOfEachOtherAndTheRestOfTheHUD) {
    const EventButtonsShape shape = GetParam();
    UseShippedLocalization("English");
    BuildHUD();
    HUDLiveOpsEventButton* xp = Bound(LiveOpsEventType::ExtraXP, "LiveOps/liveops_xp_active/HUD");
    HUDLiveOpsEventButton* exchange = Bound(LiveOpsEventType::CurrencyExchange, "LiveOps/liveops_key_exchange/HUD");
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(exchange, nullptr);
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::ExtraXP, Popups()));
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::CurrencyExchange, Popups()));
    // The frames let the buttons appear and settle, and the forced canvas update makes the
    // rectangles read below match the final layout.
    Frames(30);
    UI::Canvas::ForceUpdateCanvases();
    // Both must be visible before their places are measured, as a hidden button lying clear of the
    // others would prove nothing.
    ASSERT_TRUE(xp->IsVisible());
    ASSERT_TRUE(exchange->IsVisible());

    const RectF screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    for (HUDLiveOpsEventButton* button : {xp, exchange}) {
        const RectF r = ScreenRectOf(button);
        const std::string name = EnumNames<LiveOpsEventType>::Name(button->LiveOpsEventType());
        // A button whose rectangle had collapsed to nothing would overlap nothing and pass the
        // checks below, so a minimum width is asked for first.
        EXPECT_GT(r.width, 40.0f) << name;
        // Half a pixel of rounding is allowed at each edge. On a screen 720 wide, a right edge at
        // 720.4 passes and one at 720.6 fails.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.XMax() <= screen.XMax() + 0.5f && r.YMax() <= screen.YMax() + 0.5f)
            << name << " lies on screen";
        // Each event button is compared with the HUD's fixed parts, and a part that is null is
        // skipped. The other event button is not in this list, so that pair has its own check
        // after the loop.
        for (const Component* other : std::initializer_list<const Component*>{
                 scene.hud->GetHUDLevelView(), scene.hud->CashBar(), scene.hud->GoldBar(), scene.hud->CraneBar(),
                 scene.hud->CityBars()->HappinessBar(), scene.hud->CityBars()->JobsBar(), scene.hud->ShopButton(),
                 scene.hud->WarehouseButton(), scene.hud->MapButton(), scene.hud->KeyDealsButton()})
            if (other) {
                EXPECT_FALSE(Overlap(r, ScreenRectOf(other))) << name << " over " << other->GetGameObject()->Name();
            }
    }
    EXPECT_FALSE(Overlap(ScreenRectOf(xp), ScreenRectOf(exchange))) << "the two buttons sit apart";

    SaveHUDPicture(shape.width, shape.height, shape.file, "The event buttons");
}

// The two sales of the right-hand column running at once beside the wheel
// of fortune's button (whose window exists): every one of them shows on
// screen, clear of each other and of the buttons and bars around them. The
// wheel once stood over the upgrade sale's button in landscape.
TEST_P(HUDLiveOpsEventButtonsShapeTest, TheRightHandSalesStandClearOfTheWheelAndTheRestOfTheHUD) {
    const EventButtonsShape shape = GetParam();
    UseShippedLocalization("English");
    BuildHUD();
    // Both sales are given the same picture, since this test is about where the buttons stand.
    HUDLiveOpsEventButton* upgrade = Bound(LiveOpsEventType::Upgrade, "LiveOps/sale_upgrade/HUD");
    HUDLiveOpsEventButton* goldProfit = Bound(LiveOpsEventType::GoldProfitBuilding, "LiveOps/sale_upgrade/HUD");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(goldProfit, nullptr);
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::Upgrade, Popups()));
    SetActiveEvent(queries, std::make_shared<RunningEvent>(LiveOpsEventType::GoldProfitBuilding, Popups()));
    // The opener does nothing when called. The map button has to be active below, and it is not
    // tapped here.
    scene.hud->SetWorldMapOpener([] {});
    Frames(30);
    UI::Canvas::ForceUpdateCanvases();
    // The search includes inactive objects, so a wheel that exists but is hidden fails at the
    // check two lines down with its message and not as a missing button.
    auto* wheel = scene.hud->GetGameObject()->GetComponentInChildren<HUDMinigamesButton>(true);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->GetGameObject()->ActiveInHierarchy()) << "the wheel's window exists";
    ASSERT_TRUE(upgrade->IsVisible());
    ASSERT_TRUE(goldProfit->IsVisible());
    ASSERT_TRUE(scene.hud->MapButton()->GetGameObject()->ActiveInHierarchy());

    // All of these are checked together against the screen and against one another, so a button
    // added to this part of the HUD should join the list.
    const std::vector<const Component*> shown{wheel,
                                              upgrade,
                                              goldProfit,
                                              scene.hud->MapButton(),
                                              scene.hud->KeyDealsButton(),
                                              scene.hud->WarehouseButton(),
                                              scene.hud->ShopButton(),
                                              scene.hud->CityBars()->HappinessBar(),
                                              scene.hud->CityBars()->JobsBar(),
                                              scene.hud->GetHUDLevelView(),
                                              scene.hud->CraneBar()};
    ExpectOnScreenAndApart(shown, shape.width, shape.height);
}

// Each shape runs both tests above. The last argument names the runs from the sizes: 1280 is more
// than 720, so the first is Landscape, and the second is Portrait.
INSTANTIATE_TEST_SUITE_P(Shapes, HUDLiveOpsEventButtonsShapeTest,
                         ::testing::Values(EventButtonsShape{1280, 720, "hud_liveops_landscape.png"},
                                           EventButtonsShape{720, 1280, "hud_liveops_portrait.png"}),
                         [](const auto& info) { return info.param.width > info.param.height ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace Korv::Testing
