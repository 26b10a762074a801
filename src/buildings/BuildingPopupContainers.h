/*
 * Splits the popup's content into UI behaviours that are wired in steps: SetParts hands over the
 * scene objects, Initialize, where there is one, hands over the services, and Show then supplies
 * the building, kind or conversions to display. The stats container reaches its rows through an
 * InfoContainer, which maps a BuildingProperty to its InfoLine. The stats and the running
 * conversion also override Update and keep a running flag with a next time, so they go on working
 * between Show calls. Services are held as raw pointers, so nothing here keeps them alive and they
 * have to outlive the views.
 */
#pragma once
// The inner views of the building popup: the stats rows (value, what the
// next level adds, what a boost adds) with the price buttons and upgrade
// rewards, the picture with its grid size, the running conversion with its
// countdown, and the offered conversions; plus the shop item's one-property
// badge. The popup shows and hides them; each Show replaces what was shown.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/types/BuildingProperty.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class BaseVideoAdsManager;
class Building;
class BuildingImage;
class BuildingLiveOpsEvent;
class BuildingProperties;
class BuildingsManager;
class CommercialBuilding;
class CurrencyConversionButton;
class CurrencyConversionLine;
class CurrencyConversionProcess;
class CurrencyConversionProperties;
class CurrencyView;
class GameObject;
class GameState;
class KorvButton;
class KorvText;
class ModifiableCurrency;
class Multipliers;
class PopupManager;
class Timing;
class VIPGameManager;
namespace UI {
class Image;
}

// One row of the stats list.
class InfoLine : public UI::UIBehaviour {
public:
    void SetActive(bool active);
    // Empty texts stay empty; the icon changes only when one is given.
    void SetValueBonusBoostAndIcon(const std::string& value, const std::string& bonus, const std::string& boost,
                                   const SpritePtr& icon);
    void SetInfoAmountColor(const Color& color);

    // BuildingPopup::Create fills the icon and the three figures but leaves title null, so code
    // that uses a part has to allow for a missing one.
    struct Parts {
        KorvText* title = nullptr;
        KorvText* amount = nullptr;
        KorvText* bonusAmount = nullptr;
        KorvText* boostAmount = nullptr;
        UI::Image* icon = nullptr;
    };
    void SetParts(const Parts& parts);
    KorvText* Amount() const { return _amount.Get(); }
    KorvText* BonusAmount() const { return _bonusAmount.Get(); }
    KorvText* BoostAmount() const { return _boostAmount.Get(); }
    UI::Image* IconImage() const { return _icon.Get(); }

private:
    WeakRef<KorvText> _title, _amount, _bonusAmount, _boostAmount;
    WeakRef<UI::Image> _icon;
};

class InfoContainer : public UI::UIBehaviour {
public:
    void HideAllLines();
    // A const lookup, so asking for a property that has no row can't add an entry to the map.
    InfoLine* GetInfoLine(BuildingProperty property) const;
    void ToggleBoostAndBonus(bool showBonus, bool showBoost);
    // A second line for the same property replaces the first in the map; the replaced row is
    // neither hidden nor destroyed here.
    void SetLine(BuildingProperty property, InfoLine* line) { _lines[property] = line; }

private:
    // Sorted by the enum's value, which isn't the order on screen: that comes from the order in
    // which the rows are created under their layout group.
    std::map<BuildingProperty, WeakRef<InfoLine>> _lines;
    bool _showBonus = false, _showBoost = false;
};

// Shows either a kind or a placed building, which is why Show and the content methods come in
// pairs: ShowPreviewContent works from the kind, ShowBuildingContent from the building and its
// level state. Both cases share one list of rows and one pair of price buttons, so the state of
// the previous case has to be replaced on each change.
class BuildingPopupStatsContainer : public UI::UIBehaviour {
public:
    using BuyAction = std::function<void(bool instant, const Currency& cost)>;

