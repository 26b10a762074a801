#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "content/localization/Localization.h"

namespace Korv {

using Translation::Localization;

void ProgressBar::SetProgress(std::int64_t current, std::int64_t max) {
    if (KorvText* label = _label.Get())
        label->SetLocalizedString(
            Localization::Format("{0}/{1}", Localization::Integer(current), Localization::Integer(max)));
    // 0 / 0 would be NaN, which the fill keeps, and n / 0 an infinite fill.
    if (UI::Image* mask = _mask.Get())
        mask->SetFillAmount(max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
}

void ProgressBar::SetFill(float fraction) {
    if (UI::Image* mask = _mask.Get()) mask->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
}

float ProgressBar::Fill() const {
    UI::Image* mask = _mask.Get();
    return mask ? mask->FillAmount() : 0.0f;
}

}  // namespace Korv
