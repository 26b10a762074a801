// The social popup on the headless popup host: which content each sign-in
// situation shows, the friend list's count, gift icons and notes, the
// add-friends tab's invite button, the rows' buttons by status and the
// removal popup; in every shipped language, a row's texts clear of its
// remove button, the gifts-today note clear of its icons and the sign-in
// line broken only where its text breaks.
// Saves "social_friends.png" (a friend list), "social_you.png" (the player's
// page) and "social_layout_<language>.png".
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <map>

#include "backend/FriendData.h"
#include "backend/GameServer.h"
#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksServer.h"
#include "core/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "privacy/AboutYouData.h"
#include "privacy/AboutYouPopup.h"
#include "privacy/Settings.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "economy/IPlingManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGenerator.h"
#include "social/AvatarView.h"
#include "social/FriendItemView.h"
#include "social/FriendsManager.h"
#include "social/SocialInteractionPopup.h"
#include "social/SocialInteractionPopupRequest.h"
#include "social/SocialLoginButton.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "engine/render/GraphicsDevice.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

using PopupTab = SocialInteractionPopup::PopupTab;

// Signed in as far as the popup asks: no session behind it.
class SignedIn final : public GameSparksAuthentication {
public:
    // Fills in directly what a real sign-in would have set. The friend code is fixed while the
    // user id can be chosen, so a player signed in as "u-ME1" still shows ANN123.
    explicit SignedIn(std::string userId = "u-ann") : GameSparksAuthentication(nullptr, nullptr, "Ann") {
        _userId = std::move(userId);
        _friendCode = "ANN123";
    }
    std::string ToString() const override { return "SignedIn"; }
    bool IsAuthenticated() const override { return true; }
    // Reports success inside the call and leaves the failure callback unused.
    void Authenticate(Success onSuccess, Failure) override { onSuccess(true); }
};

// One friend entry in the backend's JSON. The user id is "u-" followed by the code, so code "ME1"
// gives "u-ME1", and the test about the player's own row relies on that. Name and code go in
// unescaped and must hold no quotes or backslashes. The tests vary status, waiting gift and
// cooldown; level 7 and the visit flags stay the same.
std::string Record(const std::string& name, const std::string& code, const std::string& status, bool canReceive,
                   int cooldownMs) {
    return R"({"UserId":"u-)" + code + R"(","DisplayName":")" + name + R"(","FriendCode":")" + code +
           R"(","PlayerLevel":7,"LeaderboardScore":120,"Status":")" + status +
           R"(","CanVisit":true,"CanVisitWithUploadables":true,"CanReceiveGift":)" + (canReceive ? "true" : "false") +
           R"(,"CanSendGift":true,"RemainingCooldown":)" + std::to_string(cooldownMs) +
           R"(,"AvatarIdentifier":"avatar03"})";
}

// The parsed value is dereferenced straight away, so the record has to be a JSON object.
FriendData Data(const std::string& record) { return FriendData(*Json::Deserialize(record).Get<GSData>()); }

class SocialPopupTest : public Testing::PopupViewTest {
protected:
    // Styles, the kit's art and the services are all in place before a test body runs, and so
    // before the first popup is asked for.
    SocialPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        Kit::EnsureArt(GameObject::Create("Art"));
        viewModel->Provide(&model->Game()->FriendsManager());
        viewModel->Provide(&Server());
        viewModel->Provide(&model->Device().Settings());
        viewModel->Provide(&model->Game()->PopupManager());
        viewModel->Provide(&model->Game()->AboutYouData());
        viewModel->Provide(&model->Game()->Properties());
    }
    // Done in this destructor because the base fixture's members, the model and view model among
    // them, still exist here; they go only after this body has finished.
    ~SocialPopupTest() override { DestroyPopups(); }

    GameSparksServer& Server() { return model->Forever().GameServer().GameSparksServer(); }
    void AllowSignIn(bool on) { model->Device().Settings().ToggleSocialAuthenticationAllowed(on); }
    // Swaps the authentication and does no more. A test that signs in while a popup is open
    // follows it with RefreshContent or by firing AuthenticationChangedEvent itself.
    void SignIn(std::string userId = "u-ann") {
        Server().Authenticator().SetCurrentAuthentication(std::make_shared<SignedIn>(std::move(userId)));
    }

    // Asks for the popup through the manager, as the game would, and gives it two frames to come
    // up. Without a tab the popup picks its own start page. The result is null when the popup did
    // not open, so callers check it before use.
    SocialInteractionPopup* Open(std::optional<PopupTab> tab) {
        Manager().RequestSinglePopup(std::make_shared<SocialInteractionPopupRequest>(tab));
        Frames(2);
        auto* popup = Popup<SocialInteractionPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // The second of frames lets the closing run out before the test asks for the next popup.
    void Close(SocialInteractionPopup* popup) {
        popup->OnCloseClicked();
        Seconds(1);
    }
    static std::string Text(const KorvText* text) { return text->LocalizedString()->Translate(); }
    static bool Shown(const Component* c) { return c->GetGameObject()->ActiveSelf(); }
    // The one tab drawn selected, or None when there are more or none.
    static PopupTab Lit(SocialInteractionPopup* popup) {
        std::optional<PopupTab> lit;
        for (auto* tab : popup->GetParts().tabController->Tabs())
            if (tab->IsSelected()) {
                // A second selected tab ends the search, so a match with a real tab id also proves
                // that no other tab is lit.
                if (lit) return PopupTab::None;
                lit = tab->TabId();
            }
        return lit.value_or(PopupTab::None);
    }
    void TapTab(SocialInteractionPopup* popup, PopupTab id) {
        auto* tab = popup->GetParts().tabController->GetTab(id);
        // A fatal assertion returns from the function it stands in, which therefore has to be
        // void. It leaves this helper only, and the calling test goes on.
        ASSERT_NE(tab, nullptr);
        tab->OnClicked();
        Frames(2);
    }
};

