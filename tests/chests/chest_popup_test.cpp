// The chest popup on the headless popup host: the chest tapped open one
// reward at a time, landmarks on their own stage, the overview, doubling and
// collecting, with pictures of each step.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "analytics/VideoAds3Manager.h"
#include "buildings/BuildingsManager.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestRenderer.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestPopupRequest.h"
#include "chests/TreasureChestView.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "economy/city/Reward.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "minigames/PresentsEventManager.h"
#include "analytics/WatchVideoButton.h"
#include "shop/VIPPopupRequest.h"
#include "ui/popups/GenericPopupRequest.h"
#include "shop/VIPSequenceManager.h"
#include "shop/types/VIPGameManager.h"
#include "support/shop/VIPTestSupport.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KitWidgets.h"
#include "ui/UIStyleLibrary.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/widgets/VIPAnimation.h"

namespace Korv {
namespace {

// Fixture that opens the chest popup on its own, without the game's window. Tests build a record
// with Record, show it with Open, then call the popup's and the chest's click handlers directly
// and move time on with Seconds. The record pointer stays with the test, so it can read the stored
// amounts next to the shown ones.
class ChestPopupTest : public Testing::PopupViewTest {
protected:
    ChestPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        // The chest's stage comes with the VIP sequence manager, as in the game.
        vipSequence = GameObject::Create("VIPSequence")->AddComponent<VIPSequenceManager>();
        TreasureChestRenderer::AttachTo(*vipSequence);
        *viewModel = PopupViewModel(vipSequence, nullptr, nullptr, hud, nullptr);
        Game& game = *model->Game();
        // The popup is given its managers through the view model. The popup manager is not among
        // those added here; the test for a missing video provides it itself, since it expects a
        // notice to be requested.
        viewModel->Provide(&game.GameState());
        viewModel->Provide(&game.TreasureChestManager());
        viewModel->Provide(&game.BuildingsManager());
        viewModel->Provide(&game.PresentsEventManager());
        viewModel->Provide(&game.VideoAds3Manager());
        viewModel->Provide(&vipState.Manager());
    }
    // The popups go in the destructor's body, while the members, among them the vipState whose
    // manager they were given, still exist. Left to a later point they would outlive it.
    ~ChestPopupTest() override { DestroyPopups(); }

    VIPSequenceManager* vipSequence = nullptr;
    // Offered to the popups instead of the session's, so a test sets it.
    Testing::VIPState vipState;

    // The balance behind this belongs to the model's game, so tests read an amount before
    // collecting and compare the difference instead of assuming a start value.
    GameState& State() { return model->Game()->GameState(); }
    // A record of the kind with these currencies and buildings.
    TreasureChestRewardsPtr Record(TreasureChestType type, const char* currencies,
                                   const std::vector<std::shared_ptr<const BuildingProperties>>& buildings = {}) {
        // The currencies are written as name and amount in turn: "[Crane,3,Cash,500]" is 3 cranes
        // and 500 cash. The record is made directly and not earned from the manager, so a test
        // decides exactly what comes out and in which order it was listed.
        auto rewards = std::make_shared<TreasureChestRewards>(type, false, nullptr);
        *rewards->Reward().Currencies = *Currencies::Parse(currencies);
        rewards->Reward().Buildings = buildings;
        return rewards;
    }
    // Runs 0.3 s after the request, which tests that measure time must count in. Gives null if the
    // popup is missing or not open, so callers assert on it before going on.
    TreasureChestPopup* Open(const TreasureChestRewardsPtr& rewards, bool skipToOverview = false) {
        Manager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, skipToOverview, false, true));
        Seconds(0.3f);
        auto* popup = view->GetPopup<TreasureChestPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // Takes the first n in catalogue order and returns fewer if the catalogue has fewer, so
    // callers check the size or fill the list up.
    std::vector<std::shared_ptr<const BuildingProperties>> Landmarks(std::size_t n) {
        std::vector<std::shared_ptr<const BuildingProperties>> list;
        for (const auto& b : model->Game()->Properties().Fixed<Slots::AllLandmarkBuildings>())
            if (list.size() < n) list.push_back(b);
        return list;
    }
    // Taps the chest, then lets the cool-down pass.
    void Tap(TreasureChestView* chest, float after = 0.6f) {
        // Calls the chest's handler itself, without a pointer or a hit test. The default 0.6 s
        // outlasts the cool-down, so the next Tap counts; a shorter time lets a test look at a
        // state in between.
        chest->OnPointerClick();
        Seconds(after);
    }
    // A failed assertion in this helper returns from the helper alone, so the test is marked as
    // failed but still runs on to its other checks.
    void Picture(const std::string& name) { ASSERT_NE(SavePicture(name), nullptr); }
    // A missing text or one without a string reads as empty, so comparisons with it fail plainly
    // instead of crashing.
    static std::string TextOf(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : std::string();
    }
    // Reads the object's own flag and ignores its parents; a null object counts as inactive. Where
    // a hidden parent matters, the tests ask ActiveInHierarchy instead.
    static bool Active(const GameObject* o) { return o && o->ActiveSelf(); }
};

