#include "ui/popups/GenericPopupImage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "ui/IconSettings.h"

namespace Korv {

namespace {

void SetActive(const Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace

bool GenericPopupImage::ApplySettings(const IconSettings* iconSettings) {
    bool largeShown = false;
    if (iconSettings) {
        largeShown = ShowLargeIcon(*iconSettings);
        ShowSmallIcon(*iconSettings);
    }
    if (GameObject* root = _iconRoot.Get()) root->SetActive(largeShown);
    return largeShown;
}

bool GenericPopupImage::ShowLargeIcon(const IconSettings& settings) {
    PopupPicture* building = GetBuildingImage();
    UI::Image* single = _singleImage.Get();
    UI::LayoutElement* layout = _layoutElement.Get();

    if (settings.ShowBackground()) {
        if (settings.BuildingProperties()) {
            if (building)
                building->Initialize(settings.BuildingProperties().get(), MaterialType::UIClip,
                                     settings.LargeIconMaxWidth(), false, settings.ShowSpecialComponents());
        } else if (settings.LargeIcon()) {
            if (building)
                building->Initialize(settings.LargeIcon(), MaterialType::UIClip, BackgroundSpriteMaxWidth,
                                     settings.ShowSpecialComponents());
        } else {
            return false;
        }
        if (layout) {
            layout->SetMinWidth(BackgroundSize);
            layout->SetMinHeight(BackgroundSize);
        }
        SetActive(_buildingImage.Get(), true);
        SetActive(single, false);
        return true;
    }

    // A bare icon needs a sprite; a building alone shows nothing here.
    const SpritePtr& sprite = settings.LargeIcon();
    if (!sprite) return false;
    if (layout) {
        layout->SetMinWidth(sprite->Rect().width);
        layout->SetMinHeight(sprite->Rect().height);
    }
    if (single) {
        single->SetSprite(sprite);
        single->SetPreserveAspect(true);
    }
    SetActive(single, true);
    SetActive(_buildingImage.Get(), false);
    return true;
}

void GenericPopupImage::ShowSmallIcon(const IconSettings& settings) {
    UI::Image* small = _smallImage.Get();
    if (!small) return;
    const SpritePtr& sprite = settings.SmallIcon();
    small->SetSprite(sprite);
    small->GetGameObject()->SetActive(sprite != nullptr);
    if (!sprite) return;
    const float width = std::clamp(sprite->Rect().width, settings.SmallIconMinWidth(), settings.SmallIconMaxWidth());
    const float height =
        std::clamp(sprite->Rect().height, settings.SmallIconMinHeight(), settings.SmallIconMaxHeight());
    small->GetRectTransform()->SetSizeDelta({width, height});
}

}  // namespace Korv
