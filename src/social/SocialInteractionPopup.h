/*
 * Declares the social popup and the pages it switches between. Each page derives from
 * SocialInteractionPopupContent and gives the number of its tab, by which the popup finds the page
 * to show. Parts have to be set before Initialize, which passes the model on to the pages and
 * subscribes to the tabs; Show and Hide can then alternate as often as needed. Services and scene
 * parts are held as plain or weak pointers and are not owned, while the Subscription members tie
 * each handler to the object that made it.
 */
#pragma once
// The tabbed social screen: the friend list with today's gift icons, the
// add-friends tab (friend code and suggestions), the player's own page and
// the connection-error note. Which content shows follows the social
// sign-in setting and the sign-in state; the friends tab carries a badge
// for open requests and pending gifts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/FriendList.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"
#include "social/types/FriendError.h"
#include "ui/FrameGradientType.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Korv {

// These types appear here only behind pointers, references and handles, so declaring them is
// enough.
class AboutYouData;
class AvatarView;
class FrameGradient;
class AvatarsAssetBundle;
class GameSparksAuthentication;

class FriendData;
class FriendsManager;
class FriendsRecyclerLayout;
class GameSparksAuthenticationController;
class GameSparksAuthenticator;
class KorvButton;
class KorvText;
class PopupManager;
class PopupSequence;
class Settings;
class SocialLoginButton;
namespace UI {
class Image;
class InputField;
}  // namespace UI

class SocialInteractionPopup;

// An override of Show or Hide has to call the base version too, which keeps the sequence, the
// shown flag and the object's active state in step.
class SocialInteractionPopupContent : public UI::UIBehaviour {
public:
    virtual std::string AnalyticsScreenName() const;
    // A plain integer, since PopupTab is nested in SocialInteractionPopup, which is not yet
    // defined at this point.
    virtual std::int32_t PopupTabValue() const = 0;
    virtual Translation::ILocalizedStringPtr HeaderText() const = 0;
    // Does nothing by default. The view model can be null, and overrides have to allow for that.
    virtual void Initialize(Model*, PopupViewModel*) {}
    virtual void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    virtual void Hide();
    // Tells whether Show ran without a Hide since. An object that is merely active in the scene
    // does not count.
    bool IsShown() const { return _shown; }

protected:
    void OnDestroy() override;
    // Weak, so a page does not keep a finished sequence alive. It is empty while the page is
    // hidden, and users lock it at the moment of need.
    std::weak_ptr<PopupSequence> _activePopupSequence;

private:
    bool _shown = false;
};

// Keeps two things apart: the tab selected, which the tab controller holds, and the page on
// screen, which can differ from it under the access rules.
class SocialInteractionPopup : public Popup {
public:
    // The tab controller and PopupTabValue share these numbers, so a page and its tab must use the
    // same value.
    enum class PopupTab : std::int32_t {
        None = -2,
        ConnectionError = -1,
        LeaderboardLocal = 0,
        LeaderboardGlobal = 1,
        FriendList = 2,
        AddFriends = 3,
        You = 4,
    };

    // Both fix the shared tab templates to this popup's enumeration; the controller takes the view
    // type as an argument and so comes second.
    class TabView : public Korv::TabView<PopupTab> {};
    class TabController : public Korv::TabController<TabView, PopupTab> {};

    std::string AnalyticsScreenName() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    // The argument is a wish: the page shown can be another one.
    void ShowContent(PopupTab tab);
    void RefreshContent();
    void UpdateFriendsTabBadge();

