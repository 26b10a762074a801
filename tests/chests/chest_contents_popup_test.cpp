// The paid chests' contents popups on the headless popup host: the variant
// a request picks, the price buttons (keys buy, no store product hides the
// real-money price), variant 1's elements, variant 2's panels and pictures,
// variants 3 and 4's lists, with pictures of each.
#include <gtest/gtest.h>

#include "game/hud/FlutteringImageSystem.h"
#include "game/hud/HUDFlutteringDrift.h"
#include "island/IslandViewTemplates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analytics/GameTuneManager.h"
#include "buildings/BuildingImage.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestContent2Properties.h"
#include "chests/TreasureChestContent3Properties.h"
#include "chests/TreasureChestContentsPopupRequest.h"
#include "chests/TreasureChestContentsPopups.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestProperties.h"
#include "content/FeatureFlagProperties.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "ChestViewFixture.h"
#include "ui/BannerGradient.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/VIPAnimation.h"
#include "ui/AnimatedSpriteImage.h"
#include "shop/types/VIPGameManager.h"

namespace Korv {
namespace {

using V = TreasureChestContentPopupVariant;

// Supplies chests from two sources, the shipped catalogue and balancing lines written in the test,
// and opens a contents popup on either. The custom chests and their registries live in the
// fixture, so they last as long as the test.
class ContentsPopupTest : public Testing::ChestViewTest {
protected:
    // The popups go first because their requests hold raw pointers to the chests. Each custom
    // chest is then released, and the members are destroyed in reverse order of declaration: the
    // chests before the registries their properties came from.
    ~ContentsPopupTest() override {
        DestroyPopups();
        for (auto& chest : ownChests) chest->Release();
    }

    // The result is dereferenced unchecked, so the kind asked for must exist in the shipped
    // catalogue.
    TreasureChest& Shipped(TreasureChestType type) { return *Chests().GetTreasureChest(type); }
    // A chest of the kind with these balancing lines ("visibleOdds = [...]").
    TreasureChest& Custom(TreasureChestType type, const std::vector<std::string>& entries) {
        // A chest's kind is its base key.
        const std::string base(EnumNames<TreasureChestType>::Name(type));
        // Every custom chest costs 5 GoldKey. An entry such as "visibleOdds = [Cash,1]" is put
        // under the chest's base key in the loop below, so callers write entries without a prefix.
        std::vector<std::string> lines{base + ".type = treasureChest", base + ".cost = GoldKey,5"};
        for (const std::string& e : entries) lines.push_back(base + "." + e);
        // Each chest gets a registry of its own, so two custom chests of one kind in the same test
        // don't share or overwrite their lines. The vector holds owning pointers, so its growth
        // doesn't move a registry.
        registries.push_back(Testing::RegistryFromText(Testing::PropertiesText(lines)));
        auto props = registries.back()->GetProperties<TreasureChestProperties>(base);
        // The chest works on the running game's state and shipped manager properties, while its
        // own balancing comes from the private registry. The reference returned stays valid until
        // the fixture's destructor, however many chests follow.
        ownChests.push_back(std::make_unique<TreasureChest>(
            State(), props, nullptr, nullptr, nullptr, *TheGame().Properties().Fixed<Slots::TreasureChestManagerProperties>()));
        return *ownChests.back();
    }
    // Requests the popup, lets 0.3 seconds pass and returns it only if it is really open,
    // otherwise null, which callers must check. The chest is passed on by address, so it has to
    // outlive the popup. The default screen name is a plain placeholder for tests that don't look
    // at the request's name.
    template <typename P>
    P* Open(TreasureChest& chest, V variant, const char* screen = "contents") {
        Manager().RequestSinglePopup(
            std::make_shared<TreasureChestContentsPopupRequest>(typeid(P), &chest, variant, screen));
        Seconds(0.3f);
        auto* popup = view->GetPopup<P>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    std::vector<std::unique_ptr<Properties>> registries;
    std::vector<std::unique_ptr<TreasureChest>> ownChests;
};

// ---- the request ----------------------------------------------------------------------

struct VariantCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Written as raw text into the balancing line, which lets a row use a value such as 5 that
    // names no variant.
    const char* flag;
    // The answer overrides the flag only when all three are true.
    bool serviceAvailable, questionEnabled, answered;
    // Handed to the question only when answered is true; otherwise the row's value is ignored.
    V answer;
    const std::type_info* popup;
    const char* screen;
    // A number and not a V, because the request keeps even an unknown value: flag 5 opens variant
    // 1's popup but still reports 5.
    int keptVariant;
    bool logsError;
};

// AnsweredQuestionWins has all three conditions true, so Version2 beats the flag's Version3. The
// next three rows each turn one condition off, and Version3 stays. The last three rows leave the
// question out and vary the flag alone.
const VariantCase VariantCases[] = {
    {"FlagAlone", "Version3", false, false, false, V::Default, &typeid(TreasureChestContents3Popup),
     "treasure_chest_contents3", 3, false},
    {"AnsweredQuestionWins", "Version3", true, true, true, V::Version2, &typeid(TreasureChestContents2Popup),
     "treasure_chest_contents2", 2, false},
    {"UnansweredQuestionKeepsTheFlag", "Version3", true, true, false, V::Version2, &typeid(TreasureChestContents3Popup),
     "treasure_chest_contents3", 3, false},
    {"DisabledQuestionKeepsTheFlag", "Version3", true, false, true, V::Version2, &typeid(TreasureChestContents3Popup),
     "treasure_chest_contents3", 3, false},
    {"UnavailableServiceKeepsTheFlag", "Version3", false, true, true, V::Version2, &typeid(TreasureChestContents3Popup),
     "treasure_chest_contents3", 3, false},
    {"Version4IsTheListWithoutBanners", "Version4", false, false, false, V::Default, &typeid(TreasureChestContents3Popup),
     "treasure_chest_contents4", 4, false},
    {"DefaultIsVariant1", "Default", false, false, false, V::Default, &typeid(TreasureChestContents1Popup),
     "treasure_chest_contents", 0, false},
    {"UnknownFallsBackAndKeepsItsValue", "5", false, false, false, V::Default, &typeid(TreasureChestContents1Popup),
     "treasure_chest_contents", 5, true},
};

// Joins the popup fixture with a table row as the parameter, so each row runs as a separate test
// with a freshly built host.
class ContentsVariantTest : public ContentsPopupTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ContentsVariantTest, TheRequestNamesThePopupAndScreen) {
    const VariantCase& c = GetParam();
    // Must stay alive as long as flags, which refers to properties held inside it.
    auto registry = Testing::RegistryFromText(
        Testing::PropertiesText({std::string("featureFlags.treasureChestContentVariant = ") + c.flag}));
    const auto& flags = *registry->Fixed<Slots::FeatureFlagProperties>();
    GameTuneManager& offers = TheGame().GameTuneManager();
    offers.SetAvailable(c.serviceAvailable);
    offers.TreasureChestContentPopupQuestion().SetEnabled(c.questionEnabled);
    // An unanswered row sets no answer at all, which is a different state from answering Default.
    if (c.answered) offers.TreasureChestContentPopupQuestion().SetAnswer(c.answer);

