/*
 * Gives typed, read-only access to a JSON object by key. A view pairs a raw pointer to the object
 * it reads with shared ownership of the tree that contains it, so nested views stay valid after
 * their parent view is gone. The Try methods report a missing key or a wrong kind as false and
 * overwrite the output with an empty or zero value. The Get methods build on them and return the
 * caller's default instead.
 */
#include "core/MiniJsonDictionary.h"

#include "core/MiniJSONHelper.h"

namespace Korv {

namespace {
// Stands in for "no object", so lookups can dereference _jsonDictionary without a null check.
const JsonObject& EmptyObject() {
    static const JsonObject empty;
    return empty;
}
}  // namespace

MiniJsonDictionary::MiniJsonDictionary() : _jsonDictionary(&EmptyObject()) {}

// The object must lie inside the tree that root owns, since the raw pointer keeps nothing alive.
MiniJsonDictionary::MiniJsonDictionary(std::shared_ptr<const JsonValue> root, const JsonObject* object)
    : root_(std::move(root)), _jsonDictionary(object) {}

bool MiniJsonDictionary::TryParseJson(std::string_view json, MiniJsonDictionary& value) {
    if (json.empty()) {
        value = MiniJsonDictionary();
        return false;
    }
    return TryCastObject(Json::Deserialize(json), value);
}

// Text whose root is an array, number or other non-object ends here with false and an empty view.
bool MiniJsonDictionary::TryCastObject(const JsonValue& jsonObject, MiniJsonDictionary& value) {
    if (!jsonObject.Get<JsonObject>()) {
        value = MiniJsonDictionary();
        return false;
    }
    // The view needs its own copy, because TryParseJson passes a temporary that dies when the call
    // ends.
    auto root = std::make_shared<const JsonValue>(jsonObject);
    // Taken from the copy rather than from jsonObject, and before root is moved away on the next
    // line.
    const JsonObject* object = root->Get<JsonObject>();
    value = MiniJsonDictionary(std::move(root), object);
    return true;
}

bool MiniJsonDictionary::TryGetNestedDictionary(std::string_view key, MiniJsonDictionary& value) const {
    const JsonValue* found = _jsonDictionary->Find(key);
    const JsonObject* nested = found ? found->Get<JsonObject>() : nullptr;
    if (!nested) {
        value = MiniJsonDictionary();
        return false;
    }
    // Nothing is copied from the tree; the nested view shares root_, which keeps the whole
    // document alive as long as the view exists.
    value = MiniJsonDictionary(root_, nested);
    return true;
}

// Accepts an array of strings only: ["a", 1] gives false and an empty list, while [] gives true
// and an empty list.
bool MiniJsonDictionary::TryGetList(std::string_view key, std::vector<std::string>& value) const {
    const JsonValue* found = _jsonDictionary->Find(key);
    const JsonArray* list = found ? found->Get<JsonArray>() : nullptr;
    if (!list) {
        value.clear();
        return false;
    }
    return MiniJSONHelper::TryCastList(*list, value);
}

bool MiniJsonDictionary::TryGetFloatingPointNumber(std::string_view key, double& value) const {
    // Without a template argument this picks the helper's double overload, which also accepts
    // integers: 3 reads as 3.0.
    return MiniJSONHelper::TryGetFromDictionary(key, *_jsonDictionary, value);
}

double MiniJsonDictionary::GetFloatingPointNumber(std::string_view key, double defaultValue) const {
    double value;
    return TryGetFloatingPointNumber(key, value) ? value : defaultValue;
}

bool MiniJsonDictionary::TryGetIntegerNumber(std::string_view key, int64_t& value) const {
    // The explicit int64_t selects the exact-kind lookup, so a number parsed as a double is
    // refused even when it is whole.
    return MiniJSONHelper::TryGetFromDictionary<int64_t>(key, *_jsonDictionary, value);
}

// With a default of 7, a stored 2.5 gives 7, not 2.
int64_t MiniJsonDictionary::GetIntegerNumber(std::string_view key, int64_t defaultValue) const {
    int64_t value;
    return TryGetIntegerNumber(key, value) ? value : defaultValue;
}

bool MiniJsonDictionary::TryGetValue(std::string_view key, std::string& value) const {
    return MiniJSONHelper::TryGetFromDictionary<std::string>(key, *_jsonDictionary, value);
}

bool MiniJsonDictionary::TryGetValue(std::string_view key, bool& value) const {
    return MiniJSONHelper::TryGetFromDictionary<bool>(key, *_jsonDictionary, value);
}

bool MiniJsonDictionary::TryGetValue(std::string_view key, double& value) const {
    return TryGetFloatingPointNumber(key, value);
}

// Read as a double first, so integers are accepted here too, then narrowed to float.
bool MiniJsonDictionary::TryGetValue(std::string_view key, float& value) const {
    double number;
    const bool found = TryGetFloatingPointNumber(key, number);
    value = found ? static_cast<float>(number) : 0.0f;
    return found;
}

bool MiniJsonDictionary::TryGetValue(std::string_view key, Decimal& value) const {
    // Set before anything can fail, so a missing key and an overflowing number both leave zero
    // behind.
    value = Decimal::Zero;
    double number;
    if (!TryGetFloatingPointNumber(key, number)) return false;
    try {
        value = Decimal::FromDouble(number);
        return true;
    } catch (const OverflowError&) {
        // A server number beyond the decimal range must not take the game down.
        return false;
    }
}

bool MiniJsonDictionary::TryGetValue(std::string_view key, int64_t& value) const {
    return TryGetIntegerNumber(key, value);
}

// Goes through the integer lookup, so a double is refused here as well.
bool MiniJsonDictionary::TryGetValue(std::string_view key, int32_t& value) const {
    int64_t number;
    const bool found = TryGetIntegerNumber(key, number);
    value = found ? static_cast<int32_t>(number) : 0;
    return found;
}

// A stored empty string counts as found and is returned; the default covers only a missing key or
// another kind.
std::string MiniJsonDictionary::GetValue(std::string_view key, const std::string& defaultValue) const {
    std::string value;
    return TryGetValue(key, value) ? value : defaultValue;
}

// Without this overload a string literal as the default would choose the bool version, since
// pointer to bool is a built-in conversion and beats the one to std::string. A null default
// becomes an empty string.
std::string MiniJsonDictionary::GetValue(std::string_view key, const char* defaultValue) const {
    return GetValue(key, std::string(defaultValue ? defaultValue : ""));
}

// Only a JSON true or false counts; a stored 1 or "true" gives the default.
bool MiniJsonDictionary::GetValue(std::string_view key, bool defaultValue) const {
    bool value;
    return TryGetValue(key, value) ? value : defaultValue;
}

double MiniJsonDictionary::GetValue(std::string_view key, double defaultValue) const {
    return GetFloatingPointNumber(key, defaultValue);
}

float MiniJsonDictionary::GetValue(std::string_view key, float defaultValue) const {
    float value;
    return TryGetValue(key, value) ? value : defaultValue;
}

Decimal MiniJsonDictionary::GetValue(std::string_view key, const Decimal& defaultValue) const {
    Decimal value;
    if (TryGetValue(key, value)) return value;
    // The default takes the same route through double as a stored number, so both come back with
    // the same precision.
    return Decimal::FromDouble(defaultValue.ToDouble());
}

int64_t MiniJsonDictionary::GetValue(std::string_view key, int64_t defaultValue) const {
    return GetIntegerNumber(key, defaultValue);
}

int32_t MiniJsonDictionary::GetValue(std::string_view key, int32_t defaultValue) const {
    int32_t value;
    return TryGetValue(key, value) ? value : defaultValue;
}

}  // namespace Korv
