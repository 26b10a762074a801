// Every button that closes a popup, played in the game scene through the
// engine's input as a player would: after the taps the modal background is
// gone, every HUD region is back, and a tap on Shop opens the shop. A popup
// that closed its window without telling the popup manager left the island
// dimmed and every touch dead until a restart.
#include <gtest/gtest.h>

#include "minigames/PresentsEventManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildConfirmPopup.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPopup.h"
#include "buildings/BuildingPreview.h"
#include "content/localization/Localization.h"
#include "island/ExpansionManager.h"
#include "ui/KorvText.h"
#include "island/BuildingProperties.h"
#include "buildings/types/BuildingState.h"
#include "buildings/WarehousePopup.h"
#include "content/properties/Properties.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/GameState.h"
#include "economy/CurrenciesTraderPopup.h"
#include "economy/city/LevelUpPopup.h"
#include "economy/LevelUpPopupRequest.h"
#include "economy/city/ProfitMultiplier.h"
#include "economy/city/ProfitMultiplierPopup.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "economy/SpeedupPopup.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "game/LanguageSelectPopup.h"
#include "game/hud/HUDVIPButton.h"
#include "shop/types/VIPGameManager.h"
#include "game/LanguageSelectPopupRequest.h"
#include "game/QuitGamePopupGame.h"
#include "island/BuyExpansionPopup.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionBlock.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandInput.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "island/RoadSelectionPopup.h"
#include "shop/MoreCashGoldPopup.h"
#include "shop/popup/ShopPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/ModalBackground.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {
namespace {

// Plays popups and their closing buttons as timed input scripts over the running game scene, then
// checks that the island can be used again. The fixture supplies the player's steps, such as
// finding and tapping a button, opening a popup or setting a balance. The table strings these
// steps into short scenarios that report failure through their return value, and one parameterised
// test runs each on a started game with a finished cottage before the shared final check. The
// single tests look closer at what certain popups show. Start has to come first, because the
// helpers reach through the game and engine it brings up.
class PopupClosePlayTest : public Testing::GameChainTest {
public:  // the table's steps play through these
    using GameChainTest::game;
    using GameChainTest::ScreenOf;
    // Gives the table's lambdas, which are not members of the fixture, a way to let frames pass.
    void Wait(int frames) { Frames(frames, Step); }
    // The island is dereferenced unchecked, so this may be called only once the game has started.
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }
    PopupManagerView* Host() { return engine->FindActiveComponent<PopupManagerView>(); }
    // Null means that no popup is up, and also that no popup host is active in the scene.
    Popup* TopPopup() { return Host() ? Host()->TopPopup() : nullptr; }
    template <typename T>
    T* Top() {
        // Null when nothing is open and also when a popup of another type is on top, so one check
        // covers both that a popup came and which one.
        return dynamic_cast<T*>(TopPopup());
    }

