#pragma once
// The base of every long scrolling list (building shop, friends, leaderboard,
// quests, warehouse, subscription calendar). It keeps the whole list as data
// but gives views only to the elements inside the viewport, taking them from
// a pool and giving them back when they scroll out. The padding of the
// content's layout group is rewritten so that the content always has the
// extent of the whole list: the scroll view, its scroll bar and its
// normalised position behave as if every element were laid out.
//
// The list runs along its layout group's axis, and in reverse order (index
// 0 is the last element given) under a reversing KorvLayoutGroup. It can
// jump or glide to an element and reports the element nearest the scroll
// position.
//
// Element sizes are read when the list is initialised; a list whose sizes
// change initialises again.
//
// Concrete lists derive with their element type, a pool class derived from
// the nested ObjectPool, and a view class derived from
// RecyclerLayoutElementView. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Event.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/KorvLayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/widgets/IRecyclerLayoutElement.h"
#include "ui/widgets/RecyclerLayoutElementView.h"

namespace Korv {

template <typename TElement, typename TObjectPool, typename TElementView>
class RecyclerLayout : public UI::UIBehaviour {
public:
    using ScrolledToItemEventHandler = Event<int>::Handler;
    using LayoutUpdatedEventHandler = Event<>::Handler;

    // The views of one list: free views wait, inactive, in first-in
    // first-out order.
    class ObjectPool {
    public:
        // Makes a copy of the template view as a child of the parent.
        using Instantiator = std::function<TElementView*(TElementView& templateView, UI::RectTransform* parent)>;

        virtual ~ObjectPool() = default;

        // Design data.
        void SetTemplate(TElementView* templateView, Instantiator instantiator) {
            _template = templateView;
            _instantiator = std::move(instantiator);
        }
        TElementView* Template() const { return _template.Get(); }

        // A view that is an active child of the parent: the oldest free one,
        // or a new copy of the template when none is free.
        TElementView* Pop(UI::RectTransform* parent) {
            while (!_availableInstances.empty()) {
                TElementView* view = _availableInstances.front().Get();
                _availableInstances.pop_front();
                if (!view) continue;  // destroyed while it waited
                GameObject* object = view->GetGameObject();
                UI::RectTransform* rect = UI::RectTransform::Of(object);
                if (parent && rect->ParentRect() != parent) rect->SetParent(parent);
                object->SetActive(true);
                return view;
            }
            return CreateInstance(parent);
        }

        void Push(TElementView* instance) {
            if (!instance) return;
            _availableInstances.push_back(instance);
            instance->GetGameObject()->SetActive(false);
        }

        std::size_t AvailableCount() const { return _availableInstances.size(); }

    protected:
        virtual TElementView* CreateInstance(UI::RectTransform* parent) {
            TElementView* templateView = _template.Get();
            if (!templateView || !_instantiator) {
                Log::Error("The recycler pool has no template view to create a view from");
                return nullptr;
            }
            TElementView* view = _instantiator(*templateView, parent);
            if (view) view->GetGameObject()->SetActive(true);
            return view;
        }

        WeakRef<TElementView> _template;
        Instantiator _instantiator;
        std::deque<WeakRef<TElementView>> _availableInstances;
    };

    RecyclerLayout() : _objectPool(std::make_unique<TObjectPool>()) {}

    int FirstIndex() const { return _firstIndex; }
    int NormalizedFirstIndex() const { return _normalizedFirstIndex; }
    int Count() const { return static_cast<int>(_elements.size()); }
    bool IsScrollingToElement() const { return _scrollRoutine.IsRunning(); }

    // A timed scroll has reached its element.
    Event<int> ScrolledToItemEvent;
    // The layout was brought up to date.
    Event<> LayoutUpdatedEvent;
    void FireScrolledToItemEvent(int index) { ScrolledToItemEvent.Fire(index); }
    void FireLayoutUpdatedEvent() { LayoutUpdatedEvent.Fire(); }

    virtual void Deinitialize() { ReturnRows(); }

    // Gives every row back to the pool. A new set of elements only returns the
    // rows: a subclass's Deinitialize also drops what it keeps for its rows
    // (a popup sequence, a list's subscriptions), which a refill must keep.
    void ReturnRows() {
        _scrolled.Reset();
        // A copy: a subclass's clean-up may look the views up.
        auto views = _elementViews;
        for (auto& [index, ref] : views) {
            if (TElementView* view = ref.Get()) {
                DeinitializeElementView(view);
                _objectPool->Push(view);
            }
        }
        _elementViews.clear();
        _elements.clear();
        _sizes.clear();
        _positions.assign(1, 0.0f);
        _totalSize = 0;
        _firstIndex = 0;
        _visibleElementCount = 0;
    }

