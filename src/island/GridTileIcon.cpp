/*
 * Drives an icon's visibility from one flag that starts out true: Show and both hides return early
 * when the flag already agrees, so a new icon needs a hide before Show can act.
 */
#include "island/GridTileIcon.h"

#include "engine/GameObject.h"

namespace Korv {

void GridTileIcon::Show() {
    if (_isShowing) return;
    // An icon shows its object whether or not it has a show animation.
    GetGameObject()->SetActive(true);
    Overlay::Show();
    _isShowing = true;
}

void GridTileIcon::Hide() {
    if (!_isShowing) return;
    TryStopTweener();
    _isShowing = false;
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) {
        OnIconHidden();
        return;
    }
    PlayThen(*tweener, true, _hiddenSubscription, [this] { OnIconHidden(); });
}

void GridTileIcon::HideInstant() {
    if (!_isShowing) return;
    _isShowing = false;
    OnIconHidden();
}

void GridTileIcon::TryStopTweener() {
    // Dropped first, so a hide cut short no longer leads to OnIconHidden.
    _hiddenSubscription.Reset();
    Overlay::TryStopTweener();
}

void GridTileIcon::OnIconHidden() { GetGameObject()->SetActive(false); }

}  // namespace Korv
