/*
 * Runs the tabbed social screen. A chosen tab, a sign-in change or a settings change ends in
 * ShowContent, which applies the access rules, hides the old page and shows the new one. The popup
 * subscribes to its services in Open and lets go in Closed, while the tab subscription lasts from
 * Initialize to OnDestroy. Pages that follow events do the same one level down: they subscribe in
 * Show and let go in Hide. The friends pages ask FriendsManager for a list and draw it when the
 * matching event arrives, so they must be subscribed before they ask.
 */
#include "social/SocialInteractionPopup.h"

#include "social/SocialLoginButton.h"

#include "backend/GameSparksAssetBundle.h"
#include "social/AvatarView.h"

#include "backend/FriendData.h"
#include "backend/GameSparksAuthentication.h"
#include "backend/GameSparksAuthenticationController.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksServer.h"
#include "buildings/BuildingImage.h"
#include "content/localization/Localization.h"
#include "core/services/Timing.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "game/constants/KorvGameConstants.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "island/IslandsManager.h"
#include "privacy/AboutYouData.h"
#include "privacy/AboutYouPopup.h"
#include "privacy/Settings.h"
#include "social/AvatarView.h"
#include "social/FriendItemView.h"
#include "social/FriendsManager.h"
#include "social/SocialEnumExtensions.h"
#include "social/SocialInteractionPopupRequest.h"
#include "ui/FrameGradient.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSequence.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;
using PopupTab = SocialInteractionPopup::PopupTab;

// These names become part of the strings AnalyticsScreenName returns, so renaming one here changes
// the reported screen name too.
KORV_ENUM_NAMES(SocialInteractionPopup::PopupTab, {PopupTab::None, "None"},
                {PopupTab::ConnectionError, "ConnectionError"}, {PopupTab::LeaderboardLocal, "LeaderboardLocal"},
                {PopupTab::LeaderboardGlobal, "LeaderboardGlobal"}, {PopupTab::FriendList, "FriendList"},
                {PopupTab::AddFriends, "AddFriends"}, {PopupTab::You, "You"})

// Contents.

std::string SocialInteractionPopupContent::AnalyticsScreenName() const {
    // The page gives its tab as a plain integer, so it is cast back before the lookup: value 2
    // gives socialinteractionpopup_FriendList.
    return "socialinteractionpopup_" + EnumNames<PopupTab>::Name(static_cast<PopupTab>(PopupTabValue()));
}

// The flag is set before the object is activated, so code that runs during activation already sees
// the page as shown.
void SocialInteractionPopupContent::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    _activePopupSequence = activePopupSequence;
    _shown = true;
    GetGameObject()->SetActive(true);
}

// Resetting the sequence means that a callback arriving after this gets null from lock() instead
// of the sequence the page was shown in.
void SocialInteractionPopupContent::Hide() {
    _activePopupSequence.reset();
    _shown = false;
    GetGameObject()->SetActive(false);
}

// Hide is virtual, so a page destroyed while shown still drops its own subscriptions and its
// frame-rate request. A page already hidden is skipped and its Hide does not run again.
void SocialInteractionPopupContent::OnDestroy() {
    if (_shown) Hide();
}

// The popup.

std::string SocialInteractionPopup::AnalyticsScreenName() const {
    // With no content shown there is no tab to name; the popup's own name stands.
    SocialInteractionPopupContent* content = _activeContent.Get();
    // The access rules can put another page up than the tab selected; the name reported is that of
    // the page on screen.
    return content ? content->AnalyticsScreenName() : "socialinteractionpopup";
}

// Tells which page is on screen, not which tab is selected. With FriendList selected and sign-in
// not allowed this gives You. It is empty when no page is active or the active one has been
// destroyed.
std::optional<PopupTab> SocialInteractionPopup::ActiveTab() const {
    SocialInteractionPopupContent* content = _activeContent.Get();
    if (!content) return std::nullopt;
    return static_cast<PopupTab>(content->PopupTabValue());
}

void SocialInteractionPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model, or with a service missing from it, the pointers stay null, and the
    // methods below test them before use.
    if (popupViewModel) {
        if (auto* server = popupViewModel->Get<GameSparksServer>()) {
            _authenticator = &server->Authenticator();
            _authenticationController = &server->AuthenticationController();
        }
        _settings = popupViewModel->Get<Settings>();
        _friendsManager = popupViewModel->Get<FriendsManager>();
    }
    if (_parts.tabController) {
        _parts.tabController->Initialize();
        // Kept apart from the subscriptions made in Open, because Unfollow clears those on every
        // close and the tabs have to keep working on the next opening.
        _tabChanged = _parts.tabController->TabChangedEvent.Subscribe([this](PopupTab tab) { ShowContent(tab); });
    }
    // All pages are set up here, shown or not, so that a later Show finds its services already
    // looked up.
    for (SocialInteractionPopupContent* content : _parts.contents) content->Initialize(model, popupViewModel);
}

// Chooses the first page in this order: the tab named by the request, then the page still active,
// then the player's own page. Closed clears the active page, so the second choice matters only
// when Open runs again without a close between.
void SocialInteractionPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Open can run twice in a row. Without this the older subscriptions would stay and each event
    // would be handled twice.
    Unfollow();
    if (_authenticator)
        _openSubscriptions.push_back(_authenticator->AuthenticationChangedEvent.Subscribe(
            [this](const GameSparksAuthenticator::Authentication&, const GameSparksAuthenticator::Authentication&) {
                RefreshContent();
            }));
    // A setting can decide whether sign-in is allowed, so the access rules are run again after
    // each change.
    if (_settings) _openSubscriptions.push_back(_settings->SettingChangedEvent().Subscribe([this] { RefreshContent(); }));
    // The badge depends on both friend requests and gifts, so either event has to update it.
    if (_friendsManager) {
        _openSubscriptions.push_back(
            _friendsManager->FriendListChangedEvent.Subscribe([this](const FriendListPtr&) { UpdateFriendsTabBadge(); }));
        _openSubscriptions.push_back(_friendsManager->GiftsChangedEvent.Subscribe([this] { UpdateFriendsTabBadge(); }));
    }
    PopupTab wanted = PopupTab::You;
    auto typed = GetRequest<SocialInteractionPopupRequest>();
    if (typed && typed->PopupTab())
        wanted = *typed->PopupTab();
    else if (auto active = ActiveTab())
        wanted = *active;
    if (_parts.tabController) {
        // When the wanted tab is selected already there is no change of tab to wait for, so the
        // page is shown directly. Otherwise SelectTab leads to ShowContent through the
        // TabChangedEvent subscription.
        const auto& selected = _parts.tabController->SelectedTabId();
        if (selected && *selected == wanted)
            ShowContent(wanted);
        else
            _parts.tabController->SelectTab(wanted);
    } else {
        ShowContent(wanted);
    }
    // The events report later changes only, so the badge gets its first state here.
    UpdateFriendsTabBadge();
}