// Follows two values that may differ: the tab selected in the controller, which is the player's
// wish, and the active tab, which is the content the sign-in rules permit. The test walks through
// sign-in off, allowed but signed out, and signed in, and checks both along the way.
TEST_F(SocialPopupTest, TheSignInRulesDecideTheContentWhileTheWantedTabStaysSelected) {
    // Sign-in off: the player's own page, whatever was wanted; fresh and after closing.
    AllowSignIn(false);
    SocialInteractionPopup* popup = Open(std::nullopt);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::You);
    EXPECT_EQ(popup->AnalyticsScreenName(), "socialinteractionpopup_You");
    Close(popup);
    popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::You);
    // The wish is kept although the page shown is another one. Without it, signing in further down
    // could not bring the friend list back.
    EXPECT_EQ(popup->GetParts().tabController->SelectedTabId(), PopupTab::FriendList);
    // The tab lit is the page's, whichever tab is tapped.
    EXPECT_EQ(Lit(popup), PopupTab::You);
    TapTab(popup, PopupTab::LeaderboardGlobal);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::You);
    EXPECT_EQ(Lit(popup), PopupTab::You);
    TapTab(popup, PopupTab::FriendList);
    EXPECT_EQ(Lit(popup), PopupTab::You);

    // Allowed but not signed in: the connection-error page, "You" too.
    AllowSignIn(true);
    // Neither a refresh nor a frame stands between the switch and this check: the open popup
    // follows the setting by itself.
    EXPECT_EQ(popup->ActiveTab(), PopupTab::ConnectionError);
    EXPECT_EQ(Lit(popup), PopupTab::FriendList) << "the error page lights the selected tab";
    popup->GetParts().tabController->SelectTab(PopupTab::You);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::ConnectionError);

    // Signing in brings the selected tab back without reopening.
    popup->GetParts().tabController->SelectTab(PopupTab::FriendList);
    SignIn();
    popup->RefreshContent();
    EXPECT_EQ(popup->ActiveTab(), PopupTab::FriendList);
    EXPECT_EQ(Lit(popup), PopupTab::FriendList);
    EXPECT_EQ(Text(popup->GetParts().header), "Friends");
    Close(popup);
    // Opening without a tab after a close starts on the player's page again.
    popup = Open(std::nullopt);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::You);
}

TEST_F(SocialPopupTest, TheFriendListShowsItsCountNotesAndTodaysGiftIcons) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* list = popup->Content<SocialInteractionFriendsListContentView>();
    ASSERT_TRUE(list->IsShown());
    const auto& parts = list->FriendsParts();
    // Offline the manager's fetch fails at once: the error note, no count.
    EXPECT_EQ(Text(parts.middleText), "Something went wrong. Please try again later.");
    EXPECT_FALSE(parts.scrollGroup->ActiveSelf());

    std::vector<FriendData> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(Data(Record("P" + std::to_string(i), "C" + std::to_string(i), "Accepted", false, 0)));
    auto twelve = std::make_shared<FriendList>(records, 50);
    // The list goes straight to the view's handler, because the manager has no backend here that
    // could deliver one.
    list->OnFriendsListChanged(twelve);
    Frames(1);
    EXPECT_FALSE(Shown(parts.middleText));
    EXPECT_TRUE(parts.scrollGroup->ActiveSelf());
    EXPECT_EQ(Text(list->GetListParts().friendCount), "Friends: 12/50");
    EXPECT_EQ(parts.list->Count(), 12);

    // With a cap of zero or less the line "Friends: 12/50" has no sensible second number, so it is
    // hidden altogether, although the twelve friends are still there.
    for (int cap : {0, -1}) {
        list->OnFriendsListChanged(std::make_shared<FriendList>(records, cap));
        EXPECT_FALSE(Shown(list->GetListParts().friendCount)) << cap;
    }
    // An empty list and a null one are different answers. Empty means the fetch worked and found
    // nobody, which invites the player to share the code; null means it failed, which shows the
    // error note.
    list->OnFriendsListChanged(std::make_shared<FriendList>(std::vector<FriendData>{}, 50));
    EXPECT_EQ(Text(parts.middleText), "No friends added yet. Share your friend code!");
    list->OnFriendsListChanged(nullptr);
    EXPECT_EQ(Text(parts.middleText), "Something went wrong. Please try again later.");
    EXPECT_FALSE(Shown(list->GetListParts().friendCount));

    // Five gifts a day, two sent: the first two grey with a tick.
    ASSERT_EQ(list->GiftIcons().size(), 5u);
    list->OnSentGiftsChanged(2);
    std::vector<bool> available;
    for (GiftIconView* icon : list->GiftIcons()) available.push_back(icon->Available());
    EXPECT_EQ(available, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_TRUE(list->GiftIcons()[0]->Checkmark()->ActiveSelf());
    EXPECT_FALSE(list->GiftIcons()[2]->Checkmark()->ActiveSelf());

    // The last list handed over was null, so the twelve friends are put back, or the picture would
    // show the error note.
    list->OnFriendsListChanged(twelve);
    Frames(1);
    SavePicture("social_friends.png");
}

