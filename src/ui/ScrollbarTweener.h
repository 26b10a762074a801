#pragma once
// Keeps a scrollbar in step with a scroll view, keeps the scrollbar's handle
// within a size range, and shows the scrollbar while the view scrolls: each
// scroll restarts a tweener that hides it again afterwards.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class ScrollbarTweener : public Component {
public:
    void OnScrollRectValueChanged(Vector2 scrollPosition);
    void OnScrollBarValueChanged(float value);
    void OnTweenerFinishedPlaying(Tweening::Tweener* tweener);

    // Design data, set before the object first becomes active.
    void SetScrollRect(UI::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    void SetScrollBar(UI::Scrollbar* scrollBar) { _scrollBar = scrollBar; }
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }
    void SetHandleSizeRange(float minHandleSize, float maxHandleSize) {
        _minHandleSize = minHandleSize;
        _maxHandleSize = maxHandleSize;
    }
    void SetCanvasGroup(UI::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }
    void SetStartHidden(bool startHidden) { _startHidden = startHidden; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ClampHandleSize();

    WeakRef<UI::ScrollRect> _scrollRect;
    WeakRef<UI::Scrollbar> _scrollBar;
    WeakRef<Tweening::Tweener> _tweener;
    float _minHandleSize = 0.0f;
    float _maxHandleSize = 1.0f;
    WeakRef<UI::CanvasGroup> _canvasGroup;
    bool _startHidden = true;
    bool _updatingScrollBar = false;

    Subscription _scrollRectChanged;
    Subscription _tweenerFinished;
    Subscription _scrollBarChanged;
};

}  // namespace Korv
