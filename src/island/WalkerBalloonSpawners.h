#pragma once
// The two ways a balloon is chosen for an agent: the normal spawner offers
// every kind but the present in random order and takes the first that is
// available; the present spawner hands out present balloons in the waves of
// the shared wave controller. Both limit the island's balloons out at once.
#include <memory>
#include <vector>

#include "economy/money/Currency.h"
#include "island/WalkerBalloon.h"

namespace Korv {

class PresentWalkerBalloonWaveController;
class WalkerBalloonFactory;

class BaseWalkerBalloonSpawner {
public:
    BaseWalkerBalloonSpawner(WalkerBalloonFactory* factory, float minSpawnDelay, float maxSpawnDelay,
                             int maxBalloonsAllowed);
    virtual ~BaseWalkerBalloonSpawner() = default;

    // Null when the limit is reached or no kind is available.
    WalkerBalloonPtr CreateWalkerBalloon(int activeBalloons, WalkerType walkerType);
    // Seconds, both ends included.
    float GetSpawnDelay() const;

protected:
    virtual WalkerBalloonPtr CreateWalkerBalloon(WalkerType walkerType) = 0;
    virtual bool CanSpawnMoreBalloons(int activeBalloons) { return activeBalloons < _maxBalloonsAllowed; }
    // The factory's candidate when it is available; an unavailable one is released.
    WalkerBalloonPtr CreateIfAvailable(const std::shared_ptr<const WalkerBalloonProperties>& properties,
                                       WalkerType walkerType);

    WalkerBalloonFactory* _factory;
    float _minSpawnDelay;
    float _maxSpawnDelay;
    int _maxBalloonsAllowed;
};

class NormalWalkerBalloonSpawner : public BaseWalkerBalloonSpawner {
public:
    NormalWalkerBalloonSpawner(WalkerBalloonFactory* factory,
                               std::vector<std::shared_ptr<const WalkerBalloonProperties>> walkerBalloonProperties,
                               float minSpawnDelay, float maxSpawnDelay, int maxBalloonsAllowed);

protected:
    // The list stays in its shuffled order for the next call.
    WalkerBalloonPtr CreateWalkerBalloon(WalkerType walkerType) override;

private:
    std::vector<std::shared_ptr<const WalkerBalloonProperties>> _walkerBalloonProperties;
};

class PresentWalkerBalloonSpawner : public BaseWalkerBalloonSpawner {
public:
    PresentWalkerBalloonSpawner(PresentWalkerBalloonWaveController* presentWalkerBalloonWaveController,
                                WalkerBalloonFactory* factory,
                                std::shared_ptr<const WalkerBalloonProperties> presentWalkerBalloonProperties,
                                float minSpawnDelay, float maxSpawnDelay, int maxBalloonsAllowed);

    // A collected "Present" counts toward the wave's limit.
    void CurrencyCollected(const Currency& currency);

protected:
    WalkerBalloonPtr CreateWalkerBalloon(WalkerType walkerType) override;
    bool CanSpawnMoreBalloons(int activeBalloons) override;

private:
    PresentWalkerBalloonWaveController* _presentWalkerBalloonWaveController;
    std::shared_ptr<const WalkerBalloonProperties> _presentWalkerBalloonProperties;
};

}  // namespace Korv
