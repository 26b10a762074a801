#pragma once
// What the walker balloons of one island remember: per group, how many of
// its balloons show now (not stored); per kind, the minutes of play at its
// last tap and at its last show (stored), from which its cooldowns follow.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"

namespace Korv {

class GameState;
class WalkerBalloonGroupProperties;
class WalkerBalloonProperties;

class WalkerBalloonGroupData {
public:
    explicit WalkerBalloonGroupData(std::shared_ptr<const WalkerBalloonGroupProperties> properties);

    // A limit of 0 never limits.
    bool IsAvailable() const;
    void Shown() { ++_currentVisible; }
    void Hidden() { --_currentVisible; }
    int CurrentVisible() const { return _currentVisible; }
    const WalkerBalloonGroupProperties& Properties() const { return *_properties; }

private:
    std::shared_ptr<const WalkerBalloonGroupProperties> _properties;
    int _currentVisible = 0;
};

class WalkerBalloonData : public IStorable {
public:
    static constexpr std::string_view MinutesPlayedAtLastCollectKey = "MinutesPlayedAtLastClick";
    // The capital L is what every save holds.
    static constexpr std::string_view MinutesPlayedAtLastShownKey = "MinutesPLayedAtLastShown";

    WalkerBalloonData(StorageDictionary storage, WalkerBalloonGroupData* groupData, const GameState* gameState,
                      std::shared_ptr<const WalkerBalloonProperties> properties);

    // The group has room and both cooldowns have passed.
    bool IsAvailable() const;
    void Shown();
    void Collected();
    WalkerBalloonGroupData& GroupData() const { return *_groupData; }
    std::int64_t MinutesPlayedAtLastCollect() const { return _minutesPlayedAtLastCollect; }
    std::int64_t MinutesPlayedAtLastShown() const { return _minutesPlayedAtLastShown; }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<WalkerBalloonData>& Fields();
    std::int64_t MinutesPlayed() const;

    StorageDictionary _storage;
    WalkerBalloonGroupData* _groupData;
    const GameState* _gameState;
    std::shared_ptr<const WalkerBalloonProperties> _properties;
    std::int64_t _minutesPlayedAtLastCollect = 0;
    std::int64_t _minutesPlayedAtLastShown = 0;
};

}  // namespace Korv
