#pragma once
// A horizontal row that runs right to left in right-to-left languages.
#include "ui/KorvLayoutGroup.h"
#include "ui/LocalizedTextRules.h"

namespace Korv {

class CultureHorizontalLayoutGroup : public KorvLayoutGroup {
public:
    bool IsVertical() const override { return false; }
    bool IsRtl() const override { return LocalizedTextRules::IsCurrentCultureRightToLeft(); }
};

}  // namespace Korv
