#include "ui/widgets/ProgressBar.h"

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

}  // namespace Korv
