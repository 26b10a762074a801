#pragma once
// The cross-promotion client, kept across sessions. Until cross-promotion
// exists it promotes nothing.

namespace Korv {

class CrossPromo {
public:
    void Release() {}
};

}  // namespace Korv
