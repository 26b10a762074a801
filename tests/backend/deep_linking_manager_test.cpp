// Deep-link rewards: a code granted once per save through its popup, the
// warnings of a link without code, a repeated code and an unknown one, and
// the receiver's decoding and size limit.
#include <gtest/gtest.h>

#include "backend/DeepLinkingManager.h"
#include "core/Log.h"
#include "core/storage/StorageDictionary.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "platform/DeepLinkReceiver.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Platform::DeepLinkReceiver;

class DeepLinkingManagerTest : public Testing::EngineTest {
protected:
    // The receiver's state is static and outlives a test, so it is reset here and again in the
    // destructor; a link left pending would otherwise reach the next test's manager.
    DeepLinkingManagerTest() {
        DeepLinkReceiver::Reset();
        // Keeps each reward popup as it becomes the current one, so a test can count the offers
        // and collect them by calling OnCollect itself.
        requested = popups.CurrentPopupChangedEvent.Subscribe([this](const PopupRequestPtr& r) {
            if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(r)) rewards.push_back(reward);
        });
    }
    ~DeepLinkingManagerTest() override { DeepLinkReceiver::Reset(); }

    std::unique_ptr<Properties> properties = Testing::RegistryFromText(Testing::PropertiesText({
        "goldLink.type = deepLinkReward",
        "goldLink.identifier = HarborGold25",
        "goldLink.reward = [Gold,25]",
        "cashLink.type = deepLinkReward",
        "cashLink.identifier = HarborCash5000",
        "cashLink.reward = [Cash,5000]",
    }));
    PopupManager popups;
    StorageDictionary storage;
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
    Subscription requested;
};

TEST_F(DeepLinkingManagerTest, ALinkTwiceThenAfterCollectingAThirdTime) {
    // The link arrives before there is a manager, as when a link starts the app. The manager picks
    // it up while it is being built.
    DeepLinkReceiver::SetPendingLink("harborfell://reward?code=HarborGold25");
    DeepLinkingManager manager(storage, popups, *properties);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Reward->Currencies->GetValue("Gold"), 25);
    EXPECT_EQ(rewards[0]->EarnedReason, CurrenciesEarnedReason::DeepLink);
    EXPECT_TRUE(manager.IsProcessing("HarborGold25"));

    // Capturing starts after the first link, so the list holds just the warnings of the two
    // repeats. The first repeat comes while the popup is open, the second after collecting, and
    // each state has its own warning.
    LogCapture log;
    DeepLinkReceiver::ReceiveLink("harborfell://reward?code=HarborGold25");
    rewards[0]->OnCollect(rewards[0]->Reward);
    DeepLinkReceiver::ReceiveLink("harborfell://reward?code=HarborGold25");
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"[DeepLinkingManager] Deep link code is already being processed",
                                        "[DeepLinkingManager] Deep link code was already redeemed"}));
    EXPECT_EQ(rewards.size(), 1u);

    // The code is written to the storage before the first manager is released, and the next one
    // reads it from the same storage.
    manager.Serialize();
    manager.Release();
    DeepLinkingManager nextSession(storage, popups, *properties);
    EXPECT_EQ(nextSession.RedeemedCodes(), std::vector<std::string>{"HarborGold25"});
    nextSession.Release();
}

TEST_F(DeepLinkingManagerTest, LinksThatGrantNothingOnlyWarn) {
    DeepLinkingManager manager(storage, popups, *properties);
    struct Case {
        std::string link;
        std::string warning;
    };
    // The second link differs from a known code in case alone, so matching is case-sensitive. The
    // third is turned away by the receiver before the manager sees it, which is why its warning
    // has another prefix.
    const Case cases[] = {
        {"harborfell://reward?gift=HarborGold25", "[DeepLinkingManager] Deep link did not contain the expected key"},
        {"harborfell://reward?code=harborgold25", "[DeepLinkingManager] The code could not be recognized"},
        {"harborfell://reward?code=" + std::string(2100, 'x'), "[DeepLinkReceiver] A deep link over 2 KB is refused"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        DeepLinkReceiver::ReceiveLink(c.link);
        EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{c.warning}) << c.link;
    }
    EXPECT_TRUE(rewards.empty());
    // Percent-encoded values are decoded before they are matched.
    DeepLinkReceiver::ReceiveLink("harborfell://reward?x=a%20b&code=Harbor%43ash5000#top");
    // `%43` is the letter C, so the value becomes HarborCash5000. The other parameter before it
    // and the fragment after it do not disturb the match.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Reward->Currencies->GetValue("Cash"), 5000);
    manager.Release();
}

TEST(DeepLinkReceiverTest, QueryValuesAreDecoded) {
    auto values = DeepLinkReceiver::ParseQuery("app://x/y?a=1&b=two+words&c=%E2%82%AC&flag");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->At("a"), "1");
    EXPECT_EQ(values->At("b"), "two words");
    // The three escaped bytes are the UTF-8 form of the euro sign and are joined unchanged. A plus
    // sign becomes a space, and a key without a value gets an empty one.
    EXPECT_EQ(values->At("c"), "\xE2\x82\xAC");
    EXPECT_EQ(values->At("flag"), "");
    // The limit is 2048 characters inclusive: 2049 are refused, while 2048 give a result even
    // though the text holds no query.
    EXPECT_FALSE(DeepLinkReceiver::ParseQuery(std::string(2049, 'a')));
    EXPECT_TRUE(DeepLinkReceiver::ParseQuery(std::string(2048, 'a')));
}

}  // namespace
}  // namespace Korv
