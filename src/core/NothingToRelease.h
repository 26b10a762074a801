#pragma once
// A session object that the game root releases but that, while its feature
// is still to come, follows nothing outside the session: the release is an
// explicit no-op, which its real class replaces with its own.

namespace Korv {

class NothingToRelease {
public:
    void Release() {}
};

}  // namespace Korv
