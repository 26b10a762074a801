/*
 * Checks how scenes are loaded, held back, unloaded and refused, and when work posted from another
 * thread runs. The fixture registers three scenes that each build one recording object, so the
 * shared journal shows the order of the lifecycle calls. Accepted loads, unloads and posts take
 * effect when Frames steps the engine, so the tests make a request, step a known number of frames
 * and then compare.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;
using Korv::Testing::RecordingComponent;

class Scenes : public EngineTest {
protected:
    Scenes() {
        for (const char* name : {"Welcome", "Game", "Hud"}) {
            // The builder runs later, when its scene is activated. The name is captured by value
            // and points to a string literal, so it outlives the loop.
            engine->Scenes().RegisterScene(name, [this, name](Scene&) {
                GameObject::Create(std::string(name) + "Root")->AddComponent<RecordingComponent>(&journal, name);
            });
        }
    }
    SceneManager& sm() { return engine->Scenes(); }
};

TEST_F(Scenes, ASingleLoadReplacesTheScenesButNotPersistentObjects) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    keeper->AddComponent<RecordingComponent>(&journal, "keeper");
    GameObject::Create("Doomed")->AddComponent<RecordingComponent>(&journal, "doomed");
    Frames(1);
    // Drops what the first frame recorded, so the list compared below holds the load alone. A
    // keeper entry in it would mean the load had touched the persistent object.
    journal.clear();

    auto op = sm().LoadSceneAsync("Welcome");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    bool completed = false;
    op->CompletedEvent.Add([&](AsyncOperation& o) { completed = o.IsDone(); });
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed.OnDisable", "doomed.OnDestroy", "Welcome.Awake",
                                                 "Welcome.OnEnable", "Welcome.Start"}));
    ASSERT_EQ(sm().LoadedScenes().size(), 1u);
    EXPECT_EQ(sm().ActiveScene()->Name(), "Welcome");
    EXPECT_TRUE(keeper->IsPersistent());
    EXPECT_EQ(keeper->GetScene(), sm().PersistentScene());
}

TEST_F(Scenes, AnAdditiveLoadCanHoldItsActivationAndLaterLoadsWaitBehindIt) {
    auto game = sm().LoadSceneAsync("Game", LoadSceneMode::Additive);
    game->SetAllowSceneActivation(false);
    auto hud = sm().LoadSceneAsync("Hud", LoadSceneMode::Additive);
    Frames(3);
    // A load that may not activate waits at 0.9, however many frames pass, and its scene cannot be
    // found by name yet.
    EXPECT_FLOAT_EQ(game->Progress(), 0.9f);
    EXPECT_FALSE(game->IsDone());
    EXPECT_FALSE(hud->IsDone());
    EXPECT_FALSE(sm().GetSceneByName("Game"));

    game->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(game->IsDone());
    EXPECT_EQ(sm().ActiveScene()->Name(), "Main") << "additive loads leave the active scene";
    Frames(1);
    EXPECT_TRUE(hud->IsDone());
    // Main, Game and Hud: the additive loads added to the first scene.
    EXPECT_EQ(sm().LoadedScenes().size(), 3u);

    auto unload = sm().UnloadSceneAsync("Game");
    Frames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(sm().GetSceneByName("Game"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Game.OnDestroy"), journal.end());
}

TEST_F(Scenes, RefusedRequestsAreLogged) {
    LogCapture log;
    EXPECT_FALSE(sm().LoadSceneAsync("Nowhere"));
    // Game is registered but not loaded in this test, so there is nothing to unload.
    EXPECT_FALSE(sm().UnloadSceneAsync("Game"));
    EXPECT_FALSE(sm().UnloadSceneAsync("Main")) << "the last loaded scene stays";
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(Scenes, WorkPostedFromAnotherThreadRunsAtTheNextFrameOnTheMainThread) {
    std::vector<std::thread::id> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) MainThreadQueue::Post([&] { ran.push_back(std::this_thread::get_id()); });
    });
    // After the join all three posts are queued, so the empty list shows that Post did not run
    // them on the worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::thread::id>(3, std::this_thread::get_id())));

    // Posted while draining: the next frame.
    int later = 0;
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++later; }); });
    Frames(1);
    EXPECT_EQ(later, 0);
    Frames(1);
    EXPECT_EQ(later, 1);
}
