// The content check on the shipped data and on copies of it with one fault
// each: every fault must be named by file and key, so an author finds it
// before a player does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "core/FileSystem.h"
#include "support/storage/TempFolder.h"

using namespace Korv;
namespace fs = std::filesystem;

namespace {

// Relative to the data folder, so the same name serves for the shipped file and for its copy. The
// fault lines expected below spell it out again and must change along with it.
const std::string Balancing = "korv5.objects.properties";
// Like the balancing file, this one is copied in full and named in plain text in the expected
// faults.
const std::string PricePoints = "defaultpricepoints-android.txt";

std::string FaultList(const std::vector<ContentCheck::Fault>& faults) {
    // One fault to a line, each ended by a line break, and an empty text when there is none. The
    // broken cases search this text, and a failing test prints it.
    std::string text;
    for (const auto& fault : faults) text += fault.Text() + "\n";
    return text;
}

// The parts of data/ the check reads, copied so a case can break them. The
// big folders are copied as links to the shipped files (a full copy of each
// case's 30 MB was most of this test's time on a slow disk); Write replaces
// a link by a file of its own, so no case ever writes through to data/.
class DataCopy {
public:
    // Builds the same folder layout as data/, because the check is given only the root and names
    // each file relative to it. The folder member is already constructed when this body runs. A
    // shipped file that is absent makes copy_file throw, so the case fails here and not later with
    // a misleading fault list.
    DataCopy() {
        const fs::path from(HF_DATA_DIR);
        fs::copy_file(from / Balancing, fs::path(folder.Path()) / Balancing);
        // copy_file does not create parent folders, so this one has to exist before the English
        // texts are copied into it.
        fs::create_directories(fs::path(folder.Path()) / "Localization");
        fs::copy_file(from / "Localization/English", fs::path(folder.Path()) / "Localization/English");
        fs::copy_file(from / PricePoints, fs::path(folder.Path()) / PricePoints);
        // These three trees are made of links, so reading them costs no copying. An edit turns
        // just the file concerned into a real one; its neighbours stay links.
        LinkTree(from / "IslandSetups", fs::path(folder.Path()) / "IslandSetups");
        LinkTree(from / "WorldMap", fs::path(folder.Path()) / "WorldMap");
        LinkTree(from / "LiveOps", fs::path(folder.Path()) / "LiveOps");
    }
    // The full path inside the copy for a name relative to the data folder. A case that deletes a
    // file, such as MissingLayout, uses it directly instead of going through Edit.
    std::string Path(const std::string& file) const { return folder / file; }
    // Works alike for a copied file and for a link, as opening a link reads the file it points to.
    std::string Read(const std::string& file) const { return FileSystem::ReadFile(Path(file)); }
    // Const although it changes the disk: no member of the object changes, so the cases can work
    // on a const reference.
    void Write(const std::string& file, const std::string& text) const {
        // Removing a symbolic link deletes the link and leaves its target alone. Without this step
        // the write below would follow the link and change the shipped file. A name that does not
        // exist yet is no error here, so Write can also create a file.
        fs::remove(Path(file));
        FileSystem::WriteFile(Path(file), text);
    }
    // Replaces every match of the pattern in the file; the case must match something.
    void Edit(const std::string& file, const std::string& pattern, const std::string& replacement) const {
        // Read afresh on each call, so several edits of one file build on each other.
        const std::string before = Read(file);
        // The pattern uses the default ECMAScript grammar: a literal point or bracket must be
        // escaped. In the replacement, $1 stands for the first group and $& for the whole match.
        // Every match in the file is replaced, which is how one edit can delete all the lines of
        // level01.
        const std::string after = std::regex_replace(before, std::regex(pattern), replacement);
        // Compares the texts, so a replacement equal to what the file already holds is reported as
        // well. That catches a case whose fault has become the shipped value. The assertion leaves
        // only this function: the case carries on with the file unchanged, and will normally fail
        // a second time for want of its fault.
        ASSERT_NE(before, after) << file << " has nothing matching " << pattern;
        Write(file, after);
    }
    // Runs the whole check on the copy, not just the part a case is about, so an edit may bring up
    // more faults than the expected one.
    std::vector<ContentCheck::Fault> Check() const { return ContentCheck::Check(folder.Path()); }

