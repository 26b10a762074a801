#pragma once
// The tracking-permission request. This platform has none, so it never asks.

namespace Korv {

class AppleATTManager {
public:
    bool TryShowATTGamePopup() const { return false; }
};

}  // namespace Korv
