/*
 * Shows the large and small icon of a message and builds the objects they sit on. ApplySettings
 * lets ShowLargeIcon choose between the picture on its background and a bare sprite, then fills
 * the small icon, and finally switches the whole area by the large icon's result. Create makes the
 * object tree and hands over its parts as weak references, so the methods check each part before
 * using it.
 */
#include "ui/popups/GenericPopupImage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Controls.h"
#include "ui/IconSettings.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {

namespace {

const Color IconBackgroundColor{0.55f, 0.78f, 0.93f, 1};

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
    // The small icon is a child of this root, so without a large icon it stays hidden even though
    // ShowSmallIcon switched it on.
    if (GameObject* root = _iconRoot.Get()) root->SetActive(largeShown);
    return largeShown;
}

bool GenericPopupImage::ShowLargeIcon(const IconSettings& settings) {
    PopupPicture* building = GetBuildingImage();
    UI::Image* single = _singleImage.Get();
    UI::LayoutElement* layout = _layoutElement.Get();

    // On the background a building wins over a sprite when the settings hold both. The building is
    // limited by the settings' own maximum width, the sprite by the fixed 200, which leaves 16 of
    // the 216 wide background free.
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
            // Leaves the layout size and both images as the previous message set them; this is
            // harmless because the caller then hides the root.
            return false;
        }
        if (layout) {
            layout->SetMinWidth(BackgroundSize);
            layout->SetMinHeight(BackgroundSize);
        }
        // Switched through the component reference and not through the PopupPicture cast, so it
        // works even if that cast gives null.
        SetActive(_buildingImage.Get(), true);
        SetActive(single, false);
        return true;
    }

    // A bare icon needs a sprite; a building alone shows nothing here.
    const SpritePtr& sprite = settings.LargeIcon();
    if (!sprite) return false;
    if (layout) {
        // The area asks for the sprite's own size, without the limits from the settings: a 300 by
        // 120 sprite gives a minimum of 300 by 120.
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
    // Width and height are clamped separately, so the box can lose the sprite's proportions: with
    // limits of 48 to 128, a 200 by 30 sprite gets a box of 128 by 48. The preserved aspect set in
    // Create keeps the drawing itself undistorted. Each minimum must not exceed its maximum, or
    // std::clamp is undefined.
    const float width = std::clamp(sprite->Rect().width, settings.SmallIconMinWidth(), settings.SmallIconMaxWidth());
    const float height =
        std::clamp(sprite->Rect().height, settings.SmallIconMinHeight(), settings.SmallIconMaxHeight());
    small->GetRectTransform()->SetSizeDelta({width, height});
}

// Chooses no icon itself; that is left to the first ApplySettings. The component sits on the same
// object that it later hides as the icon root, so ApplySettings has to be called directly to bring
// the area back.
GenericPopupImage* GenericPopupImage::Create(GameObject* parent) {
    GameObject* area = UI::Controls::CreateUIObject("IconArea", parent, {GenericPopupImage::BackgroundSize, GenericPopupImage::BackgroundSize});
    auto* element = area->AddComponent<UI::LayoutElement>();
    element->SetMinWidth(GenericPopupImage::BackgroundSize);
    element->SetMinHeight(GenericPopupImage::BackgroundSize);
    auto* image = area->AddComponent<GenericPopupImage>();

    // The round background and the picture on it belong together.
    GameObject* buildingObject = UI::Controls::CreateUIObject("BuildingImage", area, {GenericPopupImage::BackgroundSize,
                                                                  GenericPopupImage::BackgroundSize});
    UI::RectTransform::Of(buildingObject)->Stretch();
    auto* background = buildingObject->AddComponent<UI::Image>();
    background->SetSprite(UI::Controls::MakeRoundedSprite(64, 32, 0, Color::White(), Color::White(), "IconBackground"));
    background->SetType(UI::Image::Type::Sliced);
    // The sprite is made white so that this tint alone decides the colour.
    background->SetColor(IconBackgroundColor);
    background->SetRaycastTarget(false);
    GameObject* pictureObject = UI::Controls::CreateUIObject("Picture", buildingObject, {GenericPopupImage::BackgroundSpriteMaxWidth,
                                                                      GenericPopupImage::BackgroundSpriteMaxWidth});
    auto* picture = pictureObject->AddComponent<UI::Image>();
    picture->SetRaycastTarget(false);
    // The buildings feature paints the picture; without it the background stays bare.
    const PopupPictureMaker& makePicture = PopupBuilderTable().PictureMaker();
    Component* building = makePicture ? makePicture(buildingObject, picture) : nullptr;

    GameObject* singleObject = UI::Controls::CreateUIObject("SingleImage", area);
    UI::RectTransform::Of(singleObject)->Stretch();
    auto* single = singleObject->AddComponent<UI::Image>();
    single->SetRaycastTarget(false);

    GameObject* smallObject = UI::Controls::CreateUIObject("SmallImage", area, {48, 48});
    auto* smallRect = UI::RectTransform::Of(smallObject);
    // Both anchors and the pivot share one corner, so the size delta set in ShowSmallIcon is the
    // icon's actual size and the icon grows inward from that corner.
    smallRect->SetAnchors({1, 0}, {1, 0});
    smallRect->SetPivot({1, 0});
    smallRect->SetAnchoredPosition({0, 0});
    auto* small = smallObject->AddComponent<UI::Image>();
    small->SetPreserveAspect(true);
    small->SetRaycastTarget(false);

    image->SetLayoutElement(element);
    image->SetBuildingImage(building);
    image->SetSingleImage(single);
    image->SetSmallImage(small);
    image->SetIconRoot(area);
    return image;
}


}  // namespace Korv