// Rows are matched to their case by display name and not by position, so the test does not depend
// on the order in which the list places its entries. The count at the end makes sure that no case
// was passed over.
TEST_F(SocialPopupTest, EachRowShowsTheButtonsAndStatusItsEntryAllows) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* content = popup->Content<SocialInteractionFriendsListContentView>();
    // The buttons are the names of their game objects. "GiftCooldown" is the exception: the test
    // adds that name itself when the cooldown's root is active.
    struct Case {
        const char* name;
        std::vector<std::string> buttons;
        std::string status;  // empty: hidden
        bool badge;
        bool remove;
    };
    const std::vector<Case> cases = {
        {"Sug", {"SendRequest"}, "", false, false},
        {"Snt", {"CancelRequest"}, "Waiting for confirmation", false, false},
        {"Rcv", {"Accept", "Decline"}, "Friend request", true, false},
        {"Gft", {"ReceiveGift"}, "Gift received!", false, true},
        {"Cool", {"GiftCooldown", "Visit"}, "", false, true},
        {"Free", {"SendGift", "Visit"}, "", false, true},
    };
    // Three at a time: the list gives views only to the rows in view.
    int checked = 0;
    // The three accepted friends differ only in gift and cooldown. "Gft" has a waiting gift and
    // 60000 ms left and shows only the collect button, so the gift goes before the cooldown.
    // "Cool" has the same time left without a gift and shows the cooldown. "Free" has neither and
    // may be sent one.
    for (auto batch : {std::vector<FriendData>{Data(Record("Sug", "S1", "Suggested", false, 0)),
                                               Data(Record("Snt", "S2", "Sent", false, 0)),
                                               Data(Record("Rcv", "S3", "Received", false, 0))},
                       std::vector<FriendData>{Data(Record("Gft", "S4", "Accepted", true, 60000)),
                                               Data(Record("Cool", "S5", "Accepted", false, 60000)),
                                               Data(Record("Free", "S6", "Accepted", false, 0))}}) {
    content->OnFriendsListChanged(std::make_shared<FriendList>(batch, 50));
    Frames(1);
    FriendsRecyclerLayout* rows = content->FriendsParts().list;
    for (int i = 0; i < rows->Count(); ++i) {
        FriendItemView* row = rows->GetElementView(i);
        // An index may have no view, or a view without an entry. Such rows are skipped here and
        // would be missed in the final count.
        if (!row || !row->Shown()) continue;
        const auto& p = row->GetParts();
        for (const Case& c : cases) {
            if (row->Shown()->DisplayName != c.name) continue;
            ++checked;
            std::vector<std::string> shown;
            for (Component* b : std::initializer_list<Component*>{p.accept, p.decline, p.sendRequest, p.cancelRequest,
                                                                  p.receiveGift, p.sendGift, p.visit})
                if (b->GetGameObject()->ActiveSelf()) shown.push_back(b->GetGameObject()->Name());
            // The cooldown is a plain game object and not a component, so it cannot stand in the
            // list above and is asked separately.
            if (p.giftCooldownRoot->ActiveSelf()) shown.insert(shown.begin(), "GiftCooldown");
            // Both sides are sorted, so the comparison is about which buttons show and not about
            // the order in which they were collected.
            std::sort(shown.begin(), shown.end());
            std::vector<std::string> want = c.buttons;
            std::sort(want.begin(), want.end());
            EXPECT_EQ(shown, want) << c.name;
            EXPECT_EQ(Shown(p.status) ? Text(p.status) : "", c.status) << c.name;
            EXPECT_EQ(p.exclamationBadge->ActiveSelf(), c.badge) << c.name;
            EXPECT_EQ(p.removeButtonRoot->ActiveSelf(), c.remove) << c.name;
            if (c.remove) {
                // The remove button stands with the row's buttons, just left
                // of the first shown and level with it (a recycled row too).
                auto box = [](GameObject* o) { return UI::RectTransform::Of(o)->WorldRect(); };
                // Starts beyond any real position, so the first active button always replaces it.
                // After the loop it holds the smallest x among the shown ones, and the middle
                // belongs to that same button.
                float first = 1e9f, middle = 0;
                for (GameObject* o : {p.receiveGift->GetGameObject(), p.sendGift->GetGameObject(),
                                      p.giftCooldownRoot, p.visit->GetGameObject()})
                    if (o->ActiveSelf() && box(o).x < first) {
                        first = box(o).x;
                        middle = box(o).y + box(o).height / 2;
                    }
                const RectF remove = box(p.remove->GetGameObject());
                // From the remove button's right edge to the first button's left edge. A remove
                // button at x 100 with width 40 beside a button at 150 leaves 10, which is within
                // 4 to 16; an overlap would come out negative.
                const float gap = first - (remove.x + remove.width);
                EXPECT_GE(gap, 4) << c.name;
                EXPECT_LE(gap, 16) << c.name;
                EXPECT_NEAR(remove.y + remove.height / 2, middle, 2) << c.name;
            }
            // A pending gift stops the cooldown timer; a running cooldown counts.
            if (std::string(c.name) == "Gft") {
                // This record also carries 60000 ms of cooldown, so the timer stands still because
                // of the gift and not for want of time to count.
                EXPECT_FALSE(row->CooldownTimerRuns());
            }
            if (std::string(c.name) == "Cool") {
                EXPECT_TRUE(row->CooldownTimerRuns());
            }
            if (std::string(c.name) == "Free") {
                // Offline the send is refused: no "sent" animation, the row free again.
                row->OnSendGiftClicked();
                // Checked without running a frame, as the refusal arrives inside the click.
                EXPECT_FALSE(row->SendAnimationRuns());
                EXPECT_FALSE(row->IsWaiting());
                EXPECT_TRUE(p.sendGift->GetGameObject()->ActiveSelf());
                // A confirmed send plays it, then frees the row.
                row->WaitForCallback(row->Shown()->UserId, true);
                // The refused send above has freed the row, so it is set waiting again by hand,
                // and then the good answer is delivered for the same user id.
                row->OnSendGiftCallbackReceived(row->Shown()->UserId, true);
                EXPECT_TRUE(row->SendAnimationRuns());
                // The answer alone does not free the row: it stays waiting for as long as the
                // animation runs, and both have ended a second later.
                EXPECT_TRUE(row->IsWaiting());
                Seconds(1);
                EXPECT_FALSE(row->SendAnimationRuns());
                EXPECT_FALSE(row->IsWaiting());
            }
        }
    }
    }
    // Two batches of three. Without this check, a row that got no view would drop its expectations
    // unnoticed.
    EXPECT_EQ(checked, 6);
}

