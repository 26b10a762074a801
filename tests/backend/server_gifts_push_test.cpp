// Server gifts with the push service running: gifts that came before the
// session are claimed at its start as one reward, and a push gift and a
// sync in one frame each bring their own popup.
#include <gtest/gtest.h>

#include "backend/ServerGifts.h"
#include "backend/WebService.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "platform/AnalyticsService.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// The order of the members matters: shown is declared last and so destroyed first, which ends the
// subscription while popups and the rewards list it writes to still exist.
class ServerGiftsPushTest : public Testing::EngineTest {
protected:
    ServerGiftsPushTest() {
        // Other popups, and a null request, fail the cast and are skipped. A request reported
        // twice in a row is recorded once, so rewards has one entry for each reward popup in the
        // order shown.
        shown = popups.CurrentPopupChangedEvent.Subscribe([this](const PopupRequestPtr& r) {
            auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(r);
            if (reward && (rewards.empty() || rewards.back() != reward)) rewards.push_back(reward);
        });
    }
    void Push(std::initializer_list<std::pair<const char*, const char*>> entries) {
        AnalyticsPushMessage message;
        for (const auto& [key, value] : entries) message.Data.Set(std::string(key), std::string(value));
        scope.service.MessageReceivedEvent.Fire(message);
    }
    // Uses at(), so asking for a popup that was never shown throws instead of reading past the
    // end.
    std::int64_t Gold(std::size_t popup) { return rewards.at(popup)->Reward->Currencies->GetValue("Gold"); }

    Testing::AnalyticsTestScope scope;
    std::unique_ptr<Properties> properties = Testing::RegistryFromText("");
    StorageDictionary webStorage;
    WebService web{webStorage};
    PopupManager popups;
    StorageDictionary storage;
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
    Subscription shown;
};

TEST_F(ServerGiftsPushTest, TwoGiftsBeforeTheSessionShowAsOnePopupWithTheirSum) {
    // Both messages are fired before ServerGifts exists, so they must be kept until its
    // constructor claims them: 100 + 20 = 120. The second spells its keys differently, and both
    // spellings have to count.
    Push({{"type", "gift"}, {"GoldGift", "100"}});
    Push({{"messagetype", "gift"}, {"goldgift", "20"}});
    ServerGifts gifts(storage, web, popups, *properties);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Gold(0), 120);
    gifts.Release();
}

TEST_F(ServerGiftsPushTest, APushGiftAndASyncInOneFrameEachBringTheirOwnPopup) {
    ServerGifts gifts(storage, web, popups, *properties);
    // Sets the owner first. The first answer with an id grants nothing, so without this line
    // gift.1 below would be taken as handled.
    web.HandlePullResponse("userId=1");
    Push({{"type", "gift"}, {"GoldGift", "30"}});
    web.HandlePullResponse("userId=1\ngift.1=G50");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Gold(0), 30);
    // The sync's gift waited behind the open popup. Closing that one brings up the next with 50,
    // not the sum of 80.
    popups.ClosePopup(rewards[0], true);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(Gold(1), 50);
    // Released, it hears no more push gifts.
    gifts.Release();
    Push({{"type", "gift"}, {"GoldGift", "1"}});
    EXPECT_EQ(rewards.size(), 2u);
}

}  // namespace
}  // namespace Korv
