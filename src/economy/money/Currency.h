#pragma once
// Money of the game: Currency is one currency name with a signed 64-bit
// amount; Currencies an ordered set of them with arithmetic. Names compare
// ordinally. Amounts add and subtract with 64-bit wrap-around; multipliers
// and divisors are decimals applied with a rounding method, and a decimal
// result outside the 64-bit range raises OverflowError.
//
// Currencies are shared objects (CurrenciesPtr): the operators work on
// pointers, an absent (null) set being allowed where the rules say so, and
// some of them return an operand itself rather than a copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/types/GSData.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "economy/types/CurrencyType.h"
#include "economy/types/RoundingMethod.h"

namespace Korv {

class StorageDictionary;
class Currencies;
using CurrenciesPtr = std::shared_ptr<Currencies>;

struct Currency {
    static constexpr const char* InvalidCurrency = "Invalid";
    static constexpr const char* NameKey = "Name";
    static constexpr const char* ValueKey = "Value";
    static const Currency Invalid;

    // Absent in a default-made currency.
    std::optional<std::string> Name;
    std::int64_t Value = 0;

    Currency() = default;
    Currency(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}
    // Reads "Name" (default "Invalid") and "Value" (default 0).
    explicit Currency(const StorageDictionary& storageDictionary);

    // The name is neither empty nor absent nor "Invalid".
    bool IsValid() const;
    bool IsMatchingName(std::string_view currency) const { return Name && *Name == currency; }
    CurrencyType ToCurrencyType() const;
    Currency MaxValue(std::int64_t minValue) const;
    Currency MinValue(std::int64_t maxValue) const;

    bool Equals(const Currency& other) const { return Name == other.Name && Value == other.Value; }
    friend bool operator==(const Currency& a, const Currency& b) { return a.Equals(b); }
    std::int32_t GetHashCode() const;
    // "Cash:100", "Gold:-5".
    std::string ToString() const;
    StorageDictionary Serialize() const;

    // "Gold,5": the name exactly as written and an integer amount; empty
    // text or "empty" gives Invalid. Raises FormatError.
    static Currency Parse(std::string_view currencyString);

    static Currency CashCurrency(std::int64_t amount) { return {"Cash", amount}; }
    static Currency GoldCurrency(std::int64_t amount) { return {"Gold", amount}; }
    static Currency XPCurrency(std::int64_t amount) { return {"XP", amount}; }
    static Currency SilverKeyCurrency(std::int64_t amount) { return {"SilverKey", amount}; }
    static Currency GoldKeyCurrency(std::int64_t amount) { return {"GoldKey", amount}; }
    static Currency TokenCurrency(std::int64_t amount) { return {"Token", amount}; }
    static Currency PresentCurrency(std::int64_t amount) { return {"Present", amount}; }
    static Currency DiamondKeyCurrency(std::int64_t amount) { return {"DiamondKey", amount}; }

    // value x multiplier in decimal, rounded by the method, fraction dropped.
    static std::int64_t Multiply(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod);
    // The same, for prices and rewards times a server multiplier: a result
    // beyond the 64-bit range is held at the limit (logged once per run)
    // instead of raising, since a server may send any factor. Every
    // multiplied price goes through it (MultiplyPrice, the operators below).
    static std::int64_t MultiplyPrice(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod);
    // value / division in decimal, rounded down.
    static std::int64_t Divide(std::int64_t value, const Decimal& division);

    friend Currency operator+(const Currency& c, std::int64_t amount);
    friend Currency operator-(const Currency& c, std::int64_t amount);
    friend Currency operator-(const Currency& c);
    // Nearest rounding; saturates like MultiplyPrice.
    friend Currency operator*(const Currency& c, const Decimal& multiplier);
    friend Currency operator/(const Currency& c, const Decimal& division);
};

class Currencies : public std::enable_shared_from_this<Currencies> {
public:
    Currencies() = default;
    Currencies(const Currencies& other) = default;  // every entry, in order
    Currencies& operator=(const Currencies& other) = default;
    // One entry; an empty name raises ArgumentError.
    Currencies(std::string_view currency, std::int64_t value);
    // Adds up repeated names.
    explicit Currencies(const std::vector<Currency>& currencies);
    // Takes the map as its own; the name order follows the map's.
    explicit Currencies(OrderedMap<std::string, std::int64_t> currencies);
    // Every key is a currency name holding a long; another kind raises
    // InvalidCastError.
    explicit Currencies(const StorageDictionary& storage);

