/*
 * Declares the avatar picture and the popup for choosing another. The base view keeps an image, an
 * identifier and a bundle it reads through a const pointer; an item adds a checkmark and a click
 * callback, and the popup holds the items with a weak reference to the selected one. The image,
 * bundle and checkmark arrive as plain pointers, so whoever hands them over must keep them alive
 * while a view uses them.
 */
#pragma once
// A player's avatar: the picture the backend's avatar bundle holds for the
// player's identifier, else one picked by the player's user id, else the
// game's default picture. The chooser lists the bundle's pictures and stores
// the one tapped with the account.
#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

namespace UI {
class Image;
}
class AvatarsAssetBundle;
class GameSparksAuthenticator;
class GameSparksException;

class AvatarView : public Component {
public:
    void SetImage(UI::Image* image) { _image = image; }
    UI::Image* Image() const { return _image; }

    void Initialize(const std::string& identifier, const std::string& userId, bool useFallback,
                    const AvatarsAssetBundle* bundle);
    void SetIdentifier(const std::string& identifier, const std::string& userId, bool useFallback);
    const std::string& Identifier() const { return _identifier; }

protected:
    const AvatarsAssetBundle* _bundle = nullptr;

private:
    // Null until SetImage is called, so Image() can return null.
    UI::Image* _image = nullptr;
    std::string _identifier;
};

class AvatarItemView : public AvatarView {
public:
    using ClickAction = std::function<void(AvatarItemView*)>;
    void SetCheckmark(GameObject* checkmark, ::Tweening::Tweener* tweener = nullptr) {
        _checkmark = checkmark;
        _tweener = tweener;
    }
    GameObject* Checkmark() const { return _checkmark; }

    // Hides the base class's four-argument Initialize: a call through an AvatarItemView finds just
    // this overload.
    void Initialize(const std::string& identifier, const AvatarsAssetBundle* bundle, ClickAction onClicked);
    // Nothing when the state stays; a shown mark plays its animation only
    // when asked to.
    void ToggleCheckmark(bool active, bool animate);
    bool CheckmarkActive() const { return _checkmarkActive; }
    void OnClicked();

private:
    GameObject* _checkmark = nullptr;
    ::Tweening::Tweener* _tweener = nullptr;
    // Gets the item itself as its argument, so one handler can serve a whole list of items.
    ClickAction _onClicked;
    // Starts true so that a first ToggleCheckmark(false, ...) counts as a change; starting at
    // false, that call would be skipped as no change.
    bool _checkmarkActive = true;
};

class ChangeAvatarPopupRequest : public PopupRequest {
public:
    explicit ChangeAvatarPopupRequest(GameSparksAuthenticator& authenticator);
    bool IsValid() const override;

private:
    // Held by reference, so the authenticator must outlive the request.
    GameSparksAuthenticator& _authenticator;
};

class ChangeAvatarPopup : public Popup {
public:
    static constexpr const char* ScreenName = "change_avatar";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;

    void OnItemClicked(AvatarItemView* item);
    const std::vector<AvatarItemView*>& Items() const { return _items; }
    AvatarItemView* Selected() const { return _selected.Get(); }
    GameObject* NoAvatars() const { return _noAvatars; }

    static ChangeAvatarPopup* Create(GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void BuildItems();
    void Select(AvatarItemView* item, bool animate);
    std::string CurrentIdentifier() const;

    GameObject* _noAvatars = nullptr;
    GameObject* _itemParent = nullptr;
    std::function<AvatarItemView*(GameObject*)> _makeItem;
    GameSparksAuthenticator* _authenticator = nullptr;
    AvatarsAssetBundle* _bundle = nullptr;
    std::vector<AvatarItemView*> _items;
    // Weak, so an item that has been destroyed reads as null here and not as a dangling pointer.
    WeakRef<AvatarItemView> _selected;
    // Keeps the popup's event handler registered; it must go no later than the popup that the
    // handler works on.
    Subscription _bundleChanged;
};

}  // namespace Korv
