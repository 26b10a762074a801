/*
 * Runs the warehouse popup with its two lists of cards, one for new buildings and one for stored
 * ones, each fed by its own filter. Opening the popup or changing the tab hands that tab's filter
 * to the shared filter panel and refills the lists; a filter change refills its list through a
 * subscription. List elements carry only an index, and the record is looked up when a card is
 * filled. Placing a building passes a callback to a further popup, and the record leaves the
 * warehouse when that callback runs.
 */
#include "buildings/WarehousePopup.h"

#include <algorithm>

#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/Building.h"
#include "buildings/BuildingGround.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopupRequest.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "island/BaseIsland.h"
#include "island/IslandsManager.h"
#include "shop/ShopPopupRequest.h"
#include "ui/FrameGradient.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Both overloads skip null, so a design may leave parts out.
void Activate(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
// Switches the whole object that holds the component, along with everything under it.
void Activate(Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace

BuildingWarehousePopupRequest::BuildingWarehousePopupRequest()
    : PopupRequest(typeid(BuildingWarehousePopup), true, true, true, false, false, HUDRegionType::All) {}

// --- Card parts ------------------------------------------------------------------

void BuildingWarehouseItemButtonView::SetState(State state) {
    // Shows exactly one of price, place button and text. Only the text state makes the button
    // unclickable.
    _state = state;
    Activate(_parts.priceContainer, state == State::PriceButton);
    Activate(_parts.placeContainer, state == State::PlaceButton);
    Activate(_parts.text, state == State::UnlockedText);
    if (_parts.button) _parts.button->SetInteractable(state != State::UnlockedText);
}

void BuildingWarehouseItemButtonView::SetPriceButton(std::function<void()> onClick, int price) {
    SetState(State::PriceButton);
    if (_parts.priceView) _parts.priceView->Initialize(Currency::CashCurrency(price));
    _onClick = std::move(onClick);
}

void BuildingWarehouseItemButtonView::SetPlaceButton(std::function<void()> onClick) {
    SetState(State::PlaceButton);
    _onClick = std::move(onClick);
}

void BuildingWarehouseItemButtonView::SetUnlockedText() {
    SetState(State::UnlockedText);
    // Cards are reused, so the callback of an earlier price or place button must not stay behind.
    _onClick = nullptr;
}

// A locked slot shows the add icon and an unlocked, empty one the insert icon.
void BuildingWarehouseItemSlotView::Initialize(bool locked) {
    GetGameObject()->SetActive(true);
    Activate(_addIcon.Get(), locked);
    Activate(_insertIcon.Get(), !locked);
}

void BuildingWarehouseItemSlotView::Deinitialize() { GetGameObject()->SetActive(false); }

// --- Card ---------------------------------------------------------------------------

TextStyleType BuildingWarehouseItemView::GetFontStyle(BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Common: return TextStyleType::BlueDefault;
        case BuildingRarity::Rare: return TextStyleType::OrangeDefault;
        case BuildingRarity::Legendary: return TextStyleType::DarkPurpleDefault;
    }
    // A value outside the three rarities is logged and gets the style of Common, so the card still
    // has a usable title.
    Log::Error(Fmt("Invalid {0}: {1}", "BuildingRarity", static_cast<int>(rarity)));
    return TextStyleType::BlueDefault;
}

void BuildingWarehouseItemView::InitializePopulatedSlot(PopupManager* popupManager,
                                                        BuildingWarehouseManager* buildingWarehouseManager,
                                                        IslandsManager* islandsManager, const StoredBuildingPtr& building,
                                                        bool newBuilding, std::shared_ptr<PopupSequence> activePopupSequence) {
    _popupManager = popupManager;
    _warehouseManager = buildingWarehouseManager;
    _islandsManager = islandsManager;
    _building = building;
    _newBuilding = newBuilding;
    // The card holds the sequence weakly and locks it on a click, so a card kept for reuse does
    // not keep the sequence alive.
    _activePopupSequence = activePopupSequence;
    // Null when there is no record or when the record's kind could not be found; the image is
    // hidden then and OnPlaceClicked does nothing.
    const BuildingProperties* kind = building ? building->BuildingProperties().get() : nullptr;
    Activate(_parts.buildingImage, kind != nullptr);
    // The banner stays for the whole opening; the record becomes viewed on close.
    Activate(_parts.newBuildingBanner, building && !building->WasViewed());
    // This only sets the "has viewed" mark. WasViewed does not change yet, so a card filled again
    // after a filter change still shows its banner.
    if (building) building->HasViewed();
    if (kind) {
        if (KorvText* t = _parts.title) {
            t->ApplyStyle(GetFontStyle(kind->BuildingRarity()));
            t->SetLocalizedString(kind->LocalizedName());
        }
        if (FrameGradient* g = _parts.backgroundGradient) g->ApplyStyle(FrameGradientAssetCollection::TypeFor(kind->BuildingRarity()));
        if (BuildingImage* image = _parts.buildingImage) image->Initialize(kind, MaterialType::UIClip, 200, false, true);
    }
    if (KorvText* level = _parts.levelLabel) {
        // A new building has no level to show: when placed it is built with level 0, whatever the
        // record holds.
        Activate(level, !newBuilding);
        if (!newBuilding && building)
            level->SetLocalizedString(Localization::Format(Localization::Key("level_x"), {Localization::Integer(building->Level())}));
    }
    if (auto* b = _parts.buttonView) b->SetPlaceButton([this] { OnPlaceClicked(); });
    // The same card may have shown an empty slot before, which turns the overlay button off.
    if (_parts.overlayButton) _parts.overlayButton->SetInteractable(true);
    if (_parts.slotView) _parts.slotView->Deinitialize();
}

void BuildingWarehouseItemView::InitializeUnlockedSlot(std::shared_ptr<PopupSequence> activePopupSequence) {
    // With the record gone OnPlaceClicked returns early, and the card no longer keeps the building
    // of its last use alive.
    _building.reset();
    _activePopupSequence = activePopupSequence;
    if (KorvText* t = _parts.title) {
        t->ApplyStyle(TextStyleType::BlueDefault);
        t->SetLocalizedString(Localization::Key("slot_empty"));
    }
    if (FrameGradient* g = _parts.backgroundGradient) g->ApplyStyle(FrameGradientType::NormalOuter);
    if (_parts.slotView) _parts.slotView->Initialize(false);
    if (auto* b = _parts.buttonView) b->SetUnlockedText();
    Activate(_parts.buildingImage, false);
    Activate(_parts.newBuildingBanner, false);
    Activate(_parts.levelLabel, false);
    // An empty slot has nothing to click: there is no building to place and no slot to buy.
    if (_parts.overlayButton) _parts.overlayButton->SetInteractable(false);
}

void BuildingWarehouseItemView::InitializeLockedSlot(BuildingWarehouseManager* buildingWarehouseManager, int price,
                                                     std::shared_ptr<PopupSequence> activePopupSequence) {
    _building.reset();
    // Needed by OnUnlockClicked, because a card that has never shown a building has no manager
    // yet.
    _warehouseManager = buildingWarehouseManager;
    _activePopupSequence = activePopupSequence;
    if (KorvText* t = _parts.title) {
        t->ApplyStyle(TextStyleType::BlueDefault);
        t->SetLocalizedString(Localization::Key("extra_slot"));
    }
    if (FrameGradient* g = _parts.backgroundGradient) g->ApplyStyle(FrameGradientType::NormalOuter);
    if (_parts.slotView) _parts.slotView->Initialize(true);
    if (auto* b = _parts.buttonView) b->SetPriceButton([this] { OnUnlockClicked(); }, price);
    Activate(_parts.buildingImage, false);
    Activate(_parts.newBuildingBanner, false);
    Activate(_parts.levelLabel, false);
    if (_parts.overlayButton) _parts.overlayButton->SetInteractable(true);
}

void BuildingWarehouseItemView::OnUnlockClicked() {
    // The card does not change itself here. The stored list listens to SlotUnlockedEvent and fills
    // its cards again.
    if (_warehouseManager) _warehouseManager->UnlockSlot(_activePopupSequence.lock());
}

void BuildingWarehouseItemView::OnPlaceClicked() {
    if (!_building || !_building->BuildingProperties() || !_popupManager) return;
    const auto kind = _building->BuildingProperties();
    const auto sequence = _activePopupSequence.lock();
    BaseIsland* island = _islandsManager ? _islandsManager->CurrentIsland() : nullptr;
    // Asked before any build popup opens, so the player learns at once that the island lacks the
    // needed ground. Without a current island the check is skipped and the request goes ahead.
    if (island && !IsGroundAvailable(island->IsometricGrid(), kind->SurfaceType())) {
        if (_islandsManager)
            _popupManager->RequestInSequence(
                sequence, GenericPopupRequest::UnavailableSurfaceTypePopupRequest(*_popupManager, *_islandsManager, kind));
        return;
    }
    // Taken out of the warehouse only once it stands on the island.
    StoredBuildingPtr record = _building;
    const bool isNew = _newBuilding;
    BuildingWarehouseManager* warehouse = _warehouseManager;
    // Captures copies and not the card, because the card may show another record or be gone by the
    // time the player confirms. The shared record also stays alive after RemoveBuilding, so its
    // level can still be read on the next line: a stored building of level 5 is rebuilt at 5, a
    // new one starts from 0.
    auto confirm = [record, isNew, warehouse](const std::shared_ptr<Building>& building) {
        if (warehouse) warehouse->RemoveBuilding(record, isNew);
        if (building) building->BuildFromWarehouse(isNew, isNew ? 0 : record->Level());
    };
    // A new building goes to the building popup and leaves this one open. A stored one goes to the
    // build confirmation, and the open popups are closed so that the island can be seen.
    if (isNew) {
        _popupManager->RequestInSequence(sequence, std::make_shared<BuildingPopupRequest>(
                                                       kind, nullptr, false, true, record->IsCashBuilding(), confirm));
        return;
    }
    _popupManager->RequestInSequence(
        sequence, std::make_shared<BuildConfirmWarehousePopupRequest>(_islandsManager, kind, Currency::Invalid, true,
                                                                      false, record->IsCashBuilding(), confirm));
    _popupManager->CloseAllOpenPopups(false);
}

// --- Lists --------------------------------------------------------------------------------

void BuildingWarehouseRecyclerLayout::Initialize(BuildingWarehouseManager* warehouseManager, PopupManager* popupManager,
                                                 IslandsManager* islandsManager, BuildingFilter* filter) {
    _warehouseManager = warehouseManager;
    _popupManager = popupManager;
    _islandsManager = islandsManager;
    _filter = filter;
    // Drops the handler on the previous filter, so initializing again does not leave the list
    // listening to two filters. The filter is only borrowed: it belongs to the popup and must
    // outlive its use here.
    _filterChanged.Reset();
    if (_filter) _filterChanged = _filter->FilterChangedEvent.Subscribe([this] { UpdateElements(); });
}

// The subclass decides through CreateElements how many cards there are; this method only hands
// them to the layout.
void BuildingWarehouseRecyclerLayout::UpdateElements() {
    // Initialize returns every view first: cards are addressed by index
    // only, and an unchanged count must still refill them.
    Initialize(CreateElements());
}

void BuildingWarehouseRecyclerLayout::Deinitialize() { RecyclerLayout::Deinitialize(); }

void BuildingWarehouseRecyclerLayout::OnDestroy() {
    // Let go before the base is torn down, so a later filter change does not call into a destroyed
    // list.
    _filterChanged.Reset();
    RecyclerLayout::OnDestroy();
}

std::vector<BuildingWarehouseItemElement> BuildingWarehouseRewardedRecyclerLayout::CreateElements() const {
    std::vector<BuildingWarehouseItemElement> elements;
    // One card for each building that passes the filter, and none without a filter.
    const int count = _filter ? static_cast<int>(_filter->FilteredBuildings().size()) : 0;
    for (int i = 0; i < count; ++i) elements.push_back({i});
    return elements;
}

void BuildingWarehouseRewardedRecyclerLayout::InitializeElementView(BuildingWarehouseItemView* view,
                                                                    const BuildingWarehouseItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    // The list is read again for each card, so the card shows what stands at that index now. The
    // length check covers a list that has shrunk since the elements were made.
    const auto& list = _filter->FilteredBuildings();
    if (element.Index < static_cast<int>(list.size()))
        view->InitializePopulatedSlot(_popupManager, _warehouseManager, _islandsManager, list[element.Index], true,
                                      _popupSequence.lock());
}

void BuildingWarehouseStoredRecyclerLayout::Initialize(const std::vector<BuildingWarehouseItemElement>& elements) {
    // The base starts with Deinitialize, which lets the old subscription go:
    // subscribing after it keeps one subscription however often the list is
    // built again (each bought slot builds it again from this handler).
    RecyclerLayout::Initialize(elements);
    if (_slotUnlocked.Active() || !_warehouseManager) return;
    _slotUnlocked = _warehouseManager->SlotUnlockedEvent.Subscribe([this](int) { UpdateElements(); });
}

void BuildingWarehouseStoredRecyclerLayout::Deinitialize() {
    // Besides stopping the rebuilds, this clears the subscription so that the next Initialize
    // makes a new one.
    _slotUnlocked.Reset();
    BuildingWarehouseRecyclerLayout::Deinitialize();
}

// The cards come in a fixed order: filtered buildings, empty slots, then one locked slot while
// there are slots left to buy. InitializeElementView tells them apart by index alone, so both
// methods must count in the same order.
std::vector<BuildingWarehouseItemElement> BuildingWarehouseStoredRecyclerLayout::CreateElements() const {
    std::vector<BuildingWarehouseItemElement> elements;
    if (!_warehouseManager) return elements;
    const int filtered = _filter ? static_cast<int>(_filter->FilteredBuildings().size()) : 0;
    // More records than slots (an older save) leaves no empty slot rather than fewer cards.
    const int vacant = std::max(0, _warehouseManager->VacantUnlockedSlots());
    // With 3 filtered buildings, 2 vacant slots and more slots to buy this gives 6 cards: 0 to 2
    // are buildings, 3 and 4 are empty and 5 is the locked one. Filtering changes only the first
    // number; the vacant slots come from the manager.
    const int count = filtered + vacant + (_warehouseManager->AllSlotsUnlocked() ? 0 : 1);
    for (int i = 0; i < count; ++i) elements.push_back({i});
    return elements;
}

void BuildingWarehouseStoredRecyclerLayout::InitializeElementView(BuildingWarehouseItemView* view,
                                                                  const BuildingWarehouseItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    const auto& list = _filter->FilteredBuildings();
    const int filtered = static_cast<int>(list.size());
    if (element.Index < filtered) {
        view->InitializePopulatedSlot(_popupManager, _warehouseManager, _islandsManager, list[element.Index], false,
                                      _popupSequence.lock());
    } else if (element.Index < filtered + std::max(0, _warehouseManager->VacantUnlockedSlots())) {
        view->InitializeUnlockedSlot(_popupSequence.lock());
    } else {
        view->InitializeLockedSlot(_warehouseManager, _warehouseManager->GetUnlockPrice(0), _popupSequence.lock());
    }
}

// --- Filter panel ------------------------------------------------------------------------------

void BuildingWarehousePopupFilterView::SetFilter(BuildingFilter* buildingFilter) {
    // The panel serves both tabs, so the filter of the other tab is let go before the new one is
    // taken.
    _filterChanged.Reset();
    _filter = buildingFilter;
    for (BuildingFilterToggleView* t : _parts.toggles) t->SetFilter(buildingFilter);
    for (SortByBuildingFilterView* v : _parts.sortViews) v->SetFilter(buildingFilter);
    if (_filter) _filterChanged = _filter->FilterChangedEvent.Subscribe([this] { Refresh(); });
    // The event reports later changes only, so the present state of the new filter has to be shown
    // by hand.
    Refresh();
    _state = State::Filter;  // so the next line closes the panel
    SetState(State::Hidden);
}

void BuildingWarehousePopupFilterView::Refresh() {
    if (!_filter) return;
    // Filtering and sorting are offered only when there is something to work on, and the reset
    // only when something has been set.
    if (_parts.filterButton) _parts.filterButton->SetInteractable(!_filter->IsEmpty());
    if (_parts.sortByButton) _parts.sortByButton->SetInteractable(!_filter->IsEmpty());
    if (_parts.resetButton) _parts.resetButton->SetInteractable(!_filter->IsClear());
    Activate(_parts.filterBadge, !_filter->FilterIsClear());
    Activate(_parts.sortByBadge, !_filter->SortingIsClear());
}

void BuildingWarehousePopupFilterView::SetState(State newState) {
    // Asking again for the open panel closes it.
    _state = newState == _state ? State::Hidden : newState;
    // From here on _state counts and not newState, as the two differ when a panel was asked for
    // twice: Filter while Filter is open gives Hidden, while SortBy simply replaces it.
    Activate(_parts.mainContainer, _state != State::Hidden);
    Activate(_parts.filterContainer, _state == State::Filter);
    Activate(_parts.sortByContainer, _state == State::SortBy);
}

void BuildingWarehousePopupFilterView::OnResetAllClicked() {
    if (_filter) _filter->ResetAll();
}

void BuildingWarehousePopupFilterView::OnDestroy() {
    _filterChanged.Reset();
    UI::UIBehaviour::OnDestroy();
}

// --- Popup -----------------------------------------------------------------------------------------

void BuildingWarehousePopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // A popup manager that is already set is kept; the view model is only the fallback.
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _warehouseManager = popupViewModel ? popupViewModel->Get<BuildingWarehouseManager>() : nullptr;
    IslandsManager* islands = popupViewModel ? popupViewModel->Get<IslandsManager>() : nullptr;
    if (_parts.goToChestsText)
        _parts.goToChestsText->SetLocalizedString(
            Localization::Format(Localization::Key("goto_x"), {Localization::Key("chests")}));
    // Static, so the empty list lives on after this call in case a filter refers to the list it
    // was given.
    static const std::vector<StoredBuildingPtr> none;
    _rewardedFilter = std::make_unique<BuildingFilter>(_warehouseManager ? _warehouseManager->NewBuildings() : none);
    _storedFilter = std::make_unique<BuildingFilter>(_warehouseManager ? _warehouseManager->StoredBuildings() : none);
    // Both filters must exist by now, as the lists take plain pointers to them. No cards are made
    // yet; that waits until a tab is shown.
    if (_parts.rewardedList) _parts.rewardedList->Initialize(_warehouseManager, _popupManager, islands, _rewardedFilter.get());
    if (_parts.storedList) _parts.storedList->Initialize(_warehouseManager, _popupManager, islands, _storedFilter.get());
    if (_parts.tabController) _parts.tabController->Initialize();
}

void BuildingWarehousePopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Paired with the pop in Closed, or in OnDestroy if the popup is destroyed while open.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    _popupSequence = request ? request->ParentPopupSequence() : nullptr;
    // The filters live as long as the popup, so the choices of the previous opening are cleared
    // here.
    _rewardedFilter->ResetAll();
    _storedFilter->ResetAll();
    BuildingWarehouseTab tab = BuildingWarehouseTab::Rewarded;
    if (_parts.tabController) {
        // The tab selected last time is opened again; Rewarded is used when none has been selected
        // or there is no tab controller.
        if (_parts.tabController->SelectedTabId()) tab = *_parts.tabController->SelectedTabId();
        _parts.tabController->SelectTab(tab);
        // Subscribed after SelectTab, so that selecting the first tab does not run the handler as
        // well as the direct call below.
        _tabChanged = _parts.tabController->TabChangedEvent.Subscribe([this](BuildingWarehouseTab t) { OnTabChanged(t); });
    }
    // Called directly because the lists must be filled even when there is no tab controller to
    // raise the event.
    OnTabChanged(tab);
}

void BuildingWarehousePopup::OnTabChanged(BuildingWarehouseTab tab) {
    if (_parts.description)
        _parts.description->SetLocalizedString(Localization::Key(
            tab == BuildingWarehouseTab::Stored ? "store_here_to_redecorate" : "buildings_gained_here"));
    BuildingFilter* filter = tab == BuildingWarehouseTab::Stored ? _storedFilter.get() : _rewardedFilter.get();
    // This also closes the panel if it was open for the other tab.
    if (_parts.filterView) _parts.filterView->SetFilter(filter);
    if (tab == BuildingWarehouseTab::Rewarded) {
        // The notice and the list exclude each other, and an empty list is not filled at all.
        const bool empty = _rewardedFilter->IsEmpty();
        Activate(_parts.emptyRewardedContainer, empty);
        Activate(_parts.rewardedList, !empty);
        if (!empty && _parts.rewardedList) {
            // Must come before UpdateElements, since the cards take the sequence while they are
            // being filled.
            _parts.rewardedList->SetPopupSequence(_popupSequence);
            _parts.rewardedList->UpdateElements();
        }
    } else {
        Activate(_parts.rewardedList, false);
        Activate(_parts.emptyRewardedContainer, false);
    }
    Activate(_parts.storedList, tab == BuildingWarehouseTab::Stored);
    // The stored list is refilled on either tab, even while its object is switched off.
    if (_parts.storedList) {
        _parts.storedList->SetPopupSequence(_popupSequence);
        _parts.storedList->UpdateElements();
    }
}

