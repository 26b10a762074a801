#pragma once
// The root of the balancing data. Each play session builds one from the
// balancing file and the server overrides; it builds a fixed set of balancing
// objects in a fixed order and any other object on demand by its base key,
// reading the object's "type" entry to choose the class. Objects reached by
// base key are cached, so asking twice gives the same object. The fixed
// objects sit in slots their features declare (content/properties/FixedSlot.h),
// so this root names no feature's class or key.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/FixedSlot.h"
#include "core/OrderedMap.h"

namespace Korv {

class Properties {
public:
    static constexpr std::string_view PropertiesFileName = "korv5.objects.properties";
    static constexpr std::string_view TypeKey = "type";

    // Loads the packaged balancing file with the overrides (full key ->
    // value; remote configuration already laid over the web API's). A
    // repeated key in the file throws DuplicatePropertyKeyError.
    explicit Properties(const PropertiesTable& overrides);
    // Builds from a table made elsewhere (a downloaded or generated text).
    explicit Properties(std::unique_ptr<CombinedPropertiesDictionary> propsDict);
    ~Properties();
    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    // The balancing object of a base key as T, built through the type's
    // class and cached, or null: the base key is missing, has no "type", has
    // a type no class is known for, or its object is not a T (each logged).
    template <typename T>
    std::shared_ptr<T> GetProperties(std::string_view baseKey);
    // One entry per base key, in order; null where a key failed.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetProperties(const std::vector<std::string>& baseKeys);

    bool HasProperties(std::string_view baseKey) const { return _propsDict->HasBaseKey(baseKey); }
    const CombinedPropertiesDictionary& PropsDict() const { return *_propsDict; }

    // A fixed object (or list) of the session, built once in the fixed
    // order; an empty value where its slot was never filled.
    template <typename Slot>
    const typename Slot::Value& Fixed() const {
        const std::size_t index = SlotIndex<Slot>();
        if (index < _fixed.size() && _fixed[index]) {
            return *static_cast<const typename Slot::Value*>(_fixed[index].get());
        }
        static const typename Slot::Value empty{};
        return empty;
    }

private:
    // Each slot type gets its own small number on first use, so a read is
    // an index into _fixed rather than a lookup by type.
    static std::size_t NextSlotIndex();
    template <typename Slot>
    static std::size_t SlotIndex() {
        static const std::size_t index = NextSlotIndex();
        return index;
    }
    template <typename Slot>
    void SetFixed(typename Slot::Value value) {
        const std::size_t index = SlotIndex<Slot>();
        if (index >= _fixed.size()) _fixed.resize(index + 1);
        _fixed[index] = std::make_shared<typename Slot::Value>(std::move(value));
    }

    std::shared_ptr<BaseProperties> GetPropertiesObject(std::string_view baseKey);
    std::shared_ptr<BaseProperties> Create(std::string_view type, const std::string& baseKey);
    // The base keys whose "type" is type, in the table's base-key order;
    // computed once per type value.
    std::vector<std::string> GetBaseKeysWithType(std::string_view type);
    template <typename T>
    std::vector<std::shared_ptr<T>> ObjectsOfType(std::string_view type) {
        return GetProperties<T>(GetBaseKeysWithType(type));
    }
    static void LogWrongKind(std::string_view baseKey, const BaseProperties& object, const std::string& wanted);
    // The fixed objects, in their fixed order; defined with the list of
    // every feature (game/PropertiesConstruction.cpp).
    void Build();

    std::unique_ptr<CombinedPropertiesDictionary> _propsDict;
    OrderedMap<std::string, std::shared_ptr<BaseProperties>> _propertiesCache;
    OrderedMap<std::string, std::vector<std::string>> _keysByType;
    std::vector<std::shared_ptr<void>> _fixed;
};

template <typename T>
std::shared_ptr<T> Properties::GetProperties(std::string_view baseKey) {
    std::shared_ptr<BaseProperties> object = GetPropertiesObject(baseKey);
    if (!object) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
    LogWrongKind(baseKey, *object, PropertyTypeName<T>());
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> Properties::GetProperties(const std::vector<std::string>& baseKeys) {
    std::vector<std::shared_ptr<T>> objects;
    objects.reserve(baseKeys.size());
    for (const std::string& baseKey : baseKeys) objects.push_back(GetProperties<T>(baseKey));
    return objects;
}

}  // namespace Korv
