// The game's event and weak-reference forms at the scale of an island view:
// thousands of tile views subscribed to one event leave it together when the
// view goes (in whatever order the scene tears them down), most events of a
// loaded island are never subscribed to, and every scene object carries a
// life token that its weak references read.
// The timed parts are out of line, for valgrind --toggle-collect (e.g.
// '*EndSubscriptions*', '*MakeUnsubscribedEvents*', '*LiveAndDieWatched*').
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"

namespace Korv {
namespace {

enum class Order { Forward, Backward, Scattered };

std::vector<int> LeavingOrder(Order order, int n) {
    std::vector<int> indices(n);
    std::iota(indices.begin(), indices.end(), 0);
    if (order == Order::Backward) std::reverse(indices.begin(), indices.end());
    if (order == Order::Scattered) std::shuffle(indices.begin(), indices.end(), std::mt19937(11));
    return indices;
}

[[gnu::noinline]] void EndSubscriptions(std::vector<Subscription>& handles, const std::vector<int>& order) {
    for (int i : order) handles[i].Reset();
}

// 5,000 handles on one event end one by one: an island view's tiles going.
void BM_EventSubscriptionsLeave(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto order = LeavingOrder(static_cast<Order>(state.range(1)), n);
    Event<bool> event;
    int calls = 0;
    std::vector<Subscription> handles(n);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& h : handles) h = event.Subscribe([&calls](bool) { ++calls; });
        state.ResumeTiming();
        EndSubscriptions(handles, order);
    }
    if (!event.Empty()) state.SkipWithError("subscriptions left behind");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EventSubscriptionsLeave)
    ->ArgNames({"subscriptions", "order"})
    ->Args({5000, static_cast<int>(Order::Forward)})
    ->Args({5000, static_cast<int>(Order::Backward)})
    ->Args({5000, static_cast<int>(Order::Scattered)});

struct Model {
    Event<> changed;
    Event<int> levelChanged;
    Event<bool> visibilityChanged;
};

[[gnu::noinline]] std::unique_ptr<Model[]> MakeUnsubscribedEvents(int n) { return std::make_unique<Model[]>(n); }

// Models carrying events nobody subscribes to, made and freed.
void BM_UnsubscribedEvents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto models = MakeUnsubscribedEvents(n);
        models[n / 2].changed.Fire();
        benchmark::DoNotOptimize(models.get());
    }
    state.SetItemsProcessed(state.iterations() * n * 3);
}
BENCHMARK(BM_UnsubscribedEvents)->Arg(3000);

struct Watched : Lifetime {
    int value = 0;
};

// Objects made, watched through weak references, read, and destroyed in a
// scattered order (as a scene tears an island view down), the references
// read again afterwards.
[[gnu::noinline]] int LiveAndDieWatched(std::vector<Watched*>& objects, std::vector<WeakRef<Watched>>& refs,
                                        const std::vector<int>& order) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i] = new Watched();
        refs[i] = objects[i];
    }
    int alive = 0;
    for (const auto& r : refs) alive += r ? 1 : 0;
    for (int i : order) delete objects[i];
    for (const auto& r : refs) alive += r.IsAlive() ? 1 : 0;
    return alive;
}

void BM_WeakRefsToObjectsThatDie(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto order = LeavingOrder(Order::Scattered, n);
    std::vector<Watched*> objects(n);
    std::vector<WeakRef<Watched>> refs(n);
    for (auto _ : state) {
        if (LiveAndDieWatched(objects, refs, order) != n) state.SkipWithError("a reference outlived its object");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WeakRefsToObjectsThatDie)->Arg(10000);

}  // namespace
}  // namespace Korv