    // The active button of that name, in the top popup when one is open
    // (the HUD has buttons of the same names), else anywhere.
    KorvButton* Button(const std::string& name) {
        // Looking only inside the top popup matters when popups are stacked: with a home's card
        // open over the shop, both have a CloseButton, and the upper one must be tapped.
        Popup* top = TopPopup();
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            // A message popup's button is one of two faces under its named root.
            if ((button->GetGameObject()->Name() == name ||
                 (button->GetGameObject()->Parent() && button->GetGameObject()->Parent()->Name() == name)) &&
                (!top || Under(button->GetGameObject(), top->GetGameObject())))
                return button;
        // Null is an ordinary answer here. Cases use it to wait for a button or to skip one that
        // is not offered.
        return nullptr;
    }
    void Play(const InputScript& script, int frames) {
        // The script is only handed over here and plays while the frames run, so the frame count
        // must reach past its last event.
        Input::Play(std::make_shared<InputScript>(script));
        Frames(frames, Step);
    }
    // The pointer arrives one step before the press, so the button is already under it. The
    // remaining frames give the popup time to open or close.
    void TapAt(Vector2 at, int frames = 30) { Play(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2), frames); }
    ::testing::AssertionResult Tap(const std::string& name) {
        // Success means that the button was found and a tap was played at its centre, not that the
        // tap did anything. That is why cases check the outcome as a separate step.
        KorvButton* button = Button(name);
        if (!button) return ::testing::AssertionFailure() << "no button " << name;
        TapAt(Centre(button));
        return ::testing::AssertionSuccess();
    }

    // A finished cottage where the camera looks, standing in its normal state.
    std::shared_ptr<Building> Cottage() {
        auto kind = game->Properties().GetProperties<BuildingProperties>("residentialCottage");
        // The search starts from the cell under the camera, so the cottage ends up on screen where
        // a tap can reach it.
        const GridIndex centre = View()->GetIsometricGridView()->WorldPositionToGridIndex(
            View()->CameraOperatorView()->CameraToOperate()->GetGameObject()->WorldPosition());
        // Each radius scans its whole square again, from 1 cell at radius 0 and 9 at radius 1 up
        // to 225 at radius 7. The first hit therefore lies in the smallest square that has room.
        for (int radius = 0; radius < 8; ++radius)
            for (int dv = -radius; dv <= radius; ++dv)
                for (int du = -radius; du <= radius; ++du) {
                    const GridIndex cell{centre.u + du, centre.v + dv};
                    // The test covers the full size of the building and the surface it needs, not
                    // just the one cell.
                    if (!Own().IsOpenArea(GridArea(cell, kind->Size()), kind->SurfaceType(), nullptr)) continue;
                    std::shared_ptr<Building> placed = Own().PlaceBuilding(kind, cell, true, true, true, false);
                    if (!placed) continue;
                    // Construction is ended at once because OpenBuildingPopup accepts only a
                    // building in its normal state.
                    placed->FinishConstruction(true);
                    Frames(10, Step);
                    return placed;
                }
        // No room within 7 cells of the centre. Callers assert on the null before they use the
        // cottage.
        return nullptr;
    }
    ::testing::AssertionResult OpenBuildingPopup(const std::shared_ptr<Building>& building) {
        if (!building) return ::testing::AssertionFailure() << "no building";
        // Checked before the tap, because a building that is busy can answer with a different
        // popup: an upgrading one opens the speed-up.
        if (building->State() != BuildingState::Normal) return ::testing::AssertionFailure() << "not finished";
        TapAt(ScreenOf(building->Area().Index));
        if (!Top<BuildingPopup>()) return ::testing::AssertionFailure() << "a tap on the building opened no popup";
        return ::testing::AssertionSuccess();
    }
    // Reaches the wanted balance through the game's own spending and earning, by the difference
    // only. With 300 held and 100 wanted it spends 200, with 0 held it earns 100, and with an
    // equal balance it does nothing.
    void SetBalance(const char* currency, std::int64_t amount) {
        GameState& state = game->GameState();
        const std::int64_t held = state.Balance()->GetValue(currency);
        if (held > amount)
            state.SpendCurrencies(Currency(currency, held - amount), CurrenciesSpentReason::Unknown, nullptr);
        else if (held < amount)
            state.EarnCurrencies(Currency(currency, amount - held), CurrenciesEarnedReason::CheatMenu, {});
    }

    // Asks the game's popup manager for a popup, as its feature does.
    ::testing::AssertionResult Request(const PopupRequestPtr& request) {
        // The popup is given 30 frames to appear. Only its presence is checked here, so callers
        // test the type themselves.
        game->PopupManager().RequestSinglePopup(request);
        Frames(30, Step);
        if (!TopPopup()) return ::testing::AssertionFailure() << "the request showed no popup";
        return ::testing::AssertionSuccess();
    }
    void Escape() {
        // Key down and key up fall in separate steps, so the key is held for a moment as a real
        // press would be.
        Play(InputScript().Add(0, InputEvent::KeyDown(KeyCode::Escape)).Add(1, InputEvent::KeyUp(KeyCode::Escape)), 30);
    }

    // What the player must find once every popup is gone.
    void ExpectTheIslandIsBack(const std::string& what) {
        // Names the case in every failure below, since many cases share this one check.
        SCOPED_TRACE(what);
        Frames(30, Step);  // fades and HUD slides end
        EXPECT_EQ(TopPopup(), nullptr) << "a popup is still up: " << (TopPopup() ? TopPopup()->GetGameObject()->Name() : "");
        // The window and the manager's list are checked apart, because a window can disappear
        // while its request stays open.
        EXPECT_TRUE(game->PopupManager().OpenedPopupRequests().empty()) << "the manager still holds a request";
        ModalBackground* background = Host() ? Host()->GetModalBackground() : nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it, so callers run it
        // as their last step.
        ASSERT_NE(background, nullptr);
        EXPECT_FALSE(background->GetGameObject()->ActiveSelf()) << "the island stays dimmed";
        auto* regions = engine->FindActiveComponent<HUDRegionUpdater>();
        ASSERT_NE(regions, nullptr);
        // The excused regions depend on the game's state, not on a fixed list: when an event does
        // run, its regions are checked like the others.
        const bool presents = game->PresentsEventManager().CurrentState() == PresentsEvent::State::Enabled;
        const VIPGameManager& vip = game->VIPGameManager();
        // The limit itself still counts as offered: an age equal to the limit passes, and one day
        // more does not.
        const bool vipOffered = vip.VIPEnabled() || vip.DaysSinceTrialExpired() <= HUDVIPButton::ButtonDaysActiveAfterTrial;
        // A region is passed over if it carries either presents flag, but for VIP only if that is
        // its whole type. A region that combines VIP with something else is still checked.
        for (HUDRegion* region : regions->Regions()) {
            // The presents button and bar keep their regions hidden while no presents event runs.
            if (!presents && HasAny(region->HudRegion(), HUDRegionType::PresentsBar | HUDRegionType::PresentsEventButton))
                continue;
            // So does the VIP button for a player never offered VIP.
            if (!vipOffered && region->HudRegion() == HUDRegionType::VIPButton) continue;
            EXPECT_TRUE(region->IsVisible()) << "a HUD region stays hidden: " << region->GetGameObject()->Name();
        }
        // No popup is open at this point, so the lookup goes through the HUD's own buttons.
        EXPECT_NE(Button("ShopButton"), nullptr) << "Shop is gone";
        EXPECT_NE(Button("RoadsButton"), nullptr) << "Roads is gone";
        EXPECT_NE(Button("WarehouseButton"), nullptr) << "Storage is gone";
        // A visible button could still be dead to touch, so the proof is that a real tap opens the
        // shop.
        ASSERT_TRUE(Tap("ShopButton"));
        EXPECT_NE(Top<ShopPopup>(), nullptr) << "a tap on Shop opens no shop";
        // Closed only if it opened. Otherwise the failure is already reported, and a second one
        // for the missing button would add nothing.
        if (Top<ShopPopup>()) { ASSERT_TRUE(Tap("CloseButton")); }
        Frames(30, Step);
        EXPECT_EQ(TopPopup(), nullptr);
    }

    // The preview dragged by a finger from where it stands to `to`.
    void DragPreviewTo(GridIndex to) {
        // The finger must go down on the preview itself, so the drag starts from the cell where it
        // stands now. A preview has to exist.
        const Vector2 from = ScreenOf(Own().BuildingBuilder().Preview()->Area().Index), at = ScreenOf(to);
        // The finger passes through the midpoint instead of jumping: from (400, 300) to (600, 500)
        // it goes by (500, 400). It lifts at step 9, and the 14 frames leave room for the preview
        // to settle.
        Play(InputScript()
                 .Add(0, InputEvent::MouseMove(from))
                 .Add(0, InputEvent::MouseDown(from))
                 .Add(3, InputEvent::MouseMove(from + (at - from) * 0.5f))
                 .Add(6, InputEvent::MouseMove(at))
                 .Add(9, InputEvent::MouseUp(at)),
             14);
    }
};

