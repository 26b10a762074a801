// The city advisor: which rule decides for which city totals and free
// space (in single-precision floats), which kinds it may name, and the
// popups its advices open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buildings/BuildingPopupRequest.h"
#include "island/BuildingProperties.h"
#include "buildings/CityAdvisor.h"
#include "buildings/BuildingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/utilities/RecordingRandom.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

using Rule = CityAdvisor::Rule;

// Feeds plain totals to the static rule choice, so no island or state is needed. The rows follow
// the order in which the rules are asked: community, expansion, the two job rules, attract people,
// and generic when none holds. Rows sit on both sides of a limit, such as happiness 95 and 96
// against housing 100. The checks after the loop pin the float arithmetic behind the 85 percent
// row.
TEST(CityAdvisorRules, FirstRuleThatHoldsDecides) {
    struct Case {
        const char* what;
        int happiness, housing, jobs, used, unlocked;
        bool expansionsLeft;
        Rule rule;
    };
    // Happiness 200 in the middle rows keeps the community rule quiet, so that a later rule can
    // show. With 84 of 100 cells used 16 percent is free, over the limit of 15; housing and jobs
    // are equal, and 200 is above 100, which leaves AttractPeople.
    const std::vector<Case> cases = {
        {"happiness 95 against housing 100", 95, 100, 100, 0, 100, true, Rule::Community},
        {"happiness 96: the next rules decide", 96, 100, 100, 0, 100, true, Rule::Generic},
        {"nothing at all counts as unhappy", 0, 0, 0, 0, 0, true, Rule::Community},
        {"85 of 100 cells used and expansions left", 200, 100, 100, 85, 100, true, Rule::Expansion},
        {"85 of 100 cells used, no expansion left", 200, 100, 100, 85, 100, false, Rule::AttractPeople},
        {"84 of 100 cells used", 200, 100, 100, 84, 100, true, Rule::AttractPeople},
        {"no unlocked cell is no expansion", 200, 100, 100, 0, 0, true, Rule::AttractPeople},
        {"housing 100, jobs 80", 200, 100, 80, 0, 100, true, Rule::Commercial},
        {"housing 80, jobs 100", 200, 80, 100, 0, 100, true, Rule::Residential},
        {"balanced jobs, happiness above housing", 101, 100, 100, 0, 100, true, Rule::AttractPeople},
        {"happiness equal to housing", 100, 100, 100, 0, 100, true, Rule::Generic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CityAdvisor::ChooseRule(c.happiness, c.housing, c.jobs, c.used, c.unlocked, c.expansionsLeft), c.rule);
    }
    // The 85 % case only asks for an expansion because the share is a float.
    EXPECT_FLOAT_EQ(CityAdvisor::FreeSharePercent(85, 100), 14.999998f);
    // EXPECT_FLOAT_EQ accepts a few units in the last place either way, so this line is the one
    // that pins the value to the side of the limit where the rule holds.
    EXPECT_LE(CityAdvisor::FreeSharePercent(85, 100), 15.0f);
    // The same sum in double gives slightly more than 15, and the expansion rule would not hold.
    // Changing the type of the calculation would change the advice at exactly 85 percent.
    EXPECT_GT((1.0 - 85.0 / 100.0) * 100.0, 15.0);
    // Zero cells divided by zero give NaN, and a comparison with NaN is false. That is why the row
    // without unlocked cells passes over the expansion rule.
    EXPECT_TRUE(std::isnan(CityAdvisor::FreeSharePercent(0, 0)));
}

