#pragma once
// The icon area of the generic popup: a large icon (a sprite on the icon
// background, a building, or a bare sprite) and an optional small icon.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/popups/PopupPicture.h"

namespace Korv {

class IconSettings;

class GenericPopupImage : public UI::UIBehaviour {
public:
    // The width a sprite on the icon background is drawn at most.
    static constexpr float BackgroundSpriteMaxWidth = 200;
    // The space the icon background takes.
    static constexpr float BackgroundSize = 216;

    // The icon area in the kit's look: the round icon background with the
    // buildings' picture on it, a bare sprite and the small icon in its corner.
    static GenericPopupImage* Create(GameObject* parent);

    // Whether a large icon is shown; without settings nothing is. The icon
    // area is active exactly when a large icon is shown.
    bool ApplySettings(const IconSettings* iconSettings);

    // Design data.
    void SetLayoutElement(UI::LayoutElement* element) { _layoutElement = element; }
    void SetSingleImage(UI::Image* image) { _singleImage = image; }
    // The picture on the icon background: a component that implements
    // PopupPicture (the buildings' image in the game).
    void SetBuildingImage(Component* picture) { _buildingImage = picture; }
    void SetSmallImage(UI::Image* image) { _smallImage = image; }
    void SetIconRoot(GameObject* root) { _iconRoot = root; }
    UI::LayoutElement* GetLayoutElement() const { return _layoutElement.Get(); }
    UI::Image* SingleImage() const { return _singleImage.Get(); }
    // Null while no picture is set or after it went.
    PopupPicture* GetBuildingImage() const { return dynamic_cast<PopupPicture*>(_buildingImage.Get()); }
    UI::Image* SmallImage() const { return _smallImage.Get(); }
    GameObject* IconRoot() const { return _iconRoot.Get(); }

private:
    bool ShowLargeIcon(const IconSettings& settings);
    void ShowSmallIcon(const IconSettings& settings);

    WeakRef<UI::LayoutElement> _layoutElement;
    WeakRef<UI::Image> _singleImage;
    WeakRef<Component> _buildingImage;
    WeakRef<UI::Image> _smallImage;
    WeakRef<GameObject> _iconRoot;
};

}  // namespace Korv
