#pragma once
// Free keys for watched videos. Until the ads exist none are given.

namespace Korv {

class FreeKeysRewarder {
public:
};

}  // namespace Korv