// Remembers the plings asked for instead of drawing them.
class RecordingPlings final : public IPlingManager {
public:
    void Initialize(Timing*) override {}
    void ShowCurrencyPlings(GameObject* parent, const Currencies& currencies, const Decimal&, const Decimal&,
                            std::optional<Clip>) override {
        // Keeps the parent and the cash amount only. Any other currency in the gift is not
        // recorded.
        shown.push_back({parent, currencies.GetValue("Cash")});
    }
    void ShowPling(PlingType, GameObject*, Translation::ILocalizedStringPtr, TextStyleType) override {}
    std::vector<std::pair<GameObject*, std::int64_t>> shown;
};

TEST_F(SocialPopupTest, ACollectedGiftRisesAsPlingsAndUsedGiftIconsTurnGrey) {
    RecordingPlings plings;
    // The maker is shared by the whole program and now hands out a pointer to a local of this
    // test. It is set before the popup opens because the rows ask for their pling manager while
    // they are being made.
    IPlingManager::SetMaker([&](GameObject*) -> IPlingManager* { return &plings; });
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* content = popup->Content<SocialInteractionFriendsListContentView>();
    content->OnFriendsListChanged(std::make_shared<FriendList>(
        std::vector<FriendData>{Data(Record("Gft", "G1", "Accepted", true, 60000))}, 50));
    Frames(1);
    // The row exists by now and has its recorder, as the check below confirms, so the maker is
    // cleared here. Left in place, it would give later tests a pointer to an object that is gone.
    IPlingManager::SetMaker(nullptr);
    FriendItemView* row = content->FriendsParts().list->GetElementView(0);
    ASSERT_TRUE(row && row->Shown());
    ASSERT_EQ(row->GetParts().plingManager, &plings);
    // The avatar the friend chose is asked for (no bundle here: the default).
    EXPECT_NE(row->GetParts().avatar->Image()->GetSprite(), nullptr);
    // A failed collection (an empty gift) shows none; a collected one its cash over the list.
    row->WaitForCallback(row->Shown()->UserId, true);
    // An empty purse frees the row just as a full one does. Only the plings depend on there being
    // something in it.
    row->OnGiftReceived(row->Shown()->UserId, std::make_shared<Currencies>());
    EXPECT_TRUE(plings.shown.empty());
    EXPECT_FALSE(row->IsWaiting());
    row->WaitForCallback(row->Shown()->UserId, true);
    row->OnGiftReceived(row->Shown()->UserId,
                        std::make_shared<Currencies>(std::vector<Currency>{Currency::CashCurrency(500)}));
    ASSERT_EQ(plings.shown.size(), 1u);
    EXPECT_EQ(plings.shown[0].second, 500);
    EXPECT_NE(plings.shown[0].first, nullptr);
    EXPECT_FALSE(row->IsWaiting());

    // Used gift icons draw grey, the others in colour, also without the scene's materials.
    content->OnSentGiftsChanged(1);
    // Collects the shading of the images that have a material of their own; the others say nothing
    // about grey or colour and are left out.
    auto shading = [](GiftIconView* icon) {
        std::vector<Shading> out;
        for (UI::Image* image : icon->GetGameObject()->GetComponentsInChildren<UI::Image>())
            if (image->HasOwnMaterial()) out.push_back(image->GetMaterial()->GetShading());
        return out;
    };
    const auto used = shading(content->GiftIcons()[0]);
    const auto free = shading(content->GiftIcons()[1]);
    // The loop below would pass on an empty list, so a used icon must have at least one material
    // to look at. A free icon need not have any.
    ASSERT_FALSE(used.empty());
    for (Shading s : used) EXPECT_EQ(s, Shading::Greyscale);
    for (Shading s : free) EXPECT_NE(s, Shading::Greyscale);
    // The kit's gradient colours them: a used one takes the grey gradient, back again when free.
    auto gradients = [](GiftIconView* icon) {
        std::vector<FrameGradientType> out;
        // The tick's gradient is left out, since the question is only whether the gift itself
        // loses its colours.
        for (FrameGradient* g : icon->GetGameObject()->GetComponentsInChildren<FrameGradient>())
            if (g->GetGameObject()->Name() != "Check") out.push_back(g->GetFrameGradientType());
        return out;
    };
    for (FrameGradientType type : gradients(content->GiftIcons()[0])) EXPECT_EQ(type, FrameGradientType::Disabled);
    for (FrameGradientType type : gradients(content->GiftIcons()[1])) EXPECT_NE(type, FrameGradientType::Disabled);
    // Back to no gifts sent: the icon that has just turned grey must get its gradient back, so the
    // change works in both directions on the same view.
    content->OnSentGiftsChanged(0);
    for (FrameGradientType type : gradients(content->GiftIcons()[0])) EXPECT_NE(type, FrameGradientType::Disabled);
}

// Opens the popup once while nobody is signed in, then again after a sign-in. A player id
// remembered from the first time would leave the player's own row open to visits.
TEST_F(SocialPopupTest, RowsKnowThePlayerSignedInWhenTheListShowsNotWhenThePopupWasMade) {
    // Made while nobody is signed in.
    AllowSignIn(false);
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    Close(popup);
    AllowSignIn(true);
    // The same id that Record builds from the code "ME1", which makes the row "Me" the player's
    // own.
    SignIn("u-ME1");
    popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* content = popup->Content<SocialInteractionFriendsListContentView>();
    EXPECT_EQ(Text(content->FriendsParts().friendCode), "Your friend code: ANN123");
    content->OnFriendsListChanged(std::make_shared<FriendList>(
        std::vector<FriendData>{Data(Record("Me", "ME1", "Accepted", false, 0)),
                                Data(Record("Other", "OT1", "Accepted", false, 0))},
        50));
    Frames(1);
    std::map<std::string, bool> visitable;
    FriendsRecyclerLayout* rows = content->FriendsParts().list;
    for (int i = 0; i < rows->Count(); ++i)
        if (FriendItemView* row = rows->GetElementView(i); row && row->Shown())
            visitable[row->Shown()->DisplayName] = row->GetParts().visit->IsInteractable();
    // Comparing whole maps also catches a missing or an extra row. The player's own row has a
    // visit button that does not react, while the other friend's does.
    EXPECT_EQ(visitable, (std::map<std::string, bool>{{"Me", false}, {"Other", true}}));
}