// Takes the tab wanted and works out the page to show. With FriendList wanted, a connection
// failure gives ConnectionError, sign-in not allowed gives You, and otherwise FriendList itself is
// shown. The failure is tested first, so it wins when both apply.
void SocialInteractionPopup::ShowContent(PopupTab tab) {
    // Without a controller both values are false: there is no failure to show, but nothing is
    // allowed either, so every tab except ConnectionError ends at You.
    const bool connectionFailure = _authenticationController && _authenticationController->HasConnectionFailure();
    const bool allowed = _authenticationController && _authenticationController->AuthenticationAllowed();
    // The access rules: a connection failure shows the error page, sign-in
    // turned off shows the player's own page; the selected tab stays.
    if (tab != PopupTab::ConnectionError && connectionFailure)
        tab = PopupTab::ConnectionError;
    else if (tab != PopupTab::ConnectionError && tab != PopupTab::You && !allowed)
        tab = PopupTab::You;
    // The highlight follows the page shown (the selection itself stays, so
    // a sign-in brings the selected page back); the error page has no tab
    // of its own and lights the selected one.
    if (_parts.tabController) {
        const auto& selected = _parts.tabController->SelectedTabId();
        // Empty only when the error page is up and no tab has been selected yet; the highlights
        // are then left as they are.
        const std::optional<PopupTab> lit = tab != PopupTab::ConnectionError ? std::optional<PopupTab>(tab) : selected;
        if (lit)
            for (TabView* view : _parts.tabController->Tabs()) view->ToggleSelection(*lit);
    }
    // A page already up is not hidden and shown again, so a sign-in or settings event does not
    // reload its list. The highlight is set before this return because a click can have moved it:
    // with sign-in not allowed, choosing FriendList while You is shown has to light You again.
    if (auto active = ActiveTab(); active && *active == tab) return;
    // The ActiveSelf test also catches pages that are active in the scene without having gone
    // through Show.
    for (SocialInteractionPopupContent* content : _parts.contents)
        if (content->IsShown() || content->GetGameObject()->ActiveSelf()) content->Hide();
    // Cleared before the search, so a tab that no page serves ends with no active page and the
    // header keeps its last text.
    _activeContent = nullptr;
    // The loop does not stop at a match: if two pages gave the same tab value, the later one would
    // be shown.
    for (SocialInteractionPopupContent* content : _parts.contents)
        if (static_cast<PopupTab>(content->PopupTabValue()) == tab) _activeContent = content;
    SocialInteractionPopupContent* active = _activeContent.Get();
    if (!active) return;
    // The page gets the sequence of the popup's own request, so the popups it asks for join that
    // sequence; without a request it gets null.
    auto request = GetRequest<PopupRequest>();
    active->Show(request ? request->ParentPopupSequence() : nullptr);
    if (_parts.header) _parts.header->SetLocalizedString(active->HeaderText());
}

// Runs the rules again for the selected tab, not for the page on screen. That is how the player
// gets from the error page back to the tab chosen before, once the failure is gone.
void SocialInteractionPopup::RefreshContent() {
    if (!_parts.tabController) return;
    if (const auto& selected = _parts.tabController->SelectedTabId()) ShowContent(*selected);
}

// Without a FriendsManager the badge is switched off, not left in whatever state the scene gave
// it.
void SocialInteractionPopup::UpdateFriendsTabBadge() {
    if (!_parts.friendsTabBadge) return;
    _parts.friendsTabBadge->SetActive(_friendsManager &&
                                      (_friendsManager->HasFriendRequest() || _friendsManager->HasPendingGift()));
}

// Destroying the Subscription objects ends them. The tab subscription is not among them and stays.
void SocialInteractionPopup::Unfollow() { _openSubscriptions.clear(); }

// The subscriptions go first, so no event can bring a page back while the pages are being hidden.
void SocialInteractionPopup::Closed() {
    Unfollow();
    for (SocialInteractionPopupContent* content : _parts.contents)
        if (content->IsShown()) content->Hide();
    // ShowContent returns early when the active page already has the wanted tab. If this stayed
    // set, the next Open for the same tab would leave the hidden page hidden.
    _activeContent = nullptr;
    Popup::Closed();
}

// The handlers capture this, so both the opening's subscriptions and the one on the tabs have to
// end before the popup is gone.
void SocialInteractionPopup::OnDestroy() {
    Unfollow();
    _tabChanged.Reset();
    Popup::OnDestroy();
}

// The friends tabs.

void SocialInteractionFriendsContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionPopupContent::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _friendsManager = popupViewModel->Get<FriendsManager>();
    if (auto* server = popupViewModel->Get<GameSparksServer>()) _authenticator = &server->Authenticator();
    // This overload hands the list its services and the account id, which is empty without an
    // authenticator. The friends to draw come later through the other overload, when an event
    // delivers them.
    if (_friendsParts.list)
        _friendsParts.list->Initialize(_friendsManager, popupViewModel->Get<IslandsManager>(),
                                       popupViewModel->Get<PopupManager>(), popupViewModel->Get<Timing>(),
                                       popupViewModel->Get<AvatarsAssetBundle>(),
                                       _authenticator ? _authenticator->CurrentAuthentication().UserId() : "");
}

