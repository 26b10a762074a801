#pragma once
// What the game scene shows of the player's own island, built under the
// island view the islands view makes: the island camera over the sea, the
// ground and its fringes, the island's input surface, a view for every tile
// and road, the cars and people, the weather and the overlay canvas for
// icons. It goes with the island view. (The island view will build these
// children itself; the scene then stops calling this.)
namespace Korv {

class ArtLibrary;
class Game;
class IslandView;
namespace UI {
class EventSystem;
}

class GameIslandDisplay {
public:
    static void Build(IslandView& view, Game& game, const ArtLibrary& art, UI::EventSystem* eventSystem);
};

}  // namespace Korv
