/*
 * Collects what a generic popup is to show, for the popup to read when it opens. The setters only
 * store values, and each returns the request so that calls can be chained. Buttons and icons are
 * packed into new settings objects on every call, so a later call replaces the earlier one as a
 * whole instead of merging with it. The ready-made buttons and the error popup are built from
 * these same setters.
 */
#include "ui/popups/GenericPopupRequest.h"

#include "content/localization/Localization.h"
#include "ui/popups/GenericPopup.h"

namespace Korv {

using Translation::Localization;

// Taking the typeid needs the complete GenericPopup class, which is why its header is included
// here while the request's own header does without it.
GenericPopupRequest::GenericPopupRequest(std::string analyticsScreenName, bool enqueue)
    : PopupRequest(typeid(GenericPopup), enqueue, true, true, false, false, DefaultHiddenHudRegion),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

GenericPopupRequest& GenericPopupRequest::SetDismissable(bool dismissable, PopupAction action) {
    // The base method has to be named with its class: this overload hides it, and an unqualified
    // call would call itself without end. The action is stored even when the popup is not
    // dismissable.
    PopupRequest::SetDismissable(dismissable);
    _closeAction = std::move(action);
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetTexts(Translation::ILocalizedStringPtr title,
                                                   Translation::ILocalizedStringPtr body,
                                                   Translation::ILocalizedStringPtr subtitle) {
    // All three texts are replaced together, so a call that leaves out the subtitle also removes
    // one set earlier.
    _title = std::move(title);
    _body = std::move(body);
    _subtitle = std::move(subtitle);
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetGreenButton(Translation::ILocalizedStringPtr text,
                                                         Translation::ILocalizedStringPtr upperText,
                                                         PopupAction action, SpritePtr icon) {
    // ButtonSettings takes the icon before the action, the reverse of this setter's order. Once
    // set, the button can be replaced by another call, but no setter takes it away again.
    _greenButton = std::make_shared<ButtonSettings>(std::move(text), std::move(upperText), std::move(icon),
                                                    std::move(action));
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetRedButton(Translation::ILocalizedStringPtr text,
                                                       Translation::ILocalizedStringPtr upperText, PopupAction action,
                                                       SpritePtr icon) {
    _redButton = std::make_shared<ButtonSettings>(std::move(text), std::move(upperText), std::move(icon),
                                                  std::move(action));
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetGreenOkButton(PopupAction action, SpritePtr icon) {
    // The null upper text has to be passed explicitly because the action and the icon come after
    // it.
    return SetGreenButton(Localization::Key("ok"), nullptr, std::move(action), std::move(icon));
}

GenericPopupRequest& GenericPopupRequest::SetRedCancelButton(PopupAction action, SpritePtr icon) {
    return SetRedButton(Localization::Key("cancel"), nullptr, std::move(action), std::move(icon));
}

GenericPopupRequest& GenericPopupRequest::SetIcon(SpritePtr largeIcon, SpritePtr smallIcon, bool showSpecialComponents,
                                                  bool showBackground) {
    // The limits are fixed here and callers cannot change them: 88 to 240 for both sides of the
    // large icon, 48 to 128 for the small one.
    _iconSettings = std::make_shared<IconSettings>(std::move(largeIcon), MinLargeIconWidth, MaxLargeIconWidth,
                                                   MinLargeIconHeight, MaxLargeIconHeight, std::move(smallIcon),
                                                   MinSmallIconWidth, MaxSmallIconWidth, MinSmallIconHeight,
                                                   MaxSmallIconHeight, showSpecialComponents, showBackground);
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetIcon(std::shared_ptr<const BuildingProperties> buildingProperties,
                                                  SpritePtr smallIcon, bool showSpecialComponents,
                                                  bool showBackground) {
    // Differs from the sprite overload only in its source and in the greater maximum height, 400
    // instead of 240. Both overloads write the same field, so the last SetIcon call decides
    // whether a building or a sprite is shown.
    _iconSettings = std::make_shared<IconSettings>(std::move(buildingProperties), MinLargeIconWidth, MaxLargeIconWidth,
                                                   MinLargeIconHeight, MaxLargeBuildingHeight, std::move(smallIcon),
                                                   MinSmallIconWidth, MaxSmallIconWidth, MinSmallIconHeight,
                                                   MaxSmallIconHeight, showSpecialComponents, showBackground);
    return *this;
}

GenericPopupRequest& GenericPopupRequest::SetWindowMaxWidth(float width) {
    // Until this is called the optional stays empty, which readers can tell apart from any width,
    // even zero.
    _windowMaxWidth = width;
    return *this;
}

std::shared_ptr<GenericPopupRequest> GenericPopupRequest::GameSparksErrorPopup(const std::string& errorCodeKey) {
    // The shared pointer is kept in a variable because the chained setters return a plain
    // reference, which could not be handed back as an owner. The request is not enqueued, and its
    // OK button carries no action.
    auto request = Create("gs_error", false);
    request->SetTexts(Localization::Key("error"), Localization::Key(errorCodeKey)).SetGreenOkButton();
    return request;
}

}  // namespace Korv