// One row of the table. The text names the case in failures, and the function receives the fixture
// and the cottage, which some cases ignore.
struct CloseCase {
    const char* what;
    // Brings the popup up and taps its closing buttons; a failure says which step failed.
    std::function<::testing::AssertionResult(PopupClosePlayTest&, std::shared_ptr<Building>&)> play;
};

// Each case starts on a fresh island with a finished cottage in view.
class PopupCloseTable : public PopupClosePlayTest, public ::testing::WithParamInterface<CloseCase> {};

using R = ::testing::AssertionResult;
R Ok() { return ::testing::AssertionSuccess(); }
// Evaluates the step once and, on failure, returns from the surrounding lambda with the step's own
// text added, as in: no button CashButton (t.Tap("CashButton")). The do-while keeps it a single
// statement, so it can follow an if without braces.
#define STEP(x)                               \
    do {                                      \
        if (R r = (x); !r) return r << " (" #x ")"; \
    } while (0)
// For plain conditions. The ASSERT macros cannot be used in these lambdas, since they return
// without a value and the lambdas must return a result.
#define CHECK(x, why)                                            \
    do {                                                         \
        if (!(x)) return ::testing::AssertionFailure() << why;   \
    } while (0)

// The position of a row gives its test name, so a row put in the middle renumbers the ones after
// it. A case ends where no popup should be left, and the shared check takes over from there. The
// lambdas capture nothing: their state comes in through the two arguments.
const CloseCase CloseCases[] = {
    {"building popup: Upgrade for cash",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         // Plenty of cash, so the tap takes the paying path and not the shortfall popup.
         t.SetBalance("Cash", 1000000);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CashButton"));
         // A cash upgrade takes time, so it shows as running. The gold one further down raises the
         // level at once.
         CHECK(b->IsUpgrading(), "the upgrade did not start");
         return Ok();
     }},
    {"building popup: Upgrade for cash without enough cash, then Escape on the more-cash popup",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         // With a balance of 0, any price above nothing falls short.
         t.SetBalance("Cash", 0);
         t.SetBalance("Gold", 0);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CashButton"));
         CHECK(t.Top<MoreCashGoldPopup>(), "the shortfall showed nothing");
         // One Escape has to be enough. The final check finds no popup at all, so the building
         // popup must not come back from underneath.
         t.Escape();
         CHECK(!b->IsUpgrading(), "an unpaid upgrade started");
         return Ok();
     }},
    {"building popup: Upgrade for cash without enough cash, then the more-cash popup's close",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         t.SetBalance("Cash", 0);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CashButton"));
         CHECK(t.Top<MoreCashGoldPopup>(), "the shortfall showed nothing");
         // The building popup has a button of this name too. The lookup is limited to the top
         // popup, so this is the more-cash popup's own.
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"building popup: Upgrade for gold",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         t.SetBalance("Gold", 100000);
         // Read before the tap, because the check compares against it: from level 1 the building
         // must stand at level 2 right afterwards.
         const int level = b->CurrentLevel();
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("InstantButton"));
         CHECK(b->CurrentLevel() == level + 1, "the instant upgrade did not happen");
         return Ok();
     }},
    {"building popup: Upgrade for gold without enough gold, then the bank button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         t.SetBalance("Gold", 0);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("InstantButton"));
         CHECK(t.Top<MoreCashGoldPopup>(), "the shortfall showed nothing");
         // The way out leads into another popup. After the shop's single close, neither the
         // shortfall nor the building popup may be left.
         STEP(t.Tap("BankButton"));
         CHECK(t.Top<ShopPopup>(), "the bank button opened no shop");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"building popup: Move, then Cancel on the placement",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("MoveButton"));
         // The placement is a popup of its own, so it too has to be closed through the manager for
         // the HUD to return.
         CHECK(t.Top<BuildConfirmPopup>(), "Move started no placement");
         STEP(t.Tap("CancelButton"));
         return Ok();
     }},
    {"building popup: Move, then OK on the placement",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("MoveButton"));
         CHECK(t.Top<BuildConfirmPopup>(), "Move started no placement");
         // The preview has not been dragged, so OK is given on the spot where the move began.
         STEP(t.Tap("ConfirmButton"));
         return Ok();
     }},
    {"building popup: Store",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("WarehouseButton"));
         // The shared pointer keeps the stored building alive, so its old cell can still be asked
         // for and must now be empty.
         CHECK(t.Own().IsometricGrid().FindGridObject(b->Area().Index) == nullptr, "the building stayed");
         return Ok();
     }},
    {"building popup: Demolish, then OK",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("DemolishButton"));
         CHECK(t.Top<GenericPopup>(), "no demolish confirmation");
         STEP(t.Tap("GreenButton"));
         // OK starts the demolition and does not remove the building at once, so the state is
         // checked and not the grid.
         CHECK(b->State() == BuildingState::Demolishing, "the demolition did not start");
         return Ok();
     }},
    {"building popup: Demolish, then Cancel, then the popup's close",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("DemolishButton"));
         STEP(t.Tap("RedButton"));
         // Cancel goes back one step only: the building popup is on top again and needs a close of
         // its own.
         CHECK(t.Top<BuildingPopup>(), "cancel left no building popup");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"building popup: close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"building popup: a tap on the dimmed island",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         // A fixed point near the left edge, outside the window, so the tap lands on the dimmed
         // background.
         t.TapAt({40, 360});
         return Ok();
     }},
    {"building popup: Escape",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         STEP(t.OpenBuildingPopup(b));
         t.Play(InputScript().Add(0, InputEvent::KeyDown(KeyCode::Escape)).Add(1, InputEvent::KeyUp(KeyCode::Escape)), 30);
         return Ok();
     }},
    {"shop: a home's card, its cash price, then Cancel on the placement",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         t.SetBalance("Cash", 1000000);
         STEP(t.Tap("ShopButton"));
         STEP(t.Tap("Tabresidential"));
         // Several cards may carry this name. The first active one found in the shop is taken, as
         // any home will do.
         STEP(t.Tap("BuyButton"));
         CHECK(t.Top<BuildingPopup>(), "the card opened no building popup");
         // The same button that upgrades a standing building starts a placement here, because the
         // home is not built yet.
         STEP(t.Tap("CashButton"));
         CHECK(t.Top<BuildConfirmPopup>(), "no placement");
         // Cancelling the placement ends the whole chain: neither the card's popup nor the shop
         // may come back.
         STEP(t.Tap("CancelButton"));
         return Ok();
     }},
    {"shop: a home's card, then the building popup's close, then the shop's close",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Tap("ShopButton"));
         STEP(t.Tap("Tabresidential"));
         STEP(t.Tap("BuyButton"));
         // Closes the card's popup only. The shop waits underneath and needs the second close.
         STEP(t.Tap("CloseButton"));
         CHECK(t.Top<ShopPopup>(), "the shop is not back under the card's popup");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"warehouse: Go to Chests, then the shop's close",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Tap("WarehouseButton"));
         CHECK(t.Top<BuildingWarehousePopup>(), "no warehouse");
         STEP(t.Tap("GoToChests"));
         CHECK(t.Top<ShopPopup>(), "Go to Chests opened no shop");
         // A single close must do, so the warehouse may not reappear once the shop is gone.
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"warehouse: close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Tap("WarehouseButton"));
         CHECK(t.Top<BuildingWarehousePopup>(), "no warehouse");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"roads: Cancel",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Tap("RoadsButton"));
         CHECK(t.Top<RoadSelectionPopup>(), "no roads popup");
         // This popup is left through Cancel, which has to report to the manager just as a round
         // close button does.
         STEP(t.Tap("CancelButton"));
         return Ok();
     }},
    {"level-up: Continue",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // The request is built by hand, so the popup can be shown without earning the experience
         // for level 2.
         STEP(t.Request(std::make_shared<LevelUpPopupRequest>(2, std::make_shared<Currencies>("Cash", 100),
                                                              &t.game->GameState(), &t.game->Properties())));
         CHECK(t.Top<LevelUpPopup>(), "no level-up popup");
         // Continue shows once the new buildings have slid in.
         for (int f = 0; f < 300 && !t.Button("ContinueButton"); ++f) t.Wait(1);
         // If the button never appears within the 300 frames above, this step fails and names it.
         STEP(t.Tap("ContinueButton"));
         CHECK(!t.Top<LevelUpPopup>(), "Continue kept the popup");
         return Ok();
     }},
    {"level-up: a tap on the sliding strip, then Continue",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Request(std::make_shared<LevelUpPopupRequest>(2, std::make_shared<Currencies>("Cash", 100),
                                                              &t.game->GameState(), &t.game->Properties())));
         // Long enough for the strip to be on its way but not yet finished, so the overlay that
         // skips it is still there to tap.
         t.Wait(20);
         STEP(t.Tap("SkipOverlay"));
         // No waiting loop here, unlike the case above: the skip has to bring Continue up within
         // the tap's own frames.
         STEP(t.Tap("ContinueButton"));
         return Ok();
     }},
    {"speed-up: a tap on the upgrading building, then the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         t.SetBalance("Cash", 1000000);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CashButton"));
         CHECK(b->IsUpgrading(), "the upgrade did not start");
         // The building popup has to be out of the way first, or the next tap would not reach the
         // island.
         t.Wait(30);
         t.TapAt(t.ScreenOf(b->Area().Index));
         CHECK(t.Top<SpeedupPopup>(), "a tap on the upgrading building opened no speed-up");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"speed-up: a tap on the upgrading building, then the gold speed-up",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>& b) {
         t.SetBalance("Cash", 1000000);
         t.SetBalance("Gold", 100000);
         STEP(t.OpenBuildingPopup(b));
         STEP(t.Tap("CashButton"));
         t.Wait(30);
         t.TapAt(t.ScreenOf(b->Area().Index));
         CHECK(t.Top<SpeedupPopup>(), "a tap on the upgrading building opened no speed-up");
         STEP(t.Tap("SpeedupButton"));
         // Paying ends the upgrade on the spot, so the building is no longer upgrading once the
         // tap's frames have passed.
         CHECK(!b->IsUpgrading(), "the speed-up did not finish the upgrade");
         return Ok();
     }},
    {"trader: the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Request(std::make_shared<CurrenciesTraderPopupRequest>(&t.game->CurrenciesTrader(), &t.game->GameState())));
         CHECK(t.Top<CurrenciesTraderPopup>(), "no trader popup");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"starting gift: double the cash, then Collect",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // Marks the gift as not yet collected, so the check after Collect can tell a real grant
         // from an old flag.
         t.game->StartingCurrenciesManager().SetHasCollectedAllCurrencies(false);
         STEP(t.Request(std::make_shared<StartingCurrenciesPopupRequest>(&t.game->StartingCurrenciesManager())));
         CHECK(t.Top<StartingCurrenciesPopup>(), "no starting-gift popup");
         // Doubling is not offered each time, so it is tapped only when its button is there.
         if (t.Button("CashDouble")) STEP(t.Tap("CashDouble"));
         STEP(t.Tap("CollectButton"));
         CHECK(t.game->StartingCurrenciesManager().HasCollectedAllCurrencies(), "Collect granted nothing");
         return Ok();
     }},
    {"receive reward: Collect",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // The balance is read before the request, so the check measures the reward alone: 1000
         // before must be 1050 after.
         const std::int64_t cash = t.game->GameState().Balance()->GetValue("Cash");
         STEP(t.Request(std::make_shared<ReceiveRewardPopupRequest>(std::make_shared<Reward>(Currency("Cash", 50)),
                                                                    CurrenciesEarnedReason::CheatMenu,
                                                                    WarehouseSource::Unknown, false, nullptr)));
         CHECK(t.Top<ReceiveRewardPopup>(), "no reward popup");
         STEP(t.Tap("CollectButton"));
         // Gives the reward extra time to reach the balance before it is compared.
         t.Wait(60);
         CHECK(t.game->GameState().Balance()->GetValue("Cash") == cash + 50, "Collect granted nothing");
         return Ok();
     }},
    {"profit multiplier: the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // The offer names no commercial buildings, as this case is only about closing the popup.
         auto offer = std::make_shared<ProfitMultiplierOfferCurrency>(
             t.game->GameState(), std::vector<std::weak_ptr<CommercialBuilding>>{}, 2, true, true, Currency("Gold", 5),
             Currency("Gold", 2));
         STEP(t.Request(std::make_shared<ProfitMultiplierPopupRequest>(offer, &t.game->ProfitMultiplier())));
         CHECK(t.Top<ProfitMultiplierPopup>(), "no profit multiplier popup");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"crane hire: the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // The cancel callback writes to this local by reference, so the popup has to be closed
         // before the lambda returns.
         bool cancelled = false;
         STEP(t.Request(std::make_shared<CraneHireBuyPopupRequest>([](Currency) {}, [&cancelled] { cancelled = true; })));
         CHECK(t.Top<CraneHireBuyPopup>(), "no crane hire popup");
         STEP(t.Tap("CloseButton"));
         // Closing without a choice must count as a refusal, or whoever asked for the crane would
         // wait for an answer.
         CHECK(cancelled, "the close did not cancel the hire");
         return Ok();
     }},
    {"crane hire: Hire",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         t.SetBalance("Gold", 100);
         // Both callbacks do nothing, so the case rests on whether Hire itself closes the popup.
         STEP(t.Request(std::make_shared<CraneHireBuyPopupRequest>([](Currency) {}, [] {})));
         CHECK(t.Top<CraneHireBuyPopup>(), "no crane hire popup");
         STEP(t.Tap("HireButton"));
         return Ok();
     }},
    {"buy expansion: the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // The loop runs on after a match and keeps the last block that can be unlocked. Any of
         // them will do, and null means there was none.
         ExpansionBlock* locked = nullptr;
         for (ExpansionBlock* block : t.Own().ExpansionManager().AllExpansionBlocks())
             if (!block->Unlocked() && block->CanUnlock()) locked = block;
         CHECK(locked, "no block to buy");
         STEP(t.Request(std::make_shared<BuyExpansionPopupRequest>(locked, nullptr)));
         CHECK(t.Top<BuyExpansionPopup>(), "no expansion popup");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"language select: Escape",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Request(std::make_shared<Translation::LanguageSelectPopupRequest>()));
         CHECK(t.Top<Translation::LanguageSelectPopup>(), "no language popup");
         t.Escape();
         return Ok();
     }},
    {"language select: a tap on the dimmed island",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         STEP(t.Request(std::make_shared<Translation::LanguageSelectPopupRequest>()));
         CHECK(t.Top<Translation::LanguageSelectPopup>(), "no language popup");
         t.TapAt({40, 360});
         return Ok();
     }},
    {"quit: Escape on the island, then the close button",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         // With no popup open, Escape asks whether to quit.
         t.Escape();
         CHECK(t.Top<QuitGamePopupGame>(), "Escape asked nothing");
         STEP(t.Tap("CloseButton"));
         return Ok();
     }},
    {"quit: Escape on the island, then Escape again",
     [](PopupClosePlayTest& t, std::shared_ptr<Building>&) {
         t.Escape();
         CHECK(t.Top<QuitGamePopupGame>(), "Escape asked nothing");
         // The same key now has the other meaning: with the question on top, it closes it and does
         // not ask again.
         t.Escape();
         return Ok();
     }},
};

