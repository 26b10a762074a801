#pragma once
// The overlay kind an icon holder manages: it has a priority, shows by
// playing its tweener forward and hides by playing it backward and then
// deactivating itself; it is destroyed only when its holder removes it.
#include <functional>

#include "island/Overlay.h"

namespace Korv {

class GridTileIcon : public Overlay {
public:
    // Design data: higher wins.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool IsShowing() const { return _isShowing; }

    // The level icon stays while the grid's tiles are hidden.
    virtual bool ShowWhileTilesHidden() const { return false; }
    void Show() override;
    virtual void Hide();
    void HideInstant();
    void TryStopTweener() override;

protected:
    // Deactivates the icon; it stays in its holder.
    virtual void OnIconHidden();

private:
    int _priority = 0;
    bool _isShowing = true;
    Subscription _hiddenSubscription;
};

// An icon the player taps: it runs the callback given by its view.
class ButtonGridTileIcon : public GridTileIcon {
public:
    void Initialize(std::function<void()> onClicked) { _onClicked = std::move(onClicked); }
    // Bound to the icon's button; nothing without a callback.
    void OnClicked() {
        if (_onClicked) _onClicked();
    }
    // For kinds that take the tap themselves.
    void OnClick() { OnClicked(); }

private:
    std::function<void()> _onClicked;
};

}  // namespace Korv
