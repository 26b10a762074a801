/*
 * Checks how cranes are counted, hired, bought, tracked per build, saved and granted by store
 * products. The fixture makes the manager on first use from a save dictionary it owns, and a
 * reload writes the state back and drops the manager, so the next use reads it from the save.
 * Occupied cranes follow from the tracked builds' finish times on the VIP clock, and available
 * cranes are the total less the occupied. A request for cranes either runs its action at once or
 * waits for the player's answer to an offer, so its outcome is kept in a shared string that a test
 * can read later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/CraneManager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/services/Timing.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::EconomyTest;
using Translation::Localization;

namespace {

class CranesTest : public EconomyTest {
protected:
    CranesTest() { Frames(1, 0.0); }
    void Seconds(double s, double dt = 0.5) {
        // The small tolerance keeps rounding from adding a step: ten additions of 0.1 end just
        // below 1, which would otherwise run an eleventh.
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }
    // A reference or event subscription taken from here lasts only until Reload, which destroys
    // the manager.
    CraneManager& Cranes() {
        if (!cranes_) cranes_ = std::make_unique<CraneManager>(save.GetStorageDict("CraneManager"), timing, Popups(),
                                                               &telemetry);
        return *cranes_;
    }
    void Reload() {
        // Serialize has to come before the reset, because the next manager knows only what the
        // save holds.
        Cranes().Serialize();
        cranes_.reset();
    }
    // Asks for `required` cranes; answers the hire cost the action got, or
    // "none" while it has not run.
    std::string Check(int required, bool* cancelled = nullptr) {
        // The string is shared because the action may run long after this call, when the offer is
        // answered. The return value is a copy of the text so far; results.back() shows what came
        // later. A given `cancelled` flag must outlive the offer, since the callback keeps its
        // address.
        auto result = std::make_shared<std::string>("none");
        Cranes().CheckCraneAvailable([result](Currency cost) { *result = cost.ToString(); },
                                     [cancelled] { if (cancelled) *cancelled = true; }, required, nullptr);
        results.push_back(result);
        return *result;
    }
    std::shared_ptr<CraneHireBuyPopupRequest> LastOffer() {
        auto offers = RequestsOf<CraneHireBuyPopupRequest>();
        return offers.empty() ? nullptr : offers.back();
    }

    StorageDictionary save;
    // Built from save, so it must stay declared after it.
    Timing timing{save.GetStorageDict("Timing")};
    std::vector<std::shared_ptr<std::string>> results;

private:
    // Declared last, so it is destroyed before the save and the clock it was built from.
    std::unique_ptr<CraneManager> cranes_;
};

}  // namespace

TEST_F(CranesTest, AHiredCraneTakesTheAvailableCountBelowZero) {
    EXPECT_EQ(Cranes().TotalCraneCount(), CraneManager::InitialCraneCount);
    EXPECT_EQ(Check(3), Currency::Invalid.ToString()) << "enough cranes: no hire, at once";
    Cranes().StartTracking("a", timing.VIPGameTime() + 100, 3);
    EXPECT_EQ(Cranes().AvailableCraneCount(), 2);

    // Three are needed and two are free, so one is missing, and the hire below costs 1 gold.
    EXPECT_EQ(Check(3), "none") << "too few: the offer is asked for";
    auto offer = LastOffer();
    ASSERT_TRUE(offer);
    offer->OnHireClicked();
    EXPECT_EQ(*results.back(), Currency::GoldCurrency(1).ToString());
    ASSERT_FALSE(telemetry.Steps().empty());
    EXPECT_EQ(telemetry.Steps().back().name, "crane_bought_or_hired");
    EXPECT_EQ(*telemetry.Steps().back().parameters.Find("bought_or_hired"), "hired");

    Cranes().StartTracking("b", timing.VIPGameTime() + 100, 3);
    EXPECT_EQ(Cranes().OccupiedCraneCount(), 6);
    EXPECT_EQ(Cranes().AvailableCraneCount(), -1);
    EXPECT_EQ(Cranes().TotalCraneCount(), 5) << "a hired crane is not owned";

    // Zero passes although -1 cranes are available, so it is not simply compared with the
    // available count.
    EXPECT_EQ(Check(0), Currency::Invalid.ToString()) << "a required count of 0 always passes";
}

TEST_F(CranesTest, TheOfferEndsByPurchaseOrByClosing) {
    // All five cranes are busy, so a request for even one has to open the offer.
    Cranes().StartTracking("a", timing.VIPGameTime() + 100, 5);
    int canceledEvents = 0;
    Cranes().CraneHireCanceledEvent.Add([&] { ++canceledEvents; });

    bool cancelled = false;
    Check(1, &cancelled);
    LastOffer()->OnCloseClicked();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(canceledEvents, 1);
    EXPECT_EQ(*results.back(), "none") << "the caller's action never runs";

    // The closed offer changed no counts, so the same request opens a new one. Buying runs the
    // action with the same invalid cost as when enough cranes are free: there is no hire to pay.
    Check(1);
    LastOffer()->OnCraneBought();
    EXPECT_EQ(*results.back(), Currency::Invalid.ToString());
    EXPECT_EQ(*telemetry.Steps().back().parameters.Find("bought_or_hired"), "bought");
}

TEST_F(CranesTest, BuildsFreeTheirCranesOnceTheVipClockPassesTheirEnd) {
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    Cranes().StartTracking("a", timing.VIPGameTime() + 10, 2);
    EXPECT_EQ(Cranes().OccupiedCraneCount(), 2);
    Seconds(5);  // ten seconds of VIP time
    EXPECT_EQ(Cranes().OccupiedCraneCount(), 0) << "never finished by tracking, still free";
    // The entry is still listed, so a build is counted by its finish time and not by its presence
    // in the list.
    EXPECT_EQ(Cranes().Buildings().size(), 1u);
}

TEST_F(CranesTest, TrackingEventsAndReplacements) {
    std::vector<std::pair<int, int>> counts;
    Cranes().BuildCountChangedEvent.Add([&](int used, int total) { counts.emplace_back(used, total); });
    Cranes().StartTracking("a", timing.VIPGameTime() + 100, 1);
    LogCapture log;
    // The finish time is a point on the VIP clock, not a duration.
    Cranes().StartTracking("a", 250.5, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The building 'a' is already being tracked!"));
    EXPECT_EQ(Cranes().OccupiedCraneCount(), 2) << "the newer entry wins";
    Cranes().FinishTracking("unknown");
    Cranes().FinishTracking("a");
    Cranes().AddCranes(2);
    // In order: start with 1, replacement with 2, finish of "a", two cranes added. The unknown
    // identifier changes nothing and raises no event.
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {0, 5}, {0, 7}}));
    EXPECT_EQ(telemetry.Steps().back().name, "cranes_acquired");
    EXPECT_EQ(*telemetry.Steps().back().parameters.Find("crane_count"), "2");
}

TEST_F(CranesTest, StoredKeysRoundTrip) {
    Cranes().AddCranes(3);
    Cranes().StartTracking("b1", 1234.5, 2);
    Reload();
    // Reads the raw save before a new manager is made, which pins the stored keys themselves. The
    // defaults differ from the expected values, so a missing key fails.
    auto stored = save.GetStorageDict("CraneManager");
    EXPECT_EQ(stored.Get<int>(CraneManager::CraneCountKey, 0), 8);
    auto entry = stored.GetStorageDict(CraneManager::BuildingsKey).GetStorageDict("b1");
    EXPECT_EQ(entry.Get<std::string>(CraneManager::BuildInfo::UniqueIdentifierKey, ""), "b1");
    EXPECT_DOUBLE_EQ(entry.Get<double>(CraneManager::BuildInfo::FinishTimeKey, 0.0), 1234.5);
    EXPECT_EQ(entry.Get<int>(CraneManager::BuildInfo::CraneCountKey, 0), 2);

    // This first use after the reload builds the manager from the save.
    EXPECT_EQ(Cranes().TotalCraneCount(), 8);
    ASSERT_TRUE(Cranes().Buildings().Contains("b1"));
    EXPECT_EQ(Cranes().Buildings().At("b1").ToString(), "(1234.5, 2)");
    EXPECT_EQ(Cranes().OccupiedCraneCount(), 2);
}

TEST_F(CranesTest, CraneProductsAreGrantedWithTheirTexts) {
    Korv5StoreProduct one("cranes1", 0, "$0.99"), three("cranes3", 0, "$1.99"), none("x", 0, "$1"), chest("c", 0, "$1");
    one.SetCategory(StoreProductCategory::Cranes);
    one.SetCraneCount(1);
    three.SetCategory(StoreProductCategory::CraneBuy);
    three.SetCraneCount(3);
    // This product has a crane category but no count, so the category lets it through and only
    // consuming it fails.
    none.SetCategory(StoreProductCategory::Cranes);
    none.SetTitle("Empty crane");
    chest.SetCategory(StoreProductCategory::Landmark);

    EXPECT_TRUE(Cranes().CanConsumeProduct(one));
    EXPECT_TRUE(Cranes().CanConsumeProduct(three));
    EXPECT_FALSE(Cranes().CanConsumeProduct(chest));

    auto lit = [](int n) { return Localization::Literal(std::to_string(n)); };
    EXPECT_EQ(Cranes().GetConsumeSuccessPopupBodyText(one)->ToString(),
              Localization::Format(Localization::Key("crane_purchased"), {lit(5)})->ToString());
    // The text is asked for before the product is consumed, so 8 is the 5 owned plus the 3 to
    // come.
    EXPECT_EQ(Cranes().GetConsumeSuccessPopupBodyText(three)->ToString(),
              Localization::Format(Localization::Key("cranes_purchased"), {lit(3), lit(8)})->ToString());

    EXPECT_TRUE(Cranes().ConsumeProduct(three));
    EXPECT_EQ(Cranes().TotalCraneCount(), 8);
    LogCapture log;
    EXPECT_FALSE(Cranes().ConsumeProduct(none));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Can't consume product 'Empty crane' because it has no crane count in its properties."));
    EXPECT_EQ(Cranes().TotalCraneCount(), 8);
}