// The game starts first, since the cottage needs an island to stand on. If a step in the case
// fails, the test stops there, so the final check does not pile further failures on top of the
// real one.
TEST_P(PopupCloseTable, AfterTheTapsTheIslandIsLitTheHudIsBackAndShopOpensTheShop) {
    ASSERT_NE(Start(), nullptr);
    std::shared_ptr<Building> cottage = Cottage();
    ASSERT_NE(cottage, nullptr);
    ASSERT_TRUE(GetParam().play(*this, cottage));
    ExpectTheIslandIsBack(GetParam().what);
}

// GoogleTest finds this by the argument's type and prints the case's text. Without it, a failure
// would show the raw bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(EveryClosingButton, PopupCloseTable, ::testing::ValuesIn(CloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             // Test names allow only letters, digits and underscores, and the case
                             // texts have spaces and colons, so the index is used: the first row
                             // is Case0.
                             return "Case" + std::to_string(info.index);
                         });

// Escape on the island asks in the kit's window, like every other popup:
// the banner title, the round close button and a red quit button with its
// label ("quit_popup.png").
TEST_F(PopupClosePlayTest, TheQuitQuestionIsTheKitsWindow) {
    ASSERT_NE(Start(), nullptr);
    Escape();
    auto* popup = Top<QuitGamePopupGame>();
    ASSERT_NE(popup, nullptr);
    KorvButton* close = Button("CloseButton");
    KorvButton* quit = Button("QuitButton");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(quit, nullptr);
    // Comparing the style type ties the button to the kit's look without depending on a particular
    // sprite.
    EXPECT_EQ(close->InteractableStyleType(), ButtonStyleType::Close01) << "not the kit's close button";
    EXPECT_EQ(quit->InteractableStyleType(), ButtonStyleType::RectangleRed) << "not a kit button";
    // The title may be any text below the popup, so all of them are compared with the translated
    // key.
    bool titled = false;
    for (KorvText* text : popup->GetGameObject()->GetComponentsInChildren<KorvText>())
        if (text->GetText() == Translation::Localization::Key("quit_game_title")->Translate()) titled = true;
    EXPECT_TRUE(titled);
    EXPECT_TRUE(Picture("quit_popup.png"));
    ASSERT_TRUE(Tap("CloseButton"));
    ExpectTheIslandIsBack("after the quit question");
}

