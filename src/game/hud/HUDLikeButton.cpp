/*
 * Turns a tap into a request to add or remove a like and shows the result. SetUser, OnClicked and
 * the registrar's callbacks all end in UpdateLook, which works out the total, the mark and the
 * button's state afresh. A flag set before the request and cleared by either callback blocks
 * further taps in between.
 */
#include "game/hud/HUDLikeButton.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "social/LikeRegistrar.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;

void HUDLikeButton::SetParts(KorvButton* button, KorvText* total, GameObject* likedMark) {
    _button = button;
    _total = total;
    _likedMark = likedMark;
}

void HUDLikeButton::SetUser(std::string userId) {
    _userId = std::move(userId);
    _waiting = false;
    UpdateLook();
}

void HUDLikeButton::UpdateLook() {
    const bool liked = _likeRegistrar && _likeRegistrar->HasLikedUser(_userId);
    if (KorvText* total = _total.Get())
        total->SetLocalizedString(Localization::Integer(_likeRegistrar ? _likeRegistrar->GetLikesForUser(_userId) : 0));
    if (GameObject* mark = _likedMark.Get()) mark->SetActive(liked);
    if (KorvButton* button = _button.Get())
        button->SetInteractable(_likeRegistrar && !_userId.empty() && !_waiting &&
                                (liked || _likeRegistrar->AvailableLikes() > 0));
}

void HUDLikeButton::OnClicked() {
    if (!_likeRegistrar || _userId.empty() || _waiting) return;
    const bool liked = _likeRegistrar->HasLikedUser(_userId);
    // Only a new like needs budget: with 0 left, a user already liked still gets past this line.
    if (!liked && _likeRegistrar->AvailableLikes() <= 0) return;
    _waiting = true;
    // The callback may run after the button is gone; the weak reference then yields null.
    WeakRef<HUDLikeButton> self(this);
    auto done = [self] {
        if (HUDLikeButton* button = self.Get()) {
            button->_waiting = false;
            button->UpdateLook();
        }
    };
    if (liked)
        _likeRegistrar->UserRemovedLike(_userId, done, done);
    else
        _likeRegistrar->UserAddedLike(_userId, done, done);
    UpdateLook();
}

}  // namespace Korv
