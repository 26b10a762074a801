#pragma once
// The shop: eight tabs (gold and cash packs, chests, five building lists),
// one content shown at a time. It opens on the requested tab, else on the
// tab shown last (Gold at first); on the world map the four tabs of what is
// built on an island hide. It covers the HUD and carries its own strip of
// bars, on which what the player earns while it is open lands.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "buildings/BuildingShopList.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "shop/ShopMenuTabs.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/TabView.h"

namespace Korv {

class BuildingsManager;
class GameState;
class GameStats;
class IslandsManager;
class ShopPopupCurrencyAnimationTargetFinder;
class ShopPopupCurrencyBarsView;
class ShopNewBuildingsCountBadge;
class DateTimeTimerView;
class KorvButton;
class KorvText;
class LiveOpsEvent;
class LiveOpsEventImage;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class PopupSequence;
class Properties;

// One building tab: its list, fed with the running sale of its kind.
class ShopPopupBuildingContent : public UI::UIBehaviour {
public:
    void Initialize(BuildingsManager* buildingsManager, const GameState* gameState, PopupManager* popupManager,
                    const Properties* properties, BuildingType buildingType, LiveOpsEventQueryManager* liveOps);
    void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    void Hide();
    // For the tutorials: the list goes to a building (nothing when it is not
    // listed) or to an index, scrolls or holds still, and names what shows first.
    void ScrollToElement(const BuildingProperties& buildingProperties);
    void ScrollToElement(int index);
    void ToggleScrolling(bool active);
    BuildingShopItemView* GetFirstVisibleElement() const;
    // The first visible building bought with cash; without one, a warning and
    // the first visible one.
    BuildingShopItemView* GetFirstVisibleCashBuildingElement() const;
    void SetList(BuildingShopItemRecyclerLayout* list) { _list = list; }
    BuildingShopItemRecyclerLayout* List() const { return _list.Get(); }
    BuildingType Type() const { return _buildingType; }

private:
    WeakRef<BuildingShopItemRecyclerLayout> _list;
    LiveOpsEventQueryManager* _liveOps = nullptr;
    BuildingType _buildingType = BuildingType::Residential;
};

// A tab of the shop, in its sale look while its tab's sale runs: the
// event's "ShopTab" picture over the tab when the event brings one, else the
// sale badge with the discount; a timer counts down to the sale's end.
class ShopPopupTabView : public TabView<ShopMenuTabs> {
public:
    struct SaleParts {
        GameObject* badge = nullptr;
        KorvText* badgeText = nullptr;
        LiveOpsEventImage* eventImage = nullptr;
        DateTimeTimerView* timer = nullptr;
    };
    void SetSaleParts(const SaleParts& parts);
    // The generated icon each tab shows beside its name.
    static std::string IconArt(ShopMenuTabs tab);
    using TabView<ShopMenuTabs>::Initialize;
    // Follows the sale of the tab's currency, of the paid chests or of its building kind.
    void Initialize(LiveOpsEventQueryManager* queries);
    GameObject* SaleBadge() const { return _badge.Get(); }
    KorvText* SaleBadgeText() const { return _badgeText.Get(); }
    DateTimeTimerView* Timer() const { return _timer.Get(); }

protected:
    void ShowInternal() override;
    void HideInternal() override;
    void OnDestroy() override;

private:
    void OnActiveEventChanged(const std::shared_ptr<LiveOpsEvent>& liveOpsEvent);
    void UpdateButtonImage();

    LiveOpsEventQuery* _query = nullptr;
    WeakRef<GameObject> _badge;
    WeakRef<KorvText> _badgeText;
    WeakRef<LiveOpsEventImage> _eventImage;
    WeakRef<DateTimeTimerView> _timer;
    Subscription _eventChanged, _showingChanged;
};
class ShopPopupTabController : public TabController<ShopPopupTabView, ShopMenuTabs> {};

// A tab another feature fills (the chests' tab): its content and how the
// shop drives it. The factory is set by game/, so the shop names no feature
// above it.
struct ShopPopupExternalTab {
    GameObject* root = nullptr;
    std::function<void(PopupViewModel*)> initialize;
    std::function<void(std::shared_ptr<PopupSequence>)> show;
    std::function<void()> hide;
    // Decorates the tab's button (the chests' count badge); may be empty.
    std::function<void(GameObject* tabButton, Vector2 buttonSize)> decorateTab;
    // Read after show: the key bars' free-keys button goes to the top anchor
    // (the chests' look-B sale banner takes the foot); may be empty.
    std::function<bool()> keysOnTop;
};

// Scales the shop's window (its side tabs with it) down, never up, so the
// window, its banner and close button and the side tabs stand on the screen
// between the strip of bars at the top and the key bars at the foot: a
// window made for 1280 x 720 in a smaller one. It keeps its downward offset
// in proportion and follows the screen as it changes.
class ShopPopupWindowFit : public Component {
public:
    struct Reach {
        float side = 0;    // from the window's centre to its farthest side (the side tabs)
        float top = 0;     // to the banner's top
        float bottom = 0;  // to the frame's foot
        float offset = 0;  // the window's centre below the screen's at full size
        float roomTop = 0;     // kept free at the screen's top (the strip)
        float roomBottom = 0;  // and at its foot (the key bars)
        float margin = 0;      // kept free at the screen's sides
    };
    void SetReach(const Reach& reach) { _reach = reach; }
    void Fit();
    float Scale() const;

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    Reach _reach;
};

class ShopPopup : public Popup {
public:
    using ExternalTabFactory = std::function<ShopPopupExternalTab(GameObject* parent, Vector2 size, Vector2 position)>;
    // Set before the popup is built; a tab without a factory is not shown.
    static void SetExternalTab(ShopMenuTabs tab, ExternalTabFactory factory);
    // The root of an external tab's content, or none.
    GameObject* ExternalContent(ShopMenuTabs tab) const;