    // Each DataCopy has a folder of its own, so what one case breaks is not seen by the next.
    Testing::TempFolder folder;

private:
    // Rebuilds the folders as real ones and links only the files. The links store the source path
    // as it stands, so HF_DATA_DIR has to be absolute; a relative path would be looked up from the
    // folder the link is in.
    static void LinkTree(const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        // The iterator hands out a folder before what is inside it, so the target folder is there
        // by the time its files are linked.
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            // Keeps the place below the root: LiveOps/Assets/liveops_xp_end/texts.json ends up
            // under the same relative path in the copy.
            const fs::path target = to / fs::relative(entry.path(), from);
            // A real folder and not a link: through a linked folder, removing or writing a file
            // would reach the shipped one.
            if (entry.is_directory()) fs::create_directories(target);
            else fs::create_symlink(entry.path(), target);
        }
    }
};

}  // namespace

TEST(ContentCheck, TheShippedDataHasNoFault) {
    // This is also the base line for the broken cases. They only look for their fault among all
    // those reported, so it takes a faultless start to show that the fault comes from the edit.
    const auto faults = ContentCheck::Check(HF_DATA_DIR);
    EXPECT_TRUE(faults.empty()) << FaultList(faults);
}

// One row of the table below: how to break a fresh copy, and what the check must then say about
// it.
struct BrokenCopy {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // Changes files in the copy it is given and nothing else. It may make several edits, or delete
    // a file, as long as they lead to the one fault expected.
    std::function<void(const DataCopy&)> breakIt;
    const char* expected;  // the start of one fault line: file, key and what is wrong
};

// Holds no state; it only gives the test body access to its row. The copy is made in the body,
// once for each case.
class BrokenCopies : public ::testing::TestWithParam<BrokenCopy> {};

TEST_P(BrokenCopies, NameTheFileAndKeyOfTheFault) {
    DataCopy copy;
    // A failed assertion inside Edit does not end this test, so the check below still runs and its
    // list is printed next to the message about the pattern.
    GetParam().breakIt(copy);
    const auto faults = copy.Check();
    const std::string list = FaultList(faults);
    // The expected text may stand anywhere in the list, and other faults beside it are accepted. A
    // row can therefore stop before wording or numbers it does not want to pin down, as "Property
    // of type" does, or give only the message, as the row about the building "nowhere" does.
    EXPECT_NE(list.find(GetParam().expected), std::string::npos) << "expected: " << GetParam().expected << "\ngot:\n"
                                                                  << list;
}

