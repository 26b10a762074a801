/*
 * Tests a data object against an ordered list of path rules and describes the first mismatch as
 * text. The TypeOf specialisations pair a C++ type with a printed name and a predicate, and the
 * Field and List builders store these as rules through Add. Validate runs each rule through Check,
 * which recurses along dotted paths and calls Validate again for nested schemas.
 */
#include "backend/GameSparksJsonSchema.h"

#include <limits>

namespace Korv {

namespace {

// Accepts both representations, so a float or double field takes 1 as well as 1.5.
bool IsNumber(const JsonValue& v) { return v.Get<std::int64_t>() || v.Get<double>(); }
// The range test lets a field under this rule be narrowed to 32 bits without loss: 2147483647
// passes, 2147483648 fails.
bool IsInt32(const JsonValue& v) {
    const std::int64_t* i = v.Get<std::int64_t>();
    return i && *i >= std::numeric_limits<std::int32_t>::min() && *i <= std::numeric_limits<std::int32_t>::max();
}
bool IsInt64(const JsonValue& v) { return v.Get<std::int64_t>() != nullptr; }
bool IsText(const JsonValue& v) { return v.Get<std::string>() != nullptr; }
bool IsObject(const JsonValue& v) { return v.Get<GSData>() != nullptr; }
// Dates travel as milliseconds since 1970, which a date must be able to hold.
bool IsDate(const JsonValue& v) {
    const std::int64_t* ms = v.Get<std::int64_t>();
    if (!ms) return false;
    // The converted date is thrown away; the call is made only to see whether it throws for a
    // value out of range.
    try {
        DateTime::FromUnixTimeMilliseconds(*ms);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
// Taking the predicate as a template argument makes each instantiation a plain function, which the
// holds pointer can store. An empty list passes.
template <bool (*Item)(const JsonValue&)>
bool IsListOf(const JsonValue& v) {
    const JsonArray* list = v.Get<JsonArray>();
    if (!list) return false;
    for (const JsonValue& item : *list)
        if (!Item(item)) return false;
    return true;
}

}  // namespace

template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<bool>() {
    return {"Boolean", [](const JsonValue& v) { return v.Get<bool>() != nullptr; }};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::int32_t>() { return {"Int32", IsInt32}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::int64_t>() { return {"Int64", IsInt64}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<float>() { return {"Single", IsNumber}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<double>() { return {"Double", IsNumber}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<DateTime>() { return {"DateTime", IsDate}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::string>() { return {"String", IsText}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<GSData>() { return {"GSData", IsObject}; }
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::int32_t>>() {
    return {"List<Int32>", IsListOf<IsInt32>};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::int64_t>>() {
    return {"List<Int64>", IsListOf<IsInt64>};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<float>>() {
    return {"List<Single>", IsListOf<IsNumber>};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<double>>() {
    return {"List<Double>", IsListOf<IsNumber>};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<std::string>>() {
    return {"List<String>", IsListOf<IsText>};
}
template <> GameSparksJsonSchema::ValueType GameSparksJsonSchema::TypeOf<std::vector<GSData>>() {
    return {"List<GSData>", IsListOf<IsObject>};
}

// The GSData type makes Check confirm an object before the nested schema runs. Copies of the outer
// schema share the nested one, which is const from here on.
GameSparksJsonSchema& GameSparksJsonSchema::Field(std::string path, GameSparksJsonSchema fieldSchema) {
    return Add(std::move(path), {Mode::ObjectSchema, TypeOf<GSData>(),
                                 std::make_shared<GameSparksJsonSchema>(std::move(fieldSchema))});
}

// The list type already requires every item to be an object, so Check can hand each item's pointer
// to Validate without it being null.
GameSparksJsonSchema& GameSparksJsonSchema::List(std::string path, GameSparksJsonSchema itemSchema) {
    return Add(std::move(path), {Mode::ListSchema, TypeOf<std::vector<GSData>>(),
                                 std::make_shared<GameSparksJsonSchema>(std::move(itemSchema))});
}

// Adding the same path again replaces its rule but keeps its place, so the order in which failures
// are found doesn't shift. Paths are compared as spelled: "a.b" and "a..b" are separate entries,
// though Check resolves them alike.
GameSparksJsonSchema& GameSparksJsonSchema::Add(std::string path, Rule rule) {
    for (auto& [existing, old] : _rules) {
        if (existing == path) {
            old = std::move(rule);
            return *this;
        }
    }
    _rules.emplace_back(std::move(path), std::move(rule));
    return *this;
}

std::string GameSparksJsonSchema::Validate(const GSData* data) const {
    if (!data) return "data is null";
    for (const auto& [path, rule] : _rules) {
        std::string result = Check(path, rule, *data);
        // With path "User.Name" and no Name in User, the result is "{User: {Name: not of type
        // 'String'}}": Check adds the inner pair, this line the outer.
        if (!result.empty()) return "{" + result + "}";
    }
    return {};
}

// Each recursion drops one path part and steps into the matching nested object; the rule itself is
// applied only at the last part. The path is a view into text owned by _rules, so shortening it
// copies nothing.
std::string GameSparksJsonSchema::Check(std::string_view path, const Rule& rule, const GSData& data) {
    // The first non-empty part, and what follows its dot.
    while (!path.empty() && path.front() == '.') path.remove_prefix(1);
    if (path.empty()) return "empty path";
    const auto dot = path.find('.');
    const std::string first(path.substr(0, dot));
    // Doubled and trailing dots are ignored, so "a..b" works as "a.b" and "a." as "a".
    std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    while (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
    if (!rest.empty()) {
        const JsonValue* nested = data.Find(first);
        const GSData* object = nested ? nested->Get<GSData>() : nullptr;
        if (!object) return first + ": not an object";
        std::string result = Check(rest, rule, *object);
        return result.empty() ? result : first + ": {" + result + "}";
    }
    const JsonValue* value = data.Find(first);
    // A missing entry and one of the wrong type give the same message, so every listed field is
    // required. Passing this test is also what makes the Get results below non-null.
    if (!value || !rule.type.holds(*value)) return first + ": not of type '" + rule.type.name + "'";
    switch (rule.mode) {
        case Mode::Type: return {};
        case Mode::ObjectSchema: {
            std::string result = rule.schema->Validate(value->Get<GSData>());
            return result.empty() ? result : first + ": {" + result + "}";
        }
        case Mode::ListSchema: {
            const JsonArray& items = *value->Get<JsonArray>();
            for (std::size_t i = 0; i < items.size(); ++i) {
                std::string result = rule.schema->Validate(items[i].Get<GSData>());
                // Validate has already put braces around its text, so none are added: a second
                // item without its Name gives "Items[1]: {Name: not of type 'String'}".
                if (!result.empty()) return first + "[" + std::to_string(i) + "]: " + result;
            }
            return {};
        }
    }
    // Reached only if mode holds none of the three enum values; each case above returns.
    return {};
}

}  // namespace Korv
