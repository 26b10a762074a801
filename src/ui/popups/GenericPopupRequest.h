#pragma once
// The request of the generic message popup, built by chaining its setters:
// texts, up to two buttons (green and red), an icon area and the window
// width. Every setter changes the request and returns it.
#include <memory>
#include <optional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/render/Sprite.h"
#include "ui/IconSettings.h"
#include "ui/popups/ButtonSettings.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class BuildingProperties;
class IslandsManager;
class PopupManager;

class GenericPopupRequest : public PopupRequest {
public:
    static constexpr float MinLargeIconWidth = 88;
    static constexpr float MinLargeIconHeight = 88;
    static constexpr float MaxLargeIconWidth = 240;
    static constexpr float MaxLargeIconHeight = 240;
    static constexpr float MaxLargeBuildingHeight = 400;
    static constexpr float MinSmallIconWidth = 48;
    static constexpr float MinSmallIconHeight = 48;
    static constexpr float MaxSmallIconWidth = 128;
    static constexpr float MaxSmallIconHeight = 128;

    // Dismissable, with the modal background and the default hidden HUD regions.
    explicit GenericPopupRequest(std::string analyticsScreenName, bool enqueue = false);
    static std::shared_ptr<GenericPopupRequest> Create(std::string analyticsScreenName, bool enqueue = false) {
        return std::make_shared<GenericPopupRequest>(std::move(analyticsScreenName), enqueue);
    }

    // The close action runs when the popup is closed by its close button,
    // the back button or the modal background; a call without one clears it.
    GenericPopupRequest& SetDismissable(bool dismissable, PopupAction action = nullptr);
    // A null body or subtitle hides that line.
    GenericPopupRequest& SetTexts(Translation::ILocalizedStringPtr title, Translation::ILocalizedStringPtr body,
                                  Translation::ILocalizedStringPtr subtitle = nullptr);
    GenericPopupRequest& SetGreenButton(Translation::ILocalizedStringPtr text,
                                        Translation::ILocalizedStringPtr upperText = nullptr,
                                        PopupAction action = nullptr, SpritePtr icon = nullptr);
    GenericPopupRequest& SetRedButton(Translation::ILocalizedStringPtr text,
                                      Translation::ILocalizedStringPtr upperText = nullptr,
                                      PopupAction action = nullptr, SpritePtr icon = nullptr);
    // The green button labelled "ok", without upper text.
    GenericPopupRequest& SetGreenOkButton(PopupAction action = nullptr, SpritePtr icon = nullptr);
    // The red button labelled "cancel", without upper text.
    GenericPopupRequest& SetRedCancelButton(PopupAction action = nullptr, SpritePtr icon = nullptr);
    GenericPopupRequest& SetIcon(SpritePtr largeIcon, SpritePtr smallIcon = nullptr, bool showSpecialComponents = true,
                                 bool showBackground = true);
    GenericPopupRequest& SetIcon(std::shared_ptr<const BuildingProperties> buildingProperties,
                                 SpritePtr smallIcon = nullptr, bool showSpecialComponents = true,
                                 bool showBackground = true);
    GenericPopupRequest& SetWindowMaxWidth(float width);

    const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
    const Translation::ILocalizedStringPtr& Title() const { return _title; }
    const Translation::ILocalizedStringPtr& Subtitle() const { return _subtitle; }
    const Translation::ILocalizedStringPtr& Body() const { return _body; }
    const std::shared_ptr<ButtonSettings>& GreenButton() const { return _greenButton; }
    const std::shared_ptr<ButtonSettings>& RedButton() const { return _redButton; }
    const PopupAction& CloseAction() const { return _closeAction; }
    const std::shared_ptr<IconSettings>& GetIconSettings() const { return _iconSettings; }
    const std::optional<float>& WindowMaxWidth() const { return _windowMaxWidth; }

    // Tells the player that none of the unlocked islands offers the ground
    // the building needs; "explore" closes every popup and the island so the
    // player can look for one on the world map. Both managers must outlive
    // the request. A null building throws std::invalid_argument.
    static std::shared_ptr<GenericPopupRequest> UnavailableSurfaceTypePopupRequest(
        PopupManager& popupManager, IslandsManager& islandsManager,
        std::shared_ptr<const BuildingProperties> buildingProperties);

    // A backend error: title "error", the given key as body and an OK button.
    static std::shared_ptr<GenericPopupRequest> GameSparksErrorPopup(const std::string& errorCodeKey = "social_code_error");

private:
    std::string _analyticsScreenName;
    Translation::ILocalizedStringPtr _title;
    Translation::ILocalizedStringPtr _subtitle;
    Translation::ILocalizedStringPtr _body;
    std::shared_ptr<ButtonSettings> _greenButton;
    std::shared_ptr<ButtonSettings> _redButton;
    PopupAction _closeAction;
    std::shared_ptr<IconSettings> _iconSettings;
    std::optional<float> _windowMaxWidth;
};

}  // namespace Korv
