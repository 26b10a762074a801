#pragma once
// The Android platform sign-in. There is none on the desktop.
namespace Korv {

class GooglePlayGamesService {};

}  // namespace Korv