    // The callback is taken by value, so the view can keep its own copy; whatever that copy
    // captures has to stay valid for as long as the price buttons can be clicked.
    void Initialize(const Timing* timing, BuildingsManager* buildingsManager, const Multipliers* multipliers,
                    const VIPGameManager* vipGameManager, BuyAction buyOrUpgradeBuilding);
    void Show(const BuildingProperties& buildingProperties);
    void Show(Building& building);
    void ShowPreviewContent(const BuildingProperties& buildingProperties, const BuildingLiveOpsEvent* buildingSaleEvent,
                            bool buildFromWarehouse);
    void ShowBuildingContent(Building& building, bool isMaxLevel, const BuildingLiveOpsEvent* upgradeSaleEvent);
    void Hide();

    // Bound to the two price buttons.
    void OnCashButtonClicked();
    void OnInstantButtonClicked();

    void StartUpdateRoutine();
    void StopUpdateRoutine();
    bool IsRefreshing() const { return _refreshing; }

    // These getters receive only the property, so the building or kind they describe has to be in
    // the fields before they are called.
    std::string GetValue(BuildingProperty property) const;
    std::string GetLevelUp(BuildingProperty property) const;
    std::string GetBoostForProperty(BuildingProperty property) const;
    SpritePtr GetIconForProperty(BuildingProperty property) const;
    // The base comes first: a base of 120 and a maximum of 150 give a boost of 30. Nothing is
    // clamped, so a maximum below the base gives a negative number.
    static int CalculateBoostFromValue(int baseValue, int maxValue) { return maxValue - baseValue; }
    static int CalculateBoostFromValue(const Decimal& baseValue, const Decimal& maxValue);

    // Both getters return references to the fields, so a caller that needs a price beyond the next
    // change of content should copy it.
    const Currency& Cost() const { return _cost; }
    const Currency& InstantCost() const { return _instantCost; }

    // Scene parts.
    struct Parts {
        InfoContainer* infoContainer = nullptr;
        GameObject* buttonVipIcon = nullptr;
        GameObject* timeTillProfitVipIcon = nullptr;
        KorvButton* cashButton = nullptr;
        UI::Image* cashButtonImage = nullptr;
        KorvText* cashCostLabel = nullptr;
        KorvText* durationLabel = nullptr;
        GameObject* silverKeyRewardRoot = nullptr;
        KorvText* silverKeyRewardLabel = nullptr;
        KorvButton* instantButton = nullptr;
        KorvText* instantCostLabel = nullptr;
        GameObject* goldKeyRewardRoot = nullptr;
        KorvText* goldKeyRewardLabel = nullptr;
        GameObject* bonusGoldKeyRewardRoot = nullptr;
        KorvText* bonusGoldKeyRewardText = nullptr;
        KorvText* bottomText = nullptr;
        CurrencyView* regularSalePriceView = nullptr;
        CurrencyView* instantSalePriceView = nullptr;
        GameObject* cashSaleBadge = nullptr;
        KorvText* cashSaleBadgeText = nullptr;
        GameObject* instantSaleBadge = nullptr;
        KorvText* instantSaleBadgeText = nullptr;
        Color optimalValueColor;
        Color nonOptimalValueColor;
    };
    // Copies the whole struct, so a field the caller left out becomes null again. These parts are
    // raw pointers, unlike the weak references of the other views, and are usable only while the
    // window's objects exist.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void Update() override;

private:
    void SetButtonCosts(const BuildingLiveOpsEvent* saleEvent, Currency cost, int buildDuration, Currency instantCost,
                        const Currency& silverKeyReward, const ModifiableCurrency* goldKeyReward);
    // Takes no arguments and so depends on the fields: what is to be shown must be stored before
    // the rows are filled.
    void FillProperties();
    const BuildingProperties* Kind() const { return _buildingProperties; }

    Parts _parts;
    const Timing* _timing = nullptr;
    BuildingsManager* _buildingsManager = nullptr;
    const Multipliers* _multipliers = nullptr;
    const VIPGameManager* _vipGameManager = nullptr;
    BuyAction _buyAction;
    Building* _building = nullptr;
    // Stands beside the raw pointer because that one can't tell when its building is gone. The
    // weak_ptr can, without keeping the building alive; change the two together.
    std::weak_ptr<Building> _buildingRef;
    const BuildingProperties* _buildingProperties = nullptr;
    Currency _cost, _instantCost;
    bool _refreshing = false;
    double _nextRefresh = 0;
};