// Called by both friends pages after they have subscribed to their event, since the last step asks
// for the data.
void SocialInteractionFriendsContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    SocialInteractionPopupContent::Show(activePopupSequence);
    // The request is filed under this page's pointer, and Hide takes it back with the same one.
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PushUnlimitedFPSRequest(this);
    // The rows compare against the account signed in now, not the one of the
    // popup's first set-up (often before any sign-in).
    if (_authenticator && _friendsParts.list)
        _friendsParts.list->SetUserId(_authenticator->CurrentAuthentication().UserId());
    if (_friendsParts.friendCode && _authenticator)
        _friendsParts.friendCode->SetLocalizedString(
            Localization::Format(Localization::Key("loading_screen.social_your_invite_code"),
                                 Localization::Literal(_authenticator->CurrentAuthentication().FriendCode())));
    // The loading note goes up before the request. If the list were delivered during the call, the
    // other order would cover it with the note again.
    SetMiddleText("loading");
    GetFriendsList();
}

// The pages derived from this one end their subscriptions and clear the list before they call
// this.
void SocialInteractionFriendsContentView::Hide() {
    if (FPSLimiter* limiter = FPSLimiter::Instance()) limiter->PopUnlimitedFPSRequest(this);
    SocialInteractionPopupContent::Hide();
}

// Switches between the note and the list, so that one is hidden while the other shows. A null or
// empty key hides the note and uncovers the list; any other key does the reverse.
void SocialInteractionFriendsContentView::SetMiddleText(const char* key) {
    const bool text = key && *key;
    if (_friendsParts.middleText) {
        _friendsParts.middleText->GetGameObject()->SetActive(text);
        if (text) _friendsParts.middleText->SetLocalizedString(Localization::Key(key));
    }
    if (_friendsParts.scrollGroup) _friendsParts.scrollGroup->SetActive(!text);
}

void GiftIconView::SetParts(std::vector<UI::Image*> greyable, GameObject* checkmark) {
    _greyable.clear();
    _gradients.clear();
    for (UI::Image* image : greyable) {
        _greyable.emplace_back(image);
        // The gradient's own type is read now, before SetAvailable applies the disabled one, so
        // that the icon can get its colours back. A null image has no gradient and is passed over
        // when the materials are set.
        if (auto* gradient = image ? image->GetGameObject()->GetComponent<FrameGradient>() : nullptr)
            _gradients.emplace_back(WeakRef<FrameGradient>(gradient), gradient->GetFrameGradientType());
    }
    _checkmark = checkmark;
}

// Can be called any number of times in either direction, since the original gradient types are
// kept. Parts destroyed in the meantime are skipped through their weak references.
void GiftIconView::SetAvailable(bool available) {
    _available = available;
    // The scene's materials when it has them, else the shared stand-ins.
    const MaterialPtr material = BuildingImageMaterial(available ? MaterialType::UIClip : MaterialType::UIClipGreyscale);
    for (const WeakRef<UI::Image>& ref : _greyable)
        if (UI::Image* image = ref.Get()) image->SetMaterial(material);
    for (const auto& [ref, type] : _gradients)
        if (FrameGradient* gradient = ref.Get()) gradient->ApplyStyle(available ? type : FrameGradientType::Disabled);
    if (GameObject* check = _checkmark.Get()) check->SetActive(!available);
}

Translation::ILocalizedStringPtr SocialInteractionFriendsListContentView::HeaderText() const {
    return Localization::Key("social_menu_friends");
}

void SocialInteractionFriendsListContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionFriendsContentView::Initialize(model, popupViewModel);
    // Without a manager the count is 0, which hides the gift area and builds no icons.
    const int maxGifts = _friendsManager ? _friendsManager->MaxGifts() : 0;
    if (_listParts.giftArea) _listParts.giftArea->SetActive(maxGifts > 0);
    GameObject* parent = _listParts.giftIconParent;
    // A second Initialize keeps the icons of the first one instead of adding another row.
    if (!parent || !_listParts.makeGiftIcon || !_giftIcons.empty()) return;
    // A null from makeGiftIcon is left out, so the vector holds no null and OnSentGiftsChanged can
    // use its entries unchecked.
    for (int i = 0; i < maxGifts; ++i)
        if (GiftIconView* icon = _listParts.makeGiftIcon(parent)) _giftIcons.push_back(icon);
}

void SocialInteractionFriendsListContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    // Neither number of the count is known until a list arrives, so the text of an earlier showing
    // must not stay visible.
    if (_listParts.friendCount) _listParts.friendCount->GetGameObject()->SetActive(false);
    // Both subscriptions are made before the base Show, which asks for the list: an answer raised
    // during that call would otherwise be missed.
    if (_friendsManager) {
        _listChanged = _friendsManager->FriendListChangedEvent.Subscribe(
            [this](const FriendListPtr& list) { OnFriendsListChanged(list); });
        _sentChanged = _friendsManager->SentGiftsChangedEvent.Subscribe([this](int sent) { OnSentGiftsChanged(sent); });
        // The event tells of later changes only, so the icons take the present count here.
        OnSentGiftsChanged(_friendsManager->GiftsSent());
    }
    SocialInteractionFriendsContentView::Show(activePopupSequence);
}

// The answer does not come back here but through FriendListChangedEvent, to OnFriendsListChanged.
void SocialInteractionFriendsListContentView::GetFriendsList() {
    if (_friendsManager) _friendsManager->GetFriendsList();
}

// A null list is shown as an error, and an empty one as a note that there are no friends yet. In
// the error case the old rows are not cleared; they are only hidden with the scroll group.
void SocialInteractionFriendsListContentView::OnFriendsListChanged(const FriendListPtr& list) {
    if (!list) {
        SetMiddleText("TVM_ERROR");
        if (_listParts.friendCount) _listParts.friendCount->GetGameObject()->SetActive(false);
        return;
    }
    SetMiddleText(list->IsEmpty() ? "no_friends_added" : nullptr);
    if (_friendsParts.list) _friendsParts.list->Initialize(list, _activePopupSequence.lock(), true);
    if (KorvText* count = _listParts.friendCount) {
        // The count shows only when the list has a cap: 12 friends with a cap of 50 puts 12 and 50
        // into the text, while a cap of 0 hides it.
        count->GetGameObject()->SetActive(list->MaximumSize() > 0);
        count->SetLocalizedString(Localization::Format(Localization::Key("total_friend_count"),
                                                       Localization::Integer(static_cast<std::int32_t>(list->Friends().size())),
                                                       Localization::Integer(list->MaximumSize())));
    }
}

// Icons are used up from the first one on. With five icons and two gifts sent, icons 0 and 1 turn
// grey and 2 to 4 stay available; a count of five or more greys them all.
void SocialInteractionFriendsListContentView::OnSentGiftsChanged(int giftsSent) {
    for (std::size_t i = 0; i < _giftIcons.size(); ++i)
        _giftIcons[i]->SetAvailable(static_cast<int>(i) >= giftsSent);
}

// The list is emptied after the subscriptions end, so no late event can fill it again while the
// page is hidden.
void SocialInteractionFriendsListContentView::Hide() {
    _listChanged.Reset();
    _sentChanged.Reset();
    if (_friendsParts.list) _friendsParts.list->Deinitialize();
    SocialInteractionFriendsContentView::Hide();
}

Translation::ILocalizedStringPtr SocialInteractionFriendsAddContentView::HeaderText() const {
    return Localization::Key("find_friends");
}

void SocialInteractionFriendsAddContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionFriendsContentView::Initialize(model, popupViewModel);
    // The base returns early on a null view model, but this line still runs, so it needs its own
    // test.
    _popupManager = popupViewModel ? popupViewModel->Get<PopupManager>() : nullptr;
}

void SocialInteractionFriendsAddContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    // Subscribed before the base Show for the same reason as on the friend list page: that call
    // sends the request for suggestions.
    if (_friendsManager)
        _suggestionsChanged = _friendsManager->FriendSuggestionsChangedEvent.Subscribe(
            [this](const FriendListPtr& list) { OnFriendsSuggestionsChanged(list); });
    SocialInteractionFriendsContentView::Show(activePopupSequence);
    // The typed code and the waiting flag outlast Hide, so the button has to be set from them each
    // time the page appears.
    UpdateInviteButton();
}

// Fills the same list as the friends page but from another source; the answer arrives through
// FriendSuggestionsChangedEvent.
void SocialInteractionFriendsAddContentView::GetFriendsList() {
    if (_friendsManager) _friendsManager->GetFriendSuggestions();
}

