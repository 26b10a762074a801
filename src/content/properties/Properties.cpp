/*
 * Resolves base keys to shared balancing objects: the "type" entry picks a builder from the
 * factory table, and the result is cached under its base key. Key lists per type are cached in the
 * same way. The dictionary must be in place before Build runs, since lookups read from it.
 */
#include "content/properties/Properties.h"

#include <atomic>
#include <typeinfo>
#include <unordered_map>

#include "content/properties/BalancingFactory.h"

#include "content/FeatureFlagProperties.h"
#include "content/IOSDeviceProperties.h"
#include "core/TypeName.h"

namespace Korv {

namespace {

std::unique_ptr<PropertiesDictionary> WrapOverrides(const PropertiesTable& overrides) {
    return std::make_unique<PropertiesDictionary>(overrides);
}

}  // namespace

Properties::Properties(const PropertiesTable& overrides)
    : Properties(CombinedPropertiesDictionary::Create(PropertiesFileName, true, WrapOverrides(overrides))) {}

Properties::Properties(std::unique_ptr<CombinedPropertiesDictionary> propsDict) : _propsDict(std::move(propsDict)) {
    Build();
}

Properties::~Properties() = default;

std::size_t Properties::NextSlotIndex() {
    // One counter serves the whole process, so a slot type has the same index in every Properties.
    // It is atomic because different slot types may take their numbers on different threads.
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::shared_ptr<BaseProperties> Properties::GetPropertiesObject(std::string_view baseKey) {
    // A cached object is answered whatever kind is asked for: rebuilding it
    // would give a second object of the same class and break the identity
    // the lists rely on. The caller checks the kind.
    if (const auto* cached = _propertiesCache.Find(baseKey)) return *cached;
    if (!HasProperties(baseKey)) {
        Log::Error(Fmt("Properties object with base key '{0}' does not exist.", baseKey));
        return nullptr;
    }
    if (!_propsDict->HasKey(baseKey, TypeKey)) {
        Log::Error(Fmt("Properties object with base key '{0}' is missing 'type' field.", baseKey));
        return nullptr;
    }
    std::string key(baseKey);
    const std::string_view type = _propsDict->GetValue(baseKey, TypeKey);
    std::shared_ptr<BaseProperties> object = Create(type, key);
    // Failures are not cached, so asking again repeats the lookup and the log entry.
    if (!object) return nullptr;
    // Stored only after the builder returns. A constructor must therefore not request its own base
    // key, directly or through another object: the cache would miss and building would recurse
    // without end.
    _propertiesCache.Set(std::move(key), object);
    return object;
}

std::shared_ptr<BaseProperties> Properties::Create(std::string_view type, const std::string& baseKey) {
    BalancingFactory::Function make = BalancingFactoryTable().Find(type);
    if (!make) {
        Log::Error(Fmt("Unknown type: {0}.type = {1}", baseKey, type));
        return nullptr;
    }
    // Passing *this lets a constructor fetch other balancing objects while it is being built.
    return make(*_propsDict, *this, baseKey);
}

std::vector<std::string> Properties::GetBaseKeysWithType(std::string_view type) {
    if (const auto* keys = _keysByType.Find(type)) return *keys;
    // An empty result is cached too. Callers get their own copy, so building the listed objects
    // may add to _keysByType without disturbing it.
    std::vector<std::string> keys = _propsDict->GetBaseKeysByKeyValue(TypeKey, type);
    _keysByType.Set(std::string(type), keys);
    return keys;
}

void Properties::LogWrongKind(std::string_view baseKey, const BaseProperties& object, const std::string& wanted) {
    Log::Error(Fmt("Properties object with base key '{0}' is a {1}, not a {2}.", baseKey, PlainTypeName(typeid(object)),
                   wanted));
}

}  // namespace Korv