    // Scrolling along the list axis only.
    void ToggleScrolling(bool active) {
        UI::ScrollRect* scrollRect = _scrollRect.Get();
        if (!scrollRect) return;
        if (_isHorizontal)
            scrollRect->SetHorizontal(active);
        else
            scrollRect->SetVertical(active);
    }

    TElementView* GetElementView(int index) const {
        auto it = _elementViews.find(index);
        return it == _elementViews.end() ? nullptr : it->second.Get();
    }
    TElementView* GetFirstVisibleElement() const { return GetElementView(_firstIndex); }

    // Jumps to the first element equal to the given one; null when it is not
    // in the list.
    TElementView* ScrollToElement(const TElement& element, float offset) {
        auto it = std::find(_elements.begin(), _elements.end(), element);
        return ScrollToElement(it == _elements.end() ? -1 : static_cast<int>(it - _elements.begin()), offset);
    }

    // Jumps to the element; answers its view when it has one already (views
    // for the new position come when the scroll view reports the move).
    TElementView* ScrollToElement(int index, float offset) {
        if (index < 0 || index >= Count()) return nullptr;
        UI::Canvas::ForceUpdateCanvases();
        if (UI::ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->SetVelocity({0, 0});
        SetNormalizedPosition(GetNormalizedPosition(index, offset));
        return GetElementView(index);
    }

    // Glides to the element along the easing curve over scaled time; a glide
    // already running is stopped and never reports.
    void ScrollToElementOverTime(int index, float duration, bool startAtZero) {
        if (index < 0 || index >= Count()) return;
        if (_scrollRoutine.IsValid()) StopRoutine(_scrollRoutine);
        _scrollRoutine = {};
        if (UI::ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->SetVelocity({0, 0});
        RoutineHandle handle = StartRoutine(ScrollToElementRoutine(index, duration, startAtZero));
        // A glide of no length has already ended inside the start.
        _scrollRoutine = handle.IsRunning() ? handle : RoutineHandle{};
    }

    // The normalised scroll position that brings the element's start to the
    // viewport's start (index 0: the very start, padding included). 0 when
    // the whole list is not longer than the viewport, as nothing scrolls.
    float GetNormalizedPosition(int index, float offset) const {
        const float divisor = ScrollableExtent();
        if (!(divisor > 0)) return 0.0f;
        const float lead = index == 0 ? 0.0f : static_cast<float>(_isHorizontal ? _padding.left : _padding.top);
        return (lead + Position(index) + offset) / divisor;
    }

    // ---- Design data ----
    TObjectPool& GetObjectPool() { return *_objectPool; }
    const UI::RectOffset& Padding() const { return _padding; }
    void SetPadding(const UI::RectOffset& padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    UI::RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(UI::RectTransform* viewport) { _viewport = viewport; }
    UI::RectTransform* Content() const { return _content.Get(); }
    void SetContent(UI::RectTransform* content) { _content = content; }
    UI::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(UI::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    UI::LayoutGroup* GetLayoutGroup() const { return _layoutGroup.Get(); }
    void SetLayoutGroup(UI::LayoutGroup* layoutGroup) { _layoutGroup = layoutGroup; }
    const AnimationCurve& ScrollToCurve() const { return _scrollToCurve; }
    void SetScrollToCurve(AnimationCurve curve) { _scrollToCurve = std::move(curve); }

    bool IsHorizontal() const { return _isHorizontal; }
    bool IsReverse() const { return _isReverse; }
    float TotalSize() const { return _totalSize; }
    int VisibleElementCount() const { return _visibleElementCount; }

protected:
    virtual void Initialize(const std::vector<TElement>& elements) {
        ReturnRows();
        _elements.assign(elements.begin(), elements.end());
        _totalSize = CalculateTotalSize();
        _isHorizontal = DetermineIsHorizontal();
        _isReverse = DetermineIsReverse();
        if (_isReverse) std::reverse(_elements.begin(), _elements.end());
        CalculatePositions();
        UpdateSpacing();
        UpdateScrollRect();
        UpdateAnchors();
        if (UI::ScrollRect* scrollRect = _scrollRect.Get())
            _scrolled = scrollRect->OnValueChanged.Subscribe([this](Vector2) { UpdateLayout(); });
        UpdateLayout();
        // An emptied list would otherwise keep the extent of the list before it.
        if (_elements.empty()) UpdatePadding(0, 0);
        Refresh();
    }

    // Sizes the view along the list axis; subclasses call it first and then
    // fill the view from the element.
    virtual void InitializeElementView(TElementView* elementView, const TElement& element) {
        const float size = detail::RecyclerElementSize(element);
        if (_isHorizontal)
            elementView->SetWidth(size);
        else
            elementView->SetHeight(size);
    }

    // Unhooks and clears a view before it goes back to the pool.
    virtual void DeinitializeElementView(TElementView* elementView) = 0;

    // Fills every existing view again from its element.
    void Refresh() {
        auto views = _elementViews;
        for (auto& [index, ref] : views) {
            if (TElementView* view = ref.Get()) {
                DeinitializeElementView(view);
                InitializeElementView(view, GetElement(index));
            }
        }
    }

    // The element, or the type's default value out of range.
    TElement GetElement(int index) const {
        if (index < 0 || index >= Count()) return TElement{};
        return _elements[static_cast<std::size_t>(index)];
    }
    TElement GetElement(const std::function<bool(const TElement&)>& predicate) const {
        for (const TElement& element : _elements)
            if (predicate(element)) return element;
        return TElement{};
    }

    void OnEnable() override { GetLayoutRebuilder().Enable(); }
    void OnDisable() override { GetLayoutRebuilder().Disable(); }
    void OnDestroy() override { Deinitialize(); }

private:
    float ElementSize(int index) const { return _sizes[static_cast<std::size_t>(index)]; }

    float CalculateTotalSize() const {
        float total = 0;
        for (const TElement& element : _elements) total += detail::RecyclerElementSize(element) + _spacing;
        return total - _spacing;
    }

    // Element starts summed once, in display order, so that a long list
    // (leaderboards) does not walk all the rows before the scroll position
    // on every query. Summed in the same order, the values are those of a
    // walk from the start.
    void CalculatePositions() {
        _sizes.clear();
        _sizes.reserve(_elements.size());
        _positions.assign(1, 0.0f);
        _positions.reserve(_elements.size() + 1);
        _positionsAscend = true;
        for (const TElement& element : _elements) {
            const float size = detail::RecyclerElementSize(element);
            _sizes.push_back(size);
            _positions.push_back(_positions.back() + (size + _spacing));
            if (!(_positions.back() >= _positions[_positions.size() - 2])) _positionsAscend = false;
        }
    }

    // The start of element i (clamped to 0..Count): sizes and spacings of
    // the elements before it.
    float Position(int index) const { return _positions[static_cast<std::size_t>(std::clamp(index, 0, Count()))]; }

    // The first element whose end (spacing included) lies beyond the
    // position; the last one when none does.
    int IndexAtPosition(float position) const {
        if (_elements.empty()) return 0;
        const auto ends = _positions.begin() + 1;
        if (_positionsAscend) {
            auto it = std::upper_bound(ends, _positions.end(), position);
            return it == _positions.end() ? Count() - 1 : static_cast<int>(it - ends);
        }
        // Elements that overlap more than their size (negative steps): walk.
        for (auto it = ends; it != _positions.end(); ++it)
            if (*it > position) return static_cast<int>(it - ends);
        return Count() - 1;
    }

    float ViewportExtent() const {
        UI::RectTransform* viewport = _viewport.Get();
        if (!viewport) return 0;
        return _isHorizontal ? viewport->Width() : viewport->Height();
    }

    // How far the whole list, padding included, is longer than the viewport.
    float ScrollableExtent() const {
        const int pads = _isHorizontal ? _padding.Horizontal() : _padding.Vertical();
        return _totalSize + static_cast<float>(pads) - ViewportExtent();
    }

    // 0 is the start of the list and 1 its end, on both axes.
    float NormalizedPosition() const {
        UI::ScrollRect* scrollRect = _scrollRect.Get();
        if (!scrollRect) return 0;
        return _isHorizontal ? scrollRect->HorizontalNormalizedPosition()
                             : 1.0f - scrollRect->VerticalNormalizedPosition();
    }
    void SetNormalizedPosition(float value) {
        UI::ScrollRect* scrollRect = _scrollRect.Get();
        if (!scrollRect) return;
        value = Mathf::Clamp01(value);
        if (_isHorizontal)
            scrollRect->SetHorizontalNormalizedPosition(value);
        else
            scrollRect->SetVerticalNormalizedPosition(1.0f - value);
    }

    int CalculateFirstIndex(Vector2 anchoredPosition) const {
        const float position = _isHorizontal ? -anchoredPosition.x - static_cast<float>(_padding.left)
                                             : anchoredPosition.y - static_cast<float>(_padding.top);
        return std::clamp(IndexAtPosition(position), 0, Count());
    }

    // Counts elements from the first until one crosses the far edge of the
    // viewport (that one included); padding and spacing are not subtracted,
    // so the count errs on the generous side.
    int CalculateVisibleElements(int firstIndex, Vector2 anchoredPosition) const {
        const float limit = _isHorizontal ? ViewportExtent() - anchoredPosition.x : ViewportExtent() + anchoredPosition.y;
        float end = Position(firstIndex);
        int count = 0;
        for (int i = firstIndex; i < Count(); ++i) {
            end += ElementSize(i);
            ++count;
            if (end > limit) break;
        }
        return std::clamp(count, 0, Count() - firstIndex);
    }

    void UpdateLayout() {
        GetLayoutRebuilder().EnsureLayout();
        UI::RectTransform* content = _content.Get();
        const Vector2 anchoredPosition = content ? content->AnchoredPosition() : Vector2{0, 0};
        const int newFirstIndex = CalculateFirstIndex(anchoredPosition);
        const int newVisibleElements = CalculateVisibleElements(newFirstIndex, anchoredPosition);
        if (newFirstIndex != _firstIndex || newVisibleElements != _visibleElementCount)
            UpdateLayout(newFirstIndex, newVisibleElements);
        RecalculateNormalizedFirstIndex();
        FireLayoutUpdatedEvent();
    }

    void UpdateLayout(int newFirstIndex, int newVisibleElements) {
        std::vector<int> indices(static_cast<std::size_t>(std::max(newVisibleElements, 0)));
        std::iota(indices.begin(), indices.end(), newFirstIndex);
        const int newEnd = newFirstIndex + newVisibleElements;
        for (int index : _visibleIndices)
            if (index < newFirstIndex || index >= newEnd) RemoveElement(index);
        for (int index : indices) AddOrUpdateElement(index);
        _firstIndex = newFirstIndex;
        _visibleIndices = std::move(indices);
        _visibleElementCount = newVisibleElements;
        UpdatePadding(_firstIndex, _visibleElementCount);
        RecalculateNormalizedFirstIndex();
        // Sibling moves alone do not tell the layout group.
        if (UI::RectTransform* content = _content.Get()) UI::LayoutRebuilder::MarkLayoutForRebuild(content);
    }

    void RemoveElement(int index) {
        auto it = _elementViews.find(index);
        if (it == _elementViews.end()) return;
        TElementView* view = it->second.Get();
        _elementViews.erase(it);
        if (!view) return;
        DeinitializeElementView(view);
        _objectPool->Push(view);
    }

    void AddOrUpdateElement(int index) {
        TElementView* view = GetElementView(index);
        if (!view) {
            view = _objectPool->Pop(_content.Get());
            if (!view) return;
            _elementViews[index] = view;
            InitializeElementView(view, GetElement(index));
        }
        // Ascending visits leave the children in ascending index order
        // (descending when reversed).
        GameObject* object = view->GetGameObject();
        if (_isReverse)
            object->SetAsFirstSibling();
        else
            object->SetAsLastSibling();
    }

    void UpdatePadding(int firstIndex, int visibleElements) {
        UI::LayoutGroup* layoutGroup = _layoutGroup.Get();
        if (!layoutGroup) return;
        const float start = Position(firstIndex);
        const float end = Position(firstIndex + visibleElements);
        const int leading = static_cast<int>(std::max(start, 0.0f));
        const int trailing = static_cast<int>(std::max(_totalSize - end, 0.0f));
        UI::RectOffset padding = _padding;
        if (_isHorizontal) {
            padding.left += leading;
            padding.right += trailing;
        } else {
            padding.top += leading;
            padding.bottom += trailing;
        }
        layoutGroup->SetPadding(padding);
    }

    void RecalculateNormalizedFirstIndex() {
        if (_elements.empty()) {
            SetNormalizedPosition(0);
            return;
        }
        // Nothing scrolls: every element is equally near, the first visible wins.
        if (!(ScrollableExtent() > 0)) {
            _normalizedFirstIndex = _firstIndex;
            return;
        }
        const float position = NormalizedPosition();
        const float d0 = std::fabs(position - GetNormalizedPosition(_firstIndex, 0));
        const float d1 = std::fabs(position - GetNormalizedPosition(_firstIndex + 1, 0));
        // Past the last element there is no next one to be nearer to.
        _normalizedFirstIndex = std::min(d0 < d1 ? _firstIndex : _firstIndex + 1, Count() - 1);
    }

    bool DetermineIsHorizontal() const {
        UI::LayoutGroup* layoutGroup = _layoutGroup.Get();
        if (dynamic_cast<UI::HorizontalLayoutGroup*>(layoutGroup)) return true;
        if (dynamic_cast<UI::VerticalLayoutGroup*>(layoutGroup)) return false;
        if (auto* korvLayoutGroup = dynamic_cast<KorvLayoutGroup*>(layoutGroup)) return !korvLayoutGroup->IsVertical();
        Log::Error("Cannot determine whether layout group is horizontal: " + LayoutGroupTypeName(layoutGroup));
        return false;
    }

    bool DetermineIsReverse() const {
        auto* korvLayoutGroup = dynamic_cast<KorvLayoutGroup*>(_layoutGroup.Get());
        return korvLayoutGroup && korvLayoutGroup->IsRtl();
    }

    void UpdateSpacing() {
        UI::LayoutGroup* layoutGroup = _layoutGroup.Get();
        if (auto* group = dynamic_cast<UI::HorizontalOrVerticalLayoutGroup*>(layoutGroup)) {
            group->SetSpacing(_spacing);
        } else if (auto* korvLayoutGroup = dynamic_cast<KorvLayoutGroup*>(layoutGroup)) {
            korvLayoutGroup->SetSpacing(_spacing);
        } else {
            Log::Error("Cannot update spacing for layoutgroup of type: " + LayoutGroupTypeName(layoutGroup));
        }
    }

    static std::string LayoutGroupTypeName(UI::LayoutGroup* layoutGroup) {
        return layoutGroup ? PlainTypeName(typeid(*layoutGroup)) : std::string("null");
    }

    void UpdateScrollRect() {
        UI::ScrollRect* scrollRect = _scrollRect.Get();
        if (!scrollRect) return;
        scrollRect->SetHorizontal(_isHorizontal);
        scrollRect->SetVertical(!_isHorizontal);
    }

    // Vertical: the content spans the viewport's width and hangs from its
    // top; the scroll offset is its anchored y. Horizontal: it spans the
    // height and starts at the left edge; the offset is minus its anchored x.
    void UpdateAnchors() {
        UI::RectTransform* content = _content.Get();
        if (!content) return;
        if (_isHorizontal) {
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
        } else {
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
        }
    }

    Routine ScrollToElementRoutine(int index, float duration, bool startAtZero) {
        UI::Canvas::ForceUpdateCanvases();
        const float from = startAtZero ? 0.0f : NormalizedPosition();
        const float to = GetNormalizedPosition(index, 0);
        float time = 0;
        while (time < duration) {
            time += Time::DeltaTime();
            const float eased = Mathf::Clamp01(_scrollToCurve.Evaluate(time / duration));
            SetNormalizedPosition(from + (to - from) * eased);
            co_yield nullptr;
        }
        _scrollRoutine = {};
        SetNormalizedPosition(to);
        // The scroll rect reports the move only on its next frame: the views
        // are laid out now, so whoever hears of the arrival finds the row.
        UpdateLayout();
        FireScrolledToItemEvent(index);
    }

    LayoutRebuilder& GetLayoutRebuilder() {
        if (!_layoutRebuilder) _layoutRebuilder = std::make_unique<LayoutRebuilder>(GetRectTransform());
        return *_layoutRebuilder;
    }

    // Design data.
    std::unique_ptr<TObjectPool> _objectPool;
    UI::RectOffset _padding;
    float _spacing = 0;
    WeakRef<UI::RectTransform> _viewport;
    WeakRef<UI::RectTransform> _content;
    WeakRef<UI::ScrollRect> _scrollRect;
    WeakRef<UI::LayoutGroup> _layoutGroup;
    AnimationCurve _scrollToCurve;

    // Run-time state.
    std::vector<TElement> _elements;
    std::vector<float> _sizes;
    // _positions[i] is the start of element i; the last entry is Position(Count).
    std::vector<float> _positions{0.0f};
    bool _positionsAscend = true;
    std::map<int, WeakRef<TElementView>> _elementViews;
    std::vector<int> _visibleIndices;
    bool _isHorizontal = false;
    bool _isReverse = false;
    float _totalSize = 0;
    int _visibleElementCount = 0;
    std::unique_ptr<LayoutRebuilder> _layoutRebuilder;
    RoutineHandle _scrollRoutine;
    Subscription _scrolled;
    int _firstIndex = 0;
    int _normalizedFirstIndex = 0;
};

}  // namespace Korv
