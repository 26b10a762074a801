#pragma once
// Shows a building's picture, or a plain sprite in the same frame, scaled
// to at most a given width.
#include "content/assets/MaterialType.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class BuildingProperties;
namespace UI {
class Image;
}

class BuildingImage : public UI::UIBehaviour {
public:
    // The building's own picture; building pictures come with the building
    // views, so for now the frame stays empty.
    void Initialize(const BuildingProperties* buildingProperties, MaterialType materialType, float maxImageWidth,
                    bool hasSale, bool showSpecialComponents);
    // A plain sprite, without animation, at most maxImageWidth wide (its
    // aspect kept).
    void Initialize(const SpritePtr& sprite, MaterialType materialType, float maxImageWidth,
                    bool showSpecialComponents);

    // Design data: the image the picture is drawn into.
    void SetImage(UI::Image* image) { _image = image; }
    UI::Image* GetImage() const { return _image.Get(); }

private:
    WeakRef<UI::Image> _image;
};

}  // namespace Korv
