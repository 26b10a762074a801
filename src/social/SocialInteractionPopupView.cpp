// The social popup, its rows and the removal popup as a scene would author
// them: a window with the tab bar on top, one panel per content, rows with
// name, level and score on the left and the row's buttons on the right.
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "social/AvatarView.h"
#include "social/FriendItemView.h"
#include "social/LeaderboardViews.h"
#include "social/SocialInteractionPopup.h"
#include "social/SocialLoginButton.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/RightToLeftMirror.h"

namespace Korv {

using Translation::Localization;
using PopupTab = SocialInteractionPopup::PopupTab;

namespace {

constexpr Vector2 WindowSize{820, 560};
// The background is 8 lower than the item it lies in and centred on it, so 4 stays free above and
// 4 below.
constexpr Vector2 RowSize{740, FriendItemElement::ItemSize - 8};
constexpr Vector2 ListSize{760, 290};
// Positions are centres with y pointing up. The list is 290 high, so its top edge stands at -105 +
// 145 = 40, which keeps it under the gift icons and the code field, both centred at y 100. A
// taller list needs a lower centre.
constexpr Vector2 ListPosition{0, -105};

// x is the button's centre, measured from the middle of the row. Accept at 170 and 130 wide covers
// 105 to 235, and Decline at 310 and 120 wide covers 250 to 370, which is just the right end of a
// 740 wide row. Check both edges when a width or an x changes.
KorvButton* RowButton(GameObject* row, const char* name, float x, ButtonStyleType style, const char* key,
                      float width = 150) {
    return Kit::Button(row, name, {width, 56}, {x, 0}, style, Localization::Key(key), FontSize::Size22);
}

// Builds one row with the buttons of all its uses at once. Several of them share a place, so they
// are alternatives: the view has to hide what does not fit the row's state, or they lie on top of
// each other.
FriendItemView* MakeRow(GameObject* parent) {
    GameObject* root = Kit::Node("FriendRow", parent, {RowSize.x, FriendItemElement::ItemSize});
    auto* element = root->AddComponent<UI::LayoutElement>();
    // The full item size, not the lower height of the background, so that the free strip between
    // two rows counts as part of the row.
    element->SetPreferredHeight(FriendItemElement::ItemSize);
    auto* view = root->AddComponent<FriendItemView>();
    view->SetLayoutElement(element);
    FriendItemView::Parts p;
    Kit::Frame(root, "Background", RowSize, {0, 0}, FrameGradientType::NormalOuter, 16);
    // The last value is half the side, 30 for 60, as with the small badges below (13 for 26).
    // Change the two together to keep the shape.
    UI::Image* levelBadge = Kit::Frame(root, "LevelBadge", {60, 60}, {-330, 0}, FrameGradientType::CashInner, 30);
    p.level = Kit::Text(levelBadge->GetGameObject(), "Level", {56, 40}, {0, 0}, TextStyleType::WhiteHeaderSh,
                        26);
    GameObject* avatarRoot = Kit::Node("Avatar", root, {64, 64}, {-258, 0});
    p.avatar = avatarRoot->AddComponent<AvatarView>();
    p.avatar->SetImage(Kit::Icon(avatarRoot, "Picture", {64, 64}, {0, 0}));
    // The name ends short of the remove button: in a right-to-left language
    // its letters stand at the box's right end.
    p.displayName = Kit::Text(root, "DisplayName", {220, 36}, {-105, 16}, TextStyleType::BlueDefault, 26,
                              UI::TextAnchor::MiddleLeft);
    // Shares its left edge with the name: -155 - 60 and -105 - 110 both give -215. It ends at -95,
    // where the status box begins, so widening one of the two pushes it into the other.
    p.score = Kit::Text(root, "Score", {120, 28}, {-155, -20}, TextStyleType::GrayDarkDefault, 20,
                        UI::TextAnchor::MiddleLeft);
    p.status = Kit::Text(root, "Status", {170, 28}, {-10, -20}, TextStyleType::GreenDefault, 20,
                         UI::TextAnchor::MiddleLeft);
    // Centred on the upper right corner of the level badge's box, at -330 + 30 and 0 + 30. The
    // part kept is the game object, not the image, so the frame and its mark are switched
    // together.
    p.exclamationBadge =
        Kit::Frame(root, "Badge", {26, 26}, {-300, 30}, FrameGradientType::PersonalSaleInner, 13)->GetGameObject();
    Kit::Text(p.exclamationBadge, "Mark", {26, 26}, {0, 1}, TextStyleType::WhiteHeaderSh, 20,
              UI::TextAnchor::MiddleCenter, Localization::Literal("!"));

    p.accept = RowButton(root, "Accept", 170, ButtonStyleType::RectangleGreen, "accept", 130);
    p.decline = RowButton(root, "Decline", 310, ButtonStyleType::RectangleRed, "decline", 120);
    // This button, the cancel button and the gift button below all stand at 270 with a width of
    // 190, covering 175 to 365. They also cover Accept and Decline, so at most one of these sets
    // can be shown.
    p.sendRequest = RowButton(root, "SendRequest", 270, ButtonStyleType::RectangleGreen, "add_friend", 190);
    p.cancelRequest = RowButton(root, "CancelRequest", 270, ButtonStyleType::RectangleRed, "cancel", 190);
    p.receiveGift = RowButton(root, "ReceiveGift", 270, ButtonStyleType::RectangleGold, "collect_gift", 190);
    p.sendGift = RowButton(root, "SendGift", 150, ButtonStyleType::RectangleGreen, "send_gift", 150);
    p.visit = RowButton(root, "Visit", 300, ButtonStyleType::RectangleBlue, "visit", 120);
    // Same centre and size as the send gift button, so the remaining time can take that button's
    // place without moving Visit beside it.
    UI::Image* cooldown = Kit::Frame(root, "GiftCooldown", {150, 56}, {150, 0}, FrameGradientType::Disabled, 14);
    p.giftCooldownRoot = cooldown->GetGameObject();
    p.giftCooldown = Kit::Text(p.giftCooldownRoot, "Time", {140, 40}, {0, 0}, TextStyleType::WhiteHeaderSh,
                               FontSize::Size22);
    // The row places it left of its first shown button.
    GameObject* removeRoot = Kit::Node("RemoveRoot", root, {40, 40}, {35, 0});
    p.removeButtonRoot = removeRoot;
    p.remove = Kit::Button(removeRoot, "Remove", {40, 40}, {0, 0}, ButtonStyleType::RoundedRed,
                           Localization::Literal("×"), 24);

    // Accept and SendRequest end in one handler, as Decline and CancelRequest do in another. The
    // handlers get no argument, so they cannot tell from the call which of the two buttons was
    // tapped.
    p.accept->OnClick.Add([view] { view->OnAcceptClicked(); }, view);
    p.sendRequest->OnClick.Add([view] { view->OnAcceptClicked(); }, view);
    p.decline->OnClick.Add([view] { view->OnDeclineClicked(); }, view);
    p.cancelRequest->OnClick.Add([view] { view->OnDeclineClicked(); }, view);
    p.receiveGift->OnClick.Add([view] { view->OnReceiveGiftClicked(); }, view);
    p.sendGift->OnClick.Add([view] { view->OnSendGiftClicked(); }, view);
    p.visit->OnClick.Add([view] { view->OnVisitClicked(); }, view);
    p.remove->OnClick.Add([view] { view->OnRemoveClicked(); }, view);
    // The parts are a local that ends with this function, so a new part has to be filled in above
    // this call to reach the view.
    view->SetParts(p);
    return view;
}

// The panels share one place in the window, moved 40 down to leave room for the tab bar. Each
// starts hidden, since otherwise they would be drawn over one another before a tab is chosen.
GameObject* Panel(GameObject* window, const char* name) {
    GameObject* panel = Kit::Node(name, window, {WindowSize.x - 40, 440}, {0, -40});
    panel->SetActive(false);
    return panel;
}

// Fills the parts that the friend list and the add friends page have in common. Each page then
// sets its own parts in a separate call, so a change here shows on both.
void FriendsParts(SocialInteractionFriendsContentView* view, GameObject* panel) {
    SocialInteractionFriendsContentView::Parts p;
    p.friendCode = Kit::Text(panel, "FriendCode", {360, 34}, {-190, 158}, TextStyleType::BlueDefault, FontSize::Size22,
                             UI::TextAnchor::MiddleLeft);
    // The list gets MakeRow as the maker of its rows. A row is 740 wide in a list of 760, which
    // leaves 10 on either side.
    p.list = Kit::MakeScrollList<FriendsRecyclerLayout, FriendItemView>(
        panel, "List", ListSize, ListPosition, 0, [](GameObject* parent) { return MakeRow(parent); }, true);
    p.list->SetPlingParent(panel);
    // The text below stands at the list's centre but is a child of the panel, not of the list, so
    // it can stay visible while the whole scroll group is hidden.
    p.scrollGroup = p.list->GetGameObject();
    p.middleText = Kit::Text(panel, "MiddleText", {600, 80}, ListPosition, TextStyleType::GrayDarkDefault,
                             FontSize::Size30);
    view->SetFriendsParts(p);
}

// Box and ribbon are handed over together as the icon's pictures, the check mark separately as an
// object to switch. The check starts hidden, so a new icon looks like a gift not yet ticked.
GiftIconView* MakeGiftIcon(GameObject* parent) {
    GameObject* root = Kit::Node("GiftIcon", parent, {52, 52});
    root->AddComponent<UI::LayoutElement>()->SetPreferredWidth(52);
    auto* icon = root->AddComponent<GiftIconView>();
    UI::Image* box = Kit::Frame(root, "Box", {44, 44}, {0, 0}, FrameGradientType::GoldInner, 10);
    UI::Image* ribbon = Kit::Frame(root, "Ribbon", {10, 44}, {0, 0}, FrameGradientType::PersonalSaleInner, 3);
    UI::Image* check = Kit::Frame(root, "Check", {24, 24}, {16, -16}, FrameGradientType::CashInner, 12);
    Kit::Text(check->GetGameObject(), "Tick", {24, 24}, {0, 1}, TextStyleType::WhiteHeaderSh, FontSize::Size18,
              UI::TextAnchor::MiddleCenter, Localization::Literal("✓"));
    icon->SetParts({box, ribbon}, check->GetGameObject());
    check->GetGameObject()->SetActive(false);
    return icon;
}

}  // namespace

// Builds the whole popup under an inactive root and returns it still inactive; showing it is left
// to the caller. Each content gets its parts before the popup gets the list of contents, so the
// popup never receives a half-built page.
SocialInteractionPopup* SocialInteractionPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("SocialInteractionPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<SocialInteractionPopup>();
    Parts parts;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // The window makes both texts and hands them back through the two pointers. The title is kept
    // as the popup's header, while the subtitle has no use here and is hidden.
    GameObject* window = Kit::Window(root, popup, WindowSize, BannerGradientType::Blue, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    parts.header = title;

    // The tabs: the world and country boards, friends, add friends, you.
    auto* tabs = window->AddComponent<TabController>();
    std::vector<TabView*> tabViews;
    int i = 0;
    // The order of the pairs sets the places from left to right and the order in which the
    // controller receives the tabs.
    for (auto [tab, key] : {std::pair{PopupTab::LeaderboardGlobal, "leaderboard.world_tab"},
                            std::pair{PopupTab::LeaderboardLocal, "leaderboard.country_tab"},
                            std::pair{PopupTab::FriendList, "social_menu_friends"},
                            std::pair{PopupTab::AddFriends, "find_friends"}, std::pair{PopupTab::You, "social_menu_you"}}) {
        // Five tabs of 148 at steps of 156 leave gaps of 8. The centres run from -312 through 0 to
        // 312, so the outer edges lie at 386, inside the window's half width of 410. A sixth tab
        // would need a new start, step and width.
        KorvButton* b = Kit::TabButton(window, std::string("Tab") + key, {148, 52}, {-312.0f + 156.0f * i, 196},
                                       Localization::Key(key), FontSize::Size22);
        auto* view = b->GetGameObject()->AddComponent<TabView>();
        view->SetTabId(tab);
        view->SetButton(b);
        b->OnClick.Add([view] { view->OnClicked(); }, view);
        tabViews.push_back(view);
        // Only the friends tab carries a badge. It is a child of the button, so it moves along
        // when the tabs are mirrored.
        if (tab == PopupTab::FriendList)
            parts.friendsTabBadge =
                Kit::Frame(b->GetGameObject(), "Badge", {26, 26}, {64, 20}, FrameGradientType::PersonalSaleInner, 13)
                    ->GetGameObject();
        ++i;
    }
    // Called after the loop, when the vector holds all the tabs.
    tabs->SetTabs(tabViews);
    // Read from the right: the world board's tab first on the right.
    auto* tabsMirror = window->AddComponent<RightToLeftMirror>();
    // Only the tabs are added to this mirror, because the panels in the same window arrange their
    // own contents.
    for (TabView* tab : tabViews) tabsMirror->Add(UI::RectTransform::Of(tab->GetGameObject()));
    tabsMirror->Apply();
    parts.tabController = tabs;

    // The friend list with today's gifts.
    GameObject* listPanel = Panel(window, "FriendList");
    auto* list = listPanel->AddComponent<SocialInteractionFriendsListContentView>();
    FriendsParts(list, listPanel);
    SocialInteractionFriendsListContentView::ListParts lp;
    // The base parts are already set by FriendsParts; these are the ones only this page has.
    lp.giftArea = Kit::Node("Gifts", listPanel, {380, 60}, {170, 100});
    // Right-aligned, so its box ends a little short of the first icon.
    Kit::Text(lp.giftArea, "Label", {150, 44}, {-143, 0}, TextStyleType::BlueDefault, 20,
              UI::TextAnchor::MiddleRight, Localization::Key("gifts_today"));
    // Five icons need 5 * 52 + 4 * 4 = 276 of the 280 width. A sixth would need 332, so more gifts
    // a day call for a wider area or smaller icons.
    lp.giftIconParent = Kit::Node("Icons", lp.giftArea, {280, 56}, {80, 0});
    auto* row = lp.giftIconParent->AddComponent<UI::HorizontalLayoutGroup>();
    row->SetSpacing(4);
    // The page gets a maker instead of finished icons, so their number is not fixed here.
    lp.makeGiftIcon = [](GameObject* p) { return MakeGiftIcon(p); };
    lp.friendCount = Kit::Text(listPanel, "FriendCount", {300, 34}, {-230, 100}, TextStyleType::GrayDarkDefault,
                               FontSize::Size22, UI::TextAnchor::MiddleLeft);
    list->SetListParts(lp);

    // Adding friends by code, above the suggestions.
    GameObject* addPanel = Panel(window, "AddFriends");
    auto* add = addPanel->AddComponent<SocialInteractionFriendsAddContentView>();
    FriendsParts(add, addPanel);
    SocialInteractionFriendsAddContentView::AddParts ap;
    // The field covers -310 to 50 and the invite button 70 to 270, leaving 20 between them. The
    // length limit comes from the page's own constant, so field and page cannot disagree about it.
    ap.inputField = Kit::TextField(addPanel, "CodeField", {360, 64}, {-130, 100}, Localization::Key("friend_code_hint"),
                                   false, static_cast<int>(SocialInteractionFriendsAddContentView::MaxCodeLength));
    ap.inputField->OnValueChanged.Add([add](const std::string& text) { add->OnInviteCodeInputChanged(text); }, add);
    // Return sends the code, as the invite button does.
    ap.inputField->OnSubmit.Add([add](const std::string&) { add->OnSendRequestButtonClicked(); }, add);
    ap.inviteButton = Kit::Button(addPanel, "Invite", {200, 60}, {170, 100}, ButtonStyleType::RectangleGreen,
                                  Localization::Key("invite"), 26);
    ap.inviteButton->OnClick.Add([add] { add->OnSendRequestButtonClicked(); }, add);
    // Set after the field and button exist, in addition to the shared parts from FriendsParts.
    add->SetAddParts(ap);

    // The player's own page and the connection-error note.
    GameObject* youPanel = Panel(window, "You");
    auto* you = youPanel->AddComponent<SocialInteractionLoginContentView>();
    SocialInteractionLoginContentView::Parts yp;
    UI::Image* card = Kit::Frame(youPanel, "Card", {620, 230}, {0, 40}, FrameGradientType::NormalOuter, 22);
    // The avatar on the card's left with its button below, the texts beside it.
    GameObject* avatarRoot = Kit::Node("Avatar", card->GetGameObject(), {120, 120}, {-220, 25});
    yp.avatar = avatarRoot->AddComponent<AvatarView>();
    yp.avatar->SetImage(Kit::Icon(avatarRoot, "Picture", {120, 120}, {0, 0}));
    yp.avatarButton = Kit::Button(card->GetGameObject(), "AvatarButton", {150, 50}, {-220, -70},
                                  ButtonStyleType::RectangleBlue, Localization::Key("avatar_button"), FontSize::Size22);
    yp.avatarButton->OnClick.Add([you] { you->OnChangeAvatarClicked(); }, you);
    yp.title = Kit::Text(card->GetGameObject(), "Title", {420, 40}, {80, 80}, TextStyleType::GrayDarkDefault,
                         FontSize::Size22);
    yp.displayName = Kit::Text(card->GetGameObject(), "DisplayName", {420, 56}, {80, 30}, TextStyleType::BlueDefault,
                               FontSize::Size40);
    yp.friendCode = Kit::Text(card->GetGameObject(), "FriendCode", {420, 40}, {80, -25}, TextStyleType::BlueDefault,
                              FontSize::Size22);
    // The age under the code, its button beside it.
    yp.age = Kit::Text(card->GetGameObject(), "Age", {250, 40}, {-5, -75}, TextStyleType::GrayDarkDefault,
                       FontSize::Size22, UI::TextAnchor::MiddleLeft);
    // The age text ends at 120 and the button begins at 135, so a longer age line has to fit its
    // 250 wide box.
    yp.ageButton = Kit::Button(card->GetGameObject(), "AgeButton", {150, 50}, {210, -75}, ButtonStyleType::RectangleBlue,
                               Localization::Key("change_age"), FontSize::Size22);
    yp.ageButton->OnClick.Add([you] { you->OnChangeAgeClicked(); }, you);
    yp.signInText = Kit::Text(youPanel, "SignInText", {460, 80}, {-80, -150}, TextStyleType::GrayDarkDefault,
                              FontSize::Size22);
    // Its lines break only where the text does: a long one shrinks instead
    // of leaving its last word on a line of its own.
    yp.signInText->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    // Its two lines are two things, the invitation and the account the
    // switch signs into: set apart, they do not read as one paragraph.
    yp.signInText->SetLineSpacing(1.4f);
    // The switch is 140 wide and ends at 310, and the text on its left begins at -310: together
    // they line up with the edges of the 620 wide card. The text ends at 150, 20 short of the
    // switch.
    yp.loginButton = SocialLoginButton::Create(youPanel, {240, -150});
    you->SetParts(yp);
    // Read from the right: the avatar at the card's right, each button left
    // of its line, the sign-in switch left of its text.
    RightToLeftMirror::OfChildren(card->GetGameObject());
    // The card's contents are placed relative to the card, the text and switch relative to the
    // panel, hence one call for each. Both come after their children are made; a child added later
    // would not be there to be found.
    RightToLeftMirror::OfChildren(youPanel);
    GameObject* errorPanel = Panel(window, "ConnectionError");
    auto* error = errorPanel->AddComponent<SocialInteractionConnectionErrorContentView>();
    error->SetTitle(Kit::Text(errorPanel, "Title", {700, 200}, {0, 40}, TextStyleType::GrayDarkDefault,
                              FontSize::Size30));
    using Category = SocialInteractionLeaderboardContentView::LeaderboardCategory;
    // Both boards are the same content class and differ only in the category. Each builds its own
    // parts inside the panel it is given.
    auto* world = SocialInteractionLeaderboardContentView::Create(Panel(window, "LeaderboardGlobal"), Category::Global);
    auto* country = SocialInteractionLeaderboardContentView::Create(Panel(window, "LeaderboardLocal"), Category::Local);
    // The first five stand in the order of the tabs. The connection error comes last and has no
    // tab of its own, so contents and tabs differ in number.
    parts.contents = {world, country, list, add, you, error};
    popup->SetParts(parts);
    return popup;
}

// Builds the popup inactive, like the one above, but writes straight into its parts, which a
// static member may do. Name and level are made without a text here and have to be filled for the
// friend in question before the popup is shown.
RemoveFriendPopup* RemoveFriendPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("RemoveFriendPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<RemoveFriendPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 400}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("remove_friend"));
    subtitle->GetGameObject()->SetActive(false);
    popup->_parts.displayName = Kit::Text(window, "DisplayName", {480, 50}, {0, 60}, TextStyleType::BlueDefault,
                                          36);
    popup->_parts.level = Kit::Text(window, "Level", {480, 36}, {0, 10}, TextStyleType::GrayDarkDefault,
                                    26);
    // The question is the same for every friend, so it is not kept among the parts.
    Kit::Text(window, "Question", {480, 60}, {0, -50}, TextStyleType::GrayDarkDefault, 26,
              UI::TextAnchor::MiddleCenter, Localization::Key("confirm_friend_remove"));
    popup->_parts.confirm = Kit::Button(window, "Confirm", {240, 70}, {0, -130}, ButtonStyleType::RectangleRed,
                                        Localization::Key("remove"), FontSize::Size30);
    popup->_parts.confirm->OnClick.Add([popup] { popup->OnConfirmClicked(); }, popup);
    return popup;
}

}  // namespace Korv
