#pragma once
// The island's city advisor, which suggests what to build next. Each island
// makes one; its advice and popup come with the advisor itself.
namespace Korv {

class GameState;
class Island;
class PopupManager;
class Properties;

class CityAdvisor {
public:
    CityAdvisor(GameState* gameState, PopupManager* popupManager, Properties& properties, Island& island)
        : _gameState(gameState), _popupManager(popupManager), _properties(&properties), _island(&island) {}

    Island& GetIsland() const { return *_island; }

private:
    GameState* _gameState;
    PopupManager* _popupManager;
    Properties* _properties;
    Island* _island;
};

}  // namespace Korv
