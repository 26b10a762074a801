#pragma once
// The key deals popup: its view comes with the key deals. Requests name it.
namespace Korv {

class KeyDealsPopup {};

}  // namespace Korv