// Has to run after every change to _waiting or _input. OnSendRequestButtonClicked tests the same
// two values again, so a click does nothing while the button should be off.
void SocialInteractionFriendsAddContentView::UpdateInviteButton() {
    if (_addParts.inviteButton) _addParts.inviteButton->SetInteractable(!_waiting && !_input.empty());
}

// Works on UTF-8 bytes and copies everything outside the two digit ranges unchanged. Each digit
// replaced turns two bytes into one, so the result is never longer than the input.
std::string SocialInteractionFriendsAddContentView::WithPlainDigits(const std::string& typed) {
    // A keyboard in Arabic or Persian types the code's digits in its own
    // forms (U+0660 to U+0669 and U+06F0 to U+06F9, two bytes each).
    std::string plain;
    plain.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // A lead byte at the very end is paired with 0, which lies in neither range, so it is
        // copied as it stands and nothing is read past the end.
        const auto next = i + 1 < typed.size() ? static_cast<unsigned char>(typed[i + 1]) : 0u;
        if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
            // The bytes D9 A3 are U+0663: A3 minus A0 is 3, which gives the character 3.
            plain += static_cast<char>('0' + (next - 0xA0));
            // The second byte belongs to the digit just written and must not be copied as well.
            ++i;
        } else if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
            // The bytes DB B7 are U+06F7: B7 minus B0 is 7.
            plain += static_cast<char>('0' + (next - 0xB0));
            ++i;
        } else {
            plain += typed[i];
        }
    }
    return plain;
}

void SocialInteractionFriendsAddContentView::OnInviteCodeInputChanged(const std::string& input) {
    // The digits are converted before the cut because the limit counts bytes. Twenty Arabic digits
    // take 40 bytes and would lose four digits to a limit of 32; converted, they take 20 and all
    // stay.
    _input = WithPlainDigits(input).substr(0, MaxCodeLength);
    // The field is written only when its text differs, and without a notification, so the
    // correction does not call this handler again.
    if (UI::InputField* field = _addParts.inputField; field && field->GetText() != _input)
        field->SetTextWithoutNotify(_input);
    UpdateInviteButton();
}

void SocialInteractionFriendsAddContentView::OnSendRequestButtonClicked() {
    if (_waiting || _input.empty() || !_friendsManager) return;
    // Set before the request goes out. If a callback ran during the call, setting it afterwards
    // would undo the callback's reset and lock the button for good.
    _waiting = true;
    // The answer can arrive after the page has been destroyed; the weak reference turns it into
    // nothing then.
    WeakRef<SocialInteractionFriendsAddContentView> self(this);
    _friendsManager->SendFriendRequest(
        _input, FriendRequestType::Send,
        [self](const FriendData& data) {
            if (auto* view = self.Get()) view->OnSendFriendRequest(data);
        },
        [self](FriendError error) {
            if (auto* view = self.Get()) view->OnSendFriendRequestError(error);
        });
    // Reads the flag as it is now, so the button is right whether or not the answer has already
    // come.
    UpdateInviteButton();
}

void SocialInteractionFriendsAddContentView::Request(const PopupRequestPtr& request) {
    // If the page was hidden while the request was under way, the stored sequence is empty and
    // null is passed in its place.
    if (_popupManager) _popupManager->RequestInSequence(_activePopupSequence.lock(), request);
}

void SocialInteractionFriendsAddContentView::OnSendFriendRequest(const FriendData& data) {
    OnCallbackReceived();
    auto popup = GenericPopupRequest::Create("friend_request_sent_success");
    popup->SetTexts(Localization::Key("tvmmenu.friend_invite_sent"),
                    Localization::Format(Localization::Key("friend_request_sent"), Localization::Literal(data.DisplayName())));
    popup->SetGreenOkButton();
    Request(popup);
}

