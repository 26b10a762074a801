#pragma once
// The island's city advisor, which suggests what to build next. Each island
// makes one; the walker balloons ask it for an advice, and an advice shows
// its own popup. The advice kinds (community, expansion, commercial,
// residential, generic) and their popup come with the advisor itself; until
// then there is none.
#include <memory>

namespace Korv {

class GameState;
class Island;
class PopupManager;
class Properties;

class CityAdvisorAdvice {
public:
    virtual ~CityAdvisorAdvice() = default;
    // Shows the advice's popup as a single popup.
    virtual void ShowAdvice() = 0;
};

class CityAdvisor {
public:
    CityAdvisor(GameState* gameState, PopupManager* popupManager, Properties& properties, Island& island)
        : _gameState(gameState), _popupManager(popupManager), _properties(&properties), _island(&island) {}
    virtual ~CityAdvisor() = default;

    Island& GetIsland() const { return *_island; }
    // An advice for the city as it is now, or null.
    virtual std::shared_ptr<CityAdvisorAdvice> GenerateAdvice() { return nullptr; }

private:
    GameState* _gameState;
    PopupManager* _popupManager;
    Properties* _properties;
    Island* _island;
};

}  // namespace Korv