    // Null pointers here are skipped, but the entries of contents are used unchecked and must not
    // be null.
    struct Parts {
        KorvText* header = nullptr;
        TabController* tabController = nullptr;
        GameObject* friendsTabBadge = nullptr;
        std::vector<SocialInteractionPopupContent*> contents;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Null before the first page is shown, after Closed, and once the page has been destroyed.
    SocialInteractionPopupContent* ActiveContent() const { return _activeContent.Get(); }
    std::optional<PopupTab> ActiveTab() const;
    // Searches all pages, shown or not, and gives the first of type T, or null when there is none.
    template <typename T>
    T* Content() const {
        for (SocialInteractionPopupContent* c : _parts.contents)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    static SocialInteractionPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    // Ends what Open subscribed to and leaves _tabChanged alone.
    void Unfollow();

    Parts _parts;
    // This pointer and the three after it are filled by Initialize and stay null when the service
    // is missing.
    GameSparksAuthenticator* _authenticator = nullptr;
    GameSparksAuthenticationController* _authenticationController = nullptr;
    Settings* _settings = nullptr;
    FriendsManager* _friendsManager = nullptr;
    // Weak, so a page destroyed while active reads as no page at all.
    WeakRef<SocialInteractionPopupContent> _activeContent;
    Subscription _tabChanged;
    std::vector<Subscription> _openSubscriptions;
};

// The base of the two friends tabs: the player's own code, the list and the
// middle note (loading, empty, error).
class SocialInteractionFriendsContentView : public SocialInteractionPopupContent {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Hide() override;
    void SetMiddleText(const char* key);
    // Only sends the request. The list arrives through an event the derived page must already
    // follow when the base Show calls this.
    virtual void GetFriendsList() = 0;

    struct Parts {
        KorvText* friendCode = nullptr;
        FriendsRecyclerLayout* list = nullptr;
        GameObject* scrollGroup = nullptr;
        KorvText* middleText = nullptr;
    };
    void SetFriendsParts(const Parts& parts) { _friendsParts = parts; }
    const Parts& FriendsParts() const { return _friendsParts; }

protected:
    // Protected because the derived pages fill and empty the list themselves.
    Parts _friendsParts;
    FriendsManager* _friendsManager = nullptr;
    GameSparksAuthenticator* _authenticator = nullptr;
};

// One gift of the allowance: in colour while it can still be sent, grey with a checkmark once it
// is used.
class GiftIconView : public UI::UIBehaviour {
public:
    void SetAvailable(bool available);
    bool Available() const { return _available; }
    void SetParts(std::vector<UI::Image*> greyable, GameObject* checkmark);
    GameObject* Checkmark() const { return _checkmark.Get(); }

private:
    std::vector<WeakRef<UI::Image>> _greyable;
    // The kit's gradient pictures are coloured by their gradient, which a
    // grey material does not touch: a used icon takes the grey gradient.
    std::vector<std::pair<WeakRef<FrameGradient>, FrameGradientType>> _gradients;
    WeakRef<GameObject> _checkmark;
    // Only the starting value; nothing is drawn from it until SetAvailable is called.
    bool _available = true;
};

class SocialInteractionFriendsListContentView : public SocialInteractionFriendsContentView {
public:
    std::int32_t PopupTabValue() const override { return static_cast<std::int32_t>(SocialInteractionPopup::PopupTab::FriendList); }
    Translation::ILocalizedStringPtr HeaderText() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Hide() override;
    void GetFriendsList() override;
    // Null means that the list could not be had, which is shown differently from an empty list.
    void OnFriendsListChanged(const FriendListPtr& friendList);
    // Takes the total number sent so far, not the change since the last call.
    void OnSentGiftsChanged(int giftsSent);

    struct ListParts {
        GameObject* giftArea = nullptr;
        GameObject* giftIconParent = nullptr;
        KorvText* friendCount = nullptr;
        // Builds one icon of today's gifts under the parent.
        std::function<GiftIconView*(GameObject*)> makeGiftIcon;
    };
    void SetListParts(const ListParts& parts) { _listParts = parts; }
    const ListParts& GetListParts() const { return _listParts; }
    const std::vector<GiftIconView*>& GiftIcons() const { return _giftIcons; }

private:
    ListParts _listParts;
    // Holds no nulls. An icon's place is compared with the number of gifts sent, so the order
    // matters.
    std::vector<GiftIconView*> _giftIcons;
    // Both subscriptions live from Show to Hide, so a hidden page draws nothing.
    Subscription _listChanged;
    Subscription _sentChanged;
};

// Lets the player send one friend request at a time by code and offers suggestions below the same
// loading, empty and error notes.
class SocialInteractionFriendsAddContentView : public SocialInteractionFriendsContentView {
public:
    // The longest code the field takes: a real code is far shorter.
    static constexpr std::size_t MaxCodeLength = 32;