TEST_F(ChestPopupTest, EachTapReleasesOneItemAndTheOverviewCollectsOnce) {
    // 3 cranes, 2 level-ups and 500 cash: six items, cash once, each crane
    // and level-up on a tap of its own.
    TreasureChestRewardsPtr rewards = Record(TreasureChestType::Silver, "[Crane,3,LevelUp,2,Cash,500]");
    TreasureChestPopup* popup = Open(rewards);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Opening);
    TreasureChestView* chest = popup->ChestView();
    ASSERT_EQ(chest->RewardCount(), 6);
    EXPECT_TRUE(Active(popup->TapToOpenText()->GetGameObject()));
    // The popup holds the frame limiter while the chest can be tapped, and the end of the test
    // checks that it lets go again once closed.
    EXPECT_TRUE(limiter->IsHeldBy(popup)) << "full frame rate while the chest is tapped";
    Picture("chest-closed.png");

    std::vector<bool> cooled;
    // Collects one flag for each tap event, true when the cool-down had passed. The list is
    // declared before the subscription, so it is destroyed after it and the handler does not refer
    // to a dead list.
    auto sub = chest->TreasureChestTappedEvent.Subscribe([&](bool afterCooldown, bool) { cooled.push_back(afterCooldown); });
    Tap(chest);  // the lid opens and the first item comes out with it
    EXPECT_TRUE(chest->ChestOpened());
    EXPECT_FALSE(Active(popup->TapToOpenText()->GetGameObject()));
    EXPECT_TRUE(Active(popup->Card()));
    // The index counts the items already released, so it is 1 with the first item out.
    EXPECT_EQ(chest->RewardIndex(), 1);
    Picture("chest-open.png");

    // No time passes between these two calls, so the second falls within the cool-down of the
    // first: the index moves from 1 to 2 and not to 3, while the event still fires with false.
    chest->OnPointerClick();
    chest->OnPointerClick();  // within the cool-down: counted, nothing released
    EXPECT_EQ(chest->RewardIndex(), 2);
    EXPECT_EQ(cooled.back(), false);
    Seconds(0.6f);
    // Two items are out by now; four more taps bring the index to the full count of six.
    for (int i = 0; i < 4; ++i) Tap(chest);
    EXPECT_EQ(chest->RewardIndex(), 6);
    Seconds(0.6f);  // the lid closes after the last item
    EXPECT_TRUE(Active(popup->ContinueButton()->GetGameObject()));

    popup->OnContinueClicked();
    Seconds(0.6f);  // the chest leaves
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    // The cranes have a group of their own; cash and level-ups the plain row.
    EXPECT_EQ(popup->OverviewEntries().size(), 2u) << "one entry per other currency";
    // Index 1 is the crane group, in the order gold, crane, token. It shows the whole amount,
    // although the cranes came out of the chest one by one.
    EXPECT_EQ(TextOf(popup->SpecialGroupText(1)), "3");
    EXPECT_FALSE(Active(popup->DoubleButton()->GetGameObject())) << "only the wooden chest doubles";
    Picture("chest-overview.png");

    const std::int64_t cash = State().Balance()->GetValue("Cash");
    popup->OnCollectClicked();
    // The second call comes before any time has passed, as a double click would. The balance must
    // rise by 500 and not by 1,000.
    popup->OnCollectClicked();
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 500) << "collected once";
    Seconds(0.5f);
    EXPECT_FALSE(limiter->IsHeldBy(popup));
}

