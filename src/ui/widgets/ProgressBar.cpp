#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "content/localization/Localization.h"
#include "ui/LocalizedTextRules.h"

namespace Korv {

using Translation::Localization;

namespace {

// A bar that fills sideways starts where the language's reading starts:
// from the right in Arabic and Persian. Asked at every fill, so a language
// chosen later turns bars already made.
void FollowReadingDirection(UI::Image& mask) {
    if (mask.GetFillMethod() != UI::Image::FillMethod::Horizontal) return;
    mask.SetFillOrigin(LocalizedTextRules::IsCurrentCultureRightToLeft() ? UI::Image::OriginRight
                                                                          : UI::Image::OriginLeft);
}

}  // namespace

void ProgressBar::SetProgress(std::int64_t current, std::int64_t max) {
    if (KorvText* label = _label.Get())
        label->SetLocalizedString(
            Localization::Format("{0}/{1}", Localization::Integer(current), Localization::Integer(max)));
    // 0 / 0 would be NaN, which the fill keeps, and n / 0 an infinite fill.
    if (UI::Image* mask = _mask.Get()) {
        FollowReadingDirection(*mask);
        mask->SetFillAmount(max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
    }
}

void ProgressBar::SetFill(float fraction) {
    if (UI::Image* mask = _mask.Get()) {
        FollowReadingDirection(*mask);
        mask->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    }
}

float ProgressBar::Fill() const {
    UI::Image* mask = _mask.Get();
    return mask ? mask->FillAmount() : 0.0f;
}

}  // namespace Korv
