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

}  // namespace Korv