TEST_F(ChestPopupTest, BuildingsComeFirstThenTheCurrenciesInOrderThenTheLandmarks) {
    const auto& all = model->Game()->Properties().Fixed<Slots::AllBuildingProperties>();
    std::shared_ptr<const BuildingProperties> common;
    // Takes the first building in the catalogue that is not a landmark.
    for (const auto& b : all)
        if (!common && b->BuildingType() != BuildingType::Landmark) common = b;
    auto landmark = Landmarks(1);
    ASSERT_TRUE(common && landmark.size() == 1u);
    // The landmark is listed before the common building and the cash before the cranes, so the
    // expected order shows that the chest sorts the buildings around the currencies but keeps the
    // currencies' own order.
    TreasureChestPopup* popup =
        Open(Record(TreasureChestType::Gold, "[Cash,500,Crane,2,LevelUp,1]", {landmark[0], common}));
    ASSERT_NE(popup, nullptr);
    TreasureChestView* chest = popup->ChestView();
    // One building, one cash item, two cranes, one level-up and one landmark make six.
    ASSERT_EQ(chest->RewardCount(), 6);
    std::vector<std::string> order;
    for (int i = 0; i < chest->RewardCount(); ++i) {
        // Reads the items by index without tapping, so the chest stays closed and the order is
        // checked apart from any timing.
        auto item = chest->GetRewardItemData(i);
        ASSERT_TRUE(item) << i;
        // A building is noted by its base key, a currency by name and amount. Two cranes therefore
        // show up as "Crane:1" twice, while the 500 cash is one "Cash:500".
        order.push_back(item->BuildingProperties ? item->BuildingProperties->BaseKey()
                                                 : *item->Shown.Name + ":" + std::to_string(item->Shown.Value));
    }
    EXPECT_EQ(order, (std::vector<std::string>{common->BaseKey(), "Cash:500", "Crane:1", "Crane:1", "LevelUp:1",
                                               landmark[0]->BaseKey()}));
    // The valid indices are 0 to 5; an index equal to the count gives an empty result instead of
    // an error.
    EXPECT_FALSE(chest->GetRewardItemData(6)) << "past the end";
}

TEST_F(ChestPopupTest, LandmarksComeLastEachOnItsStageThreeSecondsApart) {
    auto landmarks = Landmarks(3);
    // At least two landmarks are needed, or the loop below would not see one change into the next.
    ASSERT_GE(landmarks.size(), 2u) << "the shipped catalogue has landmarks";
    TreasureChestPopup* popup = Open(Record(TreasureChestType::Gold, "[Gold,5]", landmarks));
    ASSERT_NE(popup, nullptr);
    TreasureChestView* chest = popup->ChestView();
    Tap(chest);  // gold flies out first
    EXPECT_FALSE(chest->HasLandmark());
    // Looks in after just 0.1 s, when the landmark has been released but the popup has not been
    // checked for its own stage yet. From here the chest takes no more input, so later landmarks
    // come by time and not by taps.
    Tap(chest, 0.1f);  // the landmark takes over the chest
    EXPECT_TRUE(chest->HasLandmark());
    EXPECT_FALSE(chest->InputEnabled());
    Seconds(1.0f);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Landmark);
    EXPECT_EQ(TextOf(popup->LandmarkName()), landmarks[0]->LocalizedName()->Translate());
    EXPECT_FALSE(Active(popup->LandmarkContinueButton()->GetGameObject()));
    Picture("chest-landmark.png");
    for (std::size_t i = 1; i < landmarks.size(); ++i) {
        // Each round checks at 2.8 s that the name is unchanged and at 3.1 s that it has moved on.
        // Since a round is 0.1 s longer than the 3 s turn, the checks slip 0.1 s further into the
        // turn every round, so the margin of 0.2 s would not last for many more landmarks.
        Seconds(2.8f);
        EXPECT_EQ(TextOf(popup->LandmarkName()), landmarks[i - 1]->LocalizedName()->Translate()) << "not before 3 s";
        Seconds(0.3f);
        EXPECT_EQ(TextOf(popup->LandmarkName()), landmarks[i]->LocalizedName()->Translate());
    }
    EXPECT_TRUE(Active(popup->LandmarkContinueButton()->GetGameObject())) << "only the last continues";
    popup->OnLandmarkContinueClicked();
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
}

