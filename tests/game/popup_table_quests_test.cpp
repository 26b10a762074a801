// The game's popup table holds the quests' popups.
#include <gtest/gtest.h>

#include "quests/QuestPopup.h"
#include "quests/TimedQuestPopup.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {
namespace {

TEST(PopupTableQuests, TheQuestPopupsAreRegistered) {
    int found = 0;
    for (const PopupTemplate& t : PopupBuilderTable().Templates())
        if (t.popupType && (*t.popupType == typeid(QuestPopup) || *t.popupType == typeid(TimedQuestPopup))) ++found;
    EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace Korv
