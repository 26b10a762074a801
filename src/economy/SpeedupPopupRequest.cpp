/*
 * Collects what the popup will show; nothing here opens it. The constructor takes the process and
 * the screen name, and the chained setters fill in the optional parts, each replacing what an
 * earlier call of it stored.
 */
#include "economy/SpeedupPopupRequest.h"

#include "economy/SpeedupPopup.h"

namespace Korv {

// Not enqueued, dismissable, modal, not first in queue, no fast disappear.
SpeedupPopupRequest::SpeedupPopupRequest(UpspeedableProcessPtr upspeedableProcess, std::string analyticsScreenName)
    : PopupRequest(typeid(SpeedupPopup), false, true, true, false, false, DefaultHiddenHudRegion),
      UpspeedableProcess(std::move(upspeedableProcess)),
      AnalyticsScreenName(std::move(analyticsScreenName)) {}

// Both strings are localization keys, which the popup resolves when it opens, not finished text.
SpeedupPopupRequest& SpeedupPopupRequest::SetTexts(std::string title, std::string subtitle) {
    Title = std::move(title);
    Subtitle = std::move(subtitle);
    return *this;
}

// Calling this at all is what makes the red button appear. An empty upper text leaves only the
// main label on it.
SpeedupPopupRequest& SpeedupPopupRequest::SetCancelButton(std::string text, std::string upperText,
                                                          std::function<void()> action,
                                                          std::shared_ptr<const Sprite> icon) {
    CancelButton = CancelButtonSettings{std::move(text), std::move(upperText), std::move(action), std::move(icon)};
    return *this;
}

// This overload leaves the building null and the next one leaves the large sprite null, so the
// last call decides which picture is used. A bare nullptr as first argument would be ambiguous
// between them.
SpeedupPopupRequest& SpeedupPopupRequest::SetIcon(std::shared_ptr<const Sprite> largeIcon,
                                                  std::shared_ptr<const Sprite> smallIcon,
                                                  bool showSpecialComponents, bool showBackground) {
    IconSettings = IconSettingsData{std::move(largeIcon), nullptr, std::move(smallIcon), showSpecialComponents,
                                    showBackground};
    return *this;
}

SpeedupPopupRequest& SpeedupPopupRequest::SetIcon(std::shared_ptr<const BuildingProperties> buildingProperties,
                                                  std::shared_ptr<const Sprite> smallIcon,
                                                  bool showSpecialComponents, bool showBackground) {
    IconSettings = IconSettingsData{nullptr, std::move(buildingProperties), std::move(smallIcon),
                                    showSpecialComponents, showBackground};
    return *this;
}

}  // namespace Korv
