#pragma once
// The iOS platform sign-in. There is none on the desktop.
namespace Korv {

class GameCenterService {};

}  // namespace Korv
