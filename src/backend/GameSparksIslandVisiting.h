#pragma once
// The backend's island uploads and downloads. Until the backend connection
// exists nothing is uploaded or fetched.
namespace Korv {

class GameSparksIslandVisiting {};

}  // namespace Korv
