#pragma once
// The backend's likes requests. Until the backend connection exists none is
// sent.
namespace Korv {

class GameSparksLikes {};

}  // namespace Korv