TEST_F(ChestPopupTest, ItemsWithoutDataAreSkippedAndTheNextTapContinues) {
    // Presents without their event have no item: the last two yield none.
    TreasureChestPopup* popup = Open(Record(TreasureChestType::Silver, "[Cash,5,Present,2,Ticket,1]"));
    ASSERT_NE(popup, nullptr);
    TreasureChestView* chest = popup->ChestView();
    // Presents and tickets take one item each whatever their amount, so the two presents do not
    // make the count four.
    ASSERT_EQ(chest->RewardCount(), 3);
    Tap(chest);
    Tap(chest);  // passes the two empty items; "Close" is not set
    // The first tap took the cash. The second finds nothing for the presents or the ticket and
    // runs on beyond the third item, so the index ends up greater than the count and not equal to
    // it.
    EXPECT_GT(chest->RewardIndex(), chest->RewardCount()) << "past the end";
    EXPECT_FALSE(Active(popup->ContinueButton()->GetGameObject()));
    // The continue button did not appear, so this tap on the chest itself is the way on to the
    // overview.
    Tap(chest);  // a final tap leaves
    Seconds(0.6f);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
}

TEST_F(ChestPopupTest, APopupOnTopTakesTheChestsTapsUntilItCloses) {
    TreasureChestPopup* popup = Open(Record(TreasureChestType::Silver, "[Cash,5]"));
    ASSERT_NE(popup, nullptr);
    TreasureChestView* chest = popup->ChestView();
    ASSERT_TRUE(chest->InputEnabled());
    auto other = Req<Testing::PlainPopup>("other", {.enqueue = false});
    // Requested into the active sequence, so the plain popup lies over the chest popup, which
    // stays open but loses the focus.
    Manager().RequestInActiveSequence(other);
    Seconds(0.3f);
    ASSERT_FALSE(popup->IsInFocus());
    EXPECT_FALSE(chest->InputEnabled());
    // The handler is called directly, so no covering window can swallow the click: it is the
    // chest's own input switch that has to refuse it.
    chest->OnPointerClick();
    Seconds(0.6f);
    EXPECT_FALSE(chest->ChestOpened()) << "the tap went nowhere";
    Manager().ClosePopup(other, true);
    Seconds(0.3f);
    EXPECT_TRUE(chest->InputEnabled()) << "back in focus";
}

