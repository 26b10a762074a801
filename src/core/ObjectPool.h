/*
 * Tracks handles in two containers: Pop moves one from idle to in use, Release moves it back, and
 * Dispose empties both. A derived class supplies CreateInstance and DisposeInstance, which do the
 * actual making and destroying. The base destructor does not call Dispose, so it has to be called
 * before the pool goes away.
 */
#pragma once
// Keeps instances for reuse: Pop hands out the oldest idle instance or makes
// a new one from the template; Release takes one back; Dispose destroys them
// all. T is a handle type (a pointer or a small value) that hashes.
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace detail {
template <typename T>
std::string PoolInstanceText(const T& instance) {
    if constexpr (std::is_pointer_v<T>) {
        if constexpr (requires { instance->Name(); }) {
            if (instance) return ToText(instance->Name());
        }
        // Reached by pointers without Name() and by null ones, which are printed as an address
        // rather than dereferenced.
        std::ostringstream out;
        out << static_cast<const void*>(instance);
        return out.str();
    } else if constexpr (requires(std::ostream& o) { o << instance; }) {
        return ToText(instance);
    } else {
        return "<instance>";
    }
}
}  // namespace detail

template <typename T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    virtual void Dispose() {
        if (!_usedInstances.empty())
            Log::Warning("Not all instances where returned to the pool before being disposed, this might cause issues!");
        // Instances still in use are disposed too, after the warning, so callers must not go on
        // using their handles.
        for (const T& instance : std::vector<T>(_usedInstances.begin(), _usedInstances.end())) DisposeInstance(instance);
        _usedInstances.clear();
        for (const T& instance : _availableInstances) DisposeInstance(instance);
        _availableInstances.clear();
    }

    virtual T Pop() {
        T instance;
        if (!_availableInstances.empty()) {
            instance = _availableInstances.front();
            _availableInstances.pop_front();
        } else {
            instance = CreateInstance(_template);
        }
        _usedInstances.insert(instance);
        return instance;
    }

    virtual void Release(T instance) {
        // A second Release of the same handle stops here, which keeps one instance from being
        // queued twice and handed to two callers.
        if (!_usedInstances.count(instance)) {
            Log::Error(Fmt("Instance {0} is either not part of this pool or is already pushed",
                           detail::PoolInstanceText(instance)));
            return;
        }
        _availableInstances.push_back(instance);
        _usedInstances.erase(instance);
    }

    void ReleaseAll() {
        // Release erases from _usedInstances, which would invalidate the iterator of a loop over
        // the set itself, so the loop runs over a copy.
        for (const T& instance : std::vector<T>(_usedInstances.begin(), _usedInstances.end())) Release(instance);
    }

    std::size_t AvailableCount() const { return _availableInstances.size(); }
    std::size_t UsedCount() const { return _usedInstances.size(); }

protected:
    explicit ObjectPool(T templateInstance) : _template(std::move(templateInstance)) {}

    // Must return a handle unequal to those in use, since the set keeps equal handles as one
    // entry.
    virtual T CreateInstance(T templateInstance) = 0;
    virtual void DisposeInstance(T instance) = 0;

    T _template;
    std::deque<T> _availableInstances;
    std::unordered_set<T> _usedInstances;
};

}  // namespace Korv
