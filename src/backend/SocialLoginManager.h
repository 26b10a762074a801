#pragma once
// Linking the player's social-network account. No sign-in exists yet.

namespace Korv {

class SocialLoginManager {
public:
    void Release() {}
};

}  // namespace Korv
