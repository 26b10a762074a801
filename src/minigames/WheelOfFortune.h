#pragma once
// The wheel of fortune. Until it exists it cannot be spun and holds no
// reward; the "WheelOfFortune" entry is neither read nor made.
namespace Korv {

class WheelOfFortune {};

}  // namespace Korv