TEST_F(SocialPopupTest, ThePlayersPageShowsTheAccountAndFollowsASignInWhileShown) {
    AllowSignIn(false);
    SocialInteractionPopup* popup = Open(PopupTab::You);
    ASSERT_NE(popup, nullptr);
    auto* you = popup->Content<SocialInteractionLoginContentView>();
    ASSERT_TRUE(you->IsShown());
    EXPECT_EQ(Text(popup->GetParts().header), "You");
    const auto& p = you->GetParts();
    EXPECT_EQ(Text(p.title), "Not signed in");
    EXPECT_EQ(Text(p.displayName), "Unknown player");
    EXPECT_FALSE(Shown(p.friendCode));
    EXPECT_EQ(Text(p.signInText), "Sign in to play with friends.\nYour account");
    // Signed out: the default avatar and no chooser.
    const SpritePtr defaultAvatar = UISpriteAssetCollection::Instance()->GetAsset(UISpriteType::DefaultAvatar);
    EXPECT_EQ(p.avatar->Image()->GetSprite(), defaultAvatar);
    EXPECT_FALSE(p.avatarButton->IsInteractable());
    SignIn();
    // Fired by hand, as SignIn only swaps the authentication. The page shown has to take the new
    // account from this event without being opened again.
    Server().Authenticator().AuthenticationChangedEvent.Fire(Server().Authenticator().Current(), nullptr);
    EXPECT_EQ(Text(p.title), "Signed in as");
    EXPECT_EQ(Text(p.displayName), "Ann");
    EXPECT_EQ(Text(p.friendCode), "Your friend code: ANN123");
    // Signed in: the account's avatar (none here: the default) and the chooser over this popup.
    EXPECT_EQ(p.avatar->Image()->GetSprite(), defaultAvatar);
    EXPECT_TRUE(p.avatarButton->IsInteractable());
    Frames(1);
    SavePicture("social_you.png");
    // The chooser must come up over the social popup and not replace it, hence the check below
    // that both are open.
    you->OnChangeAvatarClicked();
    Frames(2);
    auto* chooser = Popup<ChangeAvatarPopup>();
    ASSERT_TRUE(chooser && chooser->IsOpen());
    EXPECT_TRUE(popup->IsOpen());
    chooser->OnCloseClicked();
    Seconds(1);

    // Allowed and signed out: the error page asks for the sign-in.
    Server().Authenticator().SetCurrentAuthentication(std::make_shared<GameSparksNoAuthentication>(nullptr));
    AllowSignIn(true);
    EXPECT_EQ(popup->ActiveTab(), PopupTab::ConnectionError);
    EXPECT_EQ(Text(popup->GetParts().header), "Error");
    EXPECT_EQ(Text(popup->Content<SocialInteractionConnectionErrorContentView>()->Title()),
              "Sign in to play with friends.\nYour account");
}

TEST_F(SocialPopupTest, TheInviteButtonWaitsForACodeAndForTheRequestUnderWay) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::AddFriends);
    ASSERT_NE(popup, nullptr);
    auto* add = popup->Content<SocialInteractionFriendsAddContentView>();
    ASSERT_TRUE(add->IsShown());
    EXPECT_EQ(Text(popup->GetParts().header), "Add friends");
    KorvButton* invite = add->GetAddParts().inviteButton;
    EXPECT_FALSE(invite->IsInteractable());
    // Calls the handler that typing would reach, so this test needs neither focus nor a keyboard.
    add->OnInviteCodeInputChanged("ABC123");
    EXPECT_TRUE(invite->IsInteractable());
    // Offline the request is refused at once: the error popup, the button back.
    std::vector<std::string> screens;
    // Notes the screen name of generic popups only; for any other request, or none, the cast gives
    // null and nothing is added. The subscription is held in a local so that it lasts through the
    // click below.
    Subscription seen = Manager().CurrentPopupChangedEvent.Subscribe([&](PopupRequestPtr r) {
        if (auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(r)) screens.push_back(generic->AnalyticsScreenName());
    });
    add->OnSendRequestButtonClicked();
    Frames(2);
    EXPECT_EQ(screens, std::vector<std::string>{"friend_invite_code_error"});
    EXPECT_FALSE(add->IsWaiting());
    EXPECT_TRUE(invite->IsInteractable());
    // The refused code stays in the field, so the player can try again without typing it anew.
    EXPECT_EQ(add->Input(), "ABC123");
    // A pasted code longer than any real one is cut.
    add->OnInviteCodeInputChanged(std::string(40, 'X'));
    // Forty characters go in and exactly the maximum remains: the code is shortened, not refused
    // as a whole.
    EXPECT_EQ(add->Input().size(), SocialInteractionFriendsAddContentView::MaxCodeLength);

    // The same empty list that asks the player to share the code on the friends tab has a text of
    // its own on this one.
    add->OnFriendsSuggestionsChanged(std::make_shared<FriendList>(std::vector<FriendData>{}, 3));
    EXPECT_EQ(Text(add->FriendsParts().middleText), "No suggestions right now.");
}

