#include "analytics/LocalAbTest.h"

#include <utility>

namespace Korv {

LocalAbTest::LocalAbTest(int id, std::string group, std::string value)
    : LocalAbTest(StorageDictionary(), id, std::move(group), std::move(value)) {}

LocalAbTest::LocalAbTest(StorageDictionary storage)
    : _storage(std::move(storage)),
      _id(_storage.Get<std::int32_t>(IdStorageKey, -1)),
      _group(_storage.Get<std::string>(GroupStorageKey, std::string("?"))),
      _value(_storage.Get<std::string>(ValueStorageKey, std::string())) {}

LocalAbTest::LocalAbTest(StorageDictionary storage, int id, std::string group, std::string value)
    : _storage(std::move(storage)), _id(id), _group(std::move(group)), _value(std::move(value)) {}

StorageDictionary LocalAbTest::Serialize() const {
    _storage.Set(IdStorageKey, static_cast<std::int32_t>(_id));
    _storage.Set(GroupStorageKey, _group);
    _storage.Set(ValueStorageKey, _value);
    return _storage;
}

std::string LocalAbTest::ToString() const { return std::to_string(_id) + _group; }

}  // namespace Korv
