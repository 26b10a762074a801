#pragma once
// The icon area of the generic popup: a large icon (a sprite on the icon
// background, a building, or a bare sprite) and an optional small icon.
#include "buildings/BuildingImage.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class IconSettings;

class GenericPopupImage : public UI::UIBehaviour {
public:
    // The width a sprite on the icon background is drawn at most.
    static constexpr float BackgroundSpriteMaxWidth = 200;
    // The space the icon background takes.
    static constexpr float BackgroundSize = 216;

    // Whether a large icon is shown; without settings nothing is. The icon
    // area is active exactly when a large icon is shown.
    bool ApplySettings(const IconSettings* iconSettings);

    // Design data.
    void SetLayoutElement(UI::LayoutElement* element) { _layoutElement = element; }
    void SetSingleImage(UI::Image* image) { _singleImage = image; }
    void SetBuildingImage(BuildingImage* image) { _buildingImage = image; }
    void SetSmallImage(UI::Image* image) { _smallImage = image; }
    void SetIconRoot(GameObject* root) { _iconRoot = root; }
    UI::LayoutElement* GetLayoutElement() const { return _layoutElement.Get(); }
    UI::Image* SingleImage() const { return _singleImage.Get(); }
    Korv::BuildingImage* GetBuildingImage() const { return _buildingImage.Get(); }
    UI::Image* SmallImage() const { return _smallImage.Get(); }
    GameObject* IconRoot() const { return _iconRoot.Get(); }

private:
    bool ShowLargeIcon(const IconSettings& settings);
    void ShowSmallIcon(const IconSettings& settings);

    WeakRef<UI::LayoutElement> _layoutElement;
    WeakRef<UI::Image> _singleImage;
    WeakRef<Korv::BuildingImage> _buildingImage;
    WeakRef<UI::Image> _smallImage;
    WeakRef<GameObject> _iconRoot;
};

}  // namespace Korv