TEST_F(SocialPopupTest, TheCodeFieldReadsArabicAndPersianDigitsAndReturnSendsTheCode) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::AddFriends);
    ASSERT_NE(popup, nullptr);
    auto* add = popup->Content<SocialInteractionFriendsAddContentView>();
    UI::InputField* field = add->GetAddParts().inputField;
    // Typed as a player would: a tap for the keyboard, then the text.
    UpdateCanvases();
    // The tap aims at the field's place on screen, so the canvases are brought up to date first.
    // It also gives the field the focus that the typed text needs.
    Tap(Center(field->GetRectTransform()));
    // U+0664 and U+0665 are the Arabic 4 and 5, U+06F6 and U+06F9 the Persian 6 and 9, so "AB" and
    // these four must read "AB4569".
    Input::Queue(InputEvent::Typed("AB\u0664\u0665\u06F6\u06F9"));
    Frames(1);
    EXPECT_EQ(add->Input(), "AB4569");
    EXPECT_EQ(field->GetText(), "AB4569") << "the field shows the code as it is sent";
    EXPECT_TRUE(add->GetAddParts().inviteButton->IsInteractable());
    struct Case {
        const char* typed;
        const char* read;
    };
    // The first two cases take the first and last digit of each range, where an off-by-one would
    // show. The other two make sure that plain text passes unchanged, including an accented letter
    // that, like these digits, takes two bytes in UTF-8.
    for (const Case& c : {Case{"\u0660\u0669", "09"}, Case{"\u06F0\u06F9", "09"}, Case{"Q7", "Q7"},
                          Case{"\u0661x\u06F2\u00E9", "1x2\u00E9"}})
        EXPECT_EQ(SocialInteractionFriendsAddContentView::WithPlainDigits(c.typed), c.read) << c.typed;

    // Return sends it: offline, the refusal comes back at once.
    std::vector<std::string> screens;
    Subscription seen = Manager().CurrentPopupChangedEvent.Subscribe([&](PopupRequestPtr r) {
        if (auto generic = std::dynamic_pointer_cast<GenericPopupRequest>(r)) screens.push_back(generic->AnalyticsScreenName());
    });
    // Unlike the test before, this one sends through the keyboard, so it also covers the way from
    // the Return key to the request. The field gives up its focus afterwards.
    Input::Queue(InputEvent::KeyDown(KeyCode::Return));
    Input::Queue(InputEvent::KeyUp(KeyCode::Return));
    Frames(2);
    EXPECT_EQ(screens, std::vector<std::string>{"friend_invite_code_error"});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(SocialPopupTest, TheAgeButtonOpensTheAboutYouPopupOverThePageWhichShowsTheNewAge) {
    AllowSignIn(false);
    SocialInteractionPopup* popup = Open(PopupTab::You);
    ASSERT_NE(popup, nullptr);
    const auto& p = popup->Content<SocialInteractionLoginContentView>()->GetParts();
    EXPECT_EQ(Text(p.age), "Age: Unknown");
    Click(p.ageButton);
    Frames(2);
    auto* aboutYou = Popup<AboutYouPopup>();
    ASSERT_TRUE(aboutYou && aboutYou->IsOpen());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(aboutYou->GetParts().closeButton->GetGameObject()->ActiveSelf());
    // The age screen may be of another kind, and the digit clicks below exist on the number pad
    // only, so the cast is checked first.
    auto* numpad = dynamic_cast<NumpadAgeInputScreen*>(aboutYou->VisibleAgeInputScreen());
    ASSERT_NE(numpad, nullptr);
    // The digits are entered from the left: 2 and then 7 make 27, the age the page shows after the
    // confirmation.
    numpad->OnNumberClicked(2);
    numpad->OnNumberClicked(7);
    aboutYou->OnConfirmClicked();
    Seconds(1);
    EXPECT_EQ(Text(p.age), "Age: 27");
    EXPECT_TRUE(popup->IsOpen());
    // A declined age reads as none.
    model->Game()->AboutYouData().SetAge(AboutYouData::UnknownAge);
    // Read straight after the change, with no frame in between: the page listens to the age data
    // and is not redrawn by the popup's closing alone.
    EXPECT_EQ(Text(p.age), "Age: Unknown");
}

TEST_F(SocialPopupTest, ARowsRemoveButtonOpensTheRemovalPopupOverTheSocialPopup) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* content = popup->Content<SocialInteractionFriendsListContentView>();
    // Kept in a local because the view is given this very list, and the entry removed from it at
    // the end has to disappear from the rows.
    auto list = std::make_shared<FriendList>(
        std::vector<FriendData>{Data(Record("Bo", "R1", "Accepted", false, 0)),
                                Data(Record("Cy", "R2", "Accepted", false, 0))},
        50);
    content->OnFriendsListChanged(list);
    Frames(1);
    FriendsRecyclerLayout* rows = content->FriendsParts().list;
    ASSERT_EQ(rows->Count(), 2);
    FriendItemView* row = nullptr;
    // Looks the row up by name, so the test does not depend on which of the two friends the list
    // puts first.
    for (int i = 0; i < rows->Count(); ++i)
        if (FriendItemView* r = rows->GetElementView(i); r && r->Shown() && r->Shown()->DisplayName == "Bo") row = r;
    ASSERT_NE(row, nullptr);
    // Filling the rows must keep the popup's sequence: without it the
    // removal popup waited in the queue behind the social popup.
    row->OnRemoveClicked();
    Frames(2);
    auto* removal = Popup<RemoveFriendPopup>();
    ASSERT_TRUE(removal && removal->IsOpen());
    // Both must be open at once: the removal popup asks its question on top, and the list stays
    // beneath it.
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Text(removal->GetParts().displayName), "Bo");
    // A removal from the shown list takes its row away.
    list->RemoveFriendEntry("R1");
    Frames(1);
    // Only the list was changed, by friend code and not by user id. No new list was handed to the
    // view, so the view has to follow changes in the one it holds.
    EXPECT_EQ(rows->Count(), 1);
}

