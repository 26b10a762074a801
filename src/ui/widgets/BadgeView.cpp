/*
 * Switches the badge's object and writes its count, even when the object is switched off.
 */
#include "ui/widgets/BadgeView.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "ui/FontSize.h"

namespace Korv {

void BadgeView::SetAmount(bool active, int amount) {
    GetGameObject()->SetActive(active);
    KorvText* text = _text.Get();
    if (!text) return;
    text->SetLocalizedString(Translation::Localization::Integer(amount));
    // 99 still gets Size22; 100 is the first to get Size18.
    text->ApplyFontSize(amount < 100 ? FontSize::Size22 : FontSize::Size18);
}

}  // namespace Korv
