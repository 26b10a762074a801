/*
 * Splits the warehouse window into a popup, two recycling card lists, reusable cards and one
 * filter panel. The popup owns a filter for each tab, while the lists and the panel keep raw
 * filter pointers, so a filter must outlive whatever points at it. A list describes its cards as
 * plain indexes; the recycler passes an index and a reused card view to InitializeElementView,
 * which looks up the content and fills the card. Taps travel the other way, from a card's button
 * view to the action stored in it. The popup shares ownership of the popup sequence, and lists and
 * cards watch it through weak pointers.
 */
#pragma once
// The warehouse window: the new buildings the player received ("Rewarded")
// and the buildings the player stored, then the empty unlocked slots and
// one slot to buy ("Stored"), each list filtered and sorted by its own
// building filter. A card places its building again or buys the slot; a
// button leads to the shop's chests. The frame rate is raised while it is
// open, for smooth scrolling.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingFilter.h"
#include "buildings/BuildingFilterToggleView.h"
#include "buildings/types/BuildingRarity.h"
#include "buildings/StoredBuilding.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/types/TextStyleType.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/widgets/RecyclerLayout.h"
#include "ui/widgets/RecyclerLayoutElementView.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Korv {

class BuildingImage;
class BuildingWarehouseManager;
class CurrencyView;
class FrameGradient;
class IslandsManager;
class KorvButton;
class KorvText;
class PopupManager;
class PopupSequence;

// Doubles as the tab id: the tab view and controller templates are instantiated with it, and each
// tab button gets its value through SetTabId.
enum class BuildingWarehouseTab : std::int32_t { Rewarded = 0, Stored = 1 };

class BuildingWarehousePopupRequest : public PopupRequest {
public:
    BuildingWarehousePopupRequest();
};

class BuildingWarehousePopupTabView : public TabView<BuildingWarehouseTab> {};
class BuildingWarehousePopupTabController
    : public TabController<BuildingWarehousePopupTabView, BuildingWarehouseTab> {};

// The recycler's record of one card, a position and not a building. ItemSize is static, so
// equality compares Index alone: element 3 before a filter change equals element 3 after it, even
// if another building now stands there.
struct BuildingWarehouseItemElement {
    static constexpr float ItemSize = 200;
    int Index = 0;
    float Size() const { return ItemSize; }
    friend bool operator==(const BuildingWarehouseItemElement&, const BuildingWarehouseItemElement&) = default;
};

// One button serves several kinds of card, so the action is kept here as data and replaced when
// the card is refilled. The button and the card's overlay both call OnClick and so do the same
// thing.
class BuildingWarehouseItemButtonView : public UI::UIBehaviour {
public:
    enum class State { PriceButton = 0, PlaceButton = 1, UnlockedText = 2 };
    void SetPriceButton(std::function<void()> onClick, int price);
    void SetPlaceButton(std::function<void()> onClick);
    void SetUnlockedText();
    void SetState(State state);
    State CurrentState() const { return _state; }
    // Bound to the button.
    void OnClick() {
        // An empty action is allowed and makes the tap do nothing; calling an empty std::function
        // would throw std::bad_function_call.
        if (_onClick) _onClick();
    }
    struct Parts {
        GameObject* priceContainer = nullptr;
        CurrencyView* priceView = nullptr;
        GameObject* placeContainer = nullptr;
        GameObject* text = nullptr;
        KorvButton* button = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
    State _state = State::PlaceButton;
    std::function<void()> _onClick;
};

// Stands in the picture's place on cards that hold no building, with one icon for adding a slot
// and one for an empty slot.
class BuildingWarehouseItemSlotView : public UI::UIBehaviour {
public:
    void Initialize(bool locked);
    void Deinitialize();
    void SetIcons(GameObject* addIcon, GameObject* insertIcon) {
        _addIcon = addIcon;
        _insertIcon = insertIcon;
    }
    GameObject* AddIcon() const { return _addIcon.Get(); }
    GameObject* InsertIcon() const { return _insertIcon.Get(); }

private:
    WeakRef<GameObject> _addIcon, _insertIcon;
};

// A card view is recycled between kinds of card, and the lists' DeinitializeElementView clears
// nothing. Each Initialize method therefore has to replace whatever an earlier use may have left,
// such as the click action, the banner or the slot icons.
class BuildingWarehouseItemView : public RecyclerLayoutElementView {
public:
    void InitializePopulatedSlot(PopupManager* popupManager, BuildingWarehouseManager* buildingWarehouseManager,
                                 IslandsManager* islandsManager, const StoredBuildingPtr& building, bool newBuilding,
                                 std::shared_ptr<PopupSequence> activePopupSequence);
    void InitializeUnlockedSlot(std::shared_ptr<PopupSequence> activePopupSequence);
    void InitializeLockedSlot(BuildingWarehouseManager* buildingWarehouseManager, int price,
                              std::shared_ptr<PopupSequence> activePopupSequence);
    void OnUnlockClicked();
    void OnPlaceClicked();
    static TextStyleType GetFontStyle(BuildingRarity rarity);

