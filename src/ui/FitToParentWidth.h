#pragma once
// Shrinks its object (never grows it) until its width, seen from the
// parent's centre with its own offset, fits the parent with a margin: a
// window made for a landscape screen on a screen held upright. Follows the
// parent's size as the screen turns. Given how far the object reaches beyond
// its own rectangle (a window's banner and close button stand over its top
// and its side), it fits that reach, and up and down too: a window made for
// 1280 x 720 on a smaller screen.
#include <optional>

#include "engine/Component.h"

namespace Korv {

class FitToParentWidth : public Component {
public:
    // From the object's centre, unscaled: to its farthest side, its top and
    // its foot.
    struct Reach {
        float side = 0;
        float above = 0;
        float below = 0;
    };
    // The object's rectangle together with its direct children's, as they
    // stand now: a window with its banner and close button.
    static Reach ReachOf(GameObject* object);

    void SetMargin(float margin) { _margin = margin; }
    void SetReach(const Reach& reach) { _reach = reach; }
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float _margin = 8;
    std::optional<Reach> _reach;
};

}  // namespace Korv