    // Appends a new name at the end. An empty name raises ArgumentError
    // "Currency can't be null or empty." for the parameter "currency".
    void SetValue(std::string_view currency, std::int64_t value);
    void Remove(std::string_view currency);

    // 0 for an empty name or one not held.
    std::int64_t GetValue(std::string_view currency) const;
    std::int64_t GetValue(CurrencyType currencyType) const;
    // Currency::Invalid outside 0..KeyCount-1.
    Currency GetCurrency(int index) const;
    Currency GetCurrency(std::string_view currency) const;
    int KeyCount() const { return static_cast<int>(_keys.size()); }
    // The names in entry order.
    const std::vector<std::string>& Keys() const { return _keys; }

    std::int64_t SumValues() const;
    std::int64_t SumValuesOfTypes(const std::vector<std::string>& types) const;
    // No entry, or every amount 0.
    bool IsEmpty() const;
    // An entry of the name exists, whatever its amount.
    bool Contains(std::string_view currency) const { return _currencies.Contains(currency); }
    bool Contains(CurrencyType currencyType) const;
    bool ContainsPositive(std::string_view currency) const { return GetValue(currency) > 0; }
    bool ContainsNegative() const;
    bool ContainsInvalid() const { return Contains(Currency::InvalidCurrency); }

    CurrenciesPtr WithoutNegative() const;
    CurrenciesPtr WithoutEmpty() const;
    CurrenciesPtr MissingCurrencies(const Currencies& currencies) const;
    Currency MissingCurrency(const Currency& currency) const;
    CurrenciesPtr Cap(const Currencies& input, bool capUnknownWithZero) const;
    CurrenciesPtr Filter(const std::vector<std::string>& filter) const;
    CurrenciesPtr InverseFilter(const std::vector<std::string>& filter) const;
    // This set itself when the name is not held; otherwise a copy with that
    // entry multiplied (Nearest, saturating like Currency::MultiplyPrice).
    CurrenciesPtr Multiply(std::string_view currency, const Decimal& multiplier) const;

    // Both sets without their zero entries hold the same amounts.
    bool Equals(const Currencies& other) const;
    bool Equals(const CurrenciesPtr& other) const { return other && Equals(*other); }

    // "{[Cash, 100],[Gold, -5]}"; "{}" when empty.
    std::string ToString() const;
    StorageDictionary Serialize() const;
    GSData ToGSData() const;

    // The balancing text form "[Cash,100,Gold,5]". Raises FormatError.
    static CurrenciesPtr Parse(std::string_view currenciesString);
    // The backend data form; bad pairs are logged and skipped.
    static CurrenciesPtr Parse(const GSData& gsData);

private:
    CurrenciesPtr Self() const;

    OrderedMap<std::string, std::int64_t> _currencies;
    std::vector<std::string> _keys;
};

// Two absent sets are equal, an absent and a present one differ.
bool operator==(const CurrenciesPtr& a, const CurrenciesPtr& b);
inline bool operator!=(const CurrenciesPtr& a, const CurrenciesPtr& b) { return !(a == b); }
CurrenciesPtr operator-(const CurrenciesPtr& c);
CurrenciesPtr operator+(const CurrenciesPtr& a, const CurrenciesPtr& b);
CurrenciesPtr operator+(const CurrenciesPtr& a, const Currency& b);
CurrenciesPtr operator-(const CurrenciesPtr& a, const CurrenciesPtr& b);
CurrenciesPtr operator-(const CurrenciesPtr& a, const Currency& b);
CurrenciesPtr operator*(const CurrenciesPtr& c, const Decimal& multiplier);
CurrenciesPtr operator*(const Decimal& multiplier, const CurrenciesPtr& c);
CurrenciesPtr operator/(const CurrenciesPtr& c, const Decimal& division);

}  // namespace Korv
