/*
 * Bundles what a popup needs to draw its two icons: the pictures, the size limits and two display
 * flags. The constructors take the whole set at once and there are no setters, so a different look
 * means building a new object. The accessors for the sprites and the building return references to
 * members, so such a reference must not be kept longer than the settings it came from.
 */
#pragma once
// The large and the small icon of a message popup and the size bounds of
// each. The large icon is a sprite, a building's picture, or both.
#include <memory>

#include "engine/render/Sprite.h"

namespace Korv {

// The forward declaration is enough, because a shared_ptr can be held and passed around while the
// type it points to is still incomplete.
class BuildingProperties;

class IconSettings {
public:
    IconSettings(SpritePtr largeIcon, float largeIconMinWidth, float largeIconMaxWidth, float largeIconMinHeight,
                 float largeIconMaxHeight, SpritePtr smallIcon, float smallIconMinWidth, float smallIconMaxWidth,
                 float smallIconMinHeight, float smallIconMaxHeight, bool showSpecialComponents, bool showBackground);
    IconSettings(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, SpritePtr largeIcon,
                 float largeIconMinWidth, float largeIconMaxWidth, float largeIconMinHeight, float largeIconMaxHeight,
                 SpritePtr smallIcon, float smallIconMinWidth, float smallIconMaxWidth, float smallIconMinHeight,
                 float smallIconMaxHeight, bool showSpecialComponents, bool showBackground);
    IconSettings(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, float largeIconMinWidth,
                 float largeIconMaxWidth, float largeIconMinHeight, float largeIconMaxHeight, SpritePtr smallIcon,
                 float smallIconMinWidth, float smallIconMaxWidth, float smallIconMinHeight, float smallIconMaxHeight,
                 bool showSpecialComponents, bool showBackground);

    // Inside the class this accessor hides the type of the same name, which is why the type is
    // written as Korv::BuildingProperties throughout.
    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    const SpritePtr& LargeIcon() const { return _largeIcon; }
    float LargeIconMaxWidth() const { return _largeIconMaxWidth; }
    float LargeIconMinWidth() const { return _largeIconMinWidth; }
    float LargeIconMinHeight() const { return _largeIconMinHeight; }
    float LargeIconMaxHeight() const { return _largeIconMaxHeight; }
    const SpritePtr& SmallIcon() const { return _smallIcon; }
    float SmallIconMinWidth() const { return _smallIconMinWidth; }
    float SmallIconMaxWidth() const { return _smallIconMaxWidth; }
    float SmallIconMinHeight() const { return _smallIconMinHeight; }
    float SmallIconMaxHeight() const { return _smallIconMaxHeight; }
    bool ShowSpecialComponents() const { return _showSpecialComponents; }
    bool ShowBackground() const { return _showBackground; }

private:
    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    SpritePtr _largeIcon;
    // The large width keeps its maximum before its minimum, unlike the constructor parameters and
    // the small icon's fields. Members are initialised in declaration order, whatever order an
    // initialiser list uses.
    float _largeIconMaxWidth;
    float _largeIconMinWidth;
    float _largeIconMinHeight;
    float _largeIconMaxHeight;
    SpritePtr _smallIcon;
    float _smallIconMinWidth;
    float _smallIconMaxWidth;
    float _smallIconMinHeight;
    float _smallIconMaxHeight;
    bool _showSpecialComponents;
    bool _showBackground;
};

}  // namespace Korv
