#pragma once
// One local A/B test assignment of this device: the test, the group drawn
// and that group's value as text. Kept in the device save.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class LocalAbTest {
public:
    static constexpr std::string_view IdStorageKey = "Id";
    static constexpr std::string_view GroupStorageKey = "Group";
    static constexpr std::string_view ValueStorageKey = "Value";

    // A new assignment over a new empty dictionary.
    LocalAbTest(int id, std::string group, std::string value);
    // Restores: "Id" defaults to -1, "Group" to "?", "Value" to empty text.
    explicit LocalAbTest(StorageDictionary storage);
    LocalAbTest(StorageDictionary storage, int id, std::string group, std::string value);

    int Id() const { return _id; }
    const std::string& Group() const { return _group; }
    const std::string& Value() const { return _value; }

    StorageDictionary Serialize() const;
    // The id followed directly by the group: "12B".
    std::string ToString() const;

private:
    static const StoredFields<LocalAbTest>& Fields();

    StorageDictionary _storage;
    int _id = -1;
    std::string _group;
    std::string _value;
};

}  // namespace Korv
