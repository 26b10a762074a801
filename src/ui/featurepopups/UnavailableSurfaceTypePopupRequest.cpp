// The popup that sends the player exploring for a surface. It names the
// building's surface and closes the island, so it sits in the features'
// layer (src/layers.txt), apart from the rest of GenericPopupRequest.
#include <stdexcept>

#include "island/BuildingProperties.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "island/IslandEnumExtensions.h"
#include "island/IslandsManager.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

std::shared_ptr<GenericPopupRequest> GenericPopupRequest::UnavailableSurfaceTypePopupRequest(
    PopupManager& popupManager, IslandsManager& islandsManager,
    std::shared_ptr<const BuildingProperties> buildingProperties) {
    if (!buildingProperties)
        throw std::invalid_argument("UnavailableSurfaceTypePopupRequest: buildingProperties is null");
    const Translation::ILocalizedStringPtr surfaceName =
        EnumExtensions::ToLocalizedString(buildingProperties->SurfaceType());
    UISpriteAssetCollection* uiSprites = UISpriteAssetCollection::Instance();
    SpritePtr balloonIcon = uiSprites ? uiSprites->GetAsset(UISpriteType::BalloonIcon) : nullptr;

    auto request = Create("unavailable_surface", false);
    request
        ->SetTexts(buildingProperties->LocalizedName(),
                   Localization::Format(Localization::Key("no_x_available_explore"), surfaceName),
                   Localization::Format(Localization::Key("has_to_be_built_on_x"), surfaceName))
        .SetGreenButton(Localization::Key("explore"), nullptr,
                        [&popupManager, &islandsManager] {
                            // Instantly, so no popup is left over the world map.
                            popupManager.CloseAllOpenPopups(true);
                            islandsManager.CloseCurrentIsland();
                        })
        .SetRedButton(Localization::Key("perhaps_later"))
        .SetIcon(std::move(buildingProperties), std::move(balloonIcon), true, true);
    return request;
}

}  // namespace Korv
