// The shipped script that collects a new player's first profit, played in
// the game as its headless run plays it: at each of its pictures the game
// shows what the picture is meant to show (the bakery ready, its cash on the
// way with the bar as it was, then the bar counted up with plings over the
// bakery). A change that moves what the script taps breaks this first.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "buildings/CommercialBuilding.h"
#include "island/BuildingProperties.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDView.h"
#include "game/hud/Pling.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

class ProfitScriptTest : public Testing::GameChainTest {
protected:
    // Walks the grid by u, then v, and returns the first commercial building, so it finds the
    // bakery only while no other commercial building comes before it. The cast gives null for an
    // empty cell or another kind of object, and the walk goes on. Null means that none stands.
    CommercialBuilding* Bakery(Game& game) {
        Island& own = *game.IslandsManager().GetIsland(IslandId::Island01);
        const GridSize size = own.IsometricGrid().Size();
        for (int u = 0; u < size.u; ++u)
            for (int v = 0; v < size.v; ++v)
                if (auto* b = dynamic_cast<CommercialBuilding*>(own.IsometricGrid().FindGridObject(GridIndex(u, v))))
                    return b;
        return nullptr;
    }
    // Screen pixels (bottom-left origin) of a point on the island.
    Vector2 OnScreen(Vector3 world) {
        // Needs an active IslandView: the result is used unchecked.
        IslandView* view = engine->FindActiveComponent<IslandView>();
        return view->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(world).XY();
    }
    // Starts from the world position of the area's index and goes up half an element's height,
    // then turns that point into pixels.
    Vector2 MiddleOf(const CommercialBuilding& bakery) {
        IslandView* view = engine->FindActiveComponent<IslandView>();
        return OnScreen(view->GetIsometricGridView()->GridIndexToWorldPosition(bakery.Area().Index) +
                        Vector3{0, IsometricGridView::ElementSize.y * 0.5f, 0});
    }
    // Gives the first active icon of the currency, or null when none flies. The last picture
    // relies on that null to tell that the cash has landed.
    FlyingCurrency* Flying(const char* currency) {
        for (FlyingCurrency* icon : engine->FindActiveComponents<FlyingCurrency>())
            if (icon->GetCurrency().IsMatchingName(currency)) return icon;
        return nullptr;
    }
};

TEST_F(ProfitScriptTest, EachPictureShowsWhatTheScriptSays) {
    // Kept outside the callback because each picture is a separate call: the first one fills it
    // and the later two compare with it.
    std::int64_t cashBefore = 0;
    const int pictures = PlayScript("collect-profit.txt", [&](const std::string& file, Game* game) {
        // A failed ASSERT in here leaves only this call of the lambda, not the test.
        ASSERT_NE(game, nullptr) << file;
        CommercialBuilding* bakery = Bakery(*game);
        ASSERT_NE(bakery, nullptr) << file << ": the bakery stands";
        HUDCurrencyBar* cashBar = engine->FindActiveComponent<HUDView>()->CashBar();
        const std::int64_t cash = game->GameState().Balance()->GetValue("Cash");
        const Vector2 bakeryAt = MiddleOf(*bakery);
        if (file == "collect-profit-ready.png") {
            EXPECT_TRUE(bakery->HasRoad()) << "by the road";
            EXPECT_EQ(bakery->Employees(), bakery->MaxEmployees()) << "the cottage's people work there";
            cashBefore = cash;
            // 2500 - 500 - 750 = 1250, the figure the bar must still show in mid-flight.
            EXPECT_EQ(cashBefore, 2500 - 500 - 750) << "the two buildings bought, the road free";
        } else if (file == "collect-profit-mid-flight.png") {
            // The balance is ahead of the bar: 1250 + 450 = 1700 is already owned while the bar
            // shows 1250.
            EXPECT_EQ(cash, cashBefore + 450) << "the profit is earned";
            EXPECT_EQ(cashBar->ShownValue().ToInt64(), cashBefore) << "the bar waits for its icon";
            FlyingCurrency* icon = Flying("Cash");
            ASSERT_NE(icon, nullptr) << "the cash is in the air";
            const Vector3 at = icon->GetGameObject()->WorldPosition();
            const Vector3 bar = cashBar->AnimationTarget()->GetGameObject()->WorldPosition();
            // The HUD's world positions are compared directly with screen pixels. The bar lies to
            // the left of the bakery and above it, so an icon on its way has an x between the two
            // and a y between the two, with 20 pixels of slack at the bakery's end.
            EXPECT_GT(at.x, bar.x) << "not yet at the bar";
            EXPECT_LT(at.x, bakeryAt.x + 20) << "left the bakery for the bar";
            EXPECT_GT(at.y, bakeryAt.y - 20);
            EXPECT_LT(at.y, bar.y);
            EXPECT_NE(Flying("XP"), nullptr) << "and its XP";
        } else if (file == "collect-profit-after.png") {
            EXPECT_EQ(cashBar->ShownValue().ToInt64(), cashBefore + 450) << "counted up";
            EXPECT_EQ(Flying("Cash"), nullptr) << "landed";
            int over = 0;
            for (CurrencyPling* pling : engine->FindActiveComponents<CurrencyPling>()) {
                // Plings go through the island camera first, unlike the icons above, to be
                // compared in pixels. With the bakery at (400, 300), one counts when its x is
                // between 340 and 460 and its y between 300 and 460.
                const Vector2 p = OnScreen(pling->GetGameObject()->WorldPosition());
                if (std::abs(p.x - bakeryAt.x) < 60 && p.y > bakeryAt.y && p.y < bakeryAt.y + 160) ++over;
            }
            EXPECT_GE(over, 1) << "plings rise over the bakery";
        }
    });
    // With no picture taken none of the checks above would run, so this count proves that they
    // did.
    EXPECT_EQ(pictures, 3);
}

}  // namespace
}  // namespace Korv
