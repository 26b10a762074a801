#pragma once
// Annotations on component fields for the development editor. They only
// carry data; nothing in the running game reads them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Korv {

// Base of the conditional annotations: the named field compared with the values.
class ChangeWhenAttribute {
public:
    enum class ComparisonType { Equals = 0, NotEqual = 1 };
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    ChangeWhenAttribute(std::string compareTo, ComparisonType comparisonType, std::vector<Value> compareValues)
        : CompareTo(std::move(compareTo)), Comparison(comparisonType), CompareValues(std::move(compareValues)) {}
    virtual ~ChangeWhenAttribute() = default;

    std::string CompareTo;
    ComparisonType Comparison;
    std::vector<Value> CompareValues;
};

// Shows the field only when the named field compares as stated with one of the values.
class ShowWhenAttribute : public ChangeWhenAttribute {
public:
    using ChangeWhenAttribute::ChangeWhenAttribute;
};

// Shows the field under Name when the comparison holds.
class ChangeNameWhenAttribute : public ChangeWhenAttribute {
public:
    ChangeNameWhenAttribute(std::string name, std::string compareTo, ComparisonType comparisonType,
                            std::vector<Value> compareValues)
        : ChangeWhenAttribute(std::move(compareTo), comparisonType, std::move(compareValues)), Name(std::move(name)) {}

    std::string Name;
};

// The field may be left unassigned.
class OptionalAttribute {
public:
    explicit OptionalAttribute(std::string fieldName = {}) : FieldName(std::move(fieldName)) {}
    std::string FieldName;
};

// An array field indexed by the values of an enumeration.
class EnumAsIndexAttribute {
public:
    template <typename T>
    static EnumAsIndexAttribute For() {
        return EnumAsIndexAttribute(typeid(T), std::is_enum_v<T>);
    }

    // Throws std::invalid_argument for a type that is not an enumeration.
    EnumAsIndexAttribute(const std::type_info& enumType, bool isEnum) : EnumType(enumType) {
        if (!isEnum) throw std::invalid_argument("This attribute only works with enums!");
    }

    std::type_index EnumType;
};

// A plain marker.
class ExternalAttribute {};

}  // namespace Korv
