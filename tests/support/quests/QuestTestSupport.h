#pragma once
// A play session's economy with a quest factory over it: the balancing of a
// test's own quests, a video placement on no entry, and the links to the
// features above the quests as plain values a test sets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/VideoAds3Manager.h"
#include "core/services/AntiCheatDateTime.h"
#include "quests/QuestFactory.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv::Testing {

class QuestTest : public EconomyTest {
protected:
    QuestTest() {
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
    }
    ~QuestTest() override { factory_.reset(); }

    void Lines(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) balancing.push_back(line);
        ResetProperties();
    }
    // Replaces the line of one key.
    void Balance(const std::string& key, const std::string& value) {
        std::erase_if(balancing, [&](const std::string& l) { return l.rfind(key + " =", 0) == 0; });
        balancing.push_back(key + " = " + value);
        ResetProperties();
    }
    template <typename P>
    const P* Props(const std::string& baseKey) {
        return Properties().GetProperties<P>(baseKey).get();
    }

    QuestFactory& Factory() {
        if (!factory_) {
            QuestFactoryLinks l;
            l.xpMultiplier = [this] { return xpMultiplier; };
            l.totalLockedExpansionCount = [this] { return lockedExpansions; };
            l.lockedIslandCount = [this] { return lockedIslands; };
            l.isBuilding = [this](const std::string& name) {
                return std::find(buildings.begin(), buildings.end(), name) != buildings.end();
            };
            l.isBuildingUnlocked = [this](const std::string&, std::int32_t level) { return level >= buildingLevel; };
            l.showMePopup = showMePopup;
            l.actionWorld = actionWorld;
            factory_ = std::make_unique<QuestFactory>(State(), Stats(), telemetry, videoAds, std::move(l), &Runner(),
                                                      &Popups());
        }
        return *factory_;
    }

    // Builds the balancing, the models and the factory now, so a log capture
    // after it hears only what the test does.
    void Ready() {
        Properties();
        State();
        Factory();
    }
    // The next Factory() is built anew (after EndSession).
    void ResetFactory() { factory_.reset(); }

    // The telemetry steps of one name.
    std::size_t StepsNamed(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& step : telemetry.Steps()) n += step.name == name ? 1 : 0;
        return n;
    }
    void Collect(int times) {
        for (int i = 0; i < times; ++i) Stats().ProfitCollected();
    }

    Decimal xpMultiplier = Decimal::One;
    std::int32_t lockedExpansions = 0;
    std::int32_t lockedIslands = 0;
    std::vector<std::string> buildings;
    std::int32_t buildingLevel = 1;
    std::function<PopupRequestPtr(QuestType)> showMePopup;
    std::shared_ptr<IQuestActionWorld> actionWorld;
    VideoAds3Manager videoAds;

private:
    std::unique_ptr<QuestFactory> factory_;
};

}  // namespace Korv::Testing
