#pragma once
// The construction cranes: how many the player owns and which builds hold
// some until their timed process ends. A build that finds too few free
// cranes is offered a hire for gold or a crane purchase; a hired crane is
// not owned, so while it works the occupied count exceeds the owned one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameEventSequenceManager;
class PopupManager;
class PopupSequence;
class Timing;

template <typename Model>
class StoredFields;

class CraneManager : public IProductConsumer {
public:
    static constexpr int InitialCraneCount = 5;
    // The pseudo-currency under which rewards and the HUD count cranes.
    static constexpr const char* CraneCurrency = "Crane";
    static constexpr const char* BuildingsKey = "Buildings";
    static constexpr const char* CraneCountKey = "craneCount";

    // Takes the hire cost; Currency::Invalid when no crane had to be hired.
    using CraneAvailableAction = std::function<void(Currency hireCost)>;

    // One build holding cranes until its finish time on the VIP clock.
    class BuildInfo : public IStorable {
    public:
        static constexpr const char* UniqueIdentifierKey = "UniqueIdentifier";
        static constexpr const char* FinishTimeKey = "FinishTime";
        static constexpr const char* CraneCountKey = "craneCount";

        BuildInfo(const Timing& timing, std::string uniqueIdentifier, double finishTime, int craneCount);
        BuildInfo(const StorageDictionary& storage, const Timing& timing);

        bool IsFinished() const;
        double FinishTime() const { return _finishTime; }
        const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
        std::string ToString() const;
        StorageDictionary Serialize() const override;

        int CraneCount = 0;

    private:
        static const StoredFields<BuildInfo>& Fields();
        const Timing* _timing;
        double _finishTime = 0.0;
        std::string _uniqueIdentifier;
    };

    // gameEventSequenceManager may be null (no telemetry).
    CraneManager(StorageDictionary storage, const Timing& timing, PopupManager& popupManager,
                 GameEventSequenceManager* gameEventSequenceManager);
    ~CraneManager() override = default;

    // Occupied and owned cranes.
    Event<int, int> BuildCountChangedEvent;
    Event<int> CraneCountChangedEvent;
    Event<> CraneHireCanceledEvent;

    int TotalCraneCount() const { return _totalCraneCount; }
    void SetTotalCraneCount(int count) { _totalCraneCount = count; }
    // A build whose finish time has passed no longer counts, even before it
    // is removed: builds finished while the game was closed free their
    // cranes on load.
    int OccupiedCraneCount() const;
    int AvailableCraneCount() const { return _totalCraneCount - OccupiedCraneCount(); }
    const OrderedMap<std::string, BuildInfo>& Buildings() const { return _buildings; }

    void StartTracking(const std::string& identifier, double finishTime, int craneCount);
    void FinishTracking(const std::string& identifier);

    // Enough free cranes: the action runs at once with no hire cost.
    // Otherwise the hire-or-buy offer is requested in the linked sequence
    // (the active one without); closing it runs cancelAction instead.
    virtual void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                     int requiredCraneCount, const std::shared_ptr<PopupSequence>& linkedPopupSequence);

    void AddCranes(int count);

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    StorageDictionary Serialize() const;

private:
    static const StoredFields<CraneManager>& Fields();
    void FireBuildCountChangedEvent();

    StorageDictionary _storage;
    const Timing& _timing;
    PopupManager& _popupManager;
    GameEventSequenceManager* _gameEventSequenceManager;
    OrderedMap<std::string, BuildInfo> _buildings;
    int _totalCraneCount = InitialCraneCount;
};

}  // namespace Korv
