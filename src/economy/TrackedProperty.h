#pragma once
// Observable values: every set raises ValueChangedEvent(old, new), also when
// the value does not change, so quests, the HUD and tutorials can follow a
// counter without polling. Owners hand out the read-only base, so only the
// owner changes a value.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/Decimal.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "economy/money/Currency.h"

namespace Korv {

template <typename T>
class TrackedPropertyReadOnly {
public:
    using ValueChangedEventHandler = typename Event<T, T>::Handler;

    explicit TrackedPropertyReadOnly(T value = T{}) : _value(std::move(value)) {}
    virtual ~TrackedPropertyReadOnly() = default;
    TrackedPropertyReadOnly(const TrackedPropertyReadOnly&) = delete;
    TrackedPropertyReadOnly& operator=(const TrackedPropertyReadOnly&) = delete;

    const T& Value() const { return _value; }
    // (oldValue, newValue). Following a property does not change it, so
    // holders of the read-only view may subscribe.
    mutable Event<T, T> ValueChangedEvent;

    virtual std::string ToString() const {
        if constexpr (std::is_same_v<T, CurrenciesPtr>) {
            return _value ? _value->ToString() : std::string();
        } else if constexpr (std::is_same_v<T, Decimal>) {
            return _value.ToString();
        } else {
            return std::to_string(_value);
        }
    }

protected:
    void SetValue(T value) {
        T oldValue = std::move(_value);
        _value = std::move(value);
        if (!ValueChangedEvent.Empty()) ValueChangedEvent.Fire(oldValue, _value);
    }

private:
    T _value;
};

template <typename T>
class TrackedProperty : public TrackedPropertyReadOnly<T> {
public:
    using TrackedPropertyReadOnly<T>::TrackedPropertyReadOnly;
    virtual void UpdateValue(T newValue) { this->SetValue(std::move(newValue)); }
};

class TrackedIntProperty : public TrackedProperty<std::int32_t> {
public:
    using TrackedProperty::TrackedProperty;
    // Wraps like the game's 32-bit counters rather than overflowing.
    void Increment(std::int32_t delta) {
        UpdateValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value()) + static_cast<std::uint32_t>(delta)));
    }
};

class TrackedLongProperty : public TrackedProperty<std::int64_t> {
public:
    using TrackedProperty::TrackedProperty;
    void Increment(std::int64_t delta) {
        UpdateValue(static_cast<std::int64_t>(static_cast<std::uint64_t>(Value()) + static_cast<std::uint64_t>(delta)));
    }
};

class TrackedDecimalProperty : public TrackedProperty<Decimal> {
public:
    using TrackedProperty::TrackedProperty;
    void Increment(const Decimal& delta) { UpdateValue(Value() + delta); }
};

// Holds an immutable set that is replaced, never changed in place; an
// "Invalid" entry never gets in.
class TrackedCurrenciesProperty : public TrackedProperty<CurrenciesPtr> {
public:
    explicit TrackedCurrenciesProperty(CurrenciesPtr value = std::make_shared<Currencies>())
        : TrackedProperty(value ? std::move(value) : std::make_shared<Currencies>()) {}

    void UpdateValue(CurrenciesPtr newValue) override {
        if (!newValue) newValue = std::make_shared<Currencies>();
        SetValue(newValue->Filter({Currency::InvalidCurrency}));
    }
    void Increment(const CurrenciesPtr& delta) { UpdateValue(Value() + delta); }
    void Increment(const Currency& delta) { UpdateValue(Value() + delta); }
};

// One tracked int per key; a property handed out stays the one in the map,
// so its subscribers see every later change of that key.
class TrackedDictionaryIntProperty {
public:
    TrackedDictionaryIntProperty() = default;
    explicit TrackedDictionaryIntProperty(const OrderedMap<std::string, std::int32_t>& values) {
        for (const auto& [key, value] : values) _properties.Set(key, std::make_shared<TrackedIntProperty>(value));
    }

    // Creates the key at 0 when it is missing, so reading a key makes it stored.
    TrackedIntProperty& GetValue(const std::string& key) {
        if (const auto* found = _properties.Find(key)) return **found;
        auto property = std::make_shared<TrackedIntProperty>(0);
        _properties.Set(key, property);
        return *property;
    }

    OrderedMap<std::string, std::int32_t> ToDictionary() const {
        OrderedMap<std::string, std::int32_t> out;
        out.reserve(_properties.size());
        for (const auto& [key, property] : _properties) out.Set(key, property->Value());
        return out;
    }

private:
    OrderedMap<std::string, std::shared_ptr<TrackedIntProperty>> _properties;
};

}  // namespace Korv
