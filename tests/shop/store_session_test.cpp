// The store session (docs/store-session.txt, then docs/store-session-2.txt
// on the same save) played in the game as its headless run plays it, on the
// test's fixture: a new city with its tutorials done. The Gold tab, pack 2
// bought on the payment sheet and its gold landing, the same pack cancelled,
// and pack 2 once more left at its success popup by quit; the next start
// shows that popup again and grants the pack once. At each picture the game
// shows what the picture is meant to show, and the store's own record
// agrees; docs/store/ keeps the pictures. The VIP session
// (docs/store-vip-session.txt) buys the monthly subscription on the payment
// sheet and times a cottage built at VIP speed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "buildings/Building.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "platform/LocalStoreBilling.h"
#include "shop/CurrencyShopContent.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/VIPPopup.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/popup/ShopPopup.h"
#include "shop/types/VIPGameManager.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "ui/KitWidgets.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class StoreSessionTest : public Testing::GameChainTest {
protected:
    StoreSessionTest() { PlayAsShipped(); }

    template <typename P>
    P* Open() {
        for (P* popup : engine->FindActiveComponents<P>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    // An open generic popup of the purchase handler's, by its screen name.
    bool Showing(Game* game, const std::string& name) {
        for (const auto& r : game->PopupManager().OpenedPopupRequests())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r); g && g->AnalyticsScreenName() == name)
                return true;
        return false;
    }
    LocalStoreBilling& Billing() {
        auto* billing = dynamic_cast<LocalStoreBilling*>(
            &engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Forever().GameServer().StoreBilling());
        EXPECT_NE(billing, nullptr);
        return *billing;
    }
    int Unconfirmed() {
        int n = 0;
        for (const auto& r : Billing().Records()) n += r.confirmed ? 0 : 1;
        return n;
    }
    // The one building placed on the island, if any.
    static Building* Placed(Game* game) {
        auto* island = game ? dynamic_cast<Island*>(game->IslandsManager().CurrentIsland()) : nullptr;
        if (!island) return nullptr;
        const auto buildings = island->FindBuildingsOfType<Building>();
        return buildings.size() == 1 ? buildings.front() : nullptr;
    }
    static std::int64_t Gold(Game* game) { return game->GameState().Balance()->GetValue("Gold"); }
    static std::int64_t Bought(Game* game) { return game->GameStats().NumberOfIAPsConsumed().Value(); }
};

TEST_F(StoreSessionTest, EachPictureShowsWhatTheScriptSaysAndThePackLeftAtItsPopupIsGrantedOnceNextStart) {
    std::int64_t startGold = -1;
    const int pictures = PlayScript("store-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (startGold < 0) startGold = Gold(game);
        if (file == "store-gold-tab.png") {
            ASSERT_NE(Open<ShopPopup>(), nullptr);
            CurrencyShopContent* gold = nullptr;
            for (auto* c : engine->FindActiveComponents<CurrencyShopContent>()) gold = c;
            ASSERT_NE(gold, nullptr) << "the Gold tab shows";
            const char* amounts[] = {"100", "550", "1,200", "2,500"};
            const char* prices[] = {"$ 0.99", "$ 4.99", "$ 9.99", "$ 19.99"};
            for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
                EXPECT_EQ(gold->AmountText(i)->LocalizedString()->Translate(), amounts[i]);
                EXPECT_EQ(gold->PriceText(i)->LocalizedString()->Translate(), prices[i]);
            }
        } else if (file == "store-payment-sheet.png") {
            PaymentSheetPopup* sheet = Open<PaymentSheetPopup>();
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->PriceText()->LocalizedString()->Translate(), "$ 4.99");
            EXPECT_TRUE(Showing(game, "purchase_loading")) << "over the loading popup";
            EXPECT_TRUE(Billing().Records().empty()) << "nothing is paid before Buy";
        } else if (file == "store-purchase-success.png") {
            EXPECT_TRUE(Showing(game, "purchase_consumed"));
            EXPECT_EQ(Gold(game), startGold) << "granted only on OK";
            EXPECT_EQ(Unconfirmed(), 1);
        } else if (file == "store-gold-landed.png") {
            EXPECT_EQ(Gold(game), startGold + 550);
            EXPECT_EQ(Bought(game), 1);
            EXPECT_EQ(Unconfirmed(), 0) << "confirmed once saved";
            EXPECT_EQ(Billing().Records().size(), 1u);
        } else if (file == "store-purchase-cancelled.png") {
            EXPECT_TRUE(Showing(game, "purchase_failed"));
            EXPECT_EQ(Open<PaymentSheetPopup>(), nullptr);
            EXPECT_EQ(Gold(game), startGold + 550) << "a cancel changes nothing";
            EXPECT_EQ(Bought(game), 1);
            EXPECT_EQ(Billing().Records().size(), 1u);
        } else if (file == "store-left-at-success.png") {
            EXPECT_TRUE(Showing(game, "purchase_consumed"));
            EXPECT_EQ(Gold(game), startGold + 550);
            EXPECT_EQ(Unconfirmed(), 1) << "paid, not yet delivered";
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    });
    EXPECT_EQ(pictures, 6);
    ASSERT_TRUE(engine->HasQuit());

    Relaunch();
    const int next = PlayScript("store-session-2.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (file == "store-next-start.png") {
            EXPECT_TRUE(Showing(game, "purchase_consumed")) << "the pack left at its popup is offered again";
            EXPECT_EQ(Gold(game), startGold + 550);
            EXPECT_EQ(Bought(game), 1);
            EXPECT_EQ(Unconfirmed(), 1);
        } else if (file == "store-next-start-granted.png") {
            EXPECT_FALSE(Showing(game, "purchase_consumed"));
            EXPECT_EQ(Gold(game), startGold + 1100) << "granted once";
            EXPECT_EQ(Bought(game), 2);
            EXPECT_EQ(Unconfirmed(), 0);
            EXPECT_EQ(Billing().Records().size(), 2u);
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    });
    EXPECT_EQ(next, 2);
}