    // The tabs of what is built on an island: hidden on the world map.
    static constexpr ShopMenuTabs DisableOnWorldMapTabs[] = {ShopMenuTabs::Residential, ShopMenuTabs::Commercial,
                                                             ShopMenuTabs::Community, ShopMenuTabs::Decorations};
    // "shop_{0}" with the shown tab's analytics name ("Shop_gold", ...).
    std::string AnalyticsScreenName() const override;
    static std::string AnalyticsTabName(ShopMenuTabs tab);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    ShopPopupBuildingContent* Content(ShopMenuTabs tab) const;
    ShopPopupTabController* Tabs() const { return _tabs.Get(); }
    ShopPopupCurrencyBarsView* CurrencyBars() const { return _currencyBarsView.Get(); }
    ShopPopupCurrencyAnimationTargetFinder* TargetFinder() const { return _targetFinder.Get(); }
    // The window's own close button: shown only while no popup stands over
    // the shop, whose own close button would stand beside it.
    KorvButton* CloseButton() const { return _closeButton.Get(); }

    // The tutorial's hooks: the tab shown last (Gold before any), each
    // showing of a tab, and a tab's button.
    std::optional<ShopMenuTabs> LastOpenedTab() const { return _lastOpenedTab; }
    Event<ShopMenuTabs>& TabChangedEvent() { return _tabChangedEvent; }
    GameObject* GetTutorialTabTarget(ShopMenuTabs tab) const;
    // Shows a tab's content without the tab bar.
    void Show(ShopMenuTabs tab);
    // The plus buttons of the strip's gold and cash bars.
    void OnGoldPlusClicked();
    void OnCashPlusClicked();
    // The content of a tab as T; none (logged) for a tab without content.
    template <typename T>
    T* GetShopContent(ShopMenuTabs tab) const {
        GameObject* root = ContentRoot(tab);
        if (!root) {
            Log::Error(Fmt("Invalid {0}: {1}", "ShopMenuTabs", EnumNames<ShopMenuTabs>::Name(tab)));
            return nullptr;
        }
        return root->GetComponent<T>();
    }
    // The tab's content view, or none.
    GameObject* ContentRoot(ShopMenuTabs tab) const;
    // A building tab's count of its new buildings, or none.
    ShopNewBuildingsCountBadge* NewBuildingsBadge(ShopMenuTabs tab) const;

    static ShopPopup* Create(GameObject* parent);
    // The shop tab of a building kind.
    static ShopMenuTabs TabOf(BuildingType buildingType);

protected:
    void OnDestroy() override;

private:
    void OnTabChanged(ShopMenuTabs tab);
    void SwitchContent(ShopMenuTabs tab);
    void ShowCloseButtonWhenOnTop();

    WeakRef<ShopPopupTabController> _tabs;
    WeakRef<KorvButton> _closeButton;
    Subscription _popupOpened, _popupClosed;
    WeakRef<ShopPopupCurrencyBarsView> _currencyBarsView;
    WeakRef<ShopPopupCurrencyAnimationTargetFinder> _targetFinder;
    std::map<ShopMenuTabs, WeakRef<ShopPopupBuildingContent>> _contents;
    std::map<ShopMenuTabs, ShopPopupExternalTab> _externals;
    std::map<ShopMenuTabs, WeakRef<ShopNewBuildingsCountBadge>> _newBuildingsBadges;
    std::shared_ptr<PopupSequence> _sequence;
    Subscription _tabChanged;
    Event<ShopMenuTabs> _tabChangedEvent;
    ShopMenuTabs _lastOpenedTab = ShopMenuTabs::Gold;
    std::optional<ShopMenuTabs> _activeTab;
    GameStats* _gameStats = nullptr;
    IslandsManager* _islandsManager = nullptr;
};

}  // namespace Korv