// The waiting state ends before the popup is requested, so the player can correct the code and
// send it again.
void SocialInteractionFriendsAddContentView::OnSendFriendRequestError(FriendError error) {
    OnCallbackReceived();
    auto popup = GenericPopupRequest::Create("friend_invite_code_error");
    // The friend cap matters only for the text about the player's own list being full; without a
    // manager it is given as 0.
    popup->SetTexts(Localization::Key("oops_something_went_wrong"),
                    EnumExtensions::ToLocalizedString(error, _friendsManager ? _friendsManager->MaxFriendCount() : 0));
    popup->SetGreenOkButton();
    popup->SetWindowMaxWidth(550);
    Request(popup);
}

// Both the success and the error path pass through here. An answer that skipped it would leave
// _waiting true, and no further request could be sent.
void SocialInteractionFriendsAddContentView::OnCallbackReceived() {
    _waiting = false;
    UpdateInviteButton();
}

// Has the same three outcomes as the friend list: null is an error, an empty list a note, and
// anything else uncovers the rows.
void SocialInteractionFriendsAddContentView::OnFriendsSuggestionsChanged(const FriendListPtr& list) {
    if (!list) {
        SetMiddleText("TVM_ERROR");
        return;
    }
    SetMiddleText(list->IsEmpty() ? "no_friend_suggestions" : nullptr);
    if (_friendsParts.list) _friendsParts.list->Initialize(list, _activePopupSequence.lock(), true);
}

void SocialInteractionFriendsAddContentView::Hide() {
    // Ends before the list is emptied, so late suggestions cannot fill a hidden page.
    _suggestionsChanged.Reset();
    if (_friendsParts.list) _friendsParts.list->Deinitialize();
    SocialInteractionFriendsContentView::Hide();
}

// The player's own page and the connection-error note.

Translation::ILocalizedStringPtr SocialInteractionLoginContentView::HeaderText() const {
    return Localization::Key("TVM_MENU_YOU");
}

void SocialInteractionLoginContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionPopupContent::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    if (auto* server = popupViewModel->Get<GameSparksServer>()) {
        _authenticator = &server->Authenticator();
        _authenticationController = &server->AuthenticationController();
    }
    _settings = popupViewModel->Get<Settings>();
    _popupManager = popupViewModel->Get<PopupManager>();
    _avatars = popupViewModel->Get<AvatarsAssetBundle>();
    _aboutYouData = popupViewModel->Get<AboutYouData>();
    // Starts with empty identifiers, because the account's own one is set by Refresh on each
    // showing.
    if (_parts.avatar) _parts.avatar->Initialize(std::string(), std::string(), false, _avatars);
    if (_parts.loginButton) _parts.loginButton->Initialize(popupViewModel->Get<SocialLoginManager>());
}

// Keeps one avatar subscription, on the account in use now. Refresh calls this every time, so the
// same account returns at once instead of subscribing again; null ends the following.
void SocialInteractionLoginContentView::Follow(GameSparksAuthentication* account) {
    if (account == _followed) return;
    _followed = account;
    _avatarChanged.Reset();
    if (account) _avatarChanged = account->AvatarIdentifierChangedEvent.Subscribe([this] { Refresh(); });
}

// The request is built from the authenticator, so both services are needed here.
void SocialInteractionLoginContentView::OnChangeAvatarClicked() {
    if (!_popupManager || !_authenticator) return;
    _popupManager->RequestInSequence(_activePopupSequence.lock(),
                                     std::make_shared<ChangeAvatarPopupRequest>(*_authenticator));
}

// Unlike the avatar, the age does not depend on an account and can be changed while signed out.
void SocialInteractionLoginContentView::OnChangeAgeClicked() {
    if (_popupManager) _popupManager->RequestInSequence(_activePopupSequence.lock(), AboutYouPopupRequest::ChangeAge());
}

void SocialInteractionLoginContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    SocialInteractionPopupContent::Show(activePopupSequence);
    // If Show ran twice without a Hide, old entries would remain and one event would refresh the
    // page several times.
    _shownSubscriptions.clear();
    if (_authenticator)
        _shownSubscriptions.push_back(_authenticator->AuthenticationChangedEvent.Subscribe(
            [this](const GameSparksAuthenticator::Authentication&, const GameSparksAuthenticator::Authentication&) {
                Refresh();
            }));
    if (_settings) _shownSubscriptions.push_back(_settings->SettingChangedEvent().Subscribe([this] { Refresh(); }));
    if (_avatars) _shownSubscriptions.push_back(_avatars->AssetBundleChangedEvent.Subscribe([this] { Refresh(); }));
    if (_aboutYouData) _shownSubscriptions.push_back(_aboutYouData->DataChangedEvent.Subscribe([this] { Refresh(); }));
    // Runs after the base Show has set the shown flag, since Refresh follows the account only on a
    // shown page.
    Refresh();
}

