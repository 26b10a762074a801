#pragma once
// The backend's friends requests. Until the backend connection exists none
// is sent, so the friend list stays empty.
namespace Korv {

class GameSparksFriends {};

}  // namespace Korv
