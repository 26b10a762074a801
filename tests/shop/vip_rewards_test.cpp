// What VIP shows and brings: the benefit lines' check marks follow the VIP
// state, and a bought VIP subscription's chests arrive once per
// transaction, in the save that comes before its confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/services/StorageController.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "platform/LocalStoreBilling.h"
#include "shop/ProductConsumers.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPBenefits.h"
#include "shop/VIPSubscriptionRewarder.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/shop/VIPTestSupport.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// The tests run purchases through a store, a purchase handler and a VIP rewarder on top of local
// billing, then read the chests back from the game state's balance. One price text feeds both
// billing and the store's catalog, so the two agree on the products. The store and the VIP manager
// are built on first use and then shared by the whole test. The handler's save callback takes a
// snapshot in mid-purchase, which makes the order of rewarding, saving and confirming checkable.
// The benefit lines are tested without any purchase, by switching the VIP state directly.
const char* const PricePointsText =
    "version = 1\n"
    "m.name = hf.vip_monthly\nm.dollar = 6.99\nm.available = true\nm.type = subscription\nm.game_category = vip\n"
    "m.properties = game_product_name:vip_monthly\n"
    "y.name = hf.vip_yearly\ny.dollar = 49.99\ny.available = true\ny.type = subscription\ny.game_category = vip\n"
    "y.properties = game_product_name:vip_yearly\n";

// Member order matters: billing takes its path from the folder, and the store and manager refer to
// members declared before them, so reverse destruction removes the users first.
class VIPRewardsTest : public Testing::EconomyTest {
protected:
    // The clock given to billing is fixed, so nothing derived from it depends on the day the test
    // runs.
    VIPRewardsTest()
        : billing(folder.Path(), PricePointsText, [] { return DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc); }) {}
    ~VIPRewardsTest() override {
        // Runs before any member is destroyed, while the store and consumers the handler points to
        // still exist. The object stays null in tests that never start a handler.
        if (object) GameObject::Destroy(object);
    }

    IAPStore& Store() {
        if (!store) {
            IAPStore::Host host;
            host.billing = &billing;
            // The requested name is ignored: every request gets the same text.
            host.catalog.loadPackagedText = [](const std::string&) { return std::optional<std::string>(PricePointsText); };
            store = std::make_unique<IAPStore>(purchaseRoot, host);
            store->LoadProducts();
        }
        return *store;
    }
    VIPGameManager& Manager() {
        if (!manager) {
            // Argument evaluation order is unspecified, so this call makes sure the game state
            // exists before the other arguments are read.
            State();
            manager = std::make_unique<VIPGameManager>(StorageDictionary(), *vip.subscriptions, timing, *vip.flags,
                                                       Runner(), State());
        }
        return *manager;
    }
    std::int64_t Chests(const char* currency) { return State().Balance()->GetValue(currency); }
    // A purchase handler whose save records the chests and the handled
    // transactions at that moment, followed by the rewarder.
    void StartHandler(VIPSubscriptionRewarder& rewarder) {
        object = GameObject::Create("Purchases");
        handler = object->AddComponent<PurchaseHandler>();
        handler->SetSave([this] {
            savedSilver = Chests(VIPGameManager::SilverChestCurrency);
            // Reads the pointer directly, so the store must have been built before the first save;
            // passing Store() to Initialize below guarantees that.
            savedHandled = store->IsHandled("local-1");
            // With no records this gives false, so a save made before billing recorded anything
            // cannot pass as one made before confirmation. Each save overwrites the snapshot, so
            // the last one counts.
            savedUnconfirmed = billing.Records().empty() ? false : !billing.Records().back().confirmed;
        });
        handler->Initialize(&Store(), &Popups(), nullptr, &Stats(), nullptr, &consumers);
        rewarder.Follow(*handler);
    }

    Testing::TempFolder folder;
    LocalStoreBilling billing;
    StorageDictionary purchaseRoot;
    std::unique_ptr<IAPStore> store;
    Testing::VIPState vip;
    Timing timing{StorageDictionary()};
    std::unique_ptr<VIPGameManager> manager;
    ProductConsumers consumers{{}};
    GameObject* object = nullptr;
    PurchaseHandler* handler = nullptr;
    // Starts at -1 so that a save that never ran differs from one that saved zero chests.
    std::int64_t savedSilver = -1;
    bool savedHandled = false;
    bool savedUnconfirmed = false;
};

