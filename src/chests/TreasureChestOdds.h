#pragma once
// One line of what a chest's contents screen promises: a reward kind and its
// chance. 1 or more reads as guaranteed, anything below as a chance reward.
// Shown only; no generator reads it.
#include <string>
#include <utility>

namespace Korv {

class TreasureChestOdds {
public:
    TreasureChestOdds(std::string key, float odds) : _key(std::move(key)), _odds(odds) {}

    const std::string& Key() const { return _key; }
    float Odds() const { return _odds; }
    bool IsGuaranteed() const { return _odds >= 1.0f; }

private:
    std::string _key;
    float _odds;
};

}  // namespace Korv
