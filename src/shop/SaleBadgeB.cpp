/*
 * Dresses a badge for a sale or for the normal state; the widgets are held weakly, so Initialize
 * skips one that is missing or already destroyed.
 */
#include "shop/SaleBadgeB.h"

#include "content/localization/Localization.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

void SaleBadgeB::SetParts(const Parts& parts) {
    _badgeImage = parts.badgeImage;
    _roundSprite = parts.roundSprite;
    _pointySprite = parts.pointySprite;
    _percentageText = parts.percentageText;
    _saleTweener = parts.saleTweener;
}

void SaleBadgeB::Initialize(bool sale, float percentage) {
    if (UI::Image* image = _badgeImage.Get()) image->SetSprite(sale ? _pointySprite : _roundSprite);
    if (KorvText* text = _percentageText.Get()) text->SetLocalizedString(Localization::Percentage(percentage, 0));
    if (Tweening::Tweener* tweener = _saleTweener.Get()) {
        if (!sale) tweener->StopAndReset(false);
        else if (!tweener->IsPlaying()) tweener->Play();
    }
}

}  // namespace Korv
