#pragma once
// Which sign-in the player chose and when to renew it. Until the backend
// connection exists there is none, so social sign-in is never toggled.
namespace Korv {

class GameSparksAuthenticationController {};

}  // namespace Korv
