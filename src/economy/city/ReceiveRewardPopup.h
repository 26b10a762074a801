/*
 * Declares the request, the popup and the strip it plays. The request brings the reward, its
 * bookkeeping values and a callback to Open, which copies them into the popup's private fields.
 * Collect later uses up the reward and the callback, while the strip works from RewardItemData and
 * never grants anything.
 */
#pragma once
// The popup that shows a reward as a strip of tiles sliding in one by one
// and grants it when it closes, by any path, once. The request carries the
// services granting needs, as a popup here cannot reach the game root.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/types/WarehouseSource.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/city/Reward.h"
#include "economy/city/RewardItemData.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"
#include "ui/widgets/FocusRewardsScrollRectBase.h"
#include "ui/widgets/RewardScrollRectItem.h"

namespace Korv {

class BuildingImage;
class BuildingWarehouseManager;
class BuildingsManager;
class GameState;
class KorvText;
class PresentsEventManager;

// Plain pointers that own nothing, so the services must outlive the popup's use of them. In a
// request, null means that the popup uses the game's own service in that place.
struct ReceiveRewardServices {
    GameState* gameState = nullptr;
    const PresentsEventManager* presentsEventManager = nullptr;
    BuildingWarehouseManager* buildingWarehouseManager = nullptr;
    const BuildingsManager* buildingsManager = nullptr;
};

class ReceiveRewardPopupRequest : public PopupRequest {
public:
    using CollectCallback = std::function<void(const RewardPtr&)>;
    ReceiveRewardPopupRequest(RewardPtr reward, CurrenciesEarnedReason currenciesEarnedReason,
                              WarehouseSource warehouseSource, bool enqueue, CollectCallback onCollect,
                              ReceiveRewardServices services = {});

    RewardPtr Reward;
    CurrenciesEarnedReason EarnedReason;
    Korv::WarehouseSource Source;
    // May be empty. It receives the same reward object that was granted, not a copy.
    CollectCallback OnCollect;
    ReceiveRewardServices Services;
};

class ReceiveRewardPopupScrollRectItem : public RewardScrollRectItem {
public:
    static constexpr float MaxImageWidth = 175;
    void Initialize(const RewardItemData& data);
    // Public because the function that builds a tile is outside the class and fills both
    // references in.
    WeakRef<BuildingImage> _image;
    WeakRef<KorvText> _text;
};

class ReceiveRewardsPopupScrollRect : public FocusRewardsScrollRectBase<ReceiveRewardPopupScrollRectItem> {
public:
    // Hides the base Initialize, which it calls at the end with the tiles it built.
    void Initialize(const std::vector<RewardItemData>& data);
    void FinishAnimation() override;

protected:
    Routine AnimationRoutine() override;
};

class ReceiveRewardPopup : public Popup {
public:
    static constexpr const char* ScreenName = "receive_currencies";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    // Takes the game's services, which every grant uses.
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void Closed() override;

    static ReceiveRewardPopup* Create(GameObject* parent);
    ReceiveRewardsPopupScrollRect* Strip() const { return _strip.Get(); }

private:
    void Collect();

    // Null means that there is nothing left to grant, which is how a repeated Collect is
    // recognised.
    RewardPtr _reward;
    CurrenciesEarnedReason _reason = CurrenciesEarnedReason::Unknown;
    WarehouseSource _source = WarehouseSource::Unknown;
    ReceiveRewardPopupRequest::CollectCallback _onCollect;
    // Worked out again at each Open from the request and _gameServices.
    ReceiveRewardServices _services;
    // Set in Initialize and only read afterwards, as the fallback for every opening.
    ReceiveRewardServices _gameServices;
    WeakRef<ReceiveRewardsPopupScrollRect> _strip;
};

}  // namespace Korv
