// The tutorial manager's starting-currencies tutorial: where the gift waits
// for its popup, the session opens the popup and the tutorial ends with the
// collection; where the gift came silently, or was collected before, the
// tutorial ends without a popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/BaseVideoAdsManager.h"
#include "analytics/LocalAbTestManager.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/Properties.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "quests/StartingCurrenciesTutorial.h"
#include "quests/TutorialManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/platform/FixedBindings.h"
#include "economy/StartingCurrenciesProperties.h"

namespace Korv {
namespace {

// Plays one or more sessions of the starting gift over a single save and watches whether the
// tutorial manager opens the gift's popup or ends the tutorial at once. StartSession is the hinge:
// it sets the country, carries the old gift's state into the save, then builds a new gift and a
// tutorial manager that points at it. The tests tell sessions apart by the running count of popup
// requests and by FinishedSilently.
class StartingCurrenciesTutorialTest : public Testing::EconomyTest {
protected:
    StartingCurrenciesTutorialTest() {
        balancing.push_back("startingCurrencies.cashValue = 2500");
        // The tests use SE from this list for the waiting gift and DE, which is not on it, for the
        // silent one.
        balancing.push_back("startingCurrencies.doubleWithVideoActiveInCountries = [SE,NO]");
        balancing.push_back("startingGoldAbTest.testId = -1");
        balancing.push_back("startingGoldAbTest.abValues = [25]");
    }
    // The tutorial manager holds a raw pointer to the gift, so it goes first; the global bindings
    // are cleared so that the next test does not inherit this country.
    ~StartingCurrenciesTutorialTest() override {
        tutorials.reset();
        gift.reset();
        NativeBindings::SetInstance(nullptr);
    }

    // A session's gift and tutorial manager, in that country.
    void StartSession(const std::string& country) {
        // The country must be set before the gift is built, because a gift started in DE already
        // counts as collected when StartSession returns.
        NativeBindings::SetInstance(std::make_shared<Testing::FixedBindings>(country));
        tutorials.reset();
        // The old gift is written out before its replacement reads the save; the very first
        // session has no gift and starts from an empty entry.
        if (gift) gameSave.Set("StartingCurrenciesManagerStorageKey", gift->Serialize());
        gift = std::make_unique<StartingCurrenciesManager>(gameSave.GetStorageDict("StartingCurrenciesManagerStorageKey"),
                                                           State(), ads, nullptr,
                                                           *Properties().Fixed<Slots::StartingCurrenciesProperties>(), abTests, legacy);
        tutorials = std::make_unique<TutorialManager>(
            gameSave.GetStorageDict("TutorialManager"), &State(), &Stats(), nullptr, &Popups(), nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, gift.get(), nullptr, nullptr,
            nullptr, &legacy, nullptr, nullptr, nullptr, nullptr);
    }
    std::size_t GiftPopups() const { return RequestsOf<StartingCurrenciesPopupRequest>().size(); }

    BaseVideoAdsManager ads;
    StorageDictionary device;
    // Built from the device storage, so it must stay declared after it.
    LocalAbTestManager abTests{device.GetStorageDict("LocalAbTestManager")};
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    std::unique_ptr<StartingCurrenciesManager> gift;
    std::unique_ptr<TutorialManager> tutorials;
};

TEST_F(StartingCurrenciesTutorialTest, InAListedCountryThePopupOpensAndTheTutorialEndsWithTheCollection) {
    StartSession("SE");
    EXPECT_EQ(GiftPopups(), 1u);
    EXPECT_TRUE(tutorials->HasActiveTutorial());
    int finished = 0;
    Subscription s = tutorials->TutorialFinishedEvent.Subscribe([&](Tutorial* t) {
        EXPECT_EQ(t->Type(), TutorialType::StartingCurrencies);
        ++finished;
    });

    // Not collected by the end of the session: the next one asks again.
    StartSession("SE");
    // The requests add up over both sessions, so two means exactly one more popup from the second.
    EXPECT_EQ(GiftPopups(), 2u);
    // The first manager is gone by now, so the handler has to be attached to the new one; the
    // shared counter still reads zero here.
    s = tutorials->TutorialFinishedEvent.Subscribe([&](Tutorial*) { ++finished; });
    gift->CollectAllCurrencies();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tutorials->HasActiveTutorial());
    EXPECT_FALSE(tutorials->StartingCurrencies()->FinishedSilently());

    // Collected: later sessions end it silently.
    Popups().CloseAllPopups(true);
    StartSession("SE");
    EXPECT_TRUE(tutorials->StartingCurrencies()->FinishedSilently());
    EXPECT_FALSE(tutorials->HasActiveTutorial());
}

TEST_F(StartingCurrenciesTutorialTest, WhereTheGiftCameSilentlyNoPopupOpens) {
    StartSession("DE");
    EXPECT_TRUE(gift->HasCollectedAllCurrencies());
    EXPECT_EQ(GiftPopups(), 0u);
    EXPECT_TRUE(tutorials->StartingCurrencies()->FinishedSilently());
    EXPECT_FALSE(tutorials->HasActiveTutorial());
}

}  // namespace
}  // namespace Korv
