#pragma once
// The backend's leaderboard requests. Until the backend connection exists
// there is no leaderboard to fetch.
namespace Korv {

class GameSparksLeaderboards {};

}  // namespace Korv
