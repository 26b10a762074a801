#pragma once
// Shrinks its object (never grows it) until its width, seen from the
// parent's centre with its own offset, fits the parent with a margin: a
// window made for a landscape screen on a screen held upright. Follows the
// parent's size as the screen turns.
#include "engine/Component.h"

namespace Korv {

class FitToParentWidth : public Component {
public:
    void SetMargin(float margin) { _margin = margin; }
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float _margin = 8;
};

}  // namespace Korv