    // Answers a reference to the card's own field, so refilling the card changes what the caller
    // sees; copy the pointer to keep hold of a building across a list update.
    const StoredBuildingPtr& Record() const { return _building; }
    bool IsNewBuilding() const { return _newBuilding; }

    struct Parts {
        KorvText* title = nullptr;
        FrameGradient* backgroundGradient = nullptr;
        BuildingImage* buildingImage = nullptr;
        GameObject* newBuildingBanner = nullptr;
        BuildingWarehouseItemSlotView* slotView = nullptr;
        KorvText* levelLabel = nullptr;
        BuildingWarehouseItemButtonView* buttonView = nullptr;
        GameObject* maskTransform = nullptr;
        KorvButton* overlayButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    GameObject* MaskTransform() const { return _parts.maskTransform; }

private:
    Parts _parts;
    PopupManager* _popupManager = nullptr;
    BuildingWarehouseManager* _warehouseManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    StoredBuildingPtr _building;
    bool _newBuilding = false;
    // Passed in as a shared_ptr but held weakly, so a pooled card does not prolong the sequence's
    // life. Lock it and check the result before use.
    std::weak_ptr<PopupSequence> _activePopupSequence;
};

// This class is an argument of the very template whose nested ObjectPool it derives from. It is
// still incomplete when that base is instantiated, so RecyclerLayout cannot depend on its size or
// members at that point.
class BuildingWarehouseItemPool
    : public RecyclerLayout<BuildingWarehouseItemElement, BuildingWarehouseItemPool, BuildingWarehouseItemView>::ObjectPool {
};

// The two lists share everything but which cards they hold.
class BuildingWarehouseRecyclerLayout
    : public RecyclerLayout<BuildingWarehouseItemElement, BuildingWarehouseItemPool, BuildingWarehouseItemView> {
public:
    // Declaring this overload hides the recycler's own Initialize, which takes the elements; the
    // using declaration below brings that one back. The stored list needs a using of its own,
    // because overriding one overload there would hide this one.
    void Initialize(BuildingWarehouseManager* warehouseManager, PopupManager* popupManager,
                    IslandsManager* islandsManager, BuildingFilter* filter);
    void SetPopupSequence(std::shared_ptr<PopupSequence> sequence) { _popupSequence = sequence; }
    // Rebuilds the cards (a filter change, a slot bought, a tab shown).
    void UpdateElements();
    void Deinitialize() override;
    using RecyclerLayout::GetElementView;
    using RecyclerLayout::Initialize;

protected:
    // Decides how many cards there are and in what order. A subclass must read an index in
    // InitializeElementView by the same rule it used here, or cards would show the wrong content.
    virtual std::vector<BuildingWarehouseItemElement> CreateElements() const = 0;
    void DeinitializeElementView(BuildingWarehouseItemView*) override {}
    void OnDestroy() override;

    BuildingWarehouseManager* _warehouseManager = nullptr;
    PopupManager* _popupManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    // Borrowed from outside, like the managers above; the list never deletes it.
    BuildingFilter* _filter = nullptr;
    std::weak_ptr<PopupSequence> _popupSequence;
    Subscription _filterChanged;
};

class BuildingWarehouseRewardedRecyclerLayout : public BuildingWarehouseRecyclerLayout {
protected:
    std::vector<BuildingWarehouseItemElement> CreateElements() const override;
    void InitializeElementView(BuildingWarehouseItemView* view, const BuildingWarehouseItemElement& element) override;
};

class BuildingWarehouseStoredRecyclerLayout : public BuildingWarehouseRecyclerLayout {
public:
    using BuildingWarehouseRecyclerLayout::Initialize;
    // Listens for bought slots from here until Deinitialize.
    void Initialize(const std::vector<BuildingWarehouseItemElement>& elements) override;
    void Deinitialize() override;

protected:
    std::vector<BuildingWarehouseItemElement> CreateElements() const override;
    void InitializeElementView(BuildingWarehouseItemView* view, const BuildingWarehouseItemElement& element) override;

private:
    // Kept apart from the base's filter subscription because buying a slot changes the cards
    // without the filter changing.
    Subscription _slotUnlocked;
};

// A single panel serves both tabs: SetFilter points it at the filter of the list being shown, so
// its toggles and badges must be brought in line with that filter.
class BuildingWarehousePopupFilterView : public UI::UIBehaviour {
public:
    enum class State { Hidden = 0, Filter = 1, SortBy = 2 };
    void SetFilter(BuildingFilter* buildingFilter);
    void SetState(State newState);
    State CurrentState() const { return _state; }
    // Asks for the filter page even when it is already showing, so what a second tap does is
    // decided in SetState.
    void OnShowFilterClicked() { SetState(State::Filter); }
    void OnShowSortByClicked() { SetState(State::SortBy); }
    void OnResetAllClicked();

