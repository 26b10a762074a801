#pragma once
// A grid view bound to one grid object: named after it, following its moves
// and mirroring, and gone when the grid view drops it.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "island/GridObjectBaseView.h"
#include "island/IGridObject.h"

namespace Korv {

class IsometricGridView;

class GridObjectView : public GridObjectBaseView {
public:
    void Initialize(IGridObject* gridObject, IsometricGridView* isometricGridView);

    IGridObject* GridObject() const { return _gridObject; }
    IsometricGridView* GridView() const;
    // Mirrors the renderer's node (or this one) by the object's flip state.
    void UpdateFlip();
    // The grid view dropped this view and has raised its removed event. The
    // grid view tells its view directly rather than every view hearing of
    // every removal: thousands of views would make a removal cost thousands.
    void OnRemovedFromGridView(IsometricGridView* gridView);

protected:
    void OnDestroy() override;
    virtual void OnFlipped(IGridObject* gridObject);
    // The grid view dropped this view; the base destroys it at once.
    virtual void OnGridObjectViewRemoved();

    IGridObject* _gridObject = nullptr;
    WeakRef<Component> _isometricGridView;

private:
    void Unbind();

    Subscription _movedSubscription, _flippedSubscription;
};

}  // namespace Korv