    // Capturing starts before the request is created, because that is when the fallback error is
    // logged.
    LogCapture log;
    TreasureChest& silver = Shipped(TreasureChestType::Silver);
    auto request = TreasureChestContentsPopupRequest::CreatePopupRequest(&silver, flags, &offers);
    EXPECT_EQ(request->PopupType(), std::type_index(*c.popup));
    EXPECT_EQ(request->AnalyticsScreenName(), c.screen);
    // The popup type above shows what opens, this shows what is remembered; the two differ for the
    // unknown value.
    EXPECT_EQ(static_cast<int>(request->Variant()), c.keptVariant);
    // Comparing both sides also demands that the error is absent in the seven rows with a valid
    // flag.
    EXPECT_EQ(log.Contains(LogLevel::Error, "Unknown TreasureChestContentPopupVariant: 5. Fallback to default."),
              c.logsError);
    EXPECT_TRUE(request->Dismissable());
    EXPECT_FALSE(request->Enqueue());
    // Every variant opens on the chest it was asked for.
    Manager().RequestSinglePopup(request);
    Seconds(0.3f);
    // Compares the request itself and not just its type, so a different request on top would fail.
    EXPECT_EQ(Manager().TopPopupRequest(), request);
}

// Names each test after its row, so a failure reads as the case and not as an index.
INSTANTIATE_TEST_SUITE_P(Contents, ContentsVariantTest, ::testing::ValuesIn(VariantCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- buttons and buying -----------------------------------------------------------------

TEST_F(ContentsPopupTest, KeysBuyTheChestAndTheMissingStoreProductHidesTheRealMoneyPrice) {
    TreasureChest& silver = Shipped(TreasureChestType::Silver);
    model->Forever().GameServer().IAPStore().SetCatalogue({});  // a store that offers none of the chest's products
    auto* popup = Open<TreasureChestContents1Popup>(silver, V::Version1);
    ASSERT_NE(popup, nullptr);
    TreasureChestContentsButtons* buttons = popup->Buttons();
    // Short of keys: not interactable; the store offers no product.
    EXPECT_FALSE(buttons->KeyButton()->IsInteractable());
    // The price is 20 silver keys; the purchase further down relies on the same number.
    EXPECT_EQ(TextOf(buttons->KeyPriceText()), "20");
    EXPECT_FALSE(Active(buttons->RealMoneyButton())) << "no product in the store, no real-money price";
    EXPECT_FALSE(Active(buttons->OldKeyPriceRoot()));
    popup->OnIAPButtonPressed();  // nothing to buy, nothing breaks
    CloseAll();

    // More than the price of 20, so that the payment leaves a remainder of 5 to check, not an
    // empty balance.
    Earn("SilverKey", 25);
    // Opened anew after earning: the button is checked as a fresh opening shows it, not as an open
    // popup might update it.
    popup = Open<TreasureChestContents1Popup>(silver, V::Version1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Buttons()->KeyButton()->IsInteractable());
    Picture("chest-contents-v1.png");
    // Counted before the purchase so that only the difference matters; the game may already hold
    // unconsumed rewards.
    const std::size_t records = TheGame().TreasureChestManager().UnconsumedRewards().size();
    // Calls the button's handler directly. The key payment and the new reward record are expected
    // at once, before any time passes; only the chest popup is given time to open.
    popup->OnKeysButtonClicked();
    EXPECT_EQ(State().Balance()->GetValue("SilverKey"), 5) << "the key price paid";
    EXPECT_EQ(TheGame().TreasureChestManager().UnconsumedRewards().size(), records + 1) << "the chest earned";
    Seconds(0.3f);
    auto* chestPopup = view->GetPopup<TreasureChestPopup>();
    EXPECT_TRUE(chestPopup && chestPopup->IsOpen()) << "the bought chest opens in the chest popup";
}

// ---- variant 1 --------------------------------------------------------------------------

TEST_F(ContentsPopupTest, Variant1ShowsTheRegularElementForSilverAndGoldAndThePlatinumOneOtherwise) {
    // Exactly one of the two flags is true in each case, and the checks below cover both elements,
    // so showing both or neither fails.
    struct Case {
        TreasureChestType type;
        bool regular, platinum;
    };
    for (const Case& c : {Case{TreasureChestType::Silver, true, false}, Case{TreasureChestType::Gold, true, false},
                          Case{TreasureChestType::Platinum, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TreasureChest& chest = Shipped(c.type);
        auto* popup = Open<TreasureChestContents1Popup>(chest, V::Version1);
        ASSERT_NE(popup, nullptr);
        // This is the popup's own name. Open passed its default "contents" to the request, so the
        // value can't simply have been handed through.
        EXPECT_EQ(popup->AnalyticsScreenName(), "treasure_chest_contents");
        EXPECT_EQ(Active(popup->RegularElement()), c.regular);
        EXPECT_EQ(Active(popup->PlatinumElement()), c.platinum);
        // No key-to-success event: the chest's name, no event banner or bonus banner.
        EXPECT_TRUE(Active(popup->TitleContainer()));
        // Compared with the chest's own translated name, so a change of wording in the catalogue
        // doesn't touch this test.
        EXPECT_EQ(TextOf(popup->TitleText()), chest.Name()->Translate());
        EXPECT_FALSE(Active(popup->EventBanner()));
        if (c.regular) {
            EXPECT_EQ(TextOf(popup->RegularElement()->CurrenciesText()),
                      chest.GetContentsLocalization(true, true, true)->Translate());
            EXPECT_FALSE(Active(popup->RegularElement()->Banner()));
        } else {
            // Looks for the digit alone, so the sentence around the number of golden chests can
            // change freely.
            EXPECT_NE(TextOf(popup->PlatinumElement()->GoldenChestsText()).find('2'), std::string::npos);
            Picture("chest-contents-v1-platinum.png");
        }
        CloseAll();
        // The popup object outlives its closing and is read here afterwards. Both elements must be
        // off, so the next chest in the loop doesn't start with the previous one's element
        // showing.
        EXPECT_FALSE(Active(popup->RegularElement()));
        EXPECT_FALSE(Active(popup->PlatinumElement()));
    }
}

// ---- variant 2 --------------------------------------------------------------------------

TEST_F(ContentsPopupTest, Variant2PicksThePanelByWhatTheChestCanHold) {
    struct Case {
        const char* name;
        TreasureChestType type;
        std::vector<std::string> lines;
        TreasureChestContents2Popup::Panel panel;
    };
    // All three chests are of the Silver kind, so only their contents can decide. Odds of 1
    // throughout give the Silver panel, a crane at 0.2 gives the Gold one, and a guaranteed
    // landmark gives the Platinum one.
    const Case cases[] = {
        {"OnlyGuaranteed", TreasureChestType::Silver, {"visibleOdds = [Cash,1,Gold,1]"},
         TreasureChestContents2Popup::Panel::Silver},
        {"RareRewards", TreasureChestType::Silver, {"visibleOdds = [Cash,1,Crane,0.2]"},
         TreasureChestContents2Popup::Panel::Gold},
        {"GuaranteedLandmarkWhateverTheType", TreasureChestType::Silver,
         {"guaranteedBuildings = [Landmark,1]", "visibleOdds = [Cash,1,Landmark,1]"},
         TreasureChestContents2Popup::Panel::Platinum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = Open<TreasureChestContents2Popup>(Custom(c.type, c.lines), V::Version2);
        ASSERT_NE(popup, nullptr);
        // Goes through all three panels, so a panel left on from the previous case fails as surely
        // as a missing one.
        for (auto p : {TreasureChestContents2Popup::Panel::Silver, TreasureChestContents2Popup::Panel::Gold,
                       TreasureChestContents2Popup::Panel::Platinum})
            EXPECT_EQ(Active(popup->PanelView(p)), p == c.panel);
        EXPECT_TRUE(Active(popup->TitleBanner()));
        EXPECT_FALSE(Active(popup->SaleBanner()));
        EXPECT_FALSE(popup->SaleBadge()->IsShown());
        CloseAll();
    }
}

TEST_F(ContentsPopupTest, Variant2ShowsAGuaranteedPictureOnlyFromOddsOfOneAndAChancePictureOnlyStrictlyBetween) {
    // Cash at 0.5 hides its picture, Gold at 1 shows it; the first entry of a
    // key counts. A crane at 1 and a level-up at 0 hide theirs; 0.2 shows.
    auto* popup = Open<TreasureChestContents2Popup>(
        Custom(TreasureChestType::Gold, {"visibleOdds = [Cash,0.5,Gold,1,Token,1,Token,0.1,SilverKey,1.5]",
                                         "containsChance = [Crane,1,LevelUp,0]"}),
        V::Version2);
    ASSERT_NE(popup, nullptr);
    auto* panel = popup->PanelView(TreasureChestContents2Popup::Panel::Gold);
    ASSERT_TRUE(Active(panel));
    auto* guaranteed = panel->Guaranteed();
    // In the order of ImageKeys. SilverKey at 1.5 is above one and shows, GoldKey has no entry and
    // stays hidden, and Token is read from its first entry, 1, not from the later 0.1.
    const bool expected[] = {true /*SilverKey*/, false /*GoldKey*/, false /*Cash*/, true /*Gold*/, true /*Token*/};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Active(guaranteed->Image(i)), expected[i]) << TreasureChestContents2GuaranteedContentView::ImageKeys[i];
    // The rare pictures follow containsChance, not visibleOdds: this chest has no crane among its
    // visible odds, yet a crane entry of 1 to judge.
    EXPECT_FALSE(Active(panel->Rare()->CraneImage())) << "a certain crane is no chance";
    EXPECT_FALSE(Active(panel->Rare()->LevelUpImage())) << "no chance at all";
    CloseAll();

    // The counterpart to the first chest: 0.2 and 0.5 both lie strictly between 0 and 1. Opening
    // it second also shows that pictures hidden by the earlier opening come back.
    popup = Open<TreasureChestContents2Popup>(
        Custom(TreasureChestType::Gold, {"visibleOdds = [Cash,1,Crane,0.2]", "containsChance = [Crane,0.2,LevelUp,0.5]"}),
        V::Version2);
    ASSERT_NE(popup, nullptr);
    panel = popup->PanelView(TreasureChestContents2Popup::Panel::Gold);
    // Index 2 is Cash, as in the list of expected values above.
    EXPECT_TRUE(Active(panel->Guaranteed()->Image(2))) << "cash at 1";
    EXPECT_TRUE(Active(panel->Rare()->CraneImage()));
    EXPECT_TRUE(Active(panel->Rare()->LevelUpImage()));
}

TEST_F(ContentsPopupTest, Variant2PlatinumPanelListsTheRareRowsAgainOnEachOpeningAndLeavesOutMissingLandmarks) {
    TreasureChest& platinum = Shipped(TreasureChestType::Platinum);
    // Taken from the chest, so the test follows the shipped balancing; the assert below makes sure
    // there are rows to count.
    const std::size_t rare = platinum.GetRareRewards().size();
    ASSERT_GT(rare, 0u);
    // One opening couldn't show rows piling up. With n rare rewards, a second opening that kept
    // the old rows would count 2n.
    for (int opening = 0; opening < 2; ++opening) {
        auto* popup = Open<TreasureChestContents2Popup>(platinum, V::Version2);
        ASSERT_NE(popup, nullptr);
        auto* panel = popup->PanelView(TreasureChestContents2Popup::Panel::Platinum);
        ASSERT_TRUE(Active(panel));
        // Rare() returns the type the panels share; only the view with a list of rows has Rows(),
        // so another kind of view gives null here.
        auto* rows = dynamic_cast<TreasureChestContents2RareContentView2*>(panel->Rare());
        ASSERT_NE(rows, nullptr);
        Seconds(0.1f);  // the rows of the first opening are gone
        // The references turn null once their object is destroyed, so counting those that still
        // resolve gives the rows that really exist.
        std::size_t live = 0;
        for (const auto& r : rows->Rows()) live += r.Get() != nullptr;
        EXPECT_EQ(live, rare);
        // The first row must match the chest's first rare reward, which checks the order as well
        // as the text.
        const TreasureChestOdds first = platinum.GetRareRewards().front();
        EXPECT_EQ(TextOf(rows->Rows().front().Get()->NameText()),
                  platinum.GetCurrencyLocalization(first.Key())->Translate());
        // The shipped catalogue has two landmarks: the third picture is left out.
        auto* landmarks = panel->Landmarks();
        // A landmark's picture is switched on and off through its parent object, so the parent is
        // what gets checked.
        EXPECT_TRUE(Active(landmarks->Image(0)->GetGameObject()->Parent()));
        EXPECT_TRUE(Active(landmarks->Image(1)->GetGameObject()->Parent()));
        EXPECT_FALSE(Active(landmarks->Image(2)->GetGameObject()->Parent()));
        if (opening == 0) Picture("chest-contents-v2.png");
        CloseAll();
    }
}

// Each panel's title reads on the light top of its panel: the letters' rim
// (their outline, or the letters themselves without one) stands out from
// the panel's top colour.
TEST_F(ContentsPopupTest, Variant2PanelTitlesReadOnTheirPanels) {
    // The crane at 0.2 selects the Gold panel, whose guaranteed and rare parts each have a title
    // to measure.
    auto* popup = Open<TreasureChestContents2Popup>(
        Custom(TreasureChestType::Gold, {"visibleOdds = [Cash,1,Crane,0.2]"}), V::Version2);
    ASSERT_NE(popup, nullptr);
    auto* panel = popup->PanelView(TreasureChestContents2Popup::Panel::Gold);
    ASSERT_TRUE(Active(panel));
    // The two parts have different types, and the braced list needs one common type, hence the
    // casts.
    for (Component* part : {static_cast<Component*>(panel->Guaranteed()), static_cast<Component*>(panel->Rare())}) {
        GameObject* root = part->GetGameObject();
        SCOPED_TRACE(root->Name());
        // The children are looked up by name, so renaming Background or Title in the view means
        // changing these lines too.
        auto* frame = root->FindChild("Background")->GetComponent<FrameGradient>();
        auto* title = root->FindChild("Title")->GetComponent<KorvText>();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(title, nullptr);
        const Color rim = title->GetOutline() ? title->GetOutline()->EffectColor() : title->GetColor();
        EXPECT_GE(Testing::Contrast(rim, frame->TopColor()), 3.0) << TextOf(title);
    }
    Picture("chest-contents-v2-titles.png");
}

// ---- variants 3 and 4 -------------------------------------------------------------------

std::vector<std::string> ItemKeys(const TreasureChestContents3RewardGroupView* group) {
    // Collects the currency keys in display order, so comparing two lists checks both content and
    // order. Every item reference must still be live, so call it only while the popup is open.
    std::vector<std::string> keys;
    for (const auto& item : group->Items()) keys.push_back(item.Get()->Currency());
    return keys;
}

TEST_F(ContentsPopupTest, Variant3ListsRareThenGuaranteedUnderBannersAndVariant4OneSortedGroup) {
    TreasureChest& gold = Shipped(TreasureChestType::Gold);
    auto* popup = Open<TreasureChestContents3Popup>(gold, V::Version3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->ContentHeight(), 530.0f);
    // The count must hold before the indices are used: a landmark entry would come first and push
    // the rare group from 0 to 1.
    ASSERT_EQ(popup->CreatedEntries().size(), 2u) << "no guaranteed landmark, no key-to-success";
    // Entries are plain game objects of several kinds. Asking for the group component gives null
    // for an entry of another kind, which the asserts below catch.
    auto* rare = popup->CreatedEntries()[0].Get()->GetComponent<TreasureChestContents3RewardGroupView>();
    auto* guaranteed = popup->CreatedEntries()[1].Get()->GetComponent<TreasureChestContents3RewardGroupView>();
    ASSERT_NE(rare, nullptr);
    ASSERT_NE(guaranteed, nullptr);
    EXPECT_TRUE(Active(rare->BannerRoot()));
    EXPECT_EQ(TextOf(rare->TitleText()), Translation::Localization::Key("rare_rewards")->Translate());
    EXPECT_EQ(TextOf(guaranteed->TitleText()), Translation::Localization::Key("guaranteed_rewards")->Translate());
    // Each heading in its banner gradient and its small title style.
    ASSERT_NE(rare->Banner(), nullptr);
    ASSERT_NE(guaranteed->Banner(), nullptr);
    EXPECT_EQ(rare->Banner()->GetBannerGradientType(), BannerGradientType::Yellow);
    EXPECT_EQ(guaranteed->Banner()->GetBannerGradientType(), BannerGradientType::Blue);
    EXPECT_NE(rare->Banner()->GetGradient(), nullptr) << "the kit's yellow preset";
    EXPECT_EQ(rare->TitleText()->GetTextStyleType(), TextStyleType::TMPYellowSmall);
    EXPECT_EQ(guaranteed->TitleText()->GetTextStyleType(), TextStyleType::TMPBlueSmall);
    // The expected lists are built from the chest itself, so new balancing values don't break the
    // test as long as the popup keeps the chest's order.
    std::vector<std::string> rareKeys, guaranteedKeys;
    for (const auto& o : gold.GetRareRewards()) rareKeys.push_back(o.Key());
    for (const auto& o : gold.GetGuaranteedRewards()) guaranteedKeys.push_back(o.Key());
    EXPECT_EQ(ItemKeys(rare), rareKeys) << "in the chest's order";
    EXPECT_EQ(ItemKeys(guaranteed), guaranteedKeys);
    // A rare item: yellow with its chance; a landmark: purple; a guaranteed one: blue without a chance.
    for (const auto& ref : rare->Items()) {
        auto* item = ref.Get();
        // Every rare item shows a chance, the landmark included; only its frame colour differs.
        EXPECT_EQ(item->Gradient(), item->Currency() == "Landmark" ? FrameGradientType::ChestInfoPurple
                                                                   : FrameGradientType::ChestInfoRareYellow);
        EXPECT_TRUE(Active(item->ChanceBanner()));
    }
    EXPECT_EQ(guaranteed->Items().front().Get()->Gradient(), FrameGradientType::ChestInfoGuaranteedBlue);
    EXPECT_FALSE(Active(guaranteed->Items().front().Get()->ChanceBanner()));
    Picture("chest-contents-v3.png");
    CloseAll();
    // Reads the popup after it closed: the popup object stays, its entries don't. Views fetched
    // from the entries, such as rare and guaranteed, must not be used from here on.
    EXPECT_TRUE(popup->CreatedEntries().empty()) << "the list goes with the popup";

    // Both variants share one popup class, so the variant in the request is what turns the banners
    // off and merges the groups.
    popup = Open<TreasureChestContents3Popup>(gold, V::Version4, "treasure_chest_contents4");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->CreatedEntries().size(), 1u);
    auto* all = popup->CreatedEntries()[0].Get()->GetComponent<TreasureChestContents3RewardGroupView>();
    EXPECT_FALSE(Active(all->BannerRoot()));
    std::vector<std::string> sorted = ItemKeys(all);
    // Guards the call to front() below, which needs at least one element.
    ASSERT_FALSE(sorted.empty());
    EXPECT_EQ(sorted.front(), "Landmark");
    // Looks up the odds of each listed key, in display order. The landmark is skipped because it
    // leads whatever its odds are and could break the rising order. Equal neighbours are allowed:
    // 0.2, 1, 1 passes and 1, 0.2 fails.
    std::vector<float> odds;
    for (const std::string& key : sorted)
        for (const auto& o : gold.GetAllRewards())
            if (o.Key() == key && key != "Landmark") odds.push_back(o.Odds());
    EXPECT_TRUE(std::is_sorted(odds.begin(), odds.end())) << "the rarest first, the guaranteed last";
}

TEST_F(ContentsPopupTest, Variant3AddsTheLandmarkEntryForAGuaranteedLandmarkAndRebuildsOnReopening) {
    // One source for each entry: the guaranteed landmark gives the landmark entry, the crane at
    // 0.3 the rare group, and cash at 1 the guaranteed group.
    TreasureChest& chest = Custom(TreasureChestType::Platinum,
                                  {"guaranteedBuildings = [Landmark,1]", "visibleOdds = [Landmark,1,Cash,1,Crane,0.3]"});
    for (int opening = 0; opening < 2; ++opening) {
        auto* popup = Open<TreasureChestContents3Popup>(chest, V::Version3);
        ASSERT_NE(popup, nullptr);
        // The height goes with the chest: 615 here, against 530 for the shipped gold one in the
        // same variant.
        EXPECT_FLOAT_EQ(popup->ContentHeight(), 615.0f);
        // If the first opening's entries were kept, the second would find six.
        ASSERT_EQ(popup->CreatedEntries().size(), 3u) << "landmarks, rare, guaranteed; nothing left from before";
        auto* landmarks = popup->CreatedEntries()[0].Get()->GetComponent<TreasureChestContents3LandmarkRewardView>();
        ASSERT_NE(landmarks, nullptr);
        EXPECT_FALSE(Active(landmarks->Image(2)->GetGameObject()->Parent())) << "an empty key leaves its picture out";
        // Taken on the second opening, so the picture shows the rebuilt list.
        if (opening == 1) Picture("chest-contents-v3-landmarks.png");
        CloseAll();
    }
}

// A list taller than its view opens at its top, the landmark entry in view,
// also when the previous opening was scrolled to the foot.
TEST_F(ContentsPopupTest, Variant3OpensItsListAtTheTopWithTheLandmarkEntryInView) {
    TreasureChest& platinum = Shipped(TreasureChestType::Platinum);
    // A precondition on the shipped balancing: without the guaranteed landmark there would be no
    // landmark entry to look for.
    ASSERT_GE(platinum.Properties().ContainsGuaranteed("Landmark"), 1) << "the shipped platinum chest's landmark";
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto* popup = Open<TreasureChestContents3Popup>(platinum, V::Version3);
        ASSERT_NE(popup, nullptr);
        Seconds(0.2f);
        UI::ScrollRect* list = popup->List();
        // World rectangles put the view, the content and the entry in one space, though they sit
        // at different depths. Here y is the lower edge and y plus height the upper one.
        const RectF view = list->ViewRect()->WorldRect();
        const RectF content = list->Content()->WorldRect();
        // A list that fits its view would make the position checks below meaningless, so it must
        // be clearly taller, by more than 50 units.
        ASSERT_GT(content.height, view.height + 50) << "a list that scrolls";
        // A position of 1 is the top of the list and 0 its foot.
        EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 0.01f);
        GameObject* landmark = popup->CreatedEntries().front().Get();
        ASSERT_NE(landmark->GetComponent<TreasureChestContents3LandmarkRewardView>(), nullptr);
        const RectF entry = UI::RectTransform::Of(landmark)->WorldRect();
        // One unit of tolerance on either edge absorbs rounding in the layout.
        EXPECT_GE(entry.y, view.y - 1) << "its foot within the view";
        EXPECT_LE(entry.y + entry.height, view.y + view.height + 1) << "its top within the view";
        if (opening == 0) {
            Picture("chest-contents-v3-top.png");
            // Leaves the list at its foot before closing, so the second opening has a position to
            // reset.
            list->SetVerticalNormalizedPosition(0);
            Seconds(0.1f);
            // Confirms that the scroll took hold; otherwise the second round would start at the
            // top anyway and prove nothing.
            ASSERT_LT(list->VerticalNormalizedPosition(), 0.1f);
        }
        CloseAll();
    }
}

// The boost pictures that drift behind variant 2's and 3's landmarks come
// from the HUD's fluttering pictures, through the maker game/ registers.
void ExpectBoostDrift(FlutteringDrift* fluttering, bool playing) {
    // The popup knows only the general drift type. The cast gives null both when no drift was made
    // and when it is of another kind.
    auto* hud = dynamic_cast<HUDFlutteringDrift*>(fluttering);
    ASSERT_NE(hud, nullptr) << "the game registers the HUD's drift";
    FlutteringImageSystem* system = hud->System();
    ASSERT_NE(system, nullptr);
    // Siblings are drawn in order: index 0 is the frame, this is 1, and the landmarks follow on
    // top.
    EXPECT_EQ(system->GetGameObject()->SiblingIndex(), 1) << "over the frame, behind the landmarks";
    // Clipped to the panel's frame: no picture shows on the window beside it.
    GameObject* frame = system->GetGameObject()->Parent()->Child(0);
    ASSERT_EQ(frame->Name(), "Background");
    // The rectangles must be exactly equal, so a change to the frame's size has to reach the
    // drift's area too.
    EXPECT_EQ(UI::RectTransform::Of(system->GetGameObject())->WorldRect(), UI::RectTransform::Of(frame)->WorldRect());
    EXPECT_EQ(system->IsPlaying(), playing);
    // What follows describes a running drift; for a stopped one, the checks on place and state are
    // enough.
    if (!playing) return;
    EXPECT_EQ(system->CurrentType(), FlutteringImageSystem::FlutteringImageType::Boost);
    // Without this, the loop at the end would pass with no pictures to look at.
    ASSERT_GT(system->ActiveCount(), 0u);
    // Compared by pointer below, so each drifting picture must use this very sprite and not a
    // lookalike.
    const SpritePtr boost = IslandViewTemplates::SharedArt().Get(HUDFlutteringDrift::BoostPicture);
    ASSERT_NE(boost, nullptr) << "the generated boost picture";
    for (FlutteringImage* image : system->ActiveImages())
        EXPECT_EQ(image->GetGameObject()->GetComponent<UI::Image>()->GetSprite(), boost);
}

TEST_F(ContentsPopupTest, Variant2And3LandmarksDriftBoostPicturesWhileShown) {
    auto* v2 = Open<TreasureChestContents2Popup>(Shipped(TreasureChestType::Platinum), V::Version2);
    ASSERT_NE(v2, nullptr);
    // Gives the drift time to put out its first pictures, since the helper expects at least one.
    Seconds(0.5f);
    auto* platinum = v2->PanelView(TreasureChestContents2Popup::Panel::Platinum)->Landmarks();
    ExpectBoostDrift(platinum->Fluttering(), true);
    Picture("chest-contents-v2-boost.png");
    CloseAll();
    // The same view is asked again after closing, which shows that the drift stops with its popup.
    // It can be, because variant 2's panels stay when the popup closes.
    ExpectBoostDrift(platinum->Fluttering(), false);

    TreasureChest& chest = Custom(TreasureChestType::Platinum,
                                  {"guaranteedBuildings = [Landmark,1]", "visibleOdds = [Landmark,1,Cash,1,Crane,0.3]"});
    auto* v3 = Open<TreasureChestContents3Popup>(chest, V::Version3);
    ASSERT_NE(v3, nullptr);
    Seconds(0.5f);
    // The landmark entry leads the list when the chest guarantees a landmark, hence index 0.
    auto* entry = v3->CreatedEntries()[0].Get()->GetComponent<TreasureChestContents3LandmarkRewardView>();
    ASSERT_NE(entry, nullptr);
    // Checked only while open: variant 3 drops its entries on closing, so this pointer must not be
    // used after that.
    ExpectBoostDrift(entry->Fluttering(), true);
    Picture("chest-contents-v3-boost.png");
}

// The VIP icon of a bonus-landmark banner or entry: initialised with the
// game's VIP manager, shown with its owner, grey frames until the player is
// VIP and gold ones from then on, hidden with its owner.
void ExpectVIPIcon(VIPAnimation* icon, VIPGameManager& vip, bool shown) {
    // A fatal assert in a helper leaves only the helper; the calling test goes on with its next
    // line.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GameManager(), &vip) << "initialised by its popup";
    ASSERT_NE(icon->Image(), nullptr);
    // The icon is shown and hidden through the enabled flag of its image, so the object's active
    // state would not answer the question.
    EXPECT_EQ(icon->Image()->Image()->Enabled(), shown);
    if (!shown) return;
    ASSERT_FALSE(icon->Image()->Sprites().empty());
    // The first frame is enough to tell the gold set from the grey one. IsVIP is read at the time
    // of the call, so one helper serves before and after the player becomes VIP.
    EXPECT_EQ(icon->Image()->Sprites().front(),
              Kit::PackagedArt(vip.IsVIP() ? "Shop/VIPIcon0" : "Shop/VIPIconOff0"));
}

TEST_F(ContentsPopupTest, TheBonusLandmarkBannersAndEntryPlayTheVIPIconWhileShown) {
    VIPGameManager& vip = TheGame().VIPGameManager();
    // The test starts with the grey frames and moves to gold near its end, so a player who is VIP
    // from the start would leave nothing to change.
    ASSERT_FALSE(vip.IsVIP());
    TreasureChest& gold = Shipped(TreasureChestType::Gold);
    TreasureChest& platinum = Shipped(TreasureChestType::Platinum);
    TreasureChest& rare = Custom(TreasureChestType::Gold, {"visibleOdds = [Cash,1,Crane,0.2]"});
    // Each banner as its element shows it with the bonus-landmark flag; the
    // popups hide theirs without a key-to-success event.
    struct Case {
        const char* name;
        // Opens the popup and returns the banner, or null if the popup didn't open.
        std::function<TreasureChestContentsBonusLandmarkBanner*()> open;
        // Applies the bonus-landmark flag to the element. It uses the popup stored by open, so it
        // may be called only after open has succeeded.
        std::function<void(bool)> show;
    };
    // Declared outside the cases because open fills them and show reads them; the lambdas capture
    // them by reference.
    TreasureChestContents1Popup* v1 = nullptr;
    TreasureChestContents2Popup* v2 = nullptr;
    const Case cases[] = {
        {"Variant1Gold",
         [&] {
             v1 = Open<TreasureChestContents1Popup>(gold, V::Version1);
             return v1 ? v1->RegularElement()->Banner() : nullptr;
         },
         [&](bool flag) { v1->RegularElement()->Enable(gold, flag); }},
        {"Variant1Platinum",
         [&] {
             v1 = Open<TreasureChestContents1Popup>(platinum, V::Version1);
             return v1 ? v1->PlatinumElement()->Banner() : nullptr;
         },
         [&](bool flag) { v1->PlatinumElement()->Enable(platinum, flag); }},
        {"Variant2Rare",
         [&] {
             v2 = Open<TreasureChestContents2Popup>(rare, V::Version2);
             return v2 ? v2->PanelView(TreasureChestContents2Popup::Panel::Gold)->Rare()->Banner() : nullptr;
         },
         [&](bool flag) { v2->PanelView(TreasureChestContents2Popup::Panel::Gold)->Rare()->Show(rare, flag); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureChestContentsBonusLandmarkBanner* banner = c.open();
        // Also protects the calls to show: if the popup didn't open, its pointer is null and the
        // test stops here.
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(Active(banner));
        ExpectVIPIcon(banner->VIPAnimation(), vip, false);
        // Goes straight to the element, past the popup, which would pass the flag only during a
        // key-to-success event.
        c.show(true);
        EXPECT_TRUE(Active(banner));
        ExpectVIPIcon(banner->VIPAnimation(), vip, true);
        if (std::string(c.name) == "Variant2Rare") Picture("chest-contents-v2-bonus-landmark.png");
        // Turning the flag off while the popup stays open must hide the icon too, not just the
        // banner around it.
        c.show(false);
        EXPECT_FALSE(Active(banner));
        ExpectVIPIcon(banner->VIPAnimation(), vip, false);
        CloseAll();
    }

    // Variant 3's bonus-landmark entry shows its icon as it is made, and
    // follows the VIP state while it stays.
    auto* v3 = Open<TreasureChestContents3Popup>(gold, V::Version3);
    ASSERT_NE(v3, nullptr);
    // Added to the list by hand, since the popup makes no such entry without an event. The open
    // popup supplies a real parent, so the entry is laid out and can be pictured.
    auto* entry = TreasureChestContents3BonusLandmarkRewardView::Create(v3->List()->Content()->GetGameObject());
    entry->Initialize(&vip, TheGame().Properties().Fixed<Slots::TreasureChestContent3Properties>().get(), gold,
                      Translation::Localization::Key("limited_time_offer"));
    ExpectVIPIcon(entry->VIPAnimation(), vip, true);
    // Changes the state under an entry that already exists. Nothing is initialised again and no
    // time passes before the next check, so the icon has to react to the change itself.
    vip.StartTrial(1);
    ASSERT_TRUE(vip.IsVIP());
    ExpectVIPIcon(entry->VIPAnimation(), vip, true);
    Seconds(0.2f);
    v3->List()->SetVerticalNormalizedPosition(0);  // the entry went to the list's foot
    Seconds(0.1f);
    Picture("chest-contents-v3-bonus-landmark.png");
}

TEST(ContentsOrder, CompareOddsPutsLandmarksFirstThenRisingOdds) {
    using P = TreasureChestContents3Popup;
    // The odds are chosen so that the rules disagree: by odds alone the crane at 0.2 would precede
    // the landmark at 0.5. Cash and gold differ in key but share odds of 1, for the tie.
    const TreasureChestOdds landmark("Landmark", 0.5f), crane("Crane", 0.2f), cash("Cash", 1), gold("Gold", 1);
    // Two landmarks tie. Together with the mirrored pairs below, which give -1 one way and 1 the
    // other, this keeps the comparison consistent for sorting.
    EXPECT_EQ(P::CompareOdds(landmark, landmark), 0);
    EXPECT_EQ(P::CompareOdds(landmark, crane), -1);
    EXPECT_EQ(P::CompareOdds(crane, landmark), 1);
    EXPECT_EQ(P::CompareOdds(crane, cash), -1);
    EXPECT_EQ(P::CompareOdds(cash, crane), 1);
    // A tie ignores the key, so the comparison sets no order between rewards of equal odds.
    EXPECT_EQ(P::CompareOdds(cash, gold), 0);
    EXPECT_FLOAT_EQ(P::PopupHeights(TreasureChestType::Silver), 480);
    EXPECT_FLOAT_EQ(P::PopupHeights(TreasureChestType::Wooden), 500);
}

// ---- the balancing entries ----------------------------------------------------------------

TEST(ContentsProperties, UnknownBuildingKeysGiveNoneWithAnErrorAndEmptyOnesSilently) {
    // In place before the registry is built, so an error is caught whether it is logged while
    // reading the lines or while looking up a building.
    LogCapture log;
    // A catalogue with a single building, shop1. One key names it, one names a building that
    // doesn't exist, one is present but empty, and the bonus landmark's key is not given at all.
    auto registry = Testing::RegistryFromText(Testing::PropertiesText(
        {"shop1.type = residential", "shop1.stringReference = unknown", "shop1.constructionCost = Cash,10",
         "treasureChestContent3.cashBuildingItem = shop1", "treasureChestContent3.goldBuildingItem = nowhere",
         "treasureChestContent3.bannerLandmark3 ="}));
    const auto& c3 = *registry->Fixed<Slots::TreasureChestContent3Properties>();
    ASSERT_NE(c3.CashBuildingItem(), nullptr);
    EXPECT_EQ(c3.CashBuildingItem()->BaseKey(), "shop1");
    // An unknown key gives null and doesn't stop the other entries from being read; the log names
    // the key that failed.
    EXPECT_EQ(c3.GoldBuildingItem(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find building with base key: nowhere"));
    // Null as for the unknown key, but without an error: leaving the value empty is the way to ask
    // for no landmark.
    EXPECT_EQ(c3.BannerLandmark3(), nullptr);
    EXPECT_FALSE(log.Contains("base key: \n")) << "an empty key is no fault";
    // A missing key falls back to the named default, which this catalogue lacks.
    EXPECT_EQ(c3.BonusLandmarkItem(), nullptr);
    // The error names the default key, which shows that an absent line is treated differently from
    // an empty one: it is looked up, and fails here only because shop1 is the sole building.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find building with base key: famousFrance"));
}

}  // namespace
}  // namespace Korv
