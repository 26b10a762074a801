#pragma once
// A column whose last child sits at the top.
#include "ui/KorvLayoutGroup.h"

namespace Korv {

class ReverseVerticalLayoutGroup : public KorvLayoutGroup {
public:
    bool IsVertical() const override { return true; }
    bool IsRtl() const override { return true; }
};

}  // namespace Korv
