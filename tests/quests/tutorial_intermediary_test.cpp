// The relay between the tutorial manager and the managers built before it.
#include <gtest/gtest.h>

#include <vector>

#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "support/quests/TutorialTestSupport.h"

namespace Korv {
namespace {

TEST(TutorialIntermediary, AnswersNotFinishedUntilLinkedThenForwardsAndRelays) {
    TutorialIntermediary intermediary;
    EXPECT_FALSE(intermediary.Initialized());
    EXPECT_FALSE(intermediary.InitialTutorialFinished());
    EXPECT_FALSE(intermediary.HasActiveTutorial());

    // A save past the initial tutorial.
    TutorialManager manager(Testing::InitialTutorialDone());
    Tutorial& aboutYou = *manager.GetTutorial(TutorialType::AboutYou);
    // A tutorial the manager starts before the link is not relayed.
    std::vector<Tutorial*> started, stopped, finished;
    int initialized = 0;
    Subscription a = intermediary.TutorialStartedEvent.Subscribe([&](Tutorial* t) { started.push_back(t); });
    Subscription b = intermediary.TutorialStoppedEvent.Subscribe([&](Tutorial* t) { stopped.push_back(t); });
    Subscription c = intermediary.TutorialFinishedEvent.Subscribe([&](Tutorial* t) { finished.push_back(t); });
    Subscription d = intermediary.IntermediaryInitializedEvent.Subscribe([&] {
        ++initialized;
        // Already linked when the event is raised.
        EXPECT_TRUE(intermediary.Initialized());
    });
    manager.TutorialStartedEvent.Fire(&aboutYou);
    EXPECT_TRUE(started.empty());

    intermediary.SetTutorialManager(manager);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(intermediary.InitialTutorialFinished());
    EXPECT_FALSE(intermediary.HasActiveTutorial());

    manager.TutorialStartedEvent.Fire(&aboutYou);
    manager.TutorialStoppedEvent.Fire(&aboutYou);
    manager.TutorialFinishedEvent.Fire(&aboutYou);
    EXPECT_EQ(started, std::vector<Tutorial*>{&aboutYou});
    EXPECT_EQ(stopped, std::vector<Tutorial*>{&aboutYou});
    EXPECT_EQ(finished, std::vector<Tutorial*>{&aboutYou});

    // Linking another manager drops the first one's relays.
    TutorialManager second{StorageDictionary()};
    intermediary.SetTutorialManager(second);
    EXPECT_FALSE(intermediary.InitialTutorialFinished());
    manager.TutorialFinishedEvent.Fire(&aboutYou);
    EXPECT_EQ(finished.size(), 1u);
    second.TutorialFinishedEvent.Fire(&aboutYou);
    EXPECT_EQ(finished.size(), 2u);

    // Released with the session: nothing relayed any more.
    intermediary.Release();
    second.TutorialFinishedEvent.Fire(&aboutYou);
    EXPECT_EQ(finished.size(), 2u);
}

}  // namespace
}  // namespace Korv