void SocialInteractionLoginContentView::Hide() {
    _shownSubscriptions.clear();
    // This also forgets the account, so the next Show subscribes again even when it is the same
    // one.
    Follow(nullptr);
    SocialInteractionPopupContent::Hide();
}

// Redraws the whole page from the present state, whichever event led here, so the texts, the
// avatar and the buttons agree with one another.
void SocialInteractionLoginContentView::Refresh() {
    GameSparksAuthentication* account = _authenticator ? &_authenticator->CurrentAuthentication() : nullptr;
    // An account object can exist without being signed in, so both are tested. When this is true
    // the account is not null, and the lines below rely on that.
    const bool signedIn = account && account->IsAuthenticated();
    // A hidden page must not take up a subscription, because its Hide has already run. After a
    // change of account this moves the subscription to the new one.
    if (IsShown()) Follow(account);
    if (_parts.title) _parts.title->SetLocalizedString(Localization::Key(signedIn ? "logged_in_as" : "logged_out"));
    // The player's own avatar: no picture picked by chance, the default without one.
    if (_parts.avatar) _parts.avatar->SetIdentifier(signedIn ? account->AvatarIdentifier() : std::string(), std::string(), false);
    if (_parts.age) {
        // A missing age and one below 1 both read as unknown: 0 gives the unknown text, 1 gives
        // the number 1.
        const auto age = _aboutYouData ? _aboutYouData->Age() : std::nullopt;
        _parts.age->SetLocalizedString(Localization::Format(
            Localization::Key("age_format"), age && *age >= 1 ? Localization::Integer(*age) : Localization::Key("unknown")));
    }
    if (_parts.avatarButton) _parts.avatarButton->SetInteractable(signedIn);
    if (_parts.displayName)
        _parts.displayName->SetLocalizedString(signedIn ? Localization::Literal(account->DisplayName())
                                                        : Localization::Key("unknown_name"));
    if (_parts.friendCode) {
        // While signed out the code is hidden, so the text of the last account cannot be seen.
        _parts.friendCode->GetGameObject()->SetActive(signedIn);
        if (signedIn)
            _parts.friendCode->SetLocalizedString(Localization::Format(
                Localization::Key("loading_screen.social_your_invite_code"), Localization::Literal(account->FriendCode())));
    }
    if (_parts.signInText && _authenticationController)
        _parts.signInText->SetLocalizedString(Localization::Format(
            Localization::Key("login_text"),
            Localization::Literal(KorvGameConstants::GetSocialName(_authenticationController->SocialAuthenticationType()))));
    // Gets the sequence on each refresh, because it can differ from one showing to the next.
    if (_parts.loginButton) _parts.loginButton->UpdateContent(_activePopupSequence.lock());
}

Translation::ILocalizedStringPtr SocialInteractionConnectionErrorContentView::HeaderText() const {
    return Localization::Key("error");
}

void SocialInteractionConnectionErrorContentView::Initialize(Model* model, PopupViewModel* popupViewModel) {
    SocialInteractionPopupContent::Initialize(model, popupViewModel);
    if (auto* server = popupViewModel ? popupViewModel->Get<GameSparksServer>() : nullptr)
        _authenticationController = &server->AuthenticationController();
}

// The text is set on each showing, not in Initialize, so it names the sign-in service in use at
// that time.
void SocialInteractionConnectionErrorContentView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    SocialInteractionPopupContent::Show(activePopupSequence);
    if (KorvText* title = _title.Get(); title && _authenticationController)
        title->SetLocalizedString(Localization::Format(
            Localization::Key("login_text"),
            Localization::Literal(KorvGameConstants::GetSocialName(_authenticationController->SocialAuthenticationType()))));
}

}  // namespace Korv
