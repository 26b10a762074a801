#pragma once
// A horizontal row whose last child sits at the left.
#include "ui/KorvLayoutGroup.h"

namespace Korv {

class ReverseHorizontalLayoutGroup : public KorvLayoutGroup {
public:
    bool IsVertical() const override { return false; }
    bool IsRtl() const override { return true; }
};

}  // namespace Korv