// Most rows make one edit, but some need care to keep the file readable.
// LayoutWithTheWrongNumberOfCells matches the last two rows of cells and puts back only the last,
// which has no comma after it: the JSON stays valid with 55 rows instead of 56.
// ConnectionToNoIsland appends an x to the whole match, giving "Island09x". UnreachableIsland
// makes the connections from Island01 and Island08 start at Island09 itself, so no way leads there
// from outside. The rows quote shipped values, so a change in data/ can call for a change here.
const BrokenCopy Cases[] = {
    {"DeepLinkRewardsSharingAnIdentifier",
     [](const DataCopy& d) { d.Edit(Balancing, R"(deepLinkCash\.identifier = \w+)", "deepLinkCash.identifier = HarborGold25"); },
     "korv5.objects.properties: deepLinkCash.identifier: the identifier 'HarborGold25' is also deepLinkGold's"},
    {"DeepLinkRewardOfNoBuildingKind",
     [](const DataCopy& d) { d.Edit(Balancing, R"(\[decorationFountain\])", "[decorationLighthouse]"); },
     "korv5.objects.properties: deepLinkFountain.buildings: 'decorationLighthouse' is not a building kind"},
    {"DeepLinkRewardGrantingNothing",
     [](const DataCopy& d) { d.Edit(Balancing, R"(deepLinkCash\.reward = [^\n]*\n)", ""); },
     "korv5.objects.properties: deepLinkCash: a deep-link reward grants nothing"},
    {"GiftCodesSharingACode",
     [](const DataCopy& d) {
         // This is the code giftCodeStartUpIssues ships with. The fault is reported at the entry
         // changed here and names the other as the owner, so a new shipped code has to be entered
         // in both places of this row.
         d.Edit(Balancing, R"(giftCodeTechnicalDifficulties\.code = \w+)", "giftCodeTechnicalDifficulties.code = HARBORFEL0921");
     },
     "korv5.objects.properties: giftCodeTechnicalDifficulties.code: the code 'HARBORFEL0921' is also giftCodeStartUpIssues's"},
    {"GiftCodeWindowOfNoDate",
     [](const DataCopy& d) { d.Edit(Balancing, R"(giftCodeStartUpIssues\.end = [^\n]*)", "giftCodeStartUpIssues.end = soon"); },
     "korv5.objects.properties: giftCodeStartUpIssues.end: 'soon' is no date"},
    {"GiftCodeWindowEndingBeforeItStarts",
     [](const DataCopy& d) { d.Edit(Balancing, R"(giftCodeStartUpIssues\.end = [^\n]*)", "giftCodeStartUpIssues.end = 2020-09-01"); },
     "korv5.objects.properties: giftCodeStartUpIssues.end: the window ends before it starts"},
    {"GiftCodeTitleWithoutText",
     [](const DataCopy& d) { d.Edit(Balancing, R"(giftCodeStartUpIssues\.title = \w+)", "giftCodeStartUpIssues.title = no_such_text"); },
     "korv5.objects.properties: giftCodeStartUpIssues.title: the text key 'no_such_text' has no English text"},
    {"MissingKey",
     [](const DataCopy& d) { d.Edit(Balancing, R"(commercialBakery\.constructionDurationSeconds = \d+\n)", ""); },
     "korv5.objects.properties: commercialBakery.constructionDurationSeconds: Property of type"},
    {"ShortPerLevelList",
     [](const DataCopy& d) { d.Edit(Balancing, R"(residentialCottage\.people = \[[^\]]*\])", "residentialCottage.people = [6,10,15]"); },
     "korv5.objects.properties: residentialCottage.people: has 3 entries; it needs 4"},
    {"LongUpgradeList",
     [](const DataCopy& d) {
         // The list is well formed but one entry too long: four durations against three prices in
         // upgradeCash. The message measures it against upgradeCash, so that list is left alone.
         d.Edit(Balancing, R"(commercialMarket\.upgradeDurationSeconds = \[[^\]]*\])",
                "commercialMarket.upgradeDurationSeconds = [600,1800,3600,7200]");
     },
     "korv5.objects.properties: commercialMarket.upgradeDurationSeconds: has 4 entries; upgradeCash has 3"},
    {"UnknownSpecialBuildingInALayout",
     [](const DataCopy& d) { d.Edit("IslandSetups/Island01.json", "\"AirshipPlatformLand\"", "\"Lighthouse\""); },
     "IslandSetups/Island01.json: specialBuildings[0].type 'Lighthouse' is not a special building"},
    {"LayoutWithTheWrongNumberOfCells",
     [](const DataCopy& d) { d.Edit("IslandSetups/Island03.json", R"(\n    "[^"]*",(\n    "[^"]*")\n  \],)", "$1\n  ],"); },
     "IslandSetups/Island03.json: 55 rows, size v is 56"},
    {"ConnectionToNoIsland",
     [](const DataCopy& d) { d.Edit(Balancing, R"(connection0[18]09\.to = Island09)", "$&x"); },
     "korv5.objects.properties: connection0109.to: 'Island09x' is not an island"},
    {"UnreachableIsland",
     [](const DataCopy& d) { d.Edit(Balancing, R"((connection0[18]09\.from = )Island0[18])", "$1Island09"); },
     "korv5.objects.properties: island09: Island09 cannot be reached from Island01"},
    {"NoConnectionFromIsland01ToIsland03",
     [](const DataCopy& d) { d.Edit(Balancing, R"((connection0103\.to = )Island03)", "$1Island02"); },
     "korv5.objects.properties: no island connection leads from Island01 to Island03"},
    {"NegativeTravelTime",
     [](const DataCopy& d) {
         // -5 is a readable whole number, so the value gets through parsing and it is the range
         // rule that has to refuse it.
         d.Edit(Balancing, R"(connection0301\.travelDurationSeconds = \d+)", "connection0301.travelDurationSeconds = -5");
     },
     "korv5.objects.properties: connection0301.travelDurationSeconds: must not be negative"},
    {"WorldMapLayoutWithoutAnIsland",
     [](const DataCopy& d) { d.Edit("WorldMap/Layout.json", R"("Island05")", "\"Island04\""); },
     "WorldMap/Layout.json: islands: Island05 has no place"},
    {"EmptyExpansionCostList",
     [](const DataCopy& d) { d.Edit(Balancing, R"(expansionCost\.cashCost = \[[^\]]*\])", "expansionCost.cashCost = []"); },
     "korv5.objects.properties: expansionCost.cashCost: is empty"},
    {"ProfitMultiplierOfZero",
     [](const DataCopy& d) { d.Edit(Balancing, R"(profitMultiplier\.multiplier = \d+)", "profitMultiplier.multiplier = 0"); },
     "korv5.objects.properties: profitMultiplier.multiplier: is 0; it must be above 0"},
    {"LevelTableWithoutLevelOne",
     [](const DataCopy& d) { d.Edit(Balancing, R"(level01\.[^\n]*\n)", ""); },
     "korv5.objects.properties: level02.xpNeeded: the first level is level 1 and must need 0 XP, not "},
    {"LevelNeedingLessThanTheOneBefore",
     [](const DataCopy& d) { d.Edit(Balancing, R"(level05\.xpNeeded = \d+)", "level05.xpNeeded = 1"); },
     "korv5.objects.properties: level05.xpNeeded: level 5 needs 1 XP, not more than level 4"},
    {"CashKindWithoutUnlocks",
     [](const DataCopy& d) { d.Edit(Balancing, R"(residentialTownhouse\.unlocks = [^\n]*\n)", ""); },
     "korv5.objects.properties: residentialTownhouse.unlocks: a kind bought with cash needs its unlock levels"},
    {"CashKindWithoutGoldCostAtMax",
     [](const DataCopy& d) { d.Edit(Balancing, R"(decorationFountain\.goldCostAtMax = [^\n]*\n)", ""); },
     "korv5.objects.properties: decorationFountain.goldCostAtMax: a kind bought with cash needs a gold price above 0"},
    {"SurfaceNoIslandHas",
     [](const DataCopy& d) {
         // Snow is a surface the game knows, so the name alone is no fault. It becomes one only
         // when no layout has such a cell, which the next line sees to.
         d.Edit(Balancing, R"(landmarkLighthouse\.surface = \w+)", "landmarkLighthouse.surface = Snow");
         // The pattern is the bare letter, so every capital N in these two layouts becomes an R,
         // wherever it stands. If another island is given Snow cells, it has to join this list or
         // the fault will not appear.
         for (const char* island : {"IslandSetups/Island07.json", "IslandSetups/Island09.json"}) d.Edit(island, "N", "R");
     },
     "korv5.objects.properties: landmarkLighthouse.surface: no island has a cell of Snow"},
    {"NameWithoutEnglishText",
     [](const DataCopy& d) { d.Edit("Localization/English", R"(building_school = [^\n]*\n)", ""); },
     "korv5.objects.properties: communitySchool.stringReference: the text key 'building_school' has no English text"},
    {"MissingLayout",
     [](const DataCopy& d) { fs::remove(d.Path("IslandSetups/Island05.json")); },
     "IslandSetups/: no layout for Island05"},
    {"AirshipPlatformOutsideTheStartingLand",
     [](const DataCopy& d) {
         // Moves the platform from cell (29, 29) to (12, 29), off the land that is unlocked at the
         // start. The \s* bridges the line break between the two numbers in the JSON.
         d.Edit("IslandSetups/Island02.json", R"("u": 29,\s*"v": 29)", "\"u\": 12, \"v\": 29");
     },
     "IslandSetups/Island02.json: specialBuildings[0]: the airship platform must stand on an initially unlocked block"},
    {"WalkerWaitingForAnUnknownBuilding",
     [](const DataCopy& d) { d.Edit(Balancing, R"(\[commercialMarket\])", "[commercialMarkt]"); },
     "korv5.objects.properties: walkerBoatMotor.unlockBuildings: 'commercialMarkt' is not a building kind"},
    {"GroundWithoutScenery",
     [](const DataCopy& d) { d.Edit(Balancing, R"(sceneryStump\.surface = Mud)", "sceneryStump.surface = Rock"); },
     "korv5.objects.properties: no scenery kind stands on Mud, which Island02 has"},
    {"UnparsableValue",
     [](const DataCopy& d) { d.Edit(Balancing, R"(commercialOffice\.constructionXP = \d+)", "commercialOffice.constructionXP = lots"); },
     "korv5.objects.properties: commercialOffice.constructionXP: Failed to parse property"},
    {"QuestGroupNamingNoDailyQuest",
     [](const DataCopy& d) { d.Edit(Balancing, R"(questGroupDay1\.identifiers = \[dailyFirstRoads,)", "questGroupDay1.identifiers = [dailyBuildRoadz,"); },
     "korv5.objects.properties: questGroupDay1.identifiers: 'dailyBuildRoadz' is no daily quest"},
    {"DailyQuestShortOfRewards",
     [](const DataCopy& d) { d.Edit(Balancing, R"(dailyCollect\.randomRewards = \[[^\]]*\])", "dailyCollect.randomRewards = [Cash,1500]"); },
     "korv5.objects.properties: dailyCollect.randomRewards: has 1 entries; randomTargets has 3"},
    {"PercentileOnAKindWithoutOne",
     [](const DataCopy& d) { d.Edit(Balancing, R"(dailyBuildRoads\.randomTargets = \[10,)", "dailyBuildRoads.randomTargets = [0.5,"); },
     "korv5.objects.properties: dailyBuildRoads.randomTargets: target 0.500000 must be a whole amount"},
    {"QuestOfNoBuilding",
     [](const DataCopy& d) { d.Edit(Balancing, R"(dailyBakeries\.buildingName = commercialBakery)", "dailyBakeries.buildingName = bakery"); },
     "korv5.objects.properties: dailyBakeries.buildingName: 'bakery' is not a building"},
    {"UnreachableAllDailyQuestsTarget",
     [](const DataCopy& d) { d.Edit(Balancing, R"(allDailyQuestsQuest\.randomTargets = \[3\])", "allDailyQuestsQuest.randomTargets = [4]"); },
     "korv5.objects.properties: allDailyQuestsQuest.randomTargets: target 4 cannot be reached"},
    {"LadderWithoutARung",
     [](const DataCopy& d) { d.Edit(Balancing, R"(ongoingHouses\.predefinedTargets = \[[^\]]*\])", "ongoingHouses.predefinedTargets = []"); },
     "korv5.objects.properties: ongoingHouses.predefinedTargets: a ladder needs a first rung"},
    {"QuestSentenceWithoutEnglishText",
     [](const DataCopy& d) { d.Edit("Localization/English", R"(quest_build_roads\$n = [^\n]*\n)", ""); },
     "Localization/English: quest_build_roads: the quest sentence of BuildRoads is missing"},
    {"LiveOpsIdTwice",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"("id": 5102)", "\"id\": 5101"); },
     "LiveOps/schedule.json: events[1].id: the id 5101 is used twice"},
    {"LiveOpsOverlapOfOneType",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"("event_type": "MultipliedXPEvent")", "\"event_type\": \"Announcement\""); },
     "LiveOps/schedule.json: events[1]: overlaps event 5101 of the same type"},
    {"LiveOpsTypeNotBuilt",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"("event_type": "Announcement")", "\"event_type\": \"RaffleEvent\""); },
     "LiveOps/schedule.json: events[0].event_type: 'RaffleEvent' is not an event type this game builds"},
    {"VIPTrialWithoutItsLength",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"("trial_duration_days": 3)", "\"trial_duration_days\": 0"); },
     "LiveOps/schedule.json: events[9].trial_duration_days: a VIP trial event needs a number \"trial_duration_days\" above 0"},
    {"PresentsMilestonesTwiceAtOneCount",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"(presentsMilestone2\.milestone = 25)", "presentsMilestone2.milestone = 10"); },
     "LiveOps/schedule.json: events[8].properties.presentsMilestone2.milestone: two milestones need 10 tickets"},
    {"PresentsMilestoneOfNoTickets",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"(presentsMilestone1\.milestone = 10)", "presentsMilestone1.milestone = 0"); },
     "LiveOps/schedule.json: events[8].properties.presentsMilestone1.milestone: a milestone needs at least 1 ticket"},
    {"PresentsRewardOfNothing",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"(presentsMilestone1\.reward = Cash,2500)", "presentsMilestone1.reward = Cash,0"); },
     "LiveOps/schedule.json: events[8].properties.presentsMilestone1.reward: the reward must be a currency and an amount above 0"},
    {"PresentsLinesThatDoNotParse",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"(presentsMilestone1\.reward = Cash,2500)", "presentsEvent.ticketToGoldPrice = 2"); },
     "LiveOps/schedule.json: events[8].properties: the lines do not parse"},
    {"PresentsPackageWithoutAnEntry",
     [](const DataCopy& d) { d.Edit("LiveOps/Assets/presents_winter/texts.json", R"("EndingNotification")", "\"EndingNotice\""); },
     "LiveOps/Assets/presents_winter/texts.json: Texts.EndingNotification: the presents event needs this text"},
    {"BuildingPackOfPriceZero",
     [](const DataCopy& d) {
         // The first event is turned into a building pack in two steps: its type here, its content
         // in the next edit. The second edit reads the file as the first one left it.
         d.Edit("LiveOps/schedule.json", R"("event_type": "Announcement")", "\"event_type\": \"BuildingPackEvent\"");
         // The announcement key makes way for property lines written like those of the balancing
         // file. They describe a single pack p, and the amount of 0 in its price is the point of
         // the case.
         d.Edit("LiveOps/schedule.json", R"("announcement_key": "liveops_welcome")",
                "\"properties\": [\"buildingPackEvent.packs = [p]\", \"p.type = buildingPackCurrency\", "
                "\"p.imageId = x\", \"p.price = Gold,0\", \"p.buildings = [residentialCottage]\"]");
     },
     "LiveOps/schedule.json: events[0].properties: the pack lines do not make valid packs"},
    {"BuildingPackOfAnUnknownBuilding",
     [](const DataCopy& d) {
         // The same rebuilding of the first event as in the row above, so that the two rows differ
         // only in the pack they describe.
         d.Edit("LiveOps/schedule.json", R"("event_type": "Announcement")", "\"event_type\": \"BuildingPackEvent\"");
         // The price is now 10 Gold, so the price no longer stands in the way and the check gets
         // as far as the building list, where "nowhere" is not a known key. Only the message is
         // expected here, without file or event.
         d.Edit("LiveOps/schedule.json", R"("announcement_key": "liveops_welcome")",
                "\"properties\": [\"buildingPackEvent.packs = [p]\", \"p.type = buildingPackCurrency\", "
                "\"p.imageId = x\", \"p.price = Gold,10\", \"p.buildings = [nowhere]\"]");
     },
     "Cannot find building with key: nowhere"},
    {"DiamondKeyExchangeRateOfZero",
     [](const DataCopy& d) {
         // The pattern takes the rest of the line, so the case holds whatever rate is shipped.
         // Zero parses as a number and must be refused by its value.
         d.Edit(Balancing, R"(gameState\.diamondKeyToGoldKeyConversionRate = [^\n]*)",
                "gameState.diamondKeyToGoldKeyConversionRate = 0");
     },
     "korv5.objects.properties: gameState.diamondKeyToGoldKeyConversionRate: must be above 0"},
    {"LiveOpsPackageMissing",
     [](const DataCopy& d) { d.Edit("LiveOps/schedule.json", R"("liveops_welcome")", "\"liveops_gone\""); },
     "LiveOps/schedule.json: events[0].announcement_key: the announcement package 'liveops_gone' does not exist "
     "(LiveOps/Assets/liveops_gone/texts.json)"},
    {"LiveOpsPackageTextMissingALanguage",
     [](const DataCopy& d) { d.Edit("LiveOps/Assets/liveops_xp_end/texts.json", R"(,\s*"fa": "[^"]*")", ""); },
     "LiveOps/Assets/liveops_xp_end/texts.json: Texts.Title.fa: the text is missing in this language"},
    {"PaidChestWithoutAKeyPrice",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Silver\.cost = [^\n]*)", "Silver.cost = SilverKey,0"); },
     "korv5.objects.properties: Silver.cost: a paid chest needs a key price above 0"},
    {"ChestWithAnUnknownRewardKind",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Silver\.contains = \[)", "Silver.contains = [Gems,"); },
     "korv5.objects.properties: Silver.contains: 'Gems' is no reward kind"},
    {"ChestChanceAboveOne",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Crane,0\.2,LevelUp)", "Crane,1.5,LevelUp"); },
     "korv5.objects.properties: Gold.containsChance: the chance of 'Crane' is not within 0..1"},
    {"ChestMinimumAboveMaximum",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Silver\.minCashBuildings = 1)", "Silver.minCashBuildings = 3"); },
     "korv5.objects.properties: Silver.minCashBuildings: above maxCashBuildings"},
    {"ChestCurrencyWithoutWorth",
     [](const DataCopy& d) { d.Edit(Balancing, R"(goldKeyValues = \[Cash,450,Gold,0\.6,Token,1\.5,)", "goldKeyValues = [Cash,450,Gold,0.6,"); },
     "korv5.objects.properties: treasureChests.goldKeyValues: no worth for 'Token', which Platinum can hold"},
    {"ChestNeedingMoreRareBuildingsThanTheCatalogueHas",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Gold\.guaranteedBuildings = \[BuildingGold,1)", "Gold.guaranteedBuildings = [BuildingGold,4"); },
     "korv5.objects.properties: Gold: gives 4 rare buildings; the catalogue has 1 with a gold key price"},
    {"MissingChestKind",
     [](const DataCopy& d) { d.Edit(Balancing, R"(Wooden\.type = treasureChest)", "Wooden.type = level"); },
     "korv5.objects.properties: Wooden: the chest kind has no entry of type treasureChest"},
    {"FreeKeyRangeTheWrongWayRound",
     [](const DataCopy& d) { d.Edit(Balancing, R"(freeKeysRewarder\.minSilverKeys = 2)", "freeKeysRewarder.minSilverKeys = 9"); },
     "korv5.objects.properties: freeKeysRewarder.minSilverKeys: must lie within 0..maxSilverKeys"},
    {"ChestContentsNamingAnUnknownBuilding",
     [](const DataCopy& d) { d.Edit(Balancing, R"(goldBuildingItem = decorationMonument)", "goldBuildingItem = balloonShop"); },
     "korv5.objects.properties: treasureChestContent3.goldBuildingItem: 'balloonShop' is not a building kind"},
    {"ChestContentsPictureLeftToAnotherCatalogue",
     [](const DataCopy& d) { d.Edit(Balancing, R"(treasureChestContent2\.visibleLandmark1 = [^\n]*\n)", ""); },
     "korv5.objects.properties: treasureChestContent2.visibleLandmark1: missing: it would name a building this catalogue lacks"},
    {"WheelPriceOfNothing",
     [](const DataCopy& d) { d.Edit(Balancing, R"(wheelOfFortune\.premiumPrice = Gold,5)", "wheelOfFortune.premiumPrice = Gold,0"); },
     "korv5.objects.properties: wheelOfFortune.premiumPrice: a spin needs a known currency and an amount above 0"},
    {"WheelSegmentOfAnUnknownCurrency",
     [](const DataCopy& d) { d.Edit(Balancing, R"(wheelOfFortuneStreak2\.rewards = \[Cash,2500)", "wheelOfFortuneStreak2.rewards = [Cahs,2500"); },
     "korv5.objects.properties: wheelOfFortuneStreak2.rewards: 'Cahs' is no currency"},
    {"WheelWithoutPresentStreak",
     [](const DataCopy& d) { d.Edit(Balancing, R"(wheelOfFortunePresentStreak1\.type = wheelOfFortunePresentEventStreak)", "wheelOfFortunePresentStreak1.type = wheelOfFortuneStreak"); },
     "korv5.objects.properties: wheelOfFortune: there is no entry of type wheelOfFortunePresentEventStreak"},
    {"WheelScalingBeyondAnyAmount",
     [](const DataCopy& d) {
         // One match is replaced by two lines: the switch is turned on and a power of 2 for Cash
         // is added below it. The \n in this ordinary string is a real line break. The expected
         // text stops before the level, so the row does not fix at which level the amount grows
         // too large.
         d.Edit(Balancing, R"(wheelOfFortune\.useExponentialFunction = false)", "wheelOfFortune.useExponentialFunction = true\nwheelOfFortune.Cash.power = 2");
     },
     "korv5.objects.properties: wheelOfFortune.Cash.power: the scaled amount at level "},
    {"FishingSpotsWithoutInterval",
     [](const DataCopy& d) { d.Edit(Balancing, R"(fishingEvent\.locationsIntervalSeconds = 300)", "fishingEvent.locationsIntervalSeconds = 0"); },
     "korv5.objects.properties: fishingEvent.locationsIntervalSeconds: must be above 0"},
    {"FishingYellowWiderThanGreen",
     [](const DataCopy& d) { d.Edit(Balancing, R"(fishingMinigame\.yellowAreaStartSizePercentage = 8)", "fishingMinigame.yellowAreaStartSizePercentage = 31"); },
     "korv5.objects.properties: fishingMinigame.yellowAreaStartSizePercentage: the yellow zone must lie inside the green one"},
    {"FishingGreenAndPaddingBeyondTheBar",
     [](const DataCopy& d) { d.Edit(Balancing, R"(fishingMinigame\.areaPositionPaddingPercentage = 10)", "fishingMinigame.areaPositionPaddingPercentage = 36"); },
     "korv5.objects.properties: fishingMinigame.areaPositionPaddingPercentage: the green zone and the padding at both ends must fit the bar"},
    {"FishingSpotOnLand",
     [](const DataCopy& d) { d.Edit("IslandSetups/Island01.json", R"("x": 1150\.0,\n      "y": -1300\.0)", "\"x\": 0.0,\n      \"y\": -1050.0"); },
     "IslandSetups/Island01.json: fishingLocations[0]: the spot lies on Grass (cell 21, 21); a fishing spot must be on water"},
    {"FishingSpotBeyondThePaintedSea",
     [](const DataCopy& d) { d.Edit("IslandSetups/Island01.json", R"("x": 1150\.0)", "\"x\": 9150.0"); },
     "IslandSetups/Island01.json: fishingLocations[0]: the spot lies beyond the painted sea"},
    {"PricePointsWithThreeGoldPacks",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(gold4\.available = true)", "gold4.available = false"); },
     "defaultpricepoints-android.txt: shop: Gold has 3 packs; the shop needs exactly 4"},
    {"PricePointsWithoutTheMonthlyVIP",
     [](const DataCopy& d) { d.Edit(PricePoints, "game_product_name:vip_monthly", "game_product_name:vip_month"); },
     "defaultpricepoints-android.txt: vip_monthly: no available product"},
    {"PricePointsTitleKeyWithoutText",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(vip_yearly\.title_key = iap\.title\.vip_yearly)", "vip_yearly.title_key = iap.title.vip_year"); },
     "defaultpricepoints-android.txt: com.harborfell.vip_yearly: the text key 'iap.title.vip_year' has no English text"},
    {"PricePointsChestWithoutAName",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(chest_gold\.title_key = chest_gold\$1\n)", ""); },
     "defaultpricepoints-android.txt: com.harborfell.chest_gold: neither a title_key nor currencies or cranes"},
    {"BonusKeysPackWithoutKeys",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(gold1_keys\.diamond_key_value = 1\n)", ""); },
     "defaultpricepoints-android.txt: com.harborfell.keys_gold_1: a bonus-keys pack without diamond keys"},
    {"PricePointsTheStoreWouldReject",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(gold1\.euro = 0\.99\ngold1\.dollar = 0\.99\n)", ""); },
     "defaultpricepoints-android.txt: the store would reject these price points"},
    // The shop pairs each category's packs by price order.
    {"PricierPackHoldingLess",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(cash3\.cash_value = 240000)", "cash3.cash_value = 100000"); },
     "defaultpricepoints-android.txt: com.harborfell.cash_3: holds no more Cash than the cheaper com.harborfell.cash_2"},
    {"SalePackSmallerThanTheNormalPack",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(gold2_sale\.gold_value = 825)", "gold2_sale.gold_value = 500"); },
     "defaultpricepoints-android.txt: com.harborfell.sale_gold_2: holds less Gold than com.harborfell.gold_2, the pack it "
     "stands in for"},
    {"SaleBonusPackSmallerThanTheSalePack",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(gold4_sale_keys\.gold_value = 3750)", "gold4_sale_keys.gold_value = 2500"); },
     "defaultpricepoints-android.txt: com.harborfell.sale_keys_gold_4: holds less Gold than com.harborfell.sale_gold_4"},
    {"PriceThatDoesNotParse",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(cash2\.euro = 4\.99)", "cash2.euro = four"); },
     "defaultpricepoints-android.txt: cash2.euro: 'four' is not a price"},
    {"ProductWithoutAEuroPrice",
     [](const DataCopy& d) { d.Edit(PricePoints, R"(crane_buy_2\.euro = 2\.99\n)", ""); },
     "defaultpricepoints-android.txt: com.harborfell.crane_buy_2: an available product needs a dollar and a euro price above 0"},
    {"ChestProductOfNoChest",
     [](const DataCopy& d) { d.Edit(PricePoints, "game_product_name:chest_platinum", "game_product_name:chest_plat"); },
     "defaultpricepoints-android.txt: com.harborfell.chest_platinum: its game_product_name 'chest_plat' is no chest's iap name"},
};

// Each row becomes a test of its own, named after its first field, so one can be run alone:
// ContentCheck/BrokenCopies.NameTheFileAndKeyOfTheFault/MissingKey. A new row in the table is
// picked up here without further changes.
INSTANTIATE_TEST_SUITE_P(ContentCheck, BrokenCopies, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });
