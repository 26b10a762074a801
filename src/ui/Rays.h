#pragma once
// The rays behind a frame: a set of UI images coloured together and turned
// by a tweener.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class Rays : public Component {
public:
    void SetRays(const std::vector<UI::Image*>& rays);
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }

    // Colours every ray image.
    void SetColor(const Color& color);
    // Plays the tweener unless it plays already.
    void StartAnimation();
    // Stops the tweener when it plays.
    void StopAnimation();

private:
    std::vector<WeakRef<UI::Image>> _rays;
    WeakRef<Tweening::Tweener> _tweener;
};

}  // namespace Korv
