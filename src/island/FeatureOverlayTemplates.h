#pragma once
// Icon and overlay templates a feature provides for the types a scene's own
// collections leave out: the icon holder and the overlay manager fall back
// on them, so that a scene need not list every feature's widgets.
#include "content/assets/OverlayType.h"
#include "island/types/GridTileIconType.h"
#include "island/Overlay.h"

namespace Korv {

class FeatureOverlayTemplates {
public:
    static void SetIcon(GridTileIconType type, OverlayTemplate overlayTemplate);
    static void SetOverlay(OverlayType type, OverlayTemplate overlayTemplate);
    // Empty when no feature provides one.
    static OverlayTemplate IconFor(GridTileIconType type);
    static OverlayTemplate OverlayFor(OverlayType type);
};

}  // namespace Korv
