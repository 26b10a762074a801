#include "core/GlobalState.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Korv::GlobalState {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Function-local, so registrations from other files' static initialisers
// find it constructed whatever the initialisation order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool Register(std::string_view name, std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Entries().push_back({std::string(name), std::move(reset)});
    return true;
}

void ResetAll() {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(Mutex());
        entries = Entries();
    }
    // Last registered first: a holder registered later may hold on to one
    // registered before it (a manager over a service), as with statics.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) e->reset();
}

}  // namespace Korv::GlobalState
