/*
 * Loads and saves one test assignment through a single field table, so the keys and defaults used
 * for reading and writing can't drift apart.
 */
#include "analytics/LocalAbTest.h"

#include <utility>

#include "core/storage/StoredFields.h"

namespace Korv {

LocalAbTest::LocalAbTest(int id, std::string group, std::string value)
    : LocalAbTest(StorageDictionary(), id, std::move(group), std::move(value)) {}

const StoredFields<LocalAbTest>& LocalAbTest::Fields() {
    static const StoredFields<LocalAbTest> fields{
        Stored(IdStorageKey, &LocalAbTest::_id, -1),
        Stored(GroupStorageKey, &LocalAbTest::_group, std::string("?")),
        Stored(ValueStorageKey, &LocalAbTest::_value, std::string()),
    };
    return fields;
}

// Reads from the member because the parameter has already been moved from.
LocalAbTest::LocalAbTest(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

// Sets the members only; the dictionary receives them in Serialize.
LocalAbTest::LocalAbTest(StorageDictionary storage, int id, std::string group, std::string value)
    : _storage(std::move(storage)), _id(id), _group(std::move(group)), _value(std::move(value)) {}

StorageDictionary LocalAbTest::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// An entry restored without its id and group gives "-1?".
std::string LocalAbTest::ToString() const { return std::to_string(_id) + _group; }

}  // namespace Korv
