#pragma once
// The icon holder of a view: one icon per type, made from its template the
// first time the type is set; after every change the icon of highest
// priority (the first met on a tie) is the one shown. Icons also hide while
// overlay interaction is off and while the grid's tiles are hidden, except
// those that stay then.
#include <typeinfo>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "island/GridTileIcon.h"
#include "island/types/GridTileIconType.h"

namespace Korv {

class OverlayManager;

class GridTileIconManager : public Component {
public:
    void Initialize(OverlayManager* overlayManager);

    // The icon of the type, made (hidden) when absent; null when the type
    // has no usable template. An icon of another kind than T is a
    // programming error: std::bad_cast.
    template <typename T>
    T* SetIcon(GridTileIconType iconType) {
        GridTileIcon* icon = GetOrCreateIcon(iconType);
        if (!icon) return nullptr;
        T* typed = dynamic_cast<T*>(icon);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    void RemoveIcon(GridTileIconType iconType);
    // Held, visible or not.
    bool IsShowingIcon(GridTileIconType iconType) const;
    void ShowIcon();
    void HideIcon();

    GridTileIcon* CurrentIcon() const { return _currentIcon.Get(); }

protected:
    void OnDestroy() override;

private:
    GridTileIcon* GetOrCreateIcon(GridTileIconType iconType);
    bool CanShowIcon(const GridTileIcon* icon) const;
    void DecideCurrentIcon();
    void HideLoser(GridTileIcon& icon);
    void OnInteractionEnabledChanged(bool enabled);
    void OnTilesHiddenChanged(bool hidden);

    WeakRef<OverlayManager> _overlayManager;
    OrderedMap<GridTileIconType, WeakRef<GridTileIcon>> _icons;
    WeakRef<GridTileIcon> _currentIcon;
    Subscription _interactionSubscription;
    Subscription _tilesHiddenSubscription;
};

}  // namespace Korv
