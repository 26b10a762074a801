#include "buildings/BuildingImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

void BuildingImage::Initialize(const BuildingProperties*, MaterialType, float, bool, bool) {
    if (UI::Image* image = _image.Get()) image->GetGameObject()->SetActive(false);
}

void BuildingImage::Initialize(const SpritePtr& sprite, MaterialType, float maxImageWidth, bool) {
    UI::Image* image = _image.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(sprite != nullptr);
    if (!sprite) return;
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    float width = sprite->Rect().width;
    float height = sprite->Rect().height;
    if (width > maxImageWidth && width > 0) {
        height *= maxImageWidth / width;
        width = maxImageWidth;
    }
    image->GetRectTransform()->SetSizeDelta({width, height});
}

}  // namespace Korv
