#pragma once
// The scenes that have music of their own.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The two music scenes, each with its own looping track.
enum class MusicScene : std::int32_t {
    Welcome = 0,
    Game = 1,
};

KORV_ENUM_NAMES(MusicScene, {MusicScene::Welcome, "Welcome"}, {MusicScene::Game, "Game"})

}  // namespace Korv
