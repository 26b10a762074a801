#pragma once
// Draws a shop-like frame in the style of a ShopFrameStyleType: the frame's
// picture and gradient, the header image's colour and the header and
// subtitle text styles. The scene's collection gives the style, else the
// shop's own. A view with no initial style keeps the look it was built with.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "shop/ShopFrameStyleAssetCollection.h"

namespace Korv {

class KorvText;
namespace UI {
class Image;
}

class ShopFrameStyleView : public Component {
public:
    // Scene data; any part may be missing.
    struct Parts {
        UI::Image* frameImage = nullptr;
        UI::Image* headerImage = nullptr;
        KorvText* headerText = nullptr;
        KorvText* subtitleText = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetInitialStyle(ShopFrameStyleType type) { _initialStyle = type; }

    // None leaves the view as it is.
    void ApplyStyle(ShopFrameStyleType type);
    void ApplyStyle(const ShopFrameStyle& style);

protected:
    void Start() override { ApplyStyle(_initialStyle); }

private:
    ShopFrameStyleType _initialStyle = ShopFrameStyleType::None;
    WeakRef<UI::Image> _frameImage, _headerImage;
    WeakRef<KorvText> _headerText, _subtitleText;
};

}  // namespace Korv
