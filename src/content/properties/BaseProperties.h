#pragma once
// Base of every balancing object: bound to one base key of the balancing
// table, it reads its values as "<baseKey>.<name>" with typed defaults, once,
// in its constructor.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/properties/PropertiesDictionary.h"
#include "core/OrderedMap.h"

namespace Korv {

class BaseProperties {
public:
    // The conventional default of a text that names something.
    static constexpr std::string_view UnknownString = "unknown";

    template <typename T>
    using TryParseDelegate = std::function<bool(std::string_view input, T& output)>;

    virtual ~BaseProperties() = default;
    BaseProperties(const BaseProperties&) = delete;
    BaseProperties& operator=(const BaseProperties&) = delete;

    const std::string& BaseKey() const { return _baseKey; }
    // The entry "type", or empty text when there is none.
    const std::string& Type() const { return _type; }

    // [key1, value1, key2, value2, ...] into a table key -> value. An odd
    // count gives an empty table; a value tryParse refuses drops its pair; a
    // repeated key keeps its first value.
    template <typename T>
    static OrderedMap<std::string, T> ParseKeyValue(const std::vector<std::string>& list, TryParseDelegate<T> tryParse);

    // The same into any collection with push_back, one createItem(key, value)
    // per well-formed pair.
    template <typename TCollection, typename TValue, typename TItem>
    static TCollection ParseKeyValue(const std::vector<std::string>& list, TryParseDelegate<TValue> tryParse,
                                     std::function<TItem(const std::string& key, TValue value)> createItem);

protected:
    BaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    template <typename T>
    T GetProperty(std::string_view key, T defaultValue = T{}, bool optional = false) const {
        return GetPropertyValue<T>(PropertiesDictionary::JoinedKey(_baseKey, key), std::move(defaultValue), optional);
    }

    // Reads "<baseKey>.<nestedBaseKey>.<key>".
    template <typename T>
    T GetNestedProperty(std::string_view nestedBaseKey, std::string_view key, T defaultValue = T{},
                        bool optional = false) const {
        return GetPropertyValue<T>(PropertiesDictionary::JoinedKey(_baseKey, nestedBaseKey, key),
                                   std::move(defaultValue), optional);
    }

    const PropertiesDictionary& PropsDict() const { return *_propsDict; }

private:
    template <typename T>
    T GetPropertyValue(std::string_view fullKey, T defaultValue, bool optional) const {
        return _propsDict->GetValue<T>(fullKey, std::move(defaultValue), optional);
    }

    template <typename TValue, typename Add>
    static void ForEachPair(const std::vector<std::string>& list, const TryParseDelegate<TValue>& tryParse, Add add);
    static void LogUnevenList();
    static void LogBadValue(std::string_view value, const std::string& typeName);
    static void LogRepeatedKey(std::string_view key);

    const PropertiesDictionary* _propsDict;
    std::string _baseKey;
    std::string _type;
};

template <typename TValue, typename Add>
void BaseProperties::ForEachPair(const std::vector<std::string>& list, const TryParseDelegate<TValue>& tryParse,
                                 Add add) {
    if (list.size() % 2 != 0) {
        LogUnevenList();
        return;
    }
    for (std::size_t i = 0; i < list.size(); i += 2) {
        TValue value{};
        if (!tryParse(list[i + 1], value)) {
            LogBadValue(list[i + 1], PropertyTypeName<TValue>());
            continue;
        }
        add(list[i], std::move(value));
    }
}

template <typename T>
OrderedMap<std::string, T> BaseProperties::ParseKeyValue(const std::vector<std::string>& list,
                                                         TryParseDelegate<T> tryParse) {
    OrderedMap<std::string, T> table;
    ForEachPair<T>(list, tryParse, [&](const std::string& key, T value) {
        if (!table.TryEmplace(key, std::move(value)).second) LogRepeatedKey(key);
    });
    return table;
}

template <typename TCollection, typename TValue, typename TItem>
TCollection BaseProperties::ParseKeyValue(const std::vector<std::string>& list, TryParseDelegate<TValue> tryParse,
                                          std::function<TItem(const std::string& key, TValue value)> createItem) {
    TCollection collection;
    ForEachPair<TValue>(list, tryParse, [&](const std::string& key, TValue value) {
        collection.push_back(createItem(key, std::move(value)));
    });
    return collection;
}

}  // namespace Korv