TEST_F(ChestPopupTest, ARecordWithoutAKindOpensOnItsOverviewAndIsCollected) {
    // Opened without asking to skip to the overview, so it is the missing kind alone that leads
    // there.
    TreasureChestPopup* popup = Open(Record(TreasureChestRewards::NoChestType, "[Cash,7]"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    EXPECT_FALSE(limiter->IsHeldBy(popup)) << "no chest, no frame-rate request";
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    popup->OnCollectClicked();
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 7);
}

// The trial starts before the popup opens. VIP players double without a video, and no video was
// made ready here.
TEST_F(ChestPopupTest, AWoodenChestDoublesOnceWithoutAVideoForAVIP) {
    vipState.Manager().StartTrial(1);
    TreasureChestRewardsPtr rewards = Record(TreasureChestType::Wooden, "[Cash,40,Gold,2]");
    TreasureChestPopup* popup = Open(rewards, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Active(popup->DoubleButton()->GetGameObject()));
    popup->OnMultiplyClicked();
    // The second click must find the record already doubled: 40 cash becomes 80 and not 160.
    popup->OnMultiplyClicked();
    EXPECT_EQ(rewards->Reward().Currencies->GetValue("Cash"), 80) << "doubled once";
    EXPECT_FALSE(Active(popup->DoubleButton()->GetGameObject()));
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    popup->OnCollectClicked();
    // The 2 gold were doubled to 4, and the balance grows by the doubled amount, so Collect pays
    // out from the same record that was changed.
    EXPECT_EQ(State().Balance()->GetValue("Gold"), gold + 4);
}

TEST_F(ChestPopupTest, TheDoubledAmountsCountUpOnlyOnceTheBadgeHasPoppedIn) {
    vipState.Manager().StartTrial(1);
    TreasureChestRewardsPtr rewards = Record(TreasureChestType::Wooden, "[Cash,40,Gold,2]");
    TreasureChestPopup* popup = Open(rewards, true);
    ASSERT_NE(popup, nullptr);
    // Together with the 0.3 s in Open this is 1.9 s, enough for the opening to finish, so that
    // what moves later comes from the doubling.
    Seconds(1.6f);  // the overview has opened
    std::vector<KorvText*> amounts;
    // The entries are handles whose object may be gone, hence the null check. Searching from
    // position 0 for "Currency:" makes it a prefix test, so entries of another kind are left out.
    for (const auto& entry : popup->OverviewEntries())
        if (GameObject* o = entry.Get(); o && o->Name().rfind("Currency:", 0) == 0)
            amounts.push_back(o->GetComponentInChildren<KorvText>());
    ASSERT_EQ(amounts.size(), 2u);
    // Reads both texts afresh on each call. The text pointers were taken before doubling, so a
    // rebuilt overview would not go unnoticed.
    const auto shown = [&] { return TextOf(amounts[0]) + "/" + TextOf(amounts[1]); };
    ASSERT_EQ(shown(), "40/2");

    popup->OnMultiplyClicked();
    EXPECT_EQ(rewards->Reward().Currencies->GetValue("Cash"), 80) << "the record is doubled at once";
    ASSERT_TRUE(Active(popup->DoubleRewardBadge()));
    // The badge pops in for 0.3 s, then 0.2 s more pass before anything counts.
    Seconds(0.45f);
    // At 0.45 s the count-up is still 0.05 s away, although the record itself has held the doubled
    // amounts since the click.
    EXPECT_EQ(shown(), "40/2") << "nothing counts while the badge pops in or just after";
    // Brings the time since the click to 1.85 s, past the end of the count.
    Seconds(1.4f);
    EXPECT_EQ(shown(), "80/4") << "each shown value counted up to twice itself";
    ASSERT_EQ(popup->OverviewEntries().size(), 2u) << "the same views, not a new overview";

    // Doubling again changes nothing shown.
    popup->OnMultiplyClicked();
    // Waits longer than the whole first run of badge and count, so a second run would have shown
    // itself by now.
    Seconds(2.0f);
    EXPECT_EQ(shown(), "80/4");
    EXPECT_EQ(rewards->Reward().Currencies->GetValue("Cash"), 80);
}

TEST_F(ChestPopupTest, VIPRewardsOpenAtOnceOnTheVIPSequencesBackdrop) {
    // The VIP sequence's animation counts as played: no VIPSequence content.
    auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, true, nullptr);
    *rewards->Reward().Currencies = *Currencies::Parse("[Gold,3]");
    // The true in the record above marks it as VIP rewards. It still opens on the chest and not on
    // the overview; what differs is whose backdrop lies behind it.
    TreasureChestPopup* popup = Open(rewards);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Opening);
    EXPECT_FALSE(Active(popup->Background())) << "the popup's own backdrop stays hidden";
    // The first popup has to be gone before the next request, so that the lookup in Open finds the
    // new one. The plain gold chest then serves as the counterpart with its own backdrop.
    Manager().CloseAllPopups(true);
    Seconds(0.5f);
    popup = Open(Record(TreasureChestType::Gold, "[Gold,3]"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->Background()));
}

TEST_F(ChestPopupTest, TheVIPSequenceStandInShowsForOneOwnerAndCountsItsAnimationAsPlayed) {
    GameObject* o = GameObject::Create("VIP");
    auto* vip = o->AddComponent<VIPSequenceManager>();
    // Owners are told apart by address alone, so two local variables are enough to stand for two
    // different ones; their values play no part.
    int a = 0, b = 0;
    vip->ShowSequence(&a);
    EXPECT_TRUE(vip->IsShowingSequenceFor(&a));
    vip->HideSequence(&b);
    EXPECT_TRUE(vip->IsShowingSequenceFor(&a)) << "another owner's hide leaves it";
    vip->HideSequence(&a);
    EXPECT_FALSE(vip->IsShowingSequenceFor(&a));
    // No time has been run in this test, so the animation counts as played without anything having
    // to play.
    EXPECT_TRUE(vip->HasPlayedAnimation());
    GameObject::Destroy(o);
}

TEST_F(ChestPopupTest, DoublingWithoutAVideoReadySaysSoAndDoublesNothing) {
    // The notice is itself a popup, so the chest popup needs the popup manager to request it; the
    // fixture does not provide it.
    viewModel->Provide(&model->Game()->PopupManager());
    TreasureChestRewardsPtr rewards = Record(TreasureChestType::Wooden, "[Cash,40]");
    TreasureChestPopup* popup = Open(rewards, true);
    ASSERT_NE(popup, nullptr);
    // The button stays clickable without a video, so the player is told why nothing is doubled
    // instead of facing a dead button.
    ASSERT_TRUE(popup->DoubleButton()->Interactable());
    popup->OnDoubleClicked();
    Seconds(0.3f);
    auto notice = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->AnalyticsScreenName(), WatchVideoButton::NotAvailableScreenName);
    EXPECT_EQ(rewards->Reward().Currencies->GetValue("Cash"), 40);
}