// Opens the removal popup on its own, without the social popup beneath, and covers both results:
// the failed request keeps it open, while the success reported by hand closes it.
TEST_F(SocialPopupTest, AFailedRemovalKeepsThePopupOpenWithItsButtonsUnlocked) {
    auto entry = std::make_shared<Friend>(Data(Record("Bo", "R1", "Accepted", false, 0)));
    Manager().RequestSinglePopup(std::make_shared<RemoveFriendPopupRequest>(entry));
    Frames(2);
    auto* popup = Popup<RemoveFriendPopup>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_EQ(Text(popup->GetParts().displayName), "Bo");
    EXPECT_EQ(Text(popup->GetParts().level), "Level 7");
    // Offline the removal fails: the popup stays with its buttons unlocked.
    popup->OnConfirmClicked();
    // Holds straight after the click, because the failure arrives inside it. Buttons left locked
    // here would leave the player unable to try again.
    EXPECT_FALSE(popup->ButtonsLocked());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->GetParts().confirm->IsInteractable());
    popup->OnFriendRemoved(true);
    EXPECT_FALSE(popup->IsOpen());
}

class SocialPopupLayoutTest : public SocialPopupTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after the base constructor and before the test body, so the popup finds the shipped
    // texts of this language when it opens.
    SocialPopupLayoutTest() { Testing::UseShippedLocalization(GetParam()); }
    static RectF Box(const Component* c) { return UI::RectTransform::Of(c->GetGameObject())->WorldRect(); }
    // Two boxes are apart when one ends before the other begins, either across or up and down.
    // Touching edges count as apart: a box from 0 to 10 is clear of one that starts at 10.
    static bool Apart(const RectF& a, const RectF& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    }
    // The lines the text is laid out in at the size it is shown at.
    static int Lines(const KorvText& text) {
        const RectF box = Box(&text);
        UI::TextGenerationSettings settings = text.GetGenerationSettings({box.width, box.height});
        // Uses the size the text really has after fitting, and the nominal one when no fitted size
        // is known. Best fit is then switched off, so the generator cannot choose another size and
        // with it other line breaks.
        settings.fontSize = text.ActualFontSize() > 0 ? text.ActualFontSize() : text.FontSize();
        settings.resizeTextForBestFit = false;
        // Lets the text run past the bottom of its box, so lines that do not fit are counted too.
        settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
        UI::TextGenerator& generator = text.CachedTextGeneratorForLayout();
        generator.Populate(text.GetText(), settings);
        return generator.LineCount();
    }
};

TEST_P(SocialPopupLayoutTest, RowTextsClearTheRemoveButtonTheGiftNoteItsIconsAndTheSignInLineBreaksOnlyWhereItsTextDoes) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::FriendList);
    ASSERT_NE(popup, nullptr);
    auto* content = popup->Content<SocialInteractionFriendsListContentView>();
    // A friend's gift waiting: the name, the "received" line and the remove button at once.
    content->OnFriendsListChanged(std::make_shared<FriendList>(
        std::vector<FriendData>{Data(Record("Bert of the Bay", "B1", "Accepted", true, 0))}, 50));
    Frames(2);
    // Positions and fitted sizes are read from here on, so the layout has to be finished first.
    UI::Canvas::ForceUpdateCanvases();
    FriendItemView* row = content->FriendsParts().list->GetElementView(0);
    ASSERT_TRUE(row && row->Shown());
    const auto& p = row->GetParts();
    ASSERT_TRUE(p.removeButtonRoot->ActiveSelf());
    ASSERT_TRUE(Shown(p.status));
    // The remove button stands beside the collect button, not mid-row
    // between the name and the "received" line.
    RectF remove = Box(p.remove);
    const RectF collect = Box(p.receiveGift);
    EXPECT_GE(collect.x - (remove.x + remove.width), 4);
    EXPECT_LE(collect.x - (remove.x + remove.width), 16);
    EXPECT_NEAR(remove.y + remove.height / 2, collect.y + collect.height / 2, 2);
    // Wherever the letters stand in their boxes (right-aligned in Arabic and
    // Persian), they keep a few units from the button.
    remove = {remove.x - 6, remove.y - 4, remove.width + 12, remove.height + 8};
    for (const KorvText* text : {static_cast<const KorvText*>(p.displayName), static_cast<const KorvText*>(p.status)}) {
        EXPECT_TRUE(Apart(Box(text), remove)) << "\"" << text->GetText() << "\" against the remove button";
        // The box being clear is only half of it: the text must also fit inside its box, or
        // letters could run out of it and over the button.
        EXPECT_TRUE(Kit::TextFits(*text, text->ActualFontSize())) << "\"" << text->GetText() << "\"";
    }
    // The note before today's gift icons ends short of the first.
    const KorvText* giftsToday = nullptr;
    for (GameObject* child : content->GetListParts().giftArea->Children())
        if (child->Name() == "Label") giftsToday = child->GetComponent<KorvText>();
    ASSERT_NE(giftsToday, nullptr);
    ASSERT_FALSE(content->GiftIcons().empty());
    const RectF note = Box(giftsToday), icon = Box(content->GiftIcons()[0]);
    // Holds in each language, the ones read from the right included: the note stands left of the
    // icons, with at least 6 units between them.
    EXPECT_LE(note.x + note.width, icon.x - 6) << "\"" << giftsToday->GetText() << "\" against the first gift icon";
    EXPECT_TRUE(Kit::TextFits(*giftsToday, giftsToday->ActualFontSize())) << "\"" << giftsToday->GetText() << "\"";
    EXPECT_TRUE(Apart(note, Box(content->GetListParts().friendCount)));
    Frames(1);
    SavePicture(("social_layout_" + std::string(GetParam()) + ".png").c_str());

    TapTab(popup, PopupTab::You);
    auto* you = popup->Content<SocialInteractionLoginContentView>();
    ASSERT_TRUE(you->IsShown());
    Frames(1);
    UI::Canvas::ForceUpdateCanvases();
    const KorvText& signIn = *you->GetParts().signInText;
    const std::string shown = signIn.GetText();
    // Without a break in the text, the line count below would no longer test the two parts against
    // each other.
    ASSERT_NE(shown.find('\n'), std::string::npos) << shown;
    // "Sign in to play with friends.\nYour account" has one break and must take two lines. An
    // invitation too long for its box would wrap and make three.
    EXPECT_EQ(Lines(signIn), 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n'))) << shown;
    EXPECT_TRUE(Kit::TextFits(signIn, signIn.ActualFontSize())) << shown;
}