// The starting gift in the game, as its tutorial asks for it: the advisor
// beside it, and the figures counted to the gift ("play_starting_gift.png");
// Collect grants it and the island comes back.
TEST_F(PopupClosePlayTest, TheStartingGiftShowsItsAdvisorAndCountedFiguresInTheGame) {
    ASSERT_NE(Start(), nullptr);
    StartingCurrenciesManager& gift = game->StartingCurrenciesManager();
    // Without this, a gift already marked as collected would make the check after Collect pass by
    // itself.
    gift.SetHasCollectedAllCurrencies(false);
    ASSERT_TRUE(Request(std::make_shared<StartingCurrenciesPopupRequest>(&gift)));
    auto* popup = Top<StartingCurrenciesPopup>();
    ASSERT_NE(popup, nullptr);
    // The doubling button may be absent. The figures are compared with the reward as it stands
    // afterwards, so both ways are covered.
    if (Button("CashDouble")) {
        ASSERT_TRUE(Tap("CashDouble"));
    }
    // The figures count up, so the text is compared only once the counter has had time to stop,
    // which is checked below.
    Wait(40);
    ASSERT_NE(popup->TutorialCharacterImage(), nullptr);
    EXPECT_TRUE(popup->TutorialCharacterImage()->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(popup->TutorialCharacterImage()->GetSprite(), nullptr);
    EXPECT_FALSE(popup->CashNumber()->Running());
    // The reward is read here, after any doubling, and not at the start of the test.
    EXPECT_EQ(popup->CashText()->GetText(),
              Translation::Localization::Integer(gift.StartingCashReward()->GetCurrency().Value)->Translate());
    EXPECT_TRUE(Picture("play_starting_gift.png"));
    ASSERT_TRUE(Tap("CollectButton"));
    EXPECT_TRUE(gift.HasCollectedAllCurrencies());
    ExpectTheIslandIsBack("after the gift");
}

// Short of cash, the upgrade says what is missing and how much
// ("more_cash_gold.png"); its close reports the failure to the spend once.
TEST_F(PopupClosePlayTest, AnUpgradeShortOfCashNamesTheMissingAmount) {
    ASSERT_NE(Start(), nullptr);
    std::shared_ptr<Building> cottage = Cottage();
    ASSERT_NE(cottage, nullptr);
    // The price must lie above the 100 cash set next, or the upgrade would simply be paid and no
    // shortfall shown.
    const std::int64_t price = cottage->UpgradeCost().Value;
    ASSERT_GT(price, 100);
    SetBalance("Cash", 100);
    ASSERT_TRUE(OpenBuildingPopup(cottage));
    ASSERT_TRUE(Tap("CashButton"));
    auto* popup = Top<MoreCashGoldPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Missing(), nullptr);
    // At a price of 250 with 100 held, the popup must name 150.
    EXPECT_EQ(popup->Missing()->GetValue("Cash"), price - 100) << "the missing part, not the whole price";
    // The price was asked in cash, so gold may not be listed as missing.
    EXPECT_EQ(popup->Missing()->GetValue("Gold"), 0);
    EXPECT_TRUE(popup->BankButton()->GetGameObject()->ActiveSelf()) << "an upgrade may lead to the shop";
    EXPECT_TRUE(Picture("more_cash_gold.png"));
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(cottage->IsUpgrading());
    // Still the full 100: a spend that falls short must not take the part that is there.
    EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), 100) << "nothing was spent";
}