TEST_F(ChestPopupTest, BecomingVIPLeavesTheWoodenRewardsForTheOverviewAfterTheVIPPopup) {
    TreasureChestRewardsPtr rewards = Record(TreasureChestType::Wooden, "[Cash,40]");
    TreasureChestPopup* popup = Open(rewards, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(popup->BecomeVIPButton()->GetGameObject())) << "VIP is not offered";
    Manager().CloseAllPopups(true);
    Seconds(0.5f);

    // The switch is set between two openings of the same record: the first shows no VIP offer, the
    // second does. Closing the popup did not use the record up.
    vipState.SetFeatureSwitch(true);
    popup = Open(rewards, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->BecomeVIPButton()->GetGameObject()));
    // The button's VIP icon plays grey for a player who is not VIP yet, and
    // gold once the player is.
    ASSERT_EQ(popup->VIPAnimations().size(), 1u);
    VIPAnimation* icon = popup->VIPAnimations().front().Get();
    ASSERT_NE(icon, nullptr);
    // The icon must listen to the manager that the test controls, or the trial started below would
    // not reach it.
    EXPECT_EQ(icon->GameManager(), &vipState.Manager());
    EXPECT_TRUE(icon->Image()->Image()->Enabled());
    EXPECT_EQ(icon->Image()->Sprites().front(), Kit::PackagedArt("Shop/VIPIconOff0"));
    Picture("chest-overview-become-vip.png");
    // The icon is checked right after this call with no time run in between, so it has to change
    // in the open popup as soon as the player becomes VIP.
    vipState.Manager().StartTrial(1);
    EXPECT_EQ(icon->Image()->Sprites().front(), Kit::PackagedArt("Shop/VIPIcon0"));
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    // Notes every request that becomes current, because the VIP popup is reached through a change
    // of popups and need not be the one on top when the test looks.
    std::vector<PopupRequestPtr> asked;
    auto sub = Manager().CurrentPopupChangedEvent.Subscribe([&](const PopupRequestPtr& r) { asked.push_back(r); });
    popup->OnBecomeVIPClicked();
    Seconds(0.3f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash) << "nothing granted on the way to VIP";
    std::shared_ptr<VIPPopupRequest> vipRequest;
    for (const auto& r : asked)
        if (auto v = std::dynamic_pointer_cast<VIPPopupRequest>(r)) vipRequest = v;
    ASSERT_NE(vipRequest, nullptr);
    auto back = std::dynamic_pointer_cast<TreasureChestPopupRequest>(vipRequest->OpenAfterVIPClosedRequest());
    ASSERT_NE(back, nullptr);
    // The very same record comes back after the VIP popup, not a copy, so nothing won is lost on
    // the detour. It returns straight to the overview, as the chest has been opened already.
    EXPECT_EQ(back->Rewards(), rewards);
    EXPECT_TRUE(back->SkipToOverview());
    Manager().CloseAllPopups(true);
    Seconds(0.5f);

    // A chest without a kind of its own offers no VIP either.
    popup = Open(Record(TreasureChestType::Silver, "[Cash,5]"), true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(popup->BecomeVIPButton()->GetGameObject())) << "only the wooden chest";
}

