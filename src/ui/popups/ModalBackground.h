#pragma once
// The dimmed layer behind popups that ask for it. It sits directly under the
// most recent of those popups, fades in when the first one shows and out
// when the last one goes, and hands its clicks to that most recent popup.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "ui/popups/BasePopup.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class GameObject;

class ModalBackground : public Component {
public:
    static constexpr float DefaultFadeSeconds = 0.2f;

    // Deactivates the background and follows its fade.
    void Initialize();
    void Show(BasePopup* popup);
    void Hide(BasePopup* popup);
    // Bound to the background's click.
    void OnBackgroundClicked();

    // The popups that want the background, the most recent first.
    std::vector<BasePopup*> Requests() const;

    // Design data.
    void SetShowTweener(Tweening::Tweener* tweener) { _showTweener = tweener; }
    Tweening::Tweener* ShowTweener() const { return _showTweener.Get(); }

    // A full-screen dimming image under `parent` with its fade and click.
    static ModalBackground* Create(GameObject* parent, Color dim = Color(0, 0, 0, 0.6f),
                                   float fadeSeconds = DefaultFadeSeconds);

protected:
    void OnDestroy() override;

private:
    void UpdateOverlay();
    void OnShowTweenerFinishedPlaying(Tweening::Tweener* tweener);

    WeakRef<Tweening::Tweener> _showTweener;
    Subscription _showFinished;
    std::vector<WeakRef<BasePopup>> _requests;
};

}  // namespace Korv
