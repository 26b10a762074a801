#pragma once
// Asks for the quest popup, on its daily tab or its ongoing one.
#include "quests/QuestPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class QuestPopupRequest : public PopupRequest {
public:
    // Every HUD region but the bars the quest popup keeps in view.
    static constexpr HUDRegionType QuestPopupHiddenHudRegion = static_cast<HUDRegionType>(0x7FFD7FF8);

    explicit QuestPopupRequest(bool showDailyQuests)
        : PopupRequest(typeid(QuestPopup), true, true, true, false, false, QuestPopupHiddenHudRegion),
          _showDailyQuests(showDailyQuests) {}

    bool ShowDailyQuests() const { return _showDailyQuests; }

private:
    bool _showDailyQuests;
};

}  // namespace Korv
