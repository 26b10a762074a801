#pragma once
// Sizes its own rectangle to its image's sprite, scaled down to fit within
// a maximum width and height (keeping the sprite's aspect).
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace Korv {

class ImageFitter : public UI::UIBehaviour, public UI::ILayoutController {
public:
    void Resize();

    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float value) { _maxWidth = value; }
    float MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(float value) { _maxHeight = value; }
    void SetImage(UI::Image* image);
    UI::Image* GetImage() const { return _image.Get(); }

    void SetLayoutHorizontal() override { Resize(); }
    void SetLayoutVertical() override { Resize(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool listen);

    WeakRef<UI::Image> _image;
    float _maxWidth = 0;
    float _maxHeight = 0;
    Subscription _geometryChanged;
    WeakRef<UI::Image> _listened;
};

}  // namespace Korv
