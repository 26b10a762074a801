// Push gifts kept until claimed: several messages claimed as one reward,
// gift keys matched in lower case, and an amount that is no whole number
// logged and left out.
#include <gtest/gtest.h>

#include "backend/FirebaseMessagingGifts.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

// Sends push messages to a gift store, claims what it kept and reads the currencies of the reward
// that comes back. Data builds one message from key and value pairs, and the registry made from
// empty text is what a claim takes as its properties. Messages come first and the claim after
// them, because a claim also empties the store.
PushMessageData Data(std::initializer_list<std::pair<const char*, const char*>> entries) {
    PushMessageData data;
    for (const auto& [key, value] : entries) data.Set(std::string(key), std::string(value));
    return data;
}

TEST(FirebaseMessagingGiftsTest, GiftsBeforeAClaimAddUpToOneReward) {
    auto properties = Testing::RegistryFromText("");
    FirebaseMessagingGifts gifts;
    int raised = 0;
    auto sub = gifts.ReceivedGiftEvent.Subscribe([&] { ++raised; });
    gifts.OnMessageReceived(Data({{"type", "gift"}, {"GoldGift", "100"}, {"giftxp", "50"}}));
    gifts.OnMessageReceived(Data({{"type", "gift"}, {"CASHGIFT", "7"}, {"giftgold", "5"}}));
    // A message with no type and no gift raises nothing, so three messages give two events.
    gifts.OnMessageReceived(PushMessageData());
    EXPECT_EQ(raised, 2);
    ASSERT_TRUE(gifts.HasUnclaimedGift());
    RewardPtr reward = gifts.ClaimGift(*properties);
    // 100 from "GoldGift" plus 5 from "giftgold": the word gift may stand before or after the
    // currency.
    EXPECT_EQ(reward->Currencies->GetValue("Gold"), 105);
    EXPECT_EQ(reward->Currencies->GetValue("XP"), 50);
    EXPECT_EQ(reward->Currencies->GetValue("Cash"), 7);
    EXPECT_FALSE(gifts.HasUnclaimedGift());
    EXPECT_TRUE(gifts.ClaimGift(*properties)->IsEmpty());
}

TEST(FirebaseMessagingGiftsTest, AnAmountThatIsNoWholeNumberAddsNothing) {
    auto properties = Testing::RegistryFromText("");
    FirebaseMessagingGifts gifts;
    gifts.OnMessageReceived(Data({{"type", "gift"}, {"goldgift", "12.5"}, {"xpgift", "3"}}));
    // Capturing starts after the message has arrived, so the expected error must come from the
    // claim.
    LogCapture log;
    RewardPtr reward = gifts.ClaimGift(*properties);
    EXPECT_EQ(reward->Currencies->GetValue("Gold"), 0);
    EXPECT_EQ(reward->Currencies->GetValue("XP"), 3);
    EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
}  // namespace Korv