// VIP is off as shipped; the session's remote configuration switches it on.
// The monthly subscription bought on the payment sheet makes the player VIP,
// and a cottage placed then is built in half its time by the wall of game
// frames; the next start on the same save is still VIP, the subscription
// confirmed, the cottage standing finished.
TEST_F(StoreSessionTest, TheMonthlyVIPBoughtOnThePaymentSheetBuildsACottageInHalfItsTime) {
    std::stringstream remoteLines;
    remoteLines << std::ifstream(std::string(HF_SOURCE_DIR) + "/docs/store-vip-remote-config.txt").rdbuf();
    ASSERT_NE(remoteLines.str().find("vipEnabled"), std::string::npos);
    Testing::RemoteConfigurationScope remoteConfiguration(remoteLines.str(), HeadlessAnswerWait);
    Relaunch();

    // Frames of the script (each ScriptStep of game time, unscaled) at which
    // the cottage began and ended its construction.
    int frame = 0, started = -1, finished = -1;
    auto eachFrame = [&] {
        ++frame;
        const Building* cottage = Placed(CurrentGame());
        if (!cottage) return;
        const bool constructing = cottage->State() == BuildingState::Constructing;
        if (constructing && started < 0) started = frame;
        if (!constructing && started >= 0 && finished < 0) finished = frame;
    };
    int duration = 0;
    const int pictures = PlayScript("store-vip-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        VIPGameManager& vip = game->VIPGameManager();
        if (file == "store-vip-popup.png") {
            ASSERT_NE(Open<VIPPopup>(), nullptr) << "the HUD's VIP button opened it";
            EXPECT_FALSE(vip.IsVIP());
        } else if (file == "store-vip-payment-sheet.png") {
            PaymentSheetPopup* sheet = Open<PaymentSheetPopup>();
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->PriceText()->LocalizedString()->Translate(), "$ 6.99");
            EXPECT_FALSE(vip.IsVIP()) << "nothing is paid before Buy";
            EXPECT_TRUE(Billing().Records().empty());
        } else if (file == "store-vip-half-way.png") {
            EXPECT_TRUE(vip.IsSubscribed());
            const Building* cottage = Placed(game);
            ASSERT_NE(cottage, nullptr);
            EXPECT_EQ(cottage->BaseKey(), "residentialCottage");
            EXPECT_EQ(cottage->State(), BuildingState::Constructing);
            duration = cottage->BuildingProperties()->ConstructionDurationSeconds();
        } else if (file == "store-vip-construction.png") {
            const Building* cottage = Placed(game);
            ASSERT_NE(cottage, nullptr);
            EXPECT_NE(cottage->State(), BuildingState::Constructing) << "built, in half its time";
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, eachFrame);
    EXPECT_EQ(pictures, 4);
    ASSERT_TRUE(engine->HasQuit());
    ASSERT_GT(duration, 0);
    ASSERT_GE(started, 0) << "the cottage was placed";
    ASSERT_GT(finished, started) << "and built";
    EXPECT_NEAR((finished - started) * ScriptStep, duration / VIPGameManager::TimeScaleWhenVIP, 0.25);

    // The next start reads all of it back from the save.
    Relaunch();
    Game* next = StartPastTheGreetings();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->VIPGameManager().IsSubscribed());
    EXPECT_TRUE(engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Forever().GameServer()
                    .VIPSubscriptionManager().IsSubscribed());
    EXPECT_EQ(Billing().Records().size(), 1u);
    EXPECT_EQ(Unconfirmed(), 0) << "the subscription is confirmed once saved";
    const Building* cottage = Placed(next);
    ASSERT_NE(cottage, nullptr);
    EXPECT_NE(cottage->State(), BuildingState::Constructing);
}

}  // namespace
}  // namespace Korv
