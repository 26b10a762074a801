#pragma once
// The backend sign-in. Until the backend connection exists nobody is ever
// signed in, so nothing that waits for a sign-in ever starts.
namespace Korv {

class GameSparksAuthenticator {};

}  // namespace Korv