TEST_F(VIPRewardsTest, ABoughtMonthlySubscriptionBringsItsChestsInTheSaveBeforeItsConfirmation) {
    VIPSubscriptionRewarder rewarder(Store(), Manager());
    StartHandler(rewarder);
    // The outcome has to be queued before the purchase starts, since the results are checked
    // straight after the call.
    billing.ScriptNext(LocalStoreBilling::Outcome::Buy);
    handler->InitiatePurchase(Store().FindProduct("hf.vip_monthly"), nullptr, nullptr);
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 2);
    EXPECT_EQ(savedSilver, 2) << "the chests are in the save";
    EXPECT_TRUE(savedHandled) << "so is the record that the transaction was rewarded";
    EXPECT_TRUE(savedUnconfirmed) << "saved before the platform store was told";
    // Stops the test here on a mismatch, because the next line indexes the first record.
    ASSERT_EQ(billing.Records().size(), 1u);
    EXPECT_TRUE(billing.Records()[0].confirmed);
}

TEST_F(VIPRewardsTest, EachVIPTransactionIsRewardedOnceAndOtherProductsNever) {
    VIPSubscriptionRewarder rewarder(Store(), Manager());
    const auto purchase = [&](const char* id, const char* transaction) {
        // Builds the purchase by hand and skips the handler, so only the product and transaction
        // id vary.
        return IAPStore::StorePurchase(Store().FindProduct(id), transaction, false, "");
    };
    EXPECT_TRUE(rewarder.Reward(purchase("hf.vip_yearly", "t1")));
    EXPECT_EQ(Chests(VIPGameManager::PlatinumChestCurrency), 1);
    EXPECT_FALSE(rewarder.Reward(purchase("hf.vip_yearly", "t1"))) << "the same transaction reported again";
    EXPECT_EQ(Chests(VIPGameManager::PlatinumChestCurrency), 1);
    // A new transaction id is rewarded again: t1 gave one platinum chest, its repeat nothing, and
    // t2 adds two silver ones.
    EXPECT_TRUE(rewarder.Reward(purchase("hf.vip_monthly", "t2")));
    EXPECT_EQ(Chests(VIPGameManager::SilverChestCurrency), 2);

    Korv5StoreProduct gold("hf.gold_1", Decimal::One, "$ 1.00");
    gold.SetCategory(StoreProductCategory::Shop);
    EXPECT_EQ(VIPSubscriptionRewarder::SubscriptionTypeOf(gold), std::nullopt);
    Korv5StoreProduct unnamed("hf.vip_other", Decimal::One, "$ 1.00");
    unnamed.SetCategory(StoreProductCategory::VIP);
    EXPECT_EQ(VIPSubscriptionRewarder::SubscriptionTypeOf(unnamed), std::nullopt) << "a VIP product the game does not sell";
}

TEST_F(VIPRewardsTest, TheBenefitCheckMarksShowExactlyWhileThePlayerIsVIP) {
    GameObject* parent = GameObject::Create("Popup");
    VIPBenefits* benefits = VIPBenefits::Create(parent, {480, 180}, {0, 0});
    ASSERT_EQ(benefits->Benefits().size(), VIPBenefits::BenefitTexts().size());
    const auto marks = [&] {
        std::vector<bool> shown;
        // Reads each mark's own active flag, so the result does not depend on whether its parents
        // are shown.
        for (const auto& b : benefits->Benefits()) shown.push_back(b.Get()->CheckMark()->ActiveSelf());
        return shown;
    };
    const std::vector<bool> none(benefits->Benefits().size(), false);
    const std::vector<bool> all(benefits->Benefits().size(), true);
    EXPECT_EQ(marks(), none) << "built for a player who is not VIP";
    // As the VIP screens do: initialised with the VIP state each time they show.
    Manager();
    // Going on, off and on again shows that marks are also cleared, and that they return after
    // being cleared.
    for (bool subscribed : {true, false, true}) {
        vip.SetSubscribed(subscribed);
        benefits->Initialize(vip.Manager().IsVIP());
        EXPECT_EQ(marks(), subscribed ? all : none);
    }
    GameObject::Destroy(parent);
}

}  // namespace
}  // namespace Korv
