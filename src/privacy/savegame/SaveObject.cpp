#include "privacy/savegame/SaveObject.h"

#include "core/StringFormat.h"
#include "core/storage/StorageErrors.h"

namespace SaveGame {
namespace {

using Korv::StoredValue;

[[noreturn]] void ThrowCast(const StoredValue& found, const char* wanted) {
    throw Korv::InvalidCastError(
        Korv::Fmt("Unable to cast object of type '{0}' to type '{1}'.", found.KindName(), wanted));
}

template <typename T>
const char* WantedName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "uint";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else return "map";
}

void Render(std::string& out, const StoredValue& value) {
    if (value.IsNull()) {
        out += "null";
    } else if (const Korv::MapPtr* map = value.AsMap()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : **map) {
            if (!first) out += ',';
            first = false;
            out += key;
            out += ':';
            Render(out, item);
        }
        out += '}';
    } else if (value.AsList() || value.AsArray()) {
        const auto& items = value.AsList() ? static_cast<const std::vector<StoredValue>&>(**value.AsList())
                                           : static_cast<const std::vector<StoredValue>&>(**value.AsArray());
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += ',';
            Render(out, items[i]);
        }
        out += ']';
    } else {
        out += Korv::ToDisplayString(value);
    }
}

}  // namespace

SaveObject::SaveObject() : _data(Korv::MakeMap()) {}

SaveObject::SaveObject(Korv::MapPtr data) : _data(data ? std::move(data) : Korv::MakeMap()) {}

template <typename T>
T SaveObject::GetValue(std::string_view key, T defaultValue) const {
    const StoredValue* found = _data->Find(key);
    if (!found) return defaultValue;
    const T* value = found->As<T>();
    if (!value) ThrowCast(*found, WantedName<T>());
    return *value;
}

template <typename T>
bool SaveObject::TryGetValue(std::string_view key, T& value) const {
    const StoredValue* found = _data->Find(key);
    const T* typed = found ? found->As<T>() : nullptr;
    value = typed ? *typed : T{};
    return typed != nullptr;
}

template <typename T, typename Convert>
Korv::OrderedMap<std::string, T> SaveObject::GetDictionary(std::string_view key, Convert convert) const {
    Korv::OrderedMap<std::string, T> result;
    const StoredValue* found = _data->Find(key);
    if (!found) return result;
    const Korv::MapPtr* node = found->AsMap();
    if (!node) ThrowCast(*found, "map");
    result.reserve((*node)->size());
    for (const auto& [name, item] : **node) result.Set(name, convert(item));
    return result;
}

template <typename T, typename Convert>
void SaveObject::SetDictionary(std::string_view key, const Korv::OrderedMap<std::string, T>* values,
                               Convert convert) {
    if (!values) {
        SetNullable(key, std::nullopt);
        return;
    }
    auto node = Korv::MakeMap();
    node->reserve(values->size());
    for (const auto& [name, item] : *values) node->Set(name, convert(item));
    SetNullable(key, StoredValue(std::move(node)));
}

void SaveObject::SetNullable(std::string_view key, std::optional<StoredValue> value) {
    if (!value) {
        _data->Remove(key);
        return;
    }
    _data->Set(std::string(key), std::move(*value));
}

SaveObject SaveObject::GetStorageDict(std::string_view key) const {
    const StoredValue* found = _data->Find(key);
    if (!found) return SaveObject();
    const Korv::MapPtr* node = found->AsMap();
    if (!node) ThrowCast(*found, "map");
    return SaveObject(*node);
}

void SaveObject::Set(std::string_view key, const ICanSerialize* value) {
    if (!value) {
        SetNullable(key, std::nullopt);
        return;
    }
    SetNullable(key, StoredValue(value->Serialize().Data()));
}

void SaveObject::Set(std::string_view key, Korv::DateTime value) {
    SetNullable(key, StoredValue(value.ToPackedBinary()));
}

Korv::DateTime SaveObject::Get(std::string_view key, Korv::DateTime defaultValue) const {
    std::int64_t packed = 0;
    if (!TryGetValue(key, packed)) return defaultValue;
    return Korv::DateTime::FromPackedBinary(packed);
}

bool SaveObject::TryGet(std::string_view key, std::int64_t& value) const { return TryGetValue(key, value); }

void SaveObject::Set(std::string_view key, const std::string& value) { SetNullable(key, StoredValue(value)); }

void SaveObject::Set(std::string_view key, const char* value) {
    SetNullable(key, value ? std::optional<StoredValue>(StoredValue(value)) : std::nullopt);
}

std::optional<std::string> SaveObject::Get(std::string_view key,
                                           const std::optional<std::string>& defaultValue) const {
    const StoredValue* found = _data->Find(key);
    if (!found) return defaultValue;
    if (found->IsNull()) return std::nullopt;
    const Korv::StoredText* text = found->AsText();
    if (!text) ThrowCast(*found, "text");
    return text->Str();
}

std::optional<std::string> SaveObject::Get(std::string_view key, const char* defaultValue) const {
    return Get(key, defaultValue ? std::optional<std::string>(defaultValue) : std::nullopt);
}

void SaveObject::Set(std::string_view key, bool value) { SetNullable(key, StoredValue(value)); }

bool SaveObject::Get(std::string_view key, bool defaultValue) const { return GetValue(key, defaultValue); }

void SaveObject::Set(std::string_view key, std::uint32_t value) { SetNullable(key, StoredValue(value)); }

std::uint32_t SaveObject::Get(std::string_view key, std::uint32_t defaultValue) const {
    return GetValue(key, defaultValue);
}

void SaveObject::Set(std::string_view key, const UIntDictionary* values) {
    SetDictionary(key, values, [](std::uint32_t v) { return StoredValue(v); });
}

UIntDictionary SaveObject::GetDictionaryUInt(std::string_view key) const {
    return GetDictionary<std::uint32_t>(key, [](const StoredValue& item) {
        const std::uint32_t* v = item.As<std::uint32_t>();
        if (!v) ThrowCast(item, "uint");
        return *v;
    });
}

bool SaveObject::Contains(std::string_view key) const { return _data->Contains(key); }

std::string SaveObject::ToString() const {
    std::string out;
    Render(out, StoredValue(_data));
    return out;
}

}  // namespace SaveGame
