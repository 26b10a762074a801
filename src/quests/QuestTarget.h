#pragma once
// What a quest asks for and pays: the target amount, the reward and whether
// nothing more is to be done. SingleQuestTarget is collected once;
// OngoingQuestTarget climbs a ladder of rungs, one reward each. Every reward
// is a video-doubled reward whose balancing amount is the doubled one.
#include <cstdint>
#include <memory>

#include "analytics/VideoMultipliedReward.h"
#include "analytics/types/VideoSource.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

namespace Korv {

class BaseVideoAdsManager;
class GameEventSequenceManager;
class GameState;
class OngoingQuestProperties;
template <typename Model>
class StoredFields;

// The managers every quest reward is built with.
struct QuestRewardServices {
    BaseVideoAdsManager* videoAdsManager = nullptr;
    GameEventSequenceManager* gameEventSequenceManager = nullptr;
    VideoSource videoSource = VideoSource::Unknown;
    GameState* gameState = nullptr;
};

class QuestTarget {
public:
    explicit QuestTarget(QuestRewardServices services) : _services(services) {}
    virtual ~QuestTarget() = default;
    QuestTarget(const QuestTarget&) = delete;
    QuestTarget& operator=(const QuestTarget&) = delete;

    virtual std::int64_t TargetAmount() const = 0;
    virtual VideoMultipliedReward& Reward() const = 0;
    virtual bool Completed() const = 0;
    // Marks the reward taken and answers the currency it pays.
    virtual Currency Collect() = 0;
    virtual StorageDictionary Serialize() const = 0;

    // The same reward with its currency passed through the diamond-key
    // conversion (gold keys while diamond keys are off).
    std::unique_ptr<VideoMultipliedReward> ValidateReward(const VideoMultipliedReward& currentReward) const;

protected:
    std::unique_ptr<VideoMultipliedReward> NewReward(const Currency& multipliedCurrency) const;
    std::unique_ptr<VideoMultipliedReward> StoredReward(const StorageDictionary& storage) const;
    const QuestRewardServices& Services() const { return _services; }

private:
    QuestRewardServices _services;
};

class SingleQuestTarget : public QuestTarget {
public:
    static constexpr const char* TargetAmountKey = "TargetAmount";
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* CollectedKey = "CollectedKey";

    // A new target; with multiply set the reward pays in full at once.
    SingleQuestTarget(QuestRewardServices services, std::int64_t target, const Currency& reward, bool multiply);
    // A target restored from its record.
    SingleQuestTarget(StorageDictionary storage, QuestRewardServices services);

    std::int64_t TargetAmount() const override { return _targetAmount; }
    VideoMultipliedReward& Reward() const override { return *_reward; }
    bool Completed() const override { return _collected; }
    Currency Collect() override;
    StorageDictionary Serialize() const override;

protected:
    const StorageDictionary& Storage() const { return _storage; }

private:
    static const StoredFields<SingleQuestTarget>& Fields();

    StorageDictionary _storage;
    std::int64_t _targetAmount = 0;
    std::unique_ptr<VideoMultipliedReward> _reward;
    bool _collected = false;
};

class OngoingQuestTarget : public QuestTarget {
public:
    static constexpr const char* RewardKey = "Reward";
    static constexpr const char* TargetIndexKey = "TargetIndex";

    // The properties must hold at least one target, and a reward unless the
    // auto-generated reward is valid (the factory refuses others).
    OngoingQuestTarget(StorageDictionary storage, const OngoingQuestProperties& properties,
                       QuestRewardServices services);

    std::int64_t TargetAmount() const override { return _targetAmount; }
    VideoMultipliedReward& Reward() const override { return *_reward; }
    bool Completed() const override { return _completed; }
    std::int32_t TargetIndex() const { return _targetIndex; }
    Currency Collect() override;
    StorageDictionary Serialize() const override;

    // Whether a ladder can be climbed at all: a first rung and a reward for it.
    static bool IsDefined(const OngoingQuestProperties& properties);

private:
    void UpdateTarget(std::int32_t targetIndex);
    bool UpdateTargetAmount();
    bool UpdateReward(bool updatedIndex);

    StorageDictionary _storage;
    const OngoingQuestProperties* _properties;
    bool _completed = false;
    std::int32_t _targetIndex = 0;
    std::int64_t _targetAmount = 0;
    std::unique_ptr<VideoMultipliedReward> _reward;
};

}  // namespace Korv
