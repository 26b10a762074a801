// Server gifts over a web service fed answers by hand: granted once per id
// and only to the save's known owner, and rewards not yet collected kept
// across a restart.
#include <gtest/gtest.h>

#include "backend/ServerGifts.h"
#include "backend/WebService.h"
#include "core/storage/StorageDictionary.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class ServerGiftsTest : public Testing::EngineTest {
protected:
    std::int64_t Waiting(const ServerGifts& gifts, const char* currency) {
        return gifts.Pending()->Currencies->GetValue(currency) + gifts.Undelivered()->Currencies->GetValue(currency);
    }
    std::unique_ptr<Properties> properties = Testing::RegistryFromText("");
    StorageDictionary webStorage;
    WebService web{webStorage};
    PopupManager popups;
    StorageDictionary storage;
};

TEST_F(ServerGiftsTest, GiftsAreGrantedOncePerIdAndOnlyToTheKnownOwner) {
    struct Step {
        const char* answer;
        std::int64_t gold;  // waiting after the answer
        std::int64_t owner;
    };
    const Step steps[] = {
        // The first answer with an id sets the owner and grants nothing.
        {"userId=1\ngift.1=G50", 0, 1},
        {"userId=1\ngift.1=G50", 0, 1},
        {"userId=1\ngift.1=G50\ngift.2=G7", 7, 1},
        {"userId=1\ngift.2=G7", 7, 1},
        // Another account on this device: what is on offer is taken as handled.
        {"userId=2\ngift.3=G100", 7, 2},
        {"userId=-1\ngift.4=G100", 7, -1},
        {"userId=2\ngift.3=G100", 7, 2},
        // A gift id that left the answer and returns is granted again.
        {"userId=2", 7, 2},
        {"userId=2\ngift.3=G100", 107, 2},
    };
    ServerGifts gifts(storage, web, popups, *properties);
    for (const Step& s : steps) {
        web.HandlePullResponse(s.answer);
        EXPECT_EQ(Waiting(gifts, "Gold"), s.gold) << s.answer;
        EXPECT_EQ(gifts.OwnerId(), s.owner) << s.answer;
    }
    EXPECT_TRUE(popups.IsPopupRequested<ReceiveRewardPopupRequest>());
    EXPECT_EQ(gifts.ConsumedGifts(), std::vector<std::string>{"gift.3"});
    gifts.Release();
    web.HandlePullResponse("userId=2\ngift.9=G1");
    EXPECT_EQ(Waiting(gifts, "Gold"), 107);
}

TEST_F(ServerGiftsTest, AnEmptyRewardShowsNoPopupButItsIdCounts) {
    ServerGifts gifts(storage, web, popups, *properties);
    web.HandlePullResponse("userId=1");
    web.HandlePullResponse("userId=1\ngift.5=NOTATOKEN");
    EXPECT_FALSE(popups.IsPopupRequested<ReceiveRewardPopupRequest>());
    EXPECT_EQ(gifts.ConsumedGifts(), std::vector<std::string>{"gift.5"});
}

TEST_F(ServerGiftsTest, AnUncollectedRewardIsShownAgainAfterARestart) {
    {
        ServerGifts gifts(storage, web, popups, *properties);
        web.HandlePullResponse("userId=1");
        web.HandlePullResponse("userId=1\ngift.1=G50,C100");
        gifts.AddGift(std::make_shared<Currencies>("Gold", 5));
        gifts.Serialize();
        gifts.Release();
    }
    PopupManager nextRun;
    ServerGifts again(storage, web, nextRun, *properties);
    EXPECT_EQ(again.OwnerId(), 1);
    EXPECT_EQ(again.Pending()->Currencies->GetValue("Gold"), 55);
    EXPECT_EQ(again.Pending()->Currencies->GetValue("Cash"), 100);
    EXPECT_TRUE(nextRun.IsPopupRequested<ReceiveRewardPopupRequest>());
    // The stored answer still offers gift.1: it is not granted twice.
    web.HandlePullResponse("userId=1\ngift.1=G50,C100");
    EXPECT_EQ(Waiting(again, "Gold"), 55);
    again.Release();
}

}  // namespace
}  // namespace Korv
