#pragma once
// A scroll view that moves elastically only while its content overflows
// the viewport; content that fits is clamped and held at x = 0.
#include "engine/ui/ScrollRect.h"

namespace Korv {

class DynamicScrollRect : public UI::ScrollRect {
protected:
    void LateUpdate() override;
};

}  // namespace Korv
