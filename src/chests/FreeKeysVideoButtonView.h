#pragma once
// The free keys button of the shop's key bar: active only while the feature
// is on, interactable exactly while a video is ready. The shop places it.
#include <memory>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv {

class FreeKeysRewarder;
class GameObject;
class KorvButton;
class PopupSequence;

class FreeKeysVideoButtonView : public ActivatableComponent {
public:
    void Initialize(FreeKeysRewarder* rewarder, KorvButton* button);
    // Remembers the sequence, moves under the anchor and shows.
    void Show(const std::shared_ptr<PopupSequence>& activePopupSequence, GameObject* anchor);
    void OnButtonPressed();
    bool IsInteractable() const;

protected:
    void ShowInternal() override;
    void HideInternal() override;
    void OnDestroy() override;

private:
    void OnFreeKeysAvailableChanged();

    FreeKeysRewarder* _rewarder = nullptr;
    WeakRef<KorvButton> _button;
    std::shared_ptr<PopupSequence> _popupSequence;
    Subscription _available;
    Subscription _clicked;
};

}  // namespace Korv
