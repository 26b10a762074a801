#pragma once
// A tab bar: keeps the selected tab identifier, makes exactly the tab views
// of that identifier look selected, and raises TabChangedEvent when the
// selection changes. Nothing is selected until the owning popup selects a
// tab; once set, the selection can change but not be cleared. Several views
// may carry the same identifier; they all follow it.
#include <optional>
#include <type_traits>
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/widgets/ActivatableComponent.h"
#include "ui/widgets/TabView.h"

namespace Korv {

template <typename TTab, typename TTabId>
class TabController : public ActivatableComponent {
    static_assert(std::is_base_of_v<TabView<TTabId>, TTab>, "tabs are tab views of the identifier type");

public:
    using TabChangedEventHandler = typename Event<TTabId>::Handler;

    // The selection changed.
    Event<TTabId> TabChangedEvent;
    void FireTabChangedEvent(TTabId tabId) { TabChangedEvent.Fire(tabId); }

    const std::optional<TTabId>& SelectedTabId() const { return _selectedTabId; }

    // Hands every tab view the selection as its click action, then shows
    // the bar (and so the tab views). Selects nothing.
    void Initialize() {
        for (TTab* tab : Tabs()) tab->Initialize([this](TTabId tabId) { SelectTab(tabId); });
        Show();
    }

    void SelectTab(TTabId tabId) {
        if (_selectedTabId && *_selectedTabId == tabId) return;
        _selectedTabId = tabId;
        for (TTab* tab : Tabs()) tab->ToggleSelection(tabId);
        FireTabChangedEvent(tabId);
    }

    void ToggleVisibility(TTabId tabId, bool visible) {
        for (TTab* tab : Tabs())
            if (tab->TabId() == tabId) tab->ToggleVisibility(visible);
    }

    // The first tab view of the identifier, or null.
    TTab* GetTab(TTabId tabId) const {
        for (TTab* tab : Tabs())
            if (tab->TabId() == tabId) return tab;
        return nullptr;
    }

    // Design data: the tab views in design order.
    void SetTabs(const std::vector<TTab*>& tabs) {
        _tabs.clear();
        for (TTab* tab : tabs) _tabs.push_back(tab);
    }
    // The tab views that still exist, in design order.
    std::vector<TTab*> Tabs() const {
        std::vector<TTab*> tabs;
        for (const WeakRef<TTab>& ref : _tabs)
            if (TTab* tab = ref.Get()) tabs.push_back(tab);
        return tabs;
    }

protected:
    void ShowInternal() override {
        for (TTab* tab : Tabs()) tab->Show();
    }
    void HideInternal() override {
        for (TTab* tab : Tabs()) tab->Hide();
    }

private:
    std::vector<WeakRef<TTab>> _tabs;
    std::optional<TTabId> _selectedTabId;
};

}  // namespace Korv