// Appends to the caller's list, so it has to run before the properties are reset. Each unsuitable
// kind fails for one reason, and its low cash price rules out cost as the cause; the flowers get
// no type here and are only taken out of the shop.
void AddAdvisorKinds(std::vector<std::string>& balancing) {
    std::vector<std::string> lines = {
        // Never suitable: no snow on the island, locked, or not in the shop.
        "snowman.type = decoration", "snowman.surface = snow", "snowman.constructionCost = Cash,1",
        "lockedPark.type = community", "lockedPark.surface = grass", "lockedPark.unlocks = [30]",
        "lockedPark.constructionCost = Cash,1",
        "hiddenPark.type = community", "hiddenPark.surface = grass", "hiddenPark.showInShop = false",
        "hiddenPark.constructionCost = Cash,1", "flowers.showInShop = false",
    };
    // These two are suitable and join the park as candidates for an unhappy city: the garden as a
    // community kind on grass, the reef as a decoration on water.
    for (const char* l : {"garden.type = community", "garden.surface = grass", "garden.constructionCost = Cash,1",
                          "garden.stringReference = garden", "reef.type = decoration", "reef.surface = water",
                          "reef.constructionCost = Cash,1", "reef.stringReference = reef"}) {
        lines.emplace_back(l);
    }
    balancing.insert(balancing.end(), lines.begin(), lines.end());
}

// The tests set the three city totals, ask the advisor of an island for an advice, and read or
// press the popup request it carries. Each advisor belongs to an island, so the land that decides
// which kinds fit is that island's own.
class CityAdvisorTest : public Testing::BuildingFixture {
protected:
    CityAdvisorTest() {
        AddAdvisorKinds(balancing);
        ResetProperties();
        properties = &Properties();
        TheIsland();  // before the totals: a new island checks them against its own
    }
    // Sets absolute totals through calls that only add: going from happiness 200 to 10 adds -190.
    // Cases can therefore follow each other in any order without a reset.
    void Totals(int happiness, int housing, int jobs) {
        State().AddGlobalHappiness(happiness - State().GlobalHappiness().Value());
        State().AddGlobalHousing(housing - State().GlobalHousing().Value());
        State().AddGlobalJobs(jobs - State().GlobalJobs().Value());
    }
    CityAdvisor& Advisor() { return TheIsland().CityAdvisor(); }
    static std::string Body(const CityAdvisorAdvice& advice) { return advice.AdviceRequest()->Body()->Translate(); }
};