void BuildingWarehousePopup::OnGoToChestsClicked() {
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
    Close(false);
}

void BuildingWarehousePopup::ConfirmBuildingsViewed() {
    // Only records whose card was filled carry the mark, so a building the player never scrolled
    // to keeps its banner for the next opening.
    _rewardedFilter->ConfirmViewed();
    _storedFilter->ConfirmViewed();
}

// Finds the card that sells a slot, which comes after the buildings and the empty slots: with 3
// filtered buildings and 2 vacant slots it is index 5. Returns null when all slots are unlocked,
// because that card does not exist then.
BuildingWarehouseItemView* BuildingWarehousePopup::ScrollToAndGetEmptySlot() {
    if (!_warehouseManager || _warehouseManager->AllSlotsUnlocked() || !_parts.storedList) return nullptr;
    // The Stored tab has to be on show before its list is scrolled.
    if (_parts.tabController) _parts.tabController->SelectTab(BuildingWarehouseTab::Stored);
    const int index =
        static_cast<int>(_storedFilter->FilteredBuildings().size()) + _warehouseManager->VacantUnlockedSlots();
    _parts.storedList->ScrollToElement(BuildingWarehouseItemElement{index}, 0);
    return _parts.storedList->GetElementView(index);
}

void BuildingWarehousePopup::Closed() {
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    ConfirmBuildingsViewed();
    if (_parts.rewardedList) _parts.rewardedList->Deinitialize();
    // Also drops the list's slot subscription, so a slot unlocked later does not rebuild the cards
    // of a closed popup.
    if (_parts.storedList) _parts.storedList->Deinitialize();
    _popupSequence.reset();
    // Open subscribes anew each time, so the old subscription has to end here.
    _tabChanged.Reset();
    Popup::Closed();
}

void BuildingWarehousePopup::OnDestroy() {
    // Covers a popup destroyed while open, when Closed has not run and the frame rate request
    // would otherwise stay in force.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _tabChanged.Reset();
    Popup::OnDestroy();
}

}  // namespace Korv
