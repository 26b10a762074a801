#pragma once
// The cross-promotion client, kept across sessions. Until cross-promotion
// exists it promotes nothing.

namespace Korv {

class CrossPromo {
public:
    void Release() {}
    // The maker's other games to show in the more-games strip.
    bool HasGames() const { return false; }
};

}  // namespace Korv