// OK on a red placement says why ("placement_reason.png"); the line goes
// once the preview moves on, and OK on free grass places the home.
TEST_F(PopupClosePlayTest, OkOnARedPlacementTellsWhy) {
    ASSERT_NE(Start(), nullptr);
    std::shared_ptr<Building> cottage = Cottage();
    ASSERT_NE(cottage, nullptr);
    // The new home has to be affordable, so that the cash button leads to a placement. The cottage
    // only serves as an obstacle here.
    SetBalance("Cash", 1000000);
    ASSERT_TRUE(Tap("ShopButton"));
    ASSERT_TRUE(Tap("Tabresidential"));
    ASSERT_TRUE(Tap("BuyButton"));
    ASSERT_TRUE(Tap("CashButton"));
    Frames(30, Step);
    auto* confirm = Top<BuildConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(Own().BuildingBuilder().Preview(), nullptr);
    KorvText* reason = confirm->ReasonText();
    ASSERT_NE(reason, nullptr);
    // A lambda, because the line appears and disappears during the test and its state has to be
    // read afresh each time.
    auto shown = [&] { return reason->GetGameObject()->ActiveInHierarchy(); };
    EXPECT_FALSE(shown());

    // A cell where the preview must be refused, with the translation key of the reason expected
    // there.
    struct Spot {
        GridIndex cell;
        const char* key;
    };
    // The cottage's own cell is the first spot, since something already stands on it.
    std::vector<Spot> spots{{cottage->Area().Index, "placement_blocked"}};
    const GridSize size = Own().IsometricGrid().Size();
    // Looks for one cell of locked land and stops once there are two spots. If none fits, the loop
    // below runs with the first spot alone.
    for (int v = 0; v < size.v && spots.size() < 2; ++v)
        for (int u = 0; u < size.u && spots.size() < 2; ++u) {
            const GridIndex c{u, v};
            const Vector2 s = ScreenOf(c);
            // Keeps to the middle of the screen, so the drag ends on the island and not on a
            // button near the edge.
            if (s.x < 200 || s.x > 1080 || s.y < 260 || s.y > 560) continue;
            if (Own().IsometricGrid().FindGridObject(u, v) || Own().ExpansionManager().IsAreaUnlocked(GridArea(c, {1, 1})))
                continue;
            // The grid is asked directly here, not the island. The cell must be open grass as far
            // as the grid knows, so the locked land is the only reason to refuse it.
            if (Own().IsometricGrid().IsOpenArea(GridArea(c, {1, 1}), SurfaceType::Grass, nullptr))
                spots.push_back({c, "placement_locked_land"});
        }
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.key);
        DragPreviewTo(spot.cell);
        // The preview has to have arrived, or OK would be refused for the wrong cell and the wrong
        // reason.
        ASSERT_EQ(Own().BuildingBuilder().Preview()->Area().Index, spot.cell);
        ASSERT_TRUE(Tap("ConfirmButton"));
        EXPECT_TRUE(shown()) << "OK on red says nothing";
        EXPECT_EQ(reason->GetText(), Translation::Localization::Key(spot.key)->Translate());
        // The very same popup must still be on top: a refused OK neither closes the placement nor
        // starts a new one.
        EXPECT_EQ(Top<BuildConfirmPopup>(), confirm) << "the placement goes on";
        // Compares addresses to pick out the first spot, which works because the loop variable is
        // a reference and not a copy. Only that spot is pictured.
        if (&spot == &spots.front()) {
            EXPECT_TRUE(Picture("placement_reason.png"));
        }
    }
    // Away onto free grass: the line goes, and OK places the home.
    GridIndex free{-1, -1};
    // Searches the rows next to the cottage in one direction, 3 cells wide in the first and 11 in
    // the fifth, so the target stays near it. A column of -1 means nothing was found yet.
    for (int r = 1; r < 6 && free.u < 0; ++r)
        for (int du = -r; du <= r && free.u < 0; ++du) {
            const GridIndex c{cottage->Area().Index.u + du, cottage->Area().Index.v + r};
            // This time the island is asked and not only its grid, because OK has to succeed on
            // this cell.
            if (Own().IsOpenArea(GridArea(c, {1, 1}), SurfaceType::Grass, nullptr)) free = c;
        }
    ASSERT_GE(free.u, 0);
    DragPreviewTo(free);
    // The line must go through the drag alone, before OK is tapped again.
    EXPECT_FALSE(shown()) << "the reason outlives the red spot";
    ASSERT_TRUE(Tap("ConfirmButton"));
    // The cast also rejects other grid objects, so the cell must hold a building and not just
    // anything.
    EXPECT_NE(dynamic_cast<Building*>(Own().IsometricGrid().FindGridObject(free.u, free.v)), nullptr);
    ExpectTheIslandIsBack("after the placement");
}

}  // namespace
}  // namespace Korv