// The overview's totals: 0 while the overview opens, then each counts up to
// what the buildings won are worth; without buildings there is nothing to
// count, and the open animation played backwards starts no count-up.
TEST_F(ChestPopupTest, TheOverviewsTotalsCountUpOnceItHasOpened) {
    // Picks two ordinary buildings that cost cash and adds up their costs; with costs of 100 and
    // 250 the total to reach is 350. Since neither costs gold, the gold total must stay hidden.
    std::vector<std::shared_ptr<const BuildingProperties>> cashOnly;
    std::int64_t cashWorth = 0;
    for (const auto& b : model->Game()->Properties().Fixed<Slots::AllBuildingProperties>())
        if (cashOnly.size() < 2 && b->BuildingType() != BuildingType::Landmark &&
            b->BaseConstructionCost().IsMatchingName("Cash") && b->BaseConstructionCost().Value > 0) {
            cashOnly.push_back(b);
            cashWorth += b->BaseConstructionCost().Value;
        }
    ASSERT_EQ(cashOnly.size(), 2u);
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const BuildingProperties>> buildings;
        bool counts;
    };
    const Case cases[] = {{"buildings of cash alone", cashOnly, true}, {"only currencies", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureChestPopup* popup = Open(Record(TreasureChestType::Silver, "[Cash,20,Gold,3]", c.buildings), true);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TweenBottomValues(), c.counts);
        EXPECT_EQ(Active(popup->CashValueText()->GetGameObject()), c.counts);
        EXPECT_FALSE(Active(popup->GoldValueText()->GetGameObject())) << "no building costs gold";
        // Open waits 0.3 s: the overview has opened and its totals count.
        EXPECT_EQ(popup->CashValueNumber()->Running(), c.counts) << "counting once it has opened";
        // At 0.3 s the count must still be on its way, so the shown number lies strictly below the
        // total. Without buildings there is no total to compare with.
        if (c.counts) {
            EXPECT_LT(popup->CashValueNumber()->CurrentValue(), Decimal(cashWorth));
        }
        // Makes 1.5 s since the request, by which time the count has to have stopped at the exact
        // total.
        Seconds(1.2f);
        EXPECT_FALSE(popup->CashValueNumber()->Running());
        if (c.counts) {
            EXPECT_EQ(popup->CashValueNumber()->CurrentValue(), Decimal(cashWorth));
            // Searches for the formatted number within the text, so the label may carry other
            // characters around it.
            EXPECT_NE(TextOf(popup->CashValueText()).find(Translation::Localization::Integer(cashWorth)->Translate()),
                      std::string::npos);
            // Closing plays the open animation backwards: no second count.
            popup->OverviewOpenTweener()->PlayReverse();
            Seconds(0.4f);
            EXPECT_FALSE(popup->CashValueNumber()->Running());
            EXPECT_EQ(popup->CashValueNumber()->CurrentValue(), Decimal(cashWorth));
        }
        // Collecting closes the popup, so the next case starts without the last one on the host.
        popup->OnCollectClicked();
        Seconds(0.5f);
    }
}

