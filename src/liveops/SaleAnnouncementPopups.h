/*
 * Gives each sale announcement a popup class over a shared timed base, with store product sales
 * sharing one more layer that holds the buy button. Pointers to built objects and services start
 * as null: Create fills the former and Initialize the latter. Open then fills the values that come
 * from the request. The click handlers are public and can be called without a click, so they test
 * their services themselves.
 */
#pragma once
// The sale events' start announcements: a discount percentage, a store
// product with its old and new contents and a buy button, the island sale,
// the building sale with its way to the shop, and key to success.
#include <memory>
#include <string>

#include "buildings/types/BuildingType.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/SaleAnnouncementPopupRequests.h"

namespace Korv {

class CurrencyView;
class ILiveOpsSaleActions;
class KorvButton;
class PopupSequence;
class VIPGameManager;

class RegularSaleEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    // Empty until Open has copied the name from the request; the concrete popups below return a
    // constant instead.
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
    static RegularSaleEventAnnouncementPopup* Create(GameObject* parent);
    void Open(const PopupRequestPtr& request) override;
    KorvText* DiscountText() const { return _discountText; }

private:
    // Null until Create; Open skips a missing text.
    KorvText* _discountText = nullptr;
    std::string _analyticsScreenName;
};

// Common part of the popups that sell a product. It has no Create, so a subclass builds the window
// and calls BuildBuyButton.
class BaseIAPSaleEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnBuyButtonPressed();
    KorvButton* BuyButton() const { return _buyButton; }
    KorvText* BuyButtonText() const { return _buyButtonText; }

protected:
    void BuildBuyButton(GameObject* window);

    // Replaced on each Open, null when the request has no product; the shared pointer keeps the
    // product alive while the popup holds it.
    StoreProductPtr _saleEventStoreProduct;
    ILiveOpsSaleActions* _actions = nullptr;

private:
    KorvButton* _buyButton = nullptr;
    KorvText* _buyButtonText = nullptr;
};

class IAPSaleEventAnnouncementPopup : public BaseIAPSaleEventAnnouncementPopup {
public:
    static constexpr const char* ScreenName = "iap_sale_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static IAPSaleEventAnnouncementPopup* Create(GameObject* parent);
    void Open(const PopupRequestPtr& request) override;
    CurrencyView* OldValueCurrencyView() const { return _oldValueCurrencyView; }
    CurrencyView* NewValueCurrencyView() const { return _newValueCurrencyView; }

private:
    // Filled from the first currency of the regular and of the sale product; hidden when there is
    // none.
    CurrencyView* _oldValueCurrencyView = nullptr;
    CurrencyView* _newValueCurrencyView = nullptr;
};

// Adds only a Create and a screen name; price and purchase come from the base.
class GoldProfitBuildingSaleEventAnnouncementPopup : public BaseIAPSaleEventAnnouncementPopup {
public:
    static constexpr const char* ScreenName = "gold_profit_building_sale_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static GoldProfitBuildingSaleEventAnnouncementPopup* Create(GameObject* parent);
};

class IslandSaleEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "island_sale_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static IslandSaleEventAnnouncementPopup* Create(GameObject* parent);
};

class BuildingSaleEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "building_sale_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static BuildingSaleEventAnnouncementPopup* Create(GameObject* parent);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnGoToStoreClicked();
    KorvButton* GoToStoreButton() const { return _goToStoreButton; }

    // Brings the player to the last opened island (Island01 before any),
    // then opens the shop on the building type's tab in the sequence. It
    // outlives the popup, so it holds only values.
    static Routine OpenOnIslandRoutine(ILiveOpsSaleActions& actions, PopupManager* popupManager,
                                       BuildingType buildingType, std::shared_ptr<PopupSequence> sequence);

private:
    ILiveOpsSaleActions* _actions = nullptr;
    // Placeholder until Open takes the type from the request; read when the button is pressed.
    BuildingType _buildingType = BuildingType::Residential;
    KorvButton* _goToStoreButton = nullptr;
};

// Its button leads to the VIP popup, and the container around it is hidden from players who
// already are VIP.
class KeyToSuccessEventAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "key_to_success_event_announcement";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static KeyToSuccessEventAnnouncementPopup* Create(GameObject* parent);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void OnWhatIsVIPClicked();
    GameObject* WhatIsVIPContainer() const { return _whatIsVIPContainer; }

private:
    GameObject* _whatIsVIPContainer = nullptr;
    // Null means the VIP state is unknown, and the container is then shown.
    VIPGameManager* _vipGameManager = nullptr;
    ILiveOpsSaleActions* _actions = nullptr;
};

}  // namespace Korv
