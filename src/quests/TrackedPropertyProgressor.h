#pragma once
// Quest progress over a tracked property: every change of the property adds
// ParseValue(new) - ParseValue(old) to the progress. The last value seen is
// stored, so changes made while the quest was not loaded count at the next
// start. The typed progressors supply ParseValue and call Start() once they
// are constructed (a base constructor cannot reach the override).
#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/TrackedProperty.h"

namespace Korv {

template <typename T>
class TrackedPropertyProgressor {
public:
    static constexpr const char* LastStateValueKey = "LastStateValue";

    TrackedPropertyProgressor(StorageDictionary storage, TrackedPropertyReadOnly<T>& property,
                              std::int64_t startProgress, T currentStateValue)
        : _storage(std::move(storage)),
          _property(&property),
          _progress(startProgress),
          _currentStateValue(currentStateValue),
          _lastStateValue(ReadLast(_storage, currentStateValue)) {}
    virtual ~TrackedPropertyProgressor() { Release(); }
    TrackedPropertyProgressor(const TrackedPropertyProgressor&) = delete;
    TrackedPropertyProgressor& operator=(const TrackedPropertyProgressor&) = delete;

    std::int64_t Progress() const { return _progress; }
    const T& LastStateValue() const { return _lastStateValue; }

    StorageDictionary Serialize() const {
        if constexpr (std::is_same_v<T, CurrenciesPtr>) {
            _storage.Set(LastStateValueKey, _lastStateValue ? _lastStateValue : std::make_shared<Currencies>());
        } else {
            _storage.Set(LastStateValueKey, _lastStateValue);
        }
        return _storage;
    }

    void Release() {
        if (_property && _token) _property->ValueChangedEvent.Remove(_token);
        _token = 0;
    }

protected:
    virtual std::int64_t ParseValue(const T& value) const = 0;

    // Catches up with what changed while the quest was not loaded, then follows.
    void Start() {
        _progress += ParseValue(_currentStateValue) - ParseValue(_lastStateValue);
        _lastStateValue = _currentStateValue;
        _token = _property->ValueChangedEvent.Add([this](T oldValue, T newValue) {
            _progress += ParseValue(newValue) - ParseValue(oldValue);
            _lastStateValue = newValue;
        });
    }

private:
    static T ReadLast(const StorageDictionary& storage, const T& fallback) {
        if constexpr (std::is_same_v<T, CurrenciesPtr>) {
            if (!storage.Contains(LastStateValueKey)) return fallback;
            return std::make_shared<Currencies>(storage.GetStorageDict(LastStateValueKey));
        } else {
            return storage.Get<T>(LastStateValueKey, fallback);
        }
    }

    StorageDictionary _storage;
    TrackedPropertyReadOnly<T>* _property;
    std::int64_t _progress;
    T _currentStateValue;
    T _lastStateValue;
    EventToken _token = 0;
};

}  // namespace Korv