class BuildingPopupIconContainer : public UI::UIBehaviour {
public:
    static constexpr float MaxImageWidth = 260;
    void Show(const BuildingProperties& buildingProperties);
    void Show(const Building& building);

    void SetParts(BuildingImage* image, KorvText* sizeLabel, GameObject* boostedIcon);
    BuildingImage* Image() const { return _image.Get(); }
    KorvText* SizeLabel() const { return _sizeLabel.Get(); }
    GameObject* BoostedIcon() const { return _boostedIcon.Get(); }

private:
    WeakRef<BuildingImage> _image;
    WeakRef<KorvText> _sizeLabel;
    WeakRef<GameObject> _boostedIcon;
};

// A conversion that runs: what goes in and out, the time left, and a video
// that finishes it.
class BuildingPopupExchangingContainer : public UI::UIBehaviour {
public:
    // The class has no field for popupManager or watchVideoCallback, so whatever needs them has to
    // be set up during this call.
    void Initialize(BaseVideoAdsManager* videoAdsManager, const Timing* timing, PopupManager* popupManager,
                    std::function<void()> watchVideoCallback);
    void Show(CommercialBuilding& commercialBuilding);
    void Hide();
    // Only clears the flag: the process, the next tick and the text on screen stay as they are.
    void StopRoutine() { _running = false; }

    void SetParts(CurrencyConversionLine* line, KorvText* durationText, KorvButton* watchVideoButton);
    KorvText* DurationText() const { return _durationText.Get(); }
    KorvButton* WatchVideoButton() const { return _watchVideoButton.Get(); }

protected:
    void Update() override;

private:
    void ShowTimeLeft();

    WeakRef<CurrencyConversionLine> _line;
    WeakRef<KorvText> _durationText;
    WeakRef<KorvButton> _watchVideoButton;
    // Shared ownership keeps the process object valid for the countdown even if its other owners
    // let go of it.
    std::shared_ptr<CurrencyConversionProcess> _process;
    const Timing* _timing = nullptr;
    BaseVideoAdsManager* _videoAdsManager = nullptr;
    bool _running = false;
    double _nextTick = 0;
};

// One button per offered conversion, made on Show and destroyed on Hide.
class BuildingPopupExchangeContainer : public UI::UIBehaviour {
public:
    using ButtonTemplate = std::function<CurrencyConversionButton*(GameObject* parent)>;
    using ClickHandler = std::function<void(CommercialBuilding&, const CurrencyConversionProperties&)>;

    void Initialize(const GameState* gameState) { _gameState = gameState; }
    void Show(CommercialBuilding& commercialBuilding,
              const std::vector<std::shared_ptr<const CurrencyConversionProperties>>& conversionProperties,
              ClickHandler onClicked);
    void Hide();
    CurrencyConversionButton* GetConversionButton(const CurrencyConversionProperties& properties) const;
    std::vector<CurrencyConversionButton*> Buttons() const;

    void SetParts(ButtonTemplate buttonTemplate, GameObject* buttonParent);

private:
    // Needed after the buttons are made: the template creates each one at {0, 0}, so without this
    // step they would lie on top of each other.
    void LayOutButtons(GameObject* parent);

    ButtonTemplate _buttonTemplate;
    WeakRef<GameObject> _buttonParent;
    const GameState* _gameState = nullptr;
    std::vector<WeakRef<CurrencyConversionButton>> _buttons;
    CommercialBuilding* _commercialBuilding = nullptr;
};

// One property of a kind's first level, with its icon (shop items).
class BuildingPropertyBadge : public UI::UIBehaviour {
public:
    void Show(const BuildingProperties& properties, BuildingProperty property);
    void SetParts(UI::Image* icon, KorvText* text);
    KorvText* Text() const { return _text.Get(); }
    UI::Image* Icon() const { return _icon.Get(); }

private:
    WeakRef<UI::Image> _icon;
    WeakRef<KorvText> _text;
};

}  // namespace Korv
