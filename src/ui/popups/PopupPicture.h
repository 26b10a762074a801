#pragma once
// The picture a popup shows on its icon background: a building kind with its
// decorations, or a plain sprite. The buildings feature paints it (its
// BuildingImage implements this) and registers the maker with the popup
// builders, so the popups here need not know how a building is drawn.
#include <functional>

#include "content/assets/MaterialType.h"
#include "engine/render/Sprite.h"

namespace Korv {

class BuildingProperties;
class Component;
class GameObject;
namespace UI {
class Image;
}

class PopupPicture {
public:
    virtual ~PopupPicture() = default;

    virtual void Initialize(const BuildingProperties* buildingProperties, MaterialType materialType,
                            float maxImageWidth, bool hasSale, bool showSpecialComponents) = 0;
    virtual void Initialize(const SpritePtr& sprite, MaterialType materialType, float maxImageWidth,
                            bool showSpecialComponents) = 0;
    // The image the picture draws into.
    virtual UI::Image* GetImage() const = 0;
};

// Adds a picture to `object` that draws into `image`; returns the component,
// which implements PopupPicture.
using PopupPictureMaker = std::function<Component*(GameObject* object, UI::Image* image)>;

}  // namespace Korv