// The player's page as drawn, with the avatar's picture painted magenta:
// read from the right the avatar stands in the card's right half and the
// sign-in switch's blue knob left of its text; read from the left the other
// way round.
TEST_P(SocialPopupLayoutTest, ThePlayersPageReadsInTheLanguagesDirection) {
    AllowSignIn(true);
    SignIn();
    SocialInteractionPopup* popup = Open(PopupTab::You);
    ASSERT_NE(popup, nullptr);
    auto* you = popup->Content<SocialInteractionLoginContentView>();
    ASSERT_TRUE(you->IsShown());
    Frames(1);
    const KorvText& signIn = *you->GetParts().signInText;
    const bool mirrored = std::string(GetParam()) == "Arabic" || std::string(GetParam()) == "Persian";
    const auto& parts = you->GetParts();
    auto* picture = parts.avatar->GetGameObject()->FindChild("Picture")->GetComponent<UI::Image>();
    ASSERT_NE(picture, nullptr);
    // Without a sprite the image is a flat area, and full magenta is a colour that can be told
    // from the rest of the page when the pixels are searched.
    picture->SetSprite(nullptr);
    picture->SetColor(Color(1, 0, 1, 1));
    auto device = SavePicture(("social_you_" + std::string(GetParam()) + ".png").c_str());
    ASSERT_NE(device, nullptr);
    // The surface read from the device belongs to the test, and SDL's own function frees it on
    // each way out, a failed assertion included.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    const auto magenta = [](Color32 c) { return c.r > 200 && c.b > 200 && c.g < 60; };
    // Dark and close to grey: the brightest channel is under 120, and red and blue differ by less
    // than 30. The switch's strong blue is thus not taken for text.
    const auto letters = [](Color32 c) { return std::max({c.r, c.g, c.b}) < 120 && std::abs(c.r - c.b) < 30; };
    const RectF page = Box(parts.avatar->GetGameObject()->Parent()->GetComponent<UI::Image>());
    const float middle = page.x + page.width / 2;
    const RectF avatarRow = Box(parts.avatar);
    const Testing::PixelSpread avatar =
        Testing::SpreadOf(shot.get(), {page.x, avatarRow.y, page.width, avatarRow.height}, magenta);
    // The mean position means something only if enough pixels were found, so the count is checked
    // first.
    ASSERT_GT(avatar.count, 100) << "the avatar is drawn";
    // One comparison serves both directions: in Arabic and Persian the avatar's mean must lie
    // right of the middle, in the other languages it must not.
    EXPECT_EQ(avatar.meanX > middle, mirrored) << "avatar at x " << avatar.meanX << " on a card from x " << page.x;
    const RectF line = Box(&signIn);
    // As wide as the picture, since the switch stands outside the text's own box and may be on
    // either side of it.
    const RectF across{0, line.y, static_cast<float>(shot->w), line.height};
    // Blue has to be strong and well above red. A pixel of (60, 140, 230) counts; white and the
    // avatar's magenta do not, as their red is as high as their blue.
    const Testing::PixelSpread toggle =
        Testing::SpreadOf(shot.get(), across, [](Color32 c) { return c.b > 180 && c.b > c.r + 80; });
    const Testing::PixelSpread text = Testing::SpreadOf(shot.get(), across, letters);
    ASSERT_GT(toggle.count, 100) << "the switch is drawn";
    ASSERT_GT(text.count, 50) << "the sign-in text is drawn";
    EXPECT_EQ(toggle.meanX < text.meanX, mirrored)
        << "switch at x " << toggle.meanX << ", sign-in text at x " << text.meanX;
    // The invitation and the account it signs into ("Dein Konto") stand on
    // lines well apart, not as one paragraph: clear rows between their ink,
    // from the invitation's descenders to the account's tallest letter.
    std::vector<bool> inked;
    // Turns the text's box into one flag for each pixel row, true when the row holds at least one
    // letter pixel. The inner loop stops at the first one it finds.
    for (int y = static_cast<int>(line.y); y < static_cast<int>(line.y + line.height); ++y) {
        bool any = false;
        for (int x = static_cast<int>(line.x); x < static_cast<int>(line.x + line.width) && !any; ++x)
            any = letters(Testing::PixelAt(shot.get(), x, y));
        inked.push_back(any);
    }
    int widest = 0;
    const auto first = std::find(inked.begin(), inked.end(), true);
    // The base of the reverse iterator lies one past the last row with ink. Blank rows above and
    // below the text thus stay out of the measurement. With no ink at all the range is empty, the
    // widest gap stays 0 and the check fails.
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    // Each round measures the blank rows up to the next ink, then skips that ink. For the flags 1
    // 1 0 0 0 1 the first round finds a gap of 0 and moves to the third row, the second finds 3
    // and reaches the end.
    for (auto at = first; at < last;) {
        const auto end = std::find(at, last, true);
        widest = std::max(widest, static_cast<int>(end - at));
        at = end == last ? last : std::find(end, last, false);
    }
    // The gaps within a line, such as the one under an accent, are measured too, but only the
    // widest counts, and that is to be the one between the two lines.
    EXPECT_GE(widest, 9) << "clear rows between the sign-in text's two lines";
}

// Both layout tests run once for each of the twelve languages. The language becomes part of the
// test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, SocialPopupLayoutTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Dutch", "Polish",
                                           "Portuguese", "Russian", "Turkish", "Arabic", "Persian"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Korv
