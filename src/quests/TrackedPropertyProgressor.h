#pragma once
// Quest progress over a tracked statistic: every change of the statistic
// adds ParseValue(new) - ParseValue(old) to the progress (a fall lowers it,
// with no floor). The statistic's last value seen is stored, so what changed
// while the quest was not loaded counts at the next start. The typed
// progressors supply ParseValue and call Start() once they are constructed
// (a base constructor cannot reach the override).
#include <cstdint>
#include <optional>

#include "economy/TrackedProperty.h"
#include "quests/QuestProgressor.h"

namespace Korv {

template <typename T>
class TrackedPropertyProgressor : public QuestProgressor {
public:
    static constexpr const char* LastStateValueKey = "LastStateValue";

    TrackedPropertyProgressor(StorageDictionary storage, const TrackedPropertyReadOnly<T>& property,
                              std::int64_t startProgress, T currentStateValue)
        : QuestProgressor(std::move(storage), startProgress),
          _property(&property),
          _currentStateValue(std::move(currentStateValue)) {}
    ~TrackedPropertyProgressor() override { Unfollow(); }

    std::int64_t LastStateValue() const { return _lastStateValue; }

    void Release() override { Unfollow(); }
    StorageDictionary Serialize() const override {
        StorageDictionary storage = QuestProgressor::Serialize();
        storage.Set(LastStateValueKey, _lastStateValue);
        return storage;
    }

protected:
    virtual std::int64_t ParseValue(const T& value) const = 0;

    // Catches up with what changed while the quest was not loaded, then follows.
    void Start() {
        const std::int64_t current = ParseValue(*_currentStateValue);
        _currentStateValue.reset();
        _lastStateValue = Storage().template Get<std::int64_t>(LastStateValueKey, current);
        _token = _property->ValueChangedEvent.Add(
            [this](T oldValue, T newValue) { UpdateProgress(ParseValue(oldValue), ParseValue(newValue)); });
        UpdateProgress(_lastStateValue, current);
    }

private:
    void UpdateProgress(std::int64_t oldValue, std::int64_t newValue) {
        SetProgress(static_cast<std::int64_t>(static_cast<std::uint64_t>(Progress()) +
                                              static_cast<std::uint64_t>(newValue) -
                                              static_cast<std::uint64_t>(oldValue)));
        _lastStateValue = newValue;
    }
    void Unfollow() {
        if (_property && _token) _property->ValueChangedEvent.Remove(_token);
        _property = nullptr;
        _token = 0;
    }

    const TrackedPropertyReadOnly<T>* _property;
    std::optional<T> _currentStateValue;
    std::int64_t _lastStateValue = 0;
    EventToken _token = 0;
};

}  // namespace Korv
