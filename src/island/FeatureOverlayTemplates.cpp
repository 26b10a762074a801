/*
 * Keeps two program-wide maps of templates, one by icon type and one by overlay type, which the
 * setters fill and the getters read. Setting a type again replaces its earlier template.
 */
#include "island/FeatureOverlayTemplates.h"

#include <map>

#include "core/GlobalState.h"

namespace Korv {

namespace {
struct Templates {
    std::map<GridTileIconType, OverlayTemplate> icons;
    std::map<OverlayType, OverlayTemplate> overlays;
};
Templates& All() {
    static Templates templates;
    return templates;
}
// Runs at static initialization; the registered function swaps in empty maps, dropping what
// features have set.
const bool registered = GlobalState::Register("FeatureOverlayTemplates", [] { All() = Templates(); });
}  // namespace

void FeatureOverlayTemplates::SetIcon(GridTileIconType type, OverlayTemplate overlayTemplate) {
    All().icons[type] = std::move(overlayTemplate);
}

void FeatureOverlayTemplates::SetOverlay(OverlayType type, OverlayTemplate overlayTemplate) {
    All().overlays[type] = std::move(overlayTemplate);
}

OverlayTemplate FeatureOverlayTemplates::IconFor(GridTileIconType type) {
    auto it = All().icons.find(type);
    // Uses find rather than the index operator, so asking for an unknown type adds no entry.
    return it == All().icons.end() ? OverlayTemplate{} : it->second;
}

OverlayTemplate FeatureOverlayTemplates::OverlayFor(OverlayType type) {
    auto it = All().overlays.find(type);
    return it == All().overlays.end() ? OverlayTemplate{} : it->second;
}

}  // namespace Korv
