#pragma once
// The one reset point for process-wide state. A static holder (a settings
// override, a cached service, a clock) registers how to return to its
// start once, next to its definition:
//
//     const bool registered = GlobalState::Register("Paths", [] { ResetOverrides(); });
//
// and ResetAll() runs every registered reset, the last registered first
// (as statics are destroyed), so a holder may keep a reference to one
// registered before it. Test
// programs call it before each test; the game never needs to. A holder in a
// library a program does not link never registers, and has nothing to reset.
#include <functional>
#include <string_view>

namespace Korv::GlobalState {

// Always true, so the call can initialise a namespace-scope constant.
bool Register(std::string_view name, std::function<void()> reset);
void ResetAll();

}  // namespace Korv::GlobalState