    std::int32_t PopupTabValue() const override { return static_cast<std::int32_t>(SocialInteractionPopup::PopupTab::AddFriends); }
    Translation::ILocalizedStringPtr HeaderText() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Hide() override;
    void GetFriendsList() override;
    void UpdateInviteButton();
    // Expects the field's whole text, not just the characters added.
    void OnInviteCodeInputChanged(const std::string& input);
    void OnSendRequestButtonClicked();
    void OnSendFriendRequest(const FriendData& friendData);
    void OnSendFriendRequestError(FriendError error);
    void OnCallbackReceived();
    void OnFriendsSuggestionsChanged(const FriendListPtr& friendSuggestions);

    // The typed code with Arabic-Indic and Persian digits read as 0 to 9.
    static std::string WithPlainDigits(const std::string& typed);

    struct AddParts {
        UI::InputField* inputField = nullptr;
        KorvButton* inviteButton = nullptr;
    };
    void SetAddParts(const AddParts& parts) { _addParts = parts; }
    const AddParts& GetAddParts() const { return _addParts; }
    const std::string& Input() const { return _input; }
    bool IsWaiting() const { return _waiting; }

private:
    void Request(const PopupRequestPtr& request);

    AddParts _addParts;
    PopupManager* _popupManager = nullptr;
    // The code as it will be sent: digits converted and cut to MaxCodeLength. It survives Hide.
    std::string _input;
    // True from the moment a request is sent until either answer arrives, even if the page is
    // hidden in between.
    bool _waiting = false;
    Subscription _suggestionsChanged;
};

// The player's own page: signed in or not, the account's name and code,
// and which account the game signs in with.
class SocialInteractionLoginContentView : public SocialInteractionPopupContent {
public:
    std::int32_t PopupTabValue() const override { return static_cast<std::int32_t>(SocialInteractionPopup::PopupTab::You); }
    Translation::ILocalizedStringPtr HeaderText() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    void Hide() override;
    // Can also be called on a hidden page; it then updates the parts but does not follow the
    // account.
    void Refresh();

    // Asks for the avatar chooser over this popup.
    void OnChangeAvatarClicked();
    // Asks for the age over this popup.
    void OnChangeAgeClicked();

    // Any of these can be null, and Refresh passes over those that are.
    struct Parts {
        KorvText* title = nullptr;
        AvatarView* avatar = nullptr;
        KorvText* displayName = nullptr;
        KorvText* friendCode = nullptr;
        KorvText* signInText = nullptr;
        KorvButton* avatarButton = nullptr;
        SocialLoginButton* loginButton = nullptr;
        KorvText* age = nullptr;
        KorvButton* ageButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

private:
    void Follow(GameSparksAuthentication* account);

    Parts _parts;
    AvatarsAssetBundle* _avatars = nullptr;
    AboutYouData* _aboutYouData = nullptr;
    PopupManager* _popupManager = nullptr;
    // Used only to compare with the current account. It changes together with _avatarChanged, so
    // the two always refer to the same one.
    GameSparksAuthentication* _followed = nullptr;
    Subscription _avatarChanged;
    GameSparksAuthenticator* _authenticator = nullptr;
    GameSparksAuthenticationController* _authenticationController = nullptr;
    Settings* _settings = nullptr;
    // Filled by Show and emptied by Hide; the avatar subscription is kept separately because it
    // changes with the account.
    std::vector<Subscription> _shownSubscriptions;
};

// The page the popup falls back to on a connection failure. It follows no events itself; the popup
// replaces it when a refresh finds the failure gone.
class SocialInteractionConnectionErrorContentView : public SocialInteractionPopupContent {
public:
    std::int32_t PopupTabValue() const override {
        return static_cast<std::int32_t>(SocialInteractionPopup::PopupTab::ConnectionError);
    }
    Translation::ILocalizedStringPtr HeaderText() const override;
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Show(std::shared_ptr<PopupSequence> activePopupSequence) override;
    KorvText* Title() const { return _title.Get(); }
    void SetTitle(KorvText* title) { _title = title; }

private:
    GameSparksAuthenticationController* _authenticationController = nullptr;
    // Weak, so a title destroyed before the page is simply skipped in Show.
    WeakRef<KorvText> _title;
};

}  // namespace Korv
