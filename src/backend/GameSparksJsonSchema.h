#pragma once
// The checker every backend reply passes before it is read: an ordered
// table from a dotted path to a rule (a value type, a nested object schema
// or a schema for each item of a list). Validate names the first failure,
// one pair of braces per level.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/types/GSData.h"
#include "core/DateTime.h"

namespace Korv {

class GameSparksJsonSchema {
public:
    enum class Mode { Type = 0, ObjectSchema = 1, ListSchema = 2 };

    // What a rule's type asks of an entry; the types a schema may name.
    struct ValueType {
        const char* name;
        bool (*holds)(const JsonValue& value);
    };
    template <typename T>
    static ValueType TypeOf();

    template <typename T>
    GameSparksJsonSchema& Field(std::string path) {
        return Add(std::move(path), {Mode::Type, TypeOf<T>(), nullptr});
    }
    template <typename T>
    GameSparksJsonSchema& List(std::string path) {
        return Add(std::move(path), {Mode::Type, TypeOf<std::vector<T>>(), nullptr});
    }
    GameSparksJsonSchema& Field(std::string path, GameSparksJsonSchema fieldSchema);
    GameSparksJsonSchema& List(std::string path, GameSparksJsonSchema itemSchema);

    // Empty when valid, else the first failure.
    std::string Validate(const GSData* data) const;

private:
    struct Rule {
        Mode mode;
        ValueType type;
        std::shared_ptr<const GameSparksJsonSchema> schema;
    };
    GameSparksJsonSchema& Add(std::string path, Rule rule);
    static std::string Check(std::string_view path, const Rule& rule, const GSData& data);

    std::vector<std::pair<std::string, Rule>> _rules;
};

// The supported types; any other fails to compile (the schema's mistake
// shows at build time, not in a reply).
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<bool>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::int32_t>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::int64_t>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<float>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<double>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<DateTime>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::string>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<GSData>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::int32_t>>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::int64_t>>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<float>>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<double>>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::string>>();
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<GSData>>();

// Readers of a record its schema has validated: each field is there and
// of the type the schema names.
namespace Validated {
inline const std::string& Text(const GSData& data, const char* key) { return *data.Find(key)->Get<std::string>(); }
inline bool Flag(const GSData& data, const char* key) { return *data.Find(key)->Get<bool>(); }
inline std::int32_t Int(const GSData& data, const char* key) {
    return static_cast<std::int32_t>(*data.Find(key)->Get<std::int64_t>());
}
inline double Number(const GSData& data, const char* key) {
    const JsonValue* value = data.Find(key);
    if (const auto* whole = value->Get<std::int64_t>()) return static_cast<double>(*whole);
    return *value->Get<double>();
}
}  // namespace Validated

}  // namespace Korv
