/*
 * Checks the rules for singleton components, pooled objects and a ring-buffer queue. The singleton
 * tests run on an engine fixture, since components need game objects and frames that pass; the
 * pool and queue tests need no engine. Small subclasses make hidden steps visible: one records
 * what a component sees during its own Awake, another logs what the pool creates and disposes.
 * Expected warnings and errors are read from a log capture that must exist before the call that
 * logs them.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/RingQueue.h"
#include "core/services/SingletonComponent.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;
using Korv::Testing::EngineTest;

namespace {

class AudioManager : public SingletonComponent<AudioManager> {};

// Asks for its own Instance during its Awake, before the base's.
class Impatient : public SingletonComponent<Impatient> {
public:
    // Starts as an address that is neither null nor a real object, so a null from Instance() can
    // be told from an Awake that never ran. It is only compared, never dereferenced.
    Impatient* seen = reinterpret_cast<Impatient*>(1);

protected:
    void Awake() override {
        seen = Instance();
        SingletonComponent<Impatient>::Awake();
    }
};

struct Thing {
    int id;
};

class ThingPool : public ObjectPool<Thing*> {
public:
    explicit ThingPool(Thing* templ) : ObjectPool<Thing*>(templ) {}
    int created = 0;
    std::vector<Thing*> disposed;

protected:
    // The counter goes up before it is added, so with a template id of 100 the first instance gets
    // 101 and the second 102. Holding each Thing by unique_ptr keeps its address stable when the
    // vector grows.
    Thing* CreateInstance(Thing* templ) override {
        owned.push_back(std::make_unique<Thing>(Thing{templ->id + ++created}));
        return owned.back().get();
    }
    // Records the order only. The memory stays with the owned list until the pool is destroyed, so
    // disposed pointers can still be compared.
    void DisposeInstance(Thing* instance) override { disposed.push_back(instance); }

private:
    std::vector<std::unique_ptr<Thing>> owned;
};

}  // namespace

class Singletons : public EngineTest {};

TEST_F(Singletons, TheFirstInstanceRegistersAndADuplicateIsDestroyed) {
    auto* first = GameObject::Create("Audio")->AddComponent<AudioManager>();
    EXPECT_TRUE(AudioManager::IsAvailable());
    EXPECT_EQ(AudioManager::Instance(), first);

    LogCapture log;
    GameObject* dupObject = GameObject::Create("Audio2");
    dupObject->AddComponent<AudioManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Another instance of 'AudioManager' already exists! This object will be destroyed"));
    WeakRef<GameObject> dup = dupObject;
    // One frame lets the pending destruction run; after it the weak reference reads as false
    // instead of dangling.
    Frames(1);
    EXPECT_FALSE(dup) << "the duplicate's object is destroyed";
    EXPECT_EQ(AudioManager::Instance(), first) << "destroying the duplicate leaves the first registered";

    GameObject::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(AudioManager::IsAvailable());
    // Clearing first ensures that the warning found below comes from the Instance() call after the
    // destruction.
    log.Clear();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Make sure there is one instance of 'AudioManager' in the current scene."));
}

// Registration happens at creation, so a component on an object that is not
// active yet (a scene template being wired, a view built inactive) is found,
// and so is a component that asks during its own Awake.
TEST_F(Singletons, AComponentIsFoundFromItsCreationEvenOnAnInactiveObject) {
    LogCapture log;
    auto* c = GameObject::Create("I")->AddComponent<Impatient>();
    EXPECT_EQ(c->seen, c);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Please do not call"));

    GameObject* inactive = GameObject::Create("Audio");
    inactive->SetActive(false);
    auto* audio = inactive->AddComponent<AudioManager>();
    EXPECT_TRUE(AudioManager::IsAvailable());
    EXPECT_EQ(AudioManager::Instance(), audio);
    inactive->SetActive(true);
    EXPECT_EQ(AudioManager::Instance(), audio);
    GameObject::Destroy(inactive);
    Frames(1);
    EXPECT_FALSE(AudioManager::IsAvailable()) << "a destroyed component clears its slot";
}

TEST(ObjectPool, PopsReusesReleasesAndDisposes) {
    Thing templ{100};
    ThingPool pool(&templ);
    Thing* a = pool.Pop();
    EXPECT_EQ(pool.created, 1);
    EXPECT_EQ(a->id, 101);
    pool.Release(a);
    EXPECT_EQ(pool.Pop(), a) << "an idle instance is handed out before a new one is made";
    EXPECT_EQ(pool.created, 1);

    LogCapture log;
    pool.Release(a);
    // The instance is idle already, so this second release logs the one error and must not queue
    // it again; otherwise two later pops would return the same object.
    pool.Release(a);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("is either not part of this pool or is already pushed"));
    EXPECT_EQ(pool.AvailableCount(), 1u) << "queued once";

    Thing* b = pool.Pop();
    // The single idle instance has just gone to b, so this pop has to create another.
    Thing* c = pool.Pop();
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a);
    pool.Release(b);
    log.Clear();
    pool.Dispose();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Not all instances where returned to the pool before being disposed, this might cause issues!"));
    // c was still in use and b was idle, so instances in use are disposed before idle ones.
    EXPECT_EQ(pool.disposed, (std::vector<Thing*>{c, b}));
    EXPECT_EQ(pool.UsedCount() + pool.AvailableCount(), 0u);

    // Both counts are zero after Dispose, so these pops must create new instances: the pool
    // remains usable.
    Thing* d = pool.Pop();
    Thing* e = pool.Pop();
    pool.ReleaseAll();
    EXPECT_EQ(pool.AvailableCount(), 2u);
    (void)d;
    (void)e;
}

// The queue grows while its contents wrap round the end of its block: the
// copy into the larger block must keep them in order from the front.
TEST(RingQueue, KeepsFirstInFirstOutAcrossWrappingAndGrowing) {
    RingQueue<int> queue;
    std::vector<int> out;
    auto take = [&](int n) {
        for (int i = 0; i < n; ++i) {
            out.push_back(queue.front());
            queue.pop_front();
        }
    };
    // Six go in and four come out, leaving 5 and 6; adding 7 to 30 then makes 26 entries.
    for (int i = 1; i <= 6; ++i) queue.push_back(i);
    take(4);
    for (int i = 7; i <= 30; ++i) queue.push_back(i);  // wraps, then grows twice
    std::vector<int> seen;
    queue.ForEach([&](int v) { seen.push_back(v); });
    ASSERT_EQ(seen.size(), 26u);
    EXPECT_EQ(seen.front(), 5);
    EXPECT_EQ(seen.back(), 30);
    take(26);
    EXPECT_TRUE(queue.empty());
    std::vector<int> expected(30);
    for (int i = 0; i < 30; ++i) expected[i] = i + 1;
    EXPECT_EQ(out, expected);

    queue.push_back(41);
    queue.push_back(42);
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
    queue.push_back(43);
    EXPECT_EQ(queue.front(), 43) << "a cleared queue starts again from its front";
}
