// The shipped sales session (docs/sales-session.txt) played in the game as
// its headless run plays it: a new install against the game's own loopback
// stand-in, through the first week's sales. At each picture the sale of that
// day runs and its popup (or the shop it leads to, or the popup of the
// cottage bought at the house sale's price) is up; the pictures are
// written into the working folder (docs/sales/ keeps them).
#include <gtest/gtest.h>

#include <string>

#include "backend/FirebaseManager.h"
#include "backend/KorvFirebase.h"
#include "core/DeploymentSettings.h"
#include "core/Random.h"
#include "buildings/Building.h"
#include "buildings/BuildingPopup.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/WarehousePopup.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/BuildingPackEventPopup.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/SaleAnnouncementPopups.h"
#include "platform/RemoteConfigService.h"
#include "shop/popup/ShopPopup.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"

namespace Korv {
namespace {

class SalesSessionTest : public Testing::GameChainTest {
protected:
    SalesSessionTest() {
        // As shipped: the stand-in's schedule and its announcement packages.
        PlayAsShipped();
        Random::SetSeed(11);
    }
    static LiveOpsEventPtr EventOf(Game& game, std::int64_t id) {
        for (const LiveOpsEventPtr& e : game.LiveOpsEventsManager().Timeline().LiveOpsEvents())
            if (e->Id() == id) return e;
        return nullptr;
    }
    template <typename PopupType>
    PopupType* Open() {
        for (PopupType* popup : engine->FindActiveComponents<PopupType>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
};

TEST_F(SalesSessionTest, EachDaysSaleShowsItsPopup) {
    struct Day {
        const char* picture;
        std::int64_t eventId;
    };
    const Day days[] = {{"sale-houses.png", 5201},        {"sale-shop.png", 5201},     {"sale-pack.png", 5202},
                        {"sale-pack-warehouse.png", 5202},
                        {"sale-expansion.png", 5203},     {"sale-expansion-sign.png", 5203},
                        {"sale-upgrade.png", 5204},       {"sale-upgrade-price.png", 5204}};
    std::int64_t cashAtTheShop = 0;
    const int pictures = PlayScript("sales-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        const Day* day = nullptr;
        for (const Day& d : days)
            if (file == d.picture) day = &d;
        ASSERT_NE(day, nullptr) << file << " is not a picture of the session";
        LiveOpsEventPtr sale = EventOf(*game, day->eventId);
        ASSERT_NE(sale, nullptr) << file;
        EXPECT_TRUE(sale->IsActive()) << file;
        if (file == "sale-houses.png") {
            auto* popup = Open<BuildingSaleEventAnnouncementPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_NE(popup->GoToStoreButton(), nullptr);
        } else if (file == "sale-shop.png") {
            EXPECT_EQ(Open<BuildingSaleEventAnnouncementPopup>(), nullptr) << "left for the store";
            EXPECT_NE(Open<ShopPopup>(), nullptr);
            cashAtTheShop = game->GameState().Balance()->GetValue("Cash");
        } else if (file == "sale-pack.png") {
            EXPECT_NE(Open<BuildingPackEventPopup>(), nullptr);
            EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), cashAtTheShop - 350) << "the cottage cost its sale price";
            // 25 to start, 2 for level 2 and 5 for the day's three quests.
            EXPECT_EQ(game->GameState().Balance()->GetValue("Gold"), 32) << "the first day's quests collected";
            EXPECT_EQ(game->BuildingWarehouseManager().NewBuildingCount(), 0);
        } else if (file == "sale-pack-warehouse.png") {
            EXPECT_EQ(Open<BuildingPackEventPopup>(), nullptr) << "closed once bought";
            EXPECT_NE(Open<BuildingWarehousePopup>(), nullptr);
            EXPECT_EQ(game->GameState().Balance()->GetValue("Gold"), 32 - 30) << "the pack's price";
            EXPECT_EQ(game->BuildingWarehouseManager().NewBuildingCount(), 3) << "the pack's three decorations";
        } else if (file == "sale-expansion.png" || file == "sale-upgrade.png") {
            auto* popup = Open<RegularSaleEventAnnouncementPopup>();
            ASSERT_NE(popup, nullptr) << file;
            EXPECT_EQ(popup->AnalyticsScreenName(), file == "sale-expansion.png" ? "expansion_sale_event_announcement"
                                                                                 : "upgrade_sale_event_announcement");
        } else if (file == "sale-expansion-sign.png") {
            EXPECT_EQ(Open<AnnouncementPopup>(), nullptr) << "both popups closed, the island in view";
        } else if (file == "sale-upgrade-price.png") {
            EXPECT_EQ(Open<AnnouncementPopup>(), nullptr) << "the day's popups closed";
            auto* popup = Open<BuildingPopup>();
            ASSERT_NE(popup, nullptr);
            ASSERT_NE(popup->Building(), nullptr) << "the placed cottage's popup";
            EXPECT_EQ(popup->Building()->BaseKey(), "residentialCottage");
        }
    });
    EXPECT_EQ(pictures, 8);
}

// Diamond keys switched on by the remote configuration for a save that
// played without them: the next session, the first with them, offers the
// one-day gold-key to diamond-key exchange (the device's own trigger, id 12)
// with its package's popup.
TEST_F(SalesSessionTest, DiamondKeysSwitchedOnRemotelyOfferTheKeyExchange) {
    const int before = PlayScriptText(std::string(ToTheIsland) + R"(
tap 640 563                 # the weekly challenges' start announcement: play now
wait 2s
tap 902 187                 # close the welcome
wait 2s
screenshot sale-exchange-before.png
quit
)", "sale-exchange-before.txt", [&](const std::string&, Game* game) {
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(game->GameState().DiamondKeysEnabled()) << "off, as shipped";
    });
    EXPECT_EQ(before, 1);

    // The remote configuration reached through the analytics app, as on a device.
    Testing::RemoteConfigurationScope remoteConfiguration("property_featureFlags_useDiamondKeys = true\n",
                                                          HeadlessAnswerWait);
    Relaunch();
    const int after = PlayScriptText(std::string(ToTheIsland) + R"(
screenshot sale-exchange.png
)", "sale-exchange.txt", [&](const std::string&, Game* game) {
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->GameState().DiamondKeysEnabled()) << "switched on remotely";
        EXPECT_TRUE(game->GameState().FirstSessionWithDiamondKeysEnabled());
        LiveOpsEventPtr exchange = EventOf(*game, 12);
        ASSERT_NE(exchange, nullptr) << "the trigger started it";
        EXPECT_EQ(exchange->LiveOpsEventType(), LiveOpsEventType::CurrencyExchange);
        EXPECT_TRUE(exchange->IsActive());
        EXPECT_NE(Open<AnnouncementPopup>(), nullptr) << "its popup";
    });
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace Korv
