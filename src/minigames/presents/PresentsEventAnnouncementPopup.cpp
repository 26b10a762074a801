/*
 * Hands the building of the announcement popup to the shared layout helper, passing its own type,
 * object name and two true flags.
 */
#include "minigames/presents/PresentsEventAnnouncementPopup.h"

#include "liveops/AnnouncementLayout.h"

namespace Korv {

PresentsEventAnnouncementPopup* PresentsEventAnnouncementPopup::Create(GameObject* parent) {
    return AnnouncementLayout::CreatePopup<PresentsEventAnnouncementPopup>(parent, "PresentsEventAnnouncementPopup",
                                                                           true, true);
}

}  // namespace Korv
