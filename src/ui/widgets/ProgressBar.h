#pragma once
// A fill bar with a "current/maximum" label.
#include <cstdint>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"

namespace Korv {

class ProgressBar : public Component {
public:
    // The bar fills by current / max; a maximum of 0 leaves it empty.
    void SetProgress(std::int64_t current, std::int64_t max);
    // The fill alone, 0..1 (outside values are clamped); the label is the caller's.
    void SetFill(float fraction);
    float Fill() const;

    // Design data.
    UI::Image* Mask() const { return _mask.Get(); }
    void SetMask(UI::Image* mask) { _mask = mask; }
    KorvText* Label() const { return _label.Get(); }
    void SetLabel(KorvText* label) { _label = label; }

private:
    WeakRef<UI::Image> _mask;
    WeakRef<KorvText> _label;
};

}  // namespace Korv
