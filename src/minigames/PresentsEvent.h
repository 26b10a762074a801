#pragma once
// The presents event: a timed collection event inside one presents live-ops
// event. Presents become tickets, tickets reach milestones the player
// collects by hand, and when time runs out the next milestone can be bought
// for gold. At the end both event currencies are wiped.
//
// Declared here, below the features that read its state (rewards,
// conversions, buildings, balloons); what it does with the economy is
// defined in minigames/presents/, above the economy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "minigames/PresentsEventAssets.h"
#include "minigames/PresentsEventProperties.h"

namespace Korv {

class GameState;
class PopupManager;
class PopupRequest;
class RequestableAsset;
class GameObject;
template <typename T>
class StoredFields;

class PresentsEventMilestone : public IStorable {
public:
    static constexpr const char* MilestoneKey = "Milestone";
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* IsCollectedKey = "IsCollected";

    PresentsEventMilestone(const PresentsEventMilestoneProperties& properties, GameState* gameState);
    PresentsEventMilestone(StorageDictionary storage, GameState* gameState);
    PresentsEventMilestone(StorageDictionary storage, GameState* gameState, std::int32_t milestone, Currency reward);

    std::int32_t Milestone() const { return _milestone; }
    const Currency& Reward() const { return _reward; }
    bool IsCollected() const { return _isCollected; }
    // The "Ticket" balance is at least the milestone.
    bool IsReached() const;
    bool CanCollect() const { return IsReached() && !_isCollected; }

    // Earns the reward once; whether it is reached is the caller's to check.
    // earnSource is where the flying currencies start (none: no flight).
    void Collect(GameObject* earnSource);
    StorageDictionary Serialize() const override;

    Event<> CollectedEvent;

private:
    static const StoredFields<PresentsEventMilestone>& Fields();

    StorageDictionary _storage;
    GameState* _gameState = nullptr;
    std::int32_t _milestone = 0;
    Currency _reward;
    bool _isCollected = false;
};

using PresentsEventMilestonePtr = std::shared_ptr<PresentsEventMilestone>;

class PresentsEvent : public IStorable {
public:
    static constexpr const char* PresentCurrency = "Present";
    static constexpr const char* TicketCurrency = "Ticket";
    static constexpr const char* MilestonesKey = "Milestones";
    static constexpr const char* LastShownProgressKey = "LastShownProgress";
    static constexpr const char* UniqueIdentifierKey = "UniqueIdentifier";

    enum class State : std::int32_t { None = 0, PreStart = 1, Enabled = 2, Expired = 3, Ended = 4, LoadingAssets = 5 };

    // A new event: milestones from the properties, and the player's
    // presents and tickets wiped. The services may be null outside a session.
    PresentsEvent(PresentsEventPropertiesPtr properties, GameState* gameState, PopupManager* popupManager,
                  RequestableAsset* requestableAsset, DateTime startTime, DateTime endTime);
    // A restored event; balances are kept.
    PresentsEvent(StorageDictionary storage, PresentsEventPropertiesPtr properties, GameState* gameState,
                  PopupManager* popupManager, RequestableAsset* requestableAsset, DateTime startTime,
                  DateTime endTime);
    ~PresentsEvent() override;
    PresentsEvent(const PresentsEvent&) = delete;
    PresentsEvent& operator=(const PresentsEvent&) = delete;

    const PresentsEventPropertiesPtr& Properties() const { return _properties; }
    const PresentsEventAssetsPtr& Assets() const { return _assets; }
    bool AssetsLoaded() const { return _assets != nullptr; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    const std::vector<PresentsEventMilestonePtr>& Milestones() const { return _milestones; }
    std::optional<float> LastShownProgress() const { return _lastShownProgress; }
    const PresentsEventMilestonePtr& LastChanceMilestone() const { return _lastChanceMilestone; }
    const Currency& LastChanceRewardPrice() const { return _lastChanceRewardPrice; }
    bool CanCollectMilestone() const { return _canCollectMilestone; }
    const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
    // The request that opens this event's popup (reused every time).
    const std::shared_ptr<Korv::PopupRequest>& GetPopupRequest() const { return _popupRequest; }

    // LoadingAssets while the content is missing, else the state.
    State CurrentState() const { return _assets ? _state : State::LoadingAssets; }
    bool IsEnabledOrExpired() const;
    float Progress() const;
    float GetProgressPercent(const PresentsEventMilestone& milestone) const;
    // The first milestone not both reached and collected; else the last.
    PresentsEventMilestonePtr CurrentMilestone() const;
    bool HasPendingLastChanceRewards() const;

    void PreStart();
    void Enable();
    void Expire();
    void CollectLastChanceReward(GameObject* earnSource);
    void IgnoreLastChanceReward();
    void OnProgressShown(float progress) { _lastShownProgress = progress; }

    Translation::ILocalizedStringPtr GetPresentLocalization(bool plural) const;
    Translation::ILocalizedStringPtr GetTicketLocalization(bool plural) const;

    // Lets go of the content asset, the balance and the popup queue.
    void Release();
    StorageDictionary Serialize() const override;

    Event<State, State> StateChangedEvent;
    Event<bool> CanCollectMilestoneChangedEvent;
    Event<PresentsEventAssetsPtr> AssetsLoadedEvent;

private:
    static const StoredFields<PresentsEvent>& Fields();
    void Construct();
    void GenerateMilestones();
    void DeserializeMilestones();
    float GetProgressPercent(std::int64_t tickets) const;
    std::int64_t Tickets() const;
    void SetState(State state);
    void SetCanCollectMilestone(bool value);
    void UpdateCanCollectMilestone();
    void SubscribeToBalance();
    void End();
    void CheckIfFinished();
    void UpdateLastChanceReward();
    void ScheduleLastChancePopup();
    void OnMilestoneCollected();
    void OnAssetDownloaded();
    static Translation::ILocalizedStringPtr GetCurrencyLocalization(
        const PresentsEventAssets::CurrencySpritesPtr& currencySprites, bool plural);

    mutable StorageDictionary _storage;
    PresentsEventPropertiesPtr _properties;
    GameState* _gameState = nullptr;
    PopupManager* _popupManager = nullptr;
    RequestableAsset* _requestableAsset = nullptr;
    DateTime _startTime;
    DateTime _endTime;
    PresentsEventAssetsPtr _assets;
    std::vector<PresentsEventMilestonePtr> _milestones;
    std::optional<float> _lastShownProgress;
    PresentsEventMilestonePtr _lastChanceMilestone;
    Currency _lastChanceRewardPrice = Currency::Invalid;
    bool _canCollectMilestone = false;
    std::string _uniqueIdentifier;
    State _state = State::None;
    std::shared_ptr<Korv::PopupRequest> _popupRequest;
    std::vector<Subscription> _milestoneSubscriptions;
    Subscription _assetDownloaded;
    Subscription _balanceChanged;
    Subscription _popupClosed;
};

using PresentsEventPtr = std::shared_ptr<PresentsEvent>;

}  // namespace Korv