TEST_F(CityAdvisorTest, BuildingAdvicesNameARandomSuitableKindWithTheirTexts) {
    // The draw is the zero-based index into the list of candidates, and candidates is the upper
    // bound the advisor must pass to the random source. Draw 2 of house, villa, ferry and tower
    // names the ferry.
    struct Case {
        const char* what;
        int happiness, housing, jobs;
        int draw;
        std::string kind;
        std::string body;
        int candidates;
    };
    const std::vector<Case> cases = {
        // park and garden (grass), then reef (water); not the locked, hidden or snow kinds
        {"community, then decoration kinds", 10, 100, 100, 2, "reef",
         "Your citizens are not happy. Build a reef to cheer them up!", 3},
        // shop and stall (any land), kiosk (grass)
        {"commercial with n = 20", 200, 100, 80, 2, "kiosk", "20 citizens need jobs. Build a kiosk!", 3},
        // house, villa, ferry (water), tower
        {"residential with n = 20", 200, 80, 100, 3, "tower", "20 jobs are waiting for workers. Build a tower!", 4},
        {"one job short is singular", 200, 99, 100, 2, "ferry", "1 job is waiting for a worker. Build a ferry!", 4},
        {"attract people", 200, 100, 100, 3, "tower", "More people would like to live here. Build a tower!", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The advisor is not handed this object: it takes over the draws while it exists, so it
        // must be made before GenerateAdvice. A new one per case keeps the recorded draws of the
        // cases apart.
        Testing::RecordingRandom random;
        random.QueueInt(c.draw);
        Totals(c.happiness, c.housing, c.jobs);
        // The cast gives null for a generic advice as well as for none, so the assertion covers
        // both before the advice is used.
        auto advice = std::dynamic_pointer_cast<CityAdvisorBuildingAdvice>(Advisor().GenerateAdvice());
        ASSERT_NE(advice, nullptr);
        EXPECT_EQ(advice->BuildingProperties()->BaseKey(), c.kind);
        ASSERT_EQ(random.Draws().size(), 1u);
        // The bound equals the number of suitable kinds. A locked, hidden or snow kind slipping
        // into the list would raise it even if the drawn name still matched.
        EXPECT_EQ(random.Draws()[0].max, c.candidates);
        EXPECT_EQ(Body(*advice), c.body);
        const auto& request = *advice->AdviceRequest();
        EXPECT_EQ(request.AnalyticsScreenName(), "city_advisor");
        EXPECT_EQ(request.Title()->Translate(), "City Advisor");
        EXPECT_EQ(request.GreenButton()->Text()->Translate(), "Build");
        EXPECT_EQ(request.RedButton()->Text()->Translate(), "Perhaps later");
        ASSERT_NE(request.GetIconSettings(), nullptr);
        EXPECT_FALSE(request.GetIconSettings()->ShowSpecialComponents());
    }
}

TEST_F(CityAdvisorTest, GenericAdviceAndTheButtonsOpenTheirPopups) {
    // Housing equals jobs and happiness is not above housing, so no other rule holds.
    Totals(100, 100, 100);
    auto generic = Advisor().GenerateAdvice();
    ASSERT_NE(std::dynamic_pointer_cast<CityAdvisorGenericAdvice>(generic), nullptr);
    EXPECT_EQ(generic->ToString(), "Generic advice");
    EXPECT_EQ(Body(*generic), "Your city is well balanced. Keep up the good work!");
    EXPECT_EQ(generic->AdviceRequest()->RedButton(), nullptr);

    // Showing twice shows the one request.
    generic->ShowAdvice();
    // Compares pointers: the advice keeps one request and shows that very object.
    EXPECT_EQ(Popups().TopPopupRequest(), generic->AdviceRequest());
    // Cleared so that the top popup read further down can only be the one the build button opens.
    Popups().CloseAllPopups(true);

    Totals(200, 100, 80);
    Testing::RecordingRandom random;
    random.QueueInt(2);
    auto advice = Advisor().GenerateAdvice();
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->ToString(), "Building advice: kiosk (Commercial)");
    // The build button works after the advice itself is gone.
    auto request = advice->AdviceRequest();
    // The request is held on its own, so its button action must own what it needs and not reach
    // back into the advice.
    advice.reset();
    // Action() returns the stored callable; the second pair of brackets runs it.
    request->GreenButton()->Action()();
    auto building = std::dynamic_pointer_cast<BuildingPopupRequest>(Popups().TopPopupRequest());
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->BuildingProperties->BaseKey(), "kiosk");
    // The popup offers a kind to build, so it carries the kind but no standing building.
    EXPECT_EQ(building->Building, nullptr);
    EXPECT_FALSE(building->HideBuyButtons);
    EXPECT_FALSE(building->BuildFromWarehouse);
}

TEST_F(CityAdvisorTest, NoSuitableKindGivesNoAdviceAndTriesNoLaterRule) {
    // An island of rock alone: no community or decoration kind stands there.
    auto setup = Testing::SetupFromRows(std::vector<std::string>(8, std::string(8, 'R')));
    Island rocks(StorageDictionary(), setup, &timing, &runner, nullptr, nullptr, *properties, &Multipliers(), &State(),
                 &Stats(), &LiveCranes(), &Popups(), nullptr, &notifications, nullptr, nullptr, nullptr, nullptr,
                 nullptr, &telemetry, &liveOps, nullptr, noScenery);
    Testing::RecordingRandom random;
    // Set after the island is built, since a new island checks the totals against its own.
    // Happiness 10 against housing 100 picks the community rule; jobs 80 against 100 would satisfy
    // the commercial one.
    Totals(10, 100, 80);  // unhappy, and jobs are short too
    EXPECT_EQ(rocks.CityAdvisor().GenerateAdvice(), nullptr);
    // With no candidates the advisor returns before it draws, so no index into an empty list is
    // asked for.
    EXPECT_TRUE(random.Draws().empty());
}

}  // namespace
}  // namespace Korv
