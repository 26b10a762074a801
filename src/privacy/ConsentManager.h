#pragma once
// The player's consent. Until the consent screens exist nothing asks for it.

namespace Korv {

class ConsentManager {
public:
    void Release() {}
};

}  // namespace Korv