    struct Parts {
        KorvButton* filterButton = nullptr;
        KorvButton* sortByButton = nullptr;
        KorvButton* resetButton = nullptr;
        GameObject* mainContainer = nullptr;
        GameObject* filterContainer = nullptr;
        GameObject* sortByContainer = nullptr;
        GameObject* filterBadge = nullptr;
        GameObject* sortByBadge = nullptr;
        // Surface and type toggles together, held through their common base, so the panel can
        // treat them alike.
        std::vector<BuildingFilterToggleView*> toggles;
        std::vector<SortByBuildingFilterView*> sortViews;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    Parts _parts;
    BuildingFilter* _filter = nullptr;
    Subscription _filterChanged;
    State _state = State::Hidden;
};

class BuildingWarehousePopup : public Popup {
public:
    static constexpr const char* ScreenName = "building_warehouse";

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnGoToChestsClicked();
    void ConfirmBuildingsViewed();
    // Selects the stored tab and answers the card of the slot that can be
    // bought, scrolled into view; none when every slot is unlocked.
    BuildingWarehouseItemView* ScrollToAndGetEmptySlot();

    // Builds the inactive object tree and wires its buttons without needing a model; Initialize
    // supplies that afterwards.
    static BuildingWarehousePopup* Create(GameObject* parent);

    struct Parts {
        KorvText* description = nullptr;
        BuildingWarehousePopupFilterView* filterView = nullptr;
        GameObject* emptyRewardedContainer = nullptr;
        BuildingWarehouseRewardedRecyclerLayout* rewardedList = nullptr;
        BuildingWarehouseStoredRecyclerLayout* storedList = nullptr;
        BuildingWarehousePopupTabController* tabController = nullptr;
        KorvText* goToChestsText = nullptr;
        KorvButton* goToChestsButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Null until the filter has been created; the popup keeps ownership.
    BuildingFilter* RewardedFilter() const { return _rewardedFilter.get(); }
    BuildingFilter* StoredFilter() const { return _storedFilter.get(); }

protected:
    void OnDestroy() override;

private:
    void OnTabChanged(BuildingWarehouseTab tab);

    Parts _parts;
    BuildingWarehouseManager* _warehouseManager = nullptr;
    std::unique_ptr<BuildingFilter> _rewardedFilter;
    std::unique_ptr<BuildingFilter> _storedFilter;
    // When the popup lets go of this, the weak pointers in lists and cards expire unless something
    // else still shares the sequence.
    std::shared_ptr<PopupSequence> _popupSequence;
    Subscription _tabChanged;
};

}  // namespace Korv
