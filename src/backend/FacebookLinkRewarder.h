#pragma once
// The reward for linking a social-network account. No account can be linked
// yet, so nothing is ever granted.

namespace Korv {

class FacebookLinkRewarder {
public:
    void Release() {}
};

}  // namespace Korv
