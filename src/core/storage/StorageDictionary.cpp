/*
 * Moves typed values in and out of one shared map node, as the compiled half of the facade whose
 * templates sit in the header. Writers turn a value into a stored kind and replace what the key
 * held; readers look the key up once and raise an error carrying the map's address and the key
 * when the kind is wrong. Dates travel as packed 64-bit integers, so they pass both a kind check
 * and a calendar check on the way back.
 */
#include "core/storage/StorageDictionary.h"

#include <stdexcept>

#include "core/StringFormat.h"
#include "engine/math/Vector.h"

namespace Korv {

StorageDictionary::StorageDictionary() : _storage(MakeMap()) {}

StorageDictionary::StorageDictionary(MapPtr storage) : _storage(std::move(storage)) {
    // The member is tested because the parameter has already been moved from. Every other method
    // dereferences _storage unchecked and relies on this.
    if (!_storage) throw ArgumentError("Value cannot be null.", "storage");
}

void StorageDictionary::ThrowNull(std::string_view key) {
    throw InvalidOperationError(Fmt("'null' cannot be stored for key '{0}'.", key));
}

void StorageDictionary::ThrowMismatch(std::string_view found, std::string_view key, std::string_view expected) const {
    throw StoredKindError(Fmt("Found {0} at _storage[{1}]. Expecting {2}", found, key, expected), _storage.get(),
                          std::string(key));
}

void StorageDictionary::ThrowElementMismatch(std::string_view found, std::string_view key, std::size_t index,
                                             std::string_view expected) const {
    // The index appears only in the message, counted from 0; the key handed to the error is the
    // list's own.
    throw StoredKindError(Fmt("Found {0} at _storage[{1}][{2}]. Expecting {3}", found, key, index, expected),
                          _storage.get(), std::string(key));
}

void StorageDictionary::ThrowAbsent(std::string_view key) {
    throw std::out_of_range(Fmt("The given key '{0}' was not present in the dictionary.", key));
}

StorageDictionary StorageDictionary::GetStorageDict(std::string_view key) const {
    if (const StoredValue* v = _storage->Find(key)) {
        if (const MapPtr* m = v->AsMap()) return StorageDictionary(*m);
        // Does not return, so a value of the wrong kind, a stored null included, is never replaced
        // by the empty map below.
        ThrowMismatch(v->KindName(), key, KindName(StoredKind::Map));
    }
    MapPtr map = MakeMap();
    // The pointer is copied here and moved only afterwards: tree and facade must share one node,
    // or later writes through the facade would miss the tree.
    _storage->Set(key, StoredValue(map));
    return StorageDictionary(std::move(map));
}

// The reference is borrowed from the tree. Replacing or removing the key while it is in use can
// destroy the list.
const StoredList& StorageDictionary::ListAt(std::string_view key) const {
    if (const StoredValue* v = _storage->Find(key)) {
        if (const ListPtr* l = v->AsList()) return **l;
        ThrowMismatch(v->KindName(), key, KindName(StoredKind::List));
    }
    ListPtr list = MakeList();
    _storage->Set(key, StoredValue(list));
    return *list;  // kept alive by the tree
}

const StoredMap& StorageDictionary::MapAt(std::string_view key) const {
    if (const StoredValue* v = _storage->Find(key)) {
        if (const MapPtr* m = v->AsMap()) return **m;
        ThrowMismatch(v->KindName(), key, KindName(StoredKind::Map));
    }
    MapPtr map = MakeMap();
    _storage->Set(key, StoredValue(map));
    return *map;
}

void StorageDictionary::Set(std::string_view key, const char* value) const {
    // Checked before the map is touched, so the key keeps its earlier value when this throws.
    if (!value) ThrowNull(key);
    _storage->Set(key, StoredValue(value));
}

void StorageDictionary::Set(std::string_view key, DateTime value) const {
    _storage->Set(key, StoredValue(value.ToPackedBinary()));
}

void StorageDictionary::Set(std::string_view key, const std::vector<DateTime>& values) const {
    auto list = MakeList();
    list->reserve(values.size());
    for (const auto& d : values) list->emplace_back(d.ToPackedBinary());
    // Stored only once complete; the list previously under the key is replaced, not edited.
    _storage->Set(key, StoredValue(std::move(list)));
}

// None is expressed by absence because the typed readers reject a stored null. An empty string is
// still a value and is stored.
void StorageDictionary::SetOrRemove(std::string_view key, const std::optional<std::string>& value) const {
    if (value) {
        Set(key, *value);
    } else {
        Remove(key);
    }
}

void StorageDictionary::SetOrRemove(std::string_view key, const char* value) const {
    if (value) {
        Set(key, value);
    } else {
        Remove(key);
    }
}

void StorageDictionary::SetOrRemove(std::string_view key, std::optional<std::int32_t> value) const {
    if (value) {
        Set(key, *value);
    } else {
        Remove(key);
    }
}

void StorageDictionary::SetOrRemove(std::string_view key, std::optional<float> value) const {
    if (value) {
        Set(key, *value);
    } else {
        Remove(key);
    }
}

void StorageDictionary::SetOrRemove(std::string_view key, std::optional<double> value) const {
    if (value) {
        Set(key, *value);
    } else {
        Remove(key);
    }
}

void StorageDictionary::SetOrRemove(std::string_view key, std::optional<DateTime> value) const {
    if (value) {
        Set(key, *value);
    } else {
        Remove(key);
    }
}

DateTime StorageDictionary::GetDateTime(std::string_view key, DateTime defaultValue) const {
    // The default covers an absent key only; a malformed date still throws.
    return GetDateTimeIfPresent(key).value_or(defaultValue);
}

namespace {

// A packed date outside the calendar is damage of that one saved value, as
// a value of the wrong kind is: it is reported the same way.
DateTime UnpackedDate(std::int64_t packed, const void* map, std::string_view key) {
    try {
        return DateTime::FromPackedBinary(packed);
    } catch (const std::invalid_argument& e) {
        throw StoredKindError(Fmt("Found {0} at _storage[{1}]: {2}", packed, key, e.what()), map, std::string(key));
    }
}

}  // namespace

std::optional<DateTime> StorageDictionary::GetDateTimeIfPresent(std::string_view key) const {
    const StoredValue* v = _storage->Find(key);
    if (!v) return std::nullopt;
    // Read rejects anything but a 64-bit integer first, so a stored int fails even if its number
    // would unpack to a valid date.
    return UnpackedDate(Read<std::int64_t>(*v, key), _storage.get(), key);
}

std::vector<DateTime> StorageDictionary::GetDateTimeList(std::string_view key) const {
    std::vector<DateTime> out;
    const StoredValue* v = _storage->Find(key);
    // Looked up directly rather than through ListAt, which would store an empty list for an absent
    // key.
    if (!v) return out;
    const ListPtr* list = v->AsList();
    if (!list) ThrowMismatch(v->KindName(), key, KindName(StoredKind::List));
    out.reserve((*list)->size());
    for (std::size_t i = 0; i < (*list)->size(); ++i)
        out.push_back(UnpackedDate(ReadElement<std::int64_t>((**list)[i], key, i), _storage.get(), key));
    return out;
}


// The result belongs to no tree until the caller stores it under a key.
StorageDictionary StorageUtils::SerializeVector3(const Vector3& vector) {
    StorageDictionary storage;
    storage.Set(Vector3XKey, vector.x);
    storage.Set(Vector3YKey, vector.y);
    storage.Set(Vector3ZKey, vector.z);
    return storage;
}

Vector3 StorageUtils::DeserializeVector3(const StorageDictionary& storage) {
    // A missing component reads as zero: a map holding only Y = 2 gives (0, 2, 0). One of another
    // kind throws.
    return Vector3(storage.Get(Vector3XKey, 0.0f), storage.Get(Vector3YKey, 0.0f), storage.Get(Vector3ZKey, 0.0f));
}

}  // namespace Korv
