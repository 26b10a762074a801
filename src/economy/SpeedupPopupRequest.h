#pragma once
// What a tap on something whose timed process runs asks for: the popup with
// the time left, the gold price of finishing now and, optionally, a second
// button ("wait", "stop"). The setters return the request so calls chain.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/UpspeedableProcessBase.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class BuildingProperties;
class Sprite;

class SpeedupPopupRequest : public PopupRequest {
public:
    static constexpr int MinLargeIconWidth = 88;
    static constexpr int MaxLargeIconWidth = 240;
    static constexpr int MinLargeIconHeight = 88;
    static constexpr int MaxLargeIconHeight = 400;
    static constexpr int MinSmallIconWidth = 48;
    static constexpr int MaxSmallIconWidth = 100;
    static constexpr int MinSmallIconHeight = 48;
    static constexpr int MaxSmallIconHeight = 100;

    struct CancelButtonSettings {
        std::string Text;
        std::string UpperText;
        std::function<void()> Action;
        std::shared_ptr<const Sprite> Icon;  // none: the button without an icon
    };

    // The large icon is a sprite or a building kind's picture.
    struct IconSettingsData {
        std::shared_ptr<const Sprite> LargeIcon;
        std::shared_ptr<const BuildingProperties> Building;
        std::shared_ptr<const Sprite> SmallIcon;
        bool ShowSpecialComponents = false;
        bool ShowBackground = false;
    };

    SpeedupPopupRequest(UpspeedableProcessPtr upspeedableProcess, std::string analyticsScreenName);

    SpeedupPopupRequest& SetTexts(std::string title, std::string subtitle);
    SpeedupPopupRequest& SetCancelButton(std::string text, std::string upperText, std::function<void()> action,
                                         std::shared_ptr<const Sprite> icon = nullptr);
    SpeedupPopupRequest& SetIcon(std::shared_ptr<const Sprite> largeIcon, std::shared_ptr<const Sprite> smallIcon,
                                 bool showSpecialComponents, bool showBackground);
    SpeedupPopupRequest& SetIcon(std::shared_ptr<const BuildingProperties> buildingProperties,
                                 std::shared_ptr<const Sprite> smallIcon, bool showSpecialComponents,
                                 bool showBackground);

    // A process that ended before the queue reached the request is not shown.
    bool IsValid() const override { return UpspeedableProcess && UpspeedableProcess->CanSpeedup(); }

    UpspeedableProcessPtr UpspeedableProcess;
    std::string AnalyticsScreenName;
    std::string Title;
    std::string Subtitle;
    std::optional<CancelButtonSettings> CancelButton;
    std::optional<IconSettingsData> IconSettings;
};

}  // namespace Korv
