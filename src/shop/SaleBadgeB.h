#pragma once
// The percentage badge of a look-B pack: pointy and pulsing on a sale,
// round and still otherwise.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class KorvText;
namespace UI {
class Image;
}

class SaleBadgeB : public Component {
public:
    // Design data; any part may be missing.
    struct Parts {
        UI::Image* badgeImage = nullptr;
        SpritePtr roundSprite;
        SpritePtr pointySprite;
        KorvText* percentageText = nullptr;
        Tweening::Tweener* saleTweener = nullptr;
    };
    void SetParts(const Parts& parts);

    // `percentage` is a fraction: 0.1 reads "10 %".
    void Initialize(bool sale, float percentage);

private:
    WeakRef<UI::Image> _badgeImage;
    SpritePtr _roundSprite, _pointySprite;
    WeakRef<KorvText> _percentageText;
    WeakRef<Tweening::Tweener> _saleTweener;
};

}  // namespace Korv
