/*
 * Builds the settings for a large and a small icon, each with its width and height limits, and
 * optionally tied to a building's properties. The full constructor does all the storing; the two
 * shorter ones delegate to it and pass null for the part they leave out.
 */
#include "ui/IconSettings.h"

namespace Korv {

// Each icon's limits come as minimum width, maximum width, minimum height, maximum height. They
// are all floats, so the compiler accepts swapped arguments without complaint, and the values are
// stored as given.
IconSettings::IconSettings(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, SpritePtr largeIcon,
                           float largeIconMinWidth, float largeIconMaxWidth, float largeIconMinHeight,
                           float largeIconMaxHeight, SpritePtr smallIcon, float smallIconMinWidth,
                           float smallIconMaxWidth, float smallIconMinHeight, float smallIconMaxHeight,
                           bool showSpecialComponents, bool showBackground)
    : _buildingProperties(std::move(buildingProperties)),
      _largeIcon(std::move(largeIcon)),
      _largeIconMaxWidth(largeIconMaxWidth),
      _largeIconMinWidth(largeIconMinWidth),
      _largeIconMinHeight(largeIconMinHeight),
      _largeIconMaxHeight(largeIconMaxHeight),
      _smallIcon(std::move(smallIcon)),
      _smallIconMinWidth(smallIconMinWidth),
      _smallIconMaxWidth(smallIconMaxWidth),
      _smallIconMinHeight(smallIconMinHeight),
      _smallIconMaxHeight(smallIconMaxHeight),
      _showSpecialComponents(showSpecialComponents),
      _showBackground(showBackground) {}

// For an icon without a building: the properties stay null. Both shorter constructors take twelve
// arguments, so the type of the first one, sprite or properties, decides which is called.
IconSettings::IconSettings(SpritePtr largeIcon, float largeIconMinWidth, float largeIconMaxWidth,
                           float largeIconMinHeight, float largeIconMaxHeight, SpritePtr smallIcon,
                           float smallIconMinWidth, float smallIconMaxWidth, float smallIconMinHeight,
                           float smallIconMaxHeight, bool showSpecialComponents, bool showBackground)
    : IconSettings(nullptr, std::move(largeIcon), largeIconMinWidth, largeIconMaxWidth, largeIconMinHeight,
                   largeIconMaxHeight, std::move(smallIcon), smallIconMinWidth, smallIconMaxWidth, smallIconMinHeight,
                   smallIconMaxHeight, showSpecialComponents, showBackground) {}

// For a building without a large sprite: the large icon stays null, yet its size limits are still
// required and kept.
IconSettings::IconSettings(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                           float largeIconMinWidth, float largeIconMaxWidth, float largeIconMinHeight,
                           float largeIconMaxHeight, SpritePtr smallIcon, float smallIconMinWidth,
                           float smallIconMaxWidth, float smallIconMinHeight, float smallIconMaxHeight,
                           bool showSpecialComponents, bool showBackground)
    : IconSettings(std::move(buildingProperties), nullptr, largeIconMinWidth, largeIconMaxWidth, largeIconMinHeight,
                   largeIconMaxHeight, std::move(smallIcon), smallIconMinWidth, smallIconMaxWidth, smallIconMinHeight,
                   smallIconMaxHeight, showSpecialComponents, showBackground) {}

}  // namespace Korv
