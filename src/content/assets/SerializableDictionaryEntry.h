#pragma once
// One authored key/value pair of a dictionary asset collection. Every
// concrete collection names its own entry type, deriving from this one.
#include <utility>

namespace Korv {

template <typename TKey, typename TValue>
class SerializableDictionaryEntry {
public:
    SerializableDictionaryEntry() = default;
    SerializableDictionaryEntry(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }

private:
    TKey _key{};
    TValue _value{};
};

}  // namespace Korv