// The overview's highlights of a chest other than the wooden one: the gold
// chest's gold as a stack when no landmark came, one or two landmark
// pictures, at most two of the gold, crane and token groups, and the rest
// in the plain row.
TEST_F(ChestPopupTest, TheOverviewHighlightsLandmarksTheGoldStackAndTwoSpecialGroups) {
    struct Case {
        const char* name;
        TreasureChestType type;
        const char* currencies;
        std::size_t landmarks;
        const char* stack;                    // the gold stack's amount, or none
        std::vector<const char*> groups;      // the special groups' amounts (gold, crane, token), "" hidden
        std::vector<std::string> plain;       // the plain row's currencies, in order
        bool single, pair;
    };
    // In the third case the landmark takes the stack's place, so the 40 gold become a group. Gold
    // and cranes then fill the two groups allowed, and the 7 tokens move to the plain row ahead of
    // the cash. In the second case the gold is in the stack, which leaves room for cranes and
    // tokens as groups.
    const Case cases[] = {
        {"gold chest, no landmark", TreasureChestType::Gold, "[Gold,3000,Crane,2,Cash,500]", 0, "3,000",
         {"", "2", ""}, {"Currency:Cash"}, false, false},
        {"gold chest with tokens", TreasureChestType::Gold, "[Gold,3000,Crane,2,Token,7]", 0, "3,000",
         {"", "2", "7"}, {}, false, false},
        {"a landmark: no stack, the tokens in the row", TreasureChestType::Gold, "[Gold,40,Crane,2,Token,7,Cash,10]", 1,
         nullptr, {"40", "2", ""}, {"Currency:Token", "Currency:Cash"}, true, false},
        {"a silver chest's gold is a group", TreasureChestType::Silver, "[Gold,12,Cash,300]", 0, nullptr,
         {"12", "", ""}, {"Currency:Cash"}, false, false},
        {"two landmarks side by side", TreasureChestType::Platinum, "[Crane,1]", 2, nullptr, {"", "1", ""}, {}, false,
         true},
        {"three landmarks: no pictures", TreasureChestType::Platinum, "[Gold,90]", 3, nullptr, {"90", "", ""}, {},
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error expected with three landmarks cannot be
        // mistaken for one from an earlier case.
        LogCapture log;
        // The catalogue's landmarks, one again where it has too few.
        auto landmarks = Landmarks(c.landmarks);
        ASSERT_FALSE(c.landmarks && landmarks.empty());
        while (landmarks.size() < c.landmarks) landmarks.push_back(landmarks.front());
        TreasureChestPopup* popup = Open(Record(c.type, c.currencies, landmarks), true);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Active(popup->LandmarkGroup()), c.landmarks > 0);
        EXPECT_EQ(Active(popup->SingleLandmarkGroup()), c.single);
        EXPECT_EQ(Active(popup->DoubleLandmarkGroup()), c.pair);
        EXPECT_EQ(log.Contains(LogLevel::Error, "3 landmarks is not supported!"), c.landmarks == 3);
        EXPECT_EQ(Active(popup->GoldStack()), c.stack != nullptr);
        if (c.stack) {
            EXPECT_EQ(TextOf(popup->GoldStackText()), c.stack);
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(TreasureChestPopup::SpecialCurrencies[i]);
            // Tests the first character: an empty string starts with its terminating zero, so ""
            // means the group is hidden, while "2" means it is shown with that text.
            const bool shown = *c.groups[i] != 0;
            EXPECT_EQ(Active(popup->SpecialGroup(i)), shown);
            if (shown) {
                EXPECT_EQ(TextOf(popup->SpecialGroupText(i)), c.groups[i]);
            }
        }
        // Compares the names as a list and not as a set, so a currency in the wrong place, twice
        // or missing from the row fails the case.
        std::vector<std::string> plain;
        for (const auto& entry : popup->OverviewEntries())
            if (entry.Get() && entry.Get()->Name().rfind("Currency:", 0) == 0) plain.push_back(entry.Get()->Name());
        EXPECT_EQ(plain, c.plain);
        if (c.landmarks == 1 && c.type == TreasureChestType::Gold) Picture("chest-overview-landmark.png");
        popup->OnCollectClicked();
        Seconds(0.5f);
    }
    // The wooden chest shows its currencies alone, gold among them.
    TreasureChestPopup* popup = Open(Record(TreasureChestType::Wooden, "[Gold,5,Crane,1]"), true);
    ASSERT_NE(popup, nullptr);
    // Asked through the hierarchy, because the wooden chest may hide the highlights by a parent
    // and leave their own flags as they were. Both currencies then have to appear as plain
    // entries, hence the two below.
    EXPECT_FALSE(popup->GoldStack()->ActiveInHierarchy());
    EXPECT_FALSE(popup->SpecialGroup(0)->ActiveInHierarchy());
    EXPECT_EQ(popup->OverviewEntries().size(), 2u);
}

TEST_F(ChestPopupTest, DoublingAWoodenChestKeepsTheCountedTotals) {
    vipState.Manager().StartTrial(1);
    // Any ordinary building with a cost will do, whichever currency it is in; the text to watch is
    // chosen from that currency further down.
    std::shared_ptr<const BuildingProperties> building;
    for (const auto& b : model->Game()->Properties().Fixed<Slots::AllBuildingProperties>())
        if (!building && b->BuildingType() != BuildingType::Landmark && b->BaseConstructionCost().Value > 0) building = b;
    ASSERT_NE(building, nullptr);
    TreasureChestPopup* popup = Open(Record(TreasureChestType::Wooden, "[Cash,40]", {building}), true);
    ASSERT_NE(popup, nullptr);
    // Lets the totals finish counting, so the number looked for before and after doubling is the
    // final one.
    Seconds(1.6f);
    // A cost in gold is shown in the gold total; any other cost is looked for in the cash total.
    KorvText* text = building->BaseConstructionCost().IsMatchingName("Gold") ? popup->GoldValueText()
                                                                              : popup->CashValueText();
    const std::string total = Translation::Localization::Integer(building->BaseConstructionCost().Value)->Translate();
    ASSERT_NE(TextOf(text).find(total), std::string::npos) << TextOf(text);
    // The trial lets this double without a video. Doubling applies to the currencies in the record
    // and not to what the building is worth, so the same total is looked for before and after.
    popup->OnDoubleClicked();
    ASSERT_TRUE(popup->Rewards()->IsDoubled());
    EXPECT_NE(TextOf(text).find(total), std::string::npos) << "the overview filled again keeps its totals";
}

}  // namespace
}  // namespace Korv
