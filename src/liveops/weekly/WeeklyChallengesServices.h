#pragma once
// What the weekly challenges' models are built with: the session's services,
// handed from the manager to every event, week, slot and pool it builds.
namespace Korv {

class BaseVideoAdsManager;
class GameStats;
class PopupManager;
class Properties;
class QuestFactory;
class RoutineRunner;
class TreasureChestManager;
class WeeklyChallengesEventProperties;

struct WeeklyChallengesServices {
    QuestFactory* questFactory = nullptr;
    PopupManager* popupManager = nullptr;
    RoutineRunner* routineRunner = nullptr;
    BaseVideoAdsManager* videoAdsManager = nullptr;
    Properties* properties = nullptr;
    TreasureChestManager* treasureChestManager = nullptr;
    GameStats* gameStats = nullptr;
    // The week sections of new events (the session's fixed balancing object).
    const WeeklyChallengesEventProperties* eventProperties = nullptr;
};

}  // namespace Korv
