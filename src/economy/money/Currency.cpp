/*
 * Does the arithmetic, text parsing and storage conversion for single amounts and for ordered sets
 * of amounts. A set keeps its amounts in a map and its names in a separate list; SetValue and
 * Remove change both together, and the loops over a set walk the list to keep entry order. Sums
 * and differences wrap through unsigned helpers, while multiplied prices go through MultiplyPrice,
 * which clamps. Methods that derive a set build a new one, but some operators and Multiply may
 * hand back an operand itself, so a result can share state with its input. Text and stored data
 * enter through constructors and Parse, which raise on bad input, except that the backend reader
 * logs and skips bad pairs.
 */
#include "economy/money/Currency.h"

#include <atomic>
#include <functional>
#include <limits>

#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"

namespace Korv {

// This has a name, "Invalid", so it does not equal a default-made currency, whose name is absent,
// although IsValid is false for both. It is built at program start; static objects in other source
// files must not read it while they are being built themselves.
const Currency Currency::Invalid{Currency::InvalidCurrency, 0};

// ---- Currency types ----

std::string ToCurrencyString(CurrencyType type) {
    auto value = static_cast<std::int32_t>(type);
    // The range check comes before the name lookup, so a number cast to the enum from outside 0 to
    // 18 gives "Invalid".
    if (value < 0 || value > 18) return Currency::InvalidCurrency;
    return EnumNames<CurrencyType>::Name(type);
}

// The two VIP names are mapped by hand before the general lookup. Matching them is case-sensitive,
// and a name that the lookup cannot parse becomes Unknown instead of an error.
CurrencyType ToCurrencyType(std::string_view currencyName) {
    if (currencyName == "VIPSilverTreasureChest") return CurrencyType::SilverTreasureChest;
    if (currencyName == "VIPPlatinumTreasureChest") return CurrencyType::PlatinumTreasureChest;
    return EnumNames<CurrencyType>::Parse(currencyName).value_or(CurrencyType::Unknown);
}

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Unlike
// std::isspace, the result does not depend on the locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The returned view points into the caller's text, so that text must outlive it. Text made of
// white space alone gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a 64-bit integer the way the balancing data writes amounts: white
// space around, one sign before (or, with trailingSign, after) the digits
// and, with decimalZeros, a decimal point followed by zeros only.
std::optional<std::int64_t> ParseLong(std::string_view text, bool trailingSign, bool decimalZeros) {
    text = Trim(text);
    bool negative = false;
    bool signSeen = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        signSeen = true;
        text.remove_prefix(1);
    }
    // A trailing sign counts only when no leading one was read, so "-5-" keeps its last character
    // and is refused at the end-of-text check.
    if (trailingSign && !signSeen && !text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
        text = Trim(text);  // "5 -" is read like "5-"
    }
    std::uint64_t magnitude = 0;
    bool digits = false;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        std::uint64_t d = static_cast<std::uint64_t>(text[i] - '0');
        // Tests for overflow before multiplying, since unsigned arithmetic would wrap silently.
        // With d = 6 the bound is (18446744073709551615 - 6) / 10 = 1844674407370955160, so a
        // magnitude of 1844674407370955161 is refused.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::nullopt;
        magnitude = magnitude * 10 + d;
        digits = true;
    }
    // "5.00" and "5." both give 5 and ".0" gives 0. In "5.50" the scan stops at the second 5, so
    // the end-of-text check refuses it instead of dropping the fraction.
    if (decimalZeros && i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] == '0'; ++i) digits = true;
    }
    // Anything left over makes the whole text invalid, and at least one digit is required, so "",
    // "-" and "." all fail.
    if (i != text.size() || !digits) return std::nullopt;
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        // The negative range reaches one further than the positive: 9223372036854775808 is
        // accepted with a minus sign and refused without one. Negating in unsigned form avoids the
        // signed overflow this value would cause.
        if (magnitude > limit + 1) return std::nullopt;
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > limit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" gives three and empty text
// gives one. Callers rely on this to check the number of entries. The pieces are views into the
// given text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Signed overflow is undefined in C++, so the helpers below calculate in unsigned form and convert
// back here. The largest amount plus 1 becomes the smallest one.
std::int64_t Wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return Wrap(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t WrappingSub(std::int64_t a, std::int64_t b) {
    return Wrap(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
// The smallest 64-bit amount has no positive counterpart and stays as it is when negated.
std::int64_t WrappingNeg(std::int64_t a) { return Wrap(0 - static_cast<std::uint64_t>(a)); }

}  // namespace

namespace {

// One field table serves both the storage constructor and Serialize, so keys and defaults agree in
// both directions. As a function-local static it is built on first use, whatever the start-up
// order of other statics.
const StoredFields<Currency>& CurrencyFields() {
    static const StoredFields<Currency> fields{
        // A nameless currency is stored without a name and reads back as Invalid.
        Stored(Currency::NameKey, &Currency::Name, Currency::InvalidCurrency),
        Stored(Currency::ValueKey, &Currency::Value, std::int64_t{0}),
    };
    return fields;
}

}  // namespace

Currency::Currency(const StorageDictionary& storageDictionary) { CurrencyFields().Read(*this, storageDictionary); }

bool Currency::IsValid() const { return Name && !Name->empty() && *Name != InvalidCurrency; }

CurrencyType Currency::ToCurrencyType() const {
    return Name ? Korv::ToCurrencyType(*Name) : CurrencyType::Unknown;
}

// Sets a lower bound: an amount of 3 with minValue 5 becomes 5, and 8 stays 8. The name is kept.
Currency Currency::MaxValue(std::int64_t minValue) const {
    Currency c = *this;
    c.Value = std::max(Value, minValue);
    return c;
}

// Sets an upper bound: an amount of 8 with maxValue 5 becomes 5, and 3 stays 3.
Currency Currency::MinValue(std::int64_t maxValue) const {
    Currency c = *this;
    c.Value = std::min(Value, maxValue);
    return c;
}

// Uses the same two fields as Equals, so equal currencies have equal hashes. Both halves of the
// amount are folded together, and the mixing is unsigned so that it may wrap. std::hash may differ
// between standard libraries, so the result is not fit for saving.
std::int32_t Currency::GetHashCode() const {
    auto nameHash = static_cast<std::uint32_t>(Name ? std::hash<std::string>{}(*Name) : 0);
    auto bits = static_cast<std::uint64_t>(Value);
    auto valueHash = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
    return static_cast<std::int32_t>((nameHash * 397u) ^ valueHash);
}

std::string Currency::ToString() const { return Name.value_or("") + ":" + std::to_string(Value); }

StorageDictionary Currency::Serialize() const {
    return CurrencyFields().Write(*this);
}

// The name is not trimmed but the amount is: "Gold, 5" works, while " Gold,5" yields a name with a
// leading space. With both ParseLong options off, "Gold,5-" and "Gold,5.0" raise FormatError.
Currency Currency::Parse(std::string_view currencyString) {
    if (currencyString.empty() || currencyString == "empty") return Invalid;
    std::vector<std::string_view> pieces = Split(currencyString, ',');
    if (pieces.size() != 2) throw FormatError("currencyString does not contain two entries.");
    std::optional<std::int64_t> amount = ParseLong(pieces[1], false, false);
    if (!amount) throw FormatError(std::string(pieces[1]) + " could not be parsed to long.");
    return Currency(std::string(pieces[0]), *amount);
}

// Rounding comes before the conversion to an integer, so the given method decides what happens to
// the fraction: 10 x 0.25 is 2.5, which Floor makes 2.
std::int64_t Currency::Multiply(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod) {
    return KorvUtilities::Round(Decimal(value) * multiplier, roundingMethod, 0).ToInt64();
}

std::int64_t Currency::MultiplyPrice(std::int64_t value, const Decimal& multiplier, RoundingMethod roundingMethod) {
    try {
        return Multiply(value, multiplier, roundingMethod);
    } catch (const OverflowError&) {
        static std::atomic<bool> logged{false};
        // exchange returns the previous value, so just the first caller logs, even when several
        // threads overflow at once.
        if (!logged.exchange(true))
            Log::Error(Fmt("[Multipliers] {0} x {1} is beyond the 64-bit range; the price is held at the limit.",
                           value, multiplier.ToString()));
        // The product is not available after the exception, so its sign comes from the operands. A
        // value of -10 times 2000000000000000000 would be -2 x 10^19 and is held at the minimum;
        // with two negative operands the maximum is used.
        const bool negative = (value < 0) != (multiplier < Decimal::Zero);
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
}

// Floor means a share is not rounded up: 7 / 2 is 3.5 and gives 3.
std::int64_t Currency::Divide(std::int64_t value, const Decimal& division) {
    return KorvUtilities::Round(Decimal(value) / division, RoundingMethod::Floor, 0).ToInt64();
}

Currency operator+(const Currency& c, std::int64_t amount) {
    Currency r = c;
    r.Value = WrappingAdd(c.Value, amount);
    return r;
}

Currency operator-(const Currency& c, std::int64_t amount) {
    Currency r = c;
    r.Value = WrappingSub(c.Value, amount);
    return r;
}

Currency operator-(const Currency& c) {
    Currency r = c;
    r.Value = WrappingNeg(c.Value);
    return r;
}

Currency operator*(const Currency& c, const Decimal& multiplier) {
    Currency r = c;
    r.Value = Currency::MultiplyPrice(c.Value, multiplier, RoundingMethod::Nearest);
    return r;
}

// There is no clamp here, unlike multiplication: dividing a large amount by a fraction below 1 can
// leave the 64-bit range and raise OverflowError.
Currency operator/(const Currency& c, const Decimal& division) {
    Currency r = c;
    r.Value = Currency::Divide(c.Value, division);
    return r;
}

// ---- Currencies ----

Currencies::Currencies(std::string_view currency, std::int64_t value) { SetValue(currency, value); }

// GetValue gives 0 for a name not yet held, so first and repeated names take the same path. Cash
// 5, Gold 1, Cash 7 becomes Cash 12, Gold 1. An absent or empty name raises ArgumentError from
// SetValue.
Currencies::Currencies(const std::vector<Currency>& currencies) {
    for (const auto& c : currencies) {
        std::string_view name = c.Name ? std::string_view(*c.Name) : std::string_view();
        SetValue(name, WrappingAdd(GetValue(name), c.Value));
    }
}

// The map has already been moved into the member when the body runs, so the name list is built
// from the member and not from the parameter.
Currencies::Currencies(OrderedMap<std::string, std::int64_t> currencies) : _currencies(std::move(currencies)) {
    _keys.reserve(_currencies.size());
    for (const auto& entry : _currencies) _keys.push_back(entry.first);
}

Currencies::Currencies(const StorageDictionary& storage) {
    for (const auto& [name, value] : *storage.InternalDictionary()) {
        // The stored kind must match exactly; other kinds are not converted. Raising inside the
        // constructor means that no partly filled set reaches the caller.
        const std::int64_t* amount = value.As<std::int64_t>();
        if (!amount)
            throw InvalidCastError(Fmt("Unable to cast object of type '{0}' to type 'long'.", value.KindName()));
        SetValue(name, *amount);
    }
}

void Currencies::SetValue(std::string_view currency, std::int64_t value) {
    if (currency.empty()) throw ArgumentError("Currency can't be null or empty.", "currency");
    // Set reports whether the name is new, and just then is it added to the list. Overwriting an
    // amount therefore keeps the entry's position and never lists a name twice.
    if (_currencies.Set(currency, value)) _keys.emplace_back(currency);
}

// The name must leave both the map and the list, or the loops over the list would still visit it
// with amount 0. Names are unique in the list, so the search stops at the first match, before the
// erased iterator could be used again.
void Currencies::Remove(std::string_view currency) {
    if (!_currencies.Remove(currency)) return;
    for (auto it = _keys.begin(); it != _keys.end(); ++it) {
        if (*it == currency) {
            _keys.erase(it);
            break;
        }
    }
}

// An amount of 0 and a missing entry look the same here; Contains tells them apart.
std::int64_t Currencies::GetValue(std::string_view currency) const {
    if (currency.empty()) return 0;
    const std::int64_t* v = _currencies.Find(currency);
    return v ? *v : 0;
}

std::int64_t Currencies::GetValue(CurrencyType currencyType) const { return GetValue(ToCurrencyString(currencyType)); }

// Indexes follow entry order, so removing an entry shifts those after it.
Currency Currencies::GetCurrency(int index) const {
    if (index < 0 || index >= KeyCount()) return Currency::Invalid;
    const std::string& name = _keys[static_cast<size_t>(index)];
    return Currency(name, GetValue(name));
}

// A name that is not held comes back with amount 0 and its name kept, unlike the index form, which
// gives Invalid for a bad index.
Currency Currencies::GetCurrency(std::string_view currency) const {
    return Currency(std::string(currency), GetValue(currency));
}

// Adds amounts of different currencies as plain numbers, so opposite amounts cancel out: Cash 5
// and Gold -5 sum to 0 although IsEmpty is false.
std::int64_t Currencies::SumValues() const {
    std::int64_t sum = 0;
    for (const auto& name : _keys) sum = WrappingAdd(sum, GetValue(name));
    return sum;
}

// A name listed twice in types is counted twice.
std::int64_t Currencies::SumValuesOfTypes(const std::vector<std::string>& types) const {
    std::int64_t sum = 0;
    for (const auto& name : types)
        if (Contains(name)) sum = WrappingAdd(sum, GetValue(name));
    return sum;
}

bool Currencies::IsEmpty() const {
    for (const auto& name : _keys)
        if (GetValue(name) != 0) return false;
    return true;
}

bool Currencies::Contains(CurrencyType currencyType) const { return Contains(ToCurrencyString(currencyType)); }

bool Currencies::ContainsNegative() const {
    for (const auto& name : _keys)
        if (GetValue(name) < 0) return true;
    return false;
}

// The test is v > 0, so zero entries are dropped along with the negative ones.
CurrenciesPtr Currencies::WithoutNegative() const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : _keys)
        if (std::int64_t v = GetValue(name); v > 0) result->SetValue(name, v);
    return result;
}

CurrenciesPtr Currencies::WithoutEmpty() const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : _keys)
        if (std::int64_t v = GetValue(name); v != 0) result->SetValue(name, v);
    return result;
}

// This set is what is held and the argument is what is needed. Holding Cash 30 against a need of
// Cash 100 and Gold 5 gives Cash 70 and Gold 5. Amounts that suffice get no entry, so an empty
// result means nothing is missing.
CurrenciesPtr Currencies::MissingCurrencies(const Currencies& currencies) const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : currencies._keys) {
        std::int64_t needed = currencies.GetValue(name);
        std::int64_t held = GetValue(name);
        if (held < needed) result->SetValue(name, WrappingSub(needed, held));
    }
    return result;
}

// The difference is not clamped, unlike in MissingCurrencies: needing 10 while holding 30 gives
// -20, so zero or less means nothing is missing.
Currency Currencies::MissingCurrency(const Currency& currency) const {
    std::string_view name = currency.Name ? std::string_view(*currency.Name) : std::string_view();
    Currency result = currency;
    result.Value = WrappingSub(currency.Value, GetValue(name));
    return result;
}

// This set holds the caps and input the amounts to limit. With caps Cash 100 and Gold -1, the
// input Cash 150, Gold 7, XP 3 becomes Cash 100, Gold 7, XP 0, or Gold 0 when capUnknownWithZero
// is set. Every input name stays in the result.
CurrenciesPtr Currencies::Cap(const Currencies& input, bool capUnknownWithZero) const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : input._keys) {
        std::int64_t v = input.GetValue(name);
        if (!Contains(name)) {
            // A name without a cap entry may not gain anything, but a negative amount passes
            // unchanged.
            result->SetValue(name, std::min<std::int64_t>(v, 0));
            continue;
        }
        std::int64_t cap = GetValue(name);
        // A negative cap marks an unknown limit, while 0 is a real cap that blocks every positive
        // amount.
        if (cap < 0) {
            result->SetValue(name, capUnknownWithZero ? 0 : v);  // no cap known
        } else {
            result->SetValue(name, std::min(v, cap));
        }
    }
    return result;
}

// The filter lists the names to leave out; the rest keep their order and amounts, zeros included.
CurrenciesPtr Currencies::Filter(const std::vector<std::string>& filter) const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : _keys) {
        bool listed = false;
        for (const auto& f : filter) listed = listed || f == name;
        if (!listed) result->SetValue(name, GetValue(name));
    }
    return result;
}

// Keeps the listed names that are held. The result follows the order of the filter, not that of
// this set.
CurrenciesPtr Currencies::InverseFilter(const std::vector<std::string>& filter) const {
    auto result = std::make_shared<Currencies>();
    for (const auto& name : filter)
        if (Contains(name)) result->SetValue(name, GetValue(name));
    return result;
}

// lock gives null when no shared pointer owns this object, for instance when it is a local
// variable. Otherwise the caller gets a writable pointer to this very set, so changes made through
// it show up here.
CurrenciesPtr Currencies::Self() const {
    if (auto self = weak_from_this().lock()) return std::const_pointer_cast<Currencies>(self);
    // Not held by a shared pointer: an equal copy stands in for it.
    return std::make_shared<Currencies>(*this);
}

CurrenciesPtr Currencies::Multiply(std::string_view currency, const Decimal& multiplier) const {
    if (!Contains(currency)) return Self();
    // The copy has its own ownership: copying an object based on enable_shared_from_this does not
    // carry over the link to the original's shared pointer.
    auto result = std::make_shared<Currencies>(*this);
    result->SetValue(currency, Currency::MultiplyPrice(GetValue(currency), multiplier, RoundingMethod::Nearest));
    return result;
}

// Zero entries and entry order do not matter: {Cash 5, Gold 0} equals {Cash 5}. Since names are
// unique, equal counts plus every name of one set found in the other prove that both have the same
// names.
bool Currencies::Equals(const Currencies& other) const {
    CurrenciesPtr a = WithoutEmpty();
    CurrenciesPtr b = other.WithoutEmpty();
    if (a->KeyCount() != b->KeyCount()) return false;
    for (const auto& name : a->_keys) {
        const std::int64_t* v = b->_currencies.Find(name);
        if (!v || *v != a->GetValue(name)) return false;
    }
    return true;
}

// Parse does not accept this form, because it strips square brackets but not the braces.
std::string Currencies::ToString() const {
    std::string out = "{";
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (i > 0) out += ",";
        out += "[" + _keys[i] + ", " + std::to_string(GetValue(_keys[i])) + "]";
    }
    return out + "}";
}

StorageDictionary Currencies::Serialize() const {
    StorageDictionary storage;
    // Zero amounts are written too, so an entry that exists with 0 is still there after loading
    // through the storage constructor.
    for (const auto& name : _keys) storage.Set(name, GetValue(name));
    return storage;
}

// Writes every held name, whereas Parse for backend data accepts just its fixed list, so a set
// with other names does not come back whole.
GSData Currencies::ToGSData() const {
    GSData data;
    for (const auto& name : _keys) data.Set(name, JsonValue(GetValue(name)));
    return data;
}

CurrenciesPtr Currencies::Parse(std::string_view currenciesString) {
    std::string_view text = currenciesString;
    while (!text.empty() && text.front() == '[') text.remove_prefix(1);
    while (!text.empty() && text.back() == ']') text.remove_suffix(1);
    // Text such as "[]" or "[empty]" has nothing left once the brackets are gone, or just the
    // word, and gives an empty set, not null.
    auto result = std::make_shared<Currencies>();
    if (text.empty() || text == "empty") return result;
    std::vector<std::string_view> pieces = Split(text, ',');
    // Names and amounts alternate, so the count must be even: "[Cash,100,Gold,5]" gives four
    // pieces, read as pairs at 0 and 2.
    if (pieces.size() % 2 != 0)
        throw FormatError("trimmedString '" + std::string(text) + "' does not contains an even amount of entries.");
    for (size_t i = 0; i < pieces.size(); i += 2) {
        // Both options are on, so "5-" reads as -5 and "100.00" as 100, which the single-currency
        // Parse refuses.
        std::optional<std::int64_t> amount = ParseLong(pieces[i + 1], true, true);
        if (!amount)
            throw FormatError("The second value of an entry could not be parsed to long: " +
                              std::string(pieces[i + 1]) + ".");
        // A repeated name overwrites the earlier amount instead of adding to it: "[Cash,1,Cash,2]"
        // gives Cash 2. An empty name raises ArgumentError, not FormatError.
        result->SetValue(Trim(pieces[i]), *amount);
    }
    return result;
}

namespace {
// Gives the type names used in the log message of the backend reader below; no parsing decision
// depends on them.
const char* GSTypeName(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null: return "null";
        case JsonValue::Kind::Bool: return "Boolean";
        case JsonValue::Kind::Integer: return "Int64";
        case JsonValue::Kind::Double: return "Double";
        case JsonValue::Kind::String: return "String";
        case JsonValue::Kind::Array: return "List`1";
        case JsonValue::Kind::Object: return "GSData";
    }
    return "object";
}

std::int64_t TruncateToLong(double v) {
    // NaN is the one value that differs from itself. It must be caught first, since it fails both
    // range tests and converting it to an integer is undefined.
    if (v != v) return 0;
    // The literal cannot be held exactly as a double and rounds up to 2^63, one past the largest
    // amount, so the test must be >= to keep that value from the cast. Values in range lose their
    // fraction toward zero: -3.9 gives -3.
    if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}
}  // namespace

CurrenciesPtr Currencies::Parse(const GSData& gsData) {
    // Names must match this list exactly, including case. A new backend currency has to be added
    // here, or its amounts are logged and dropped.
    static const char* const accepted[] = {"Cash", "Gold", "GoldKey", "SilverKey", "DiamondKey", "Token"};
    auto result = std::make_shared<Currencies>();
    for (const auto& [key, value] : gsData) {
        // The backend's numbers arrive as doubles; our JSON reader keeps
        // integers apart, so either number kind is an amount here.
        std::optional<std::int64_t> amount;
        if (const double* d = value.Get<double>()) amount = TruncateToLong(*d);
        if (const std::int64_t* i = value.Get<std::int64_t>()) amount = *i;
        if (!amount) {
            Log::Error(Fmt("GS Currency value can not be converted to double: {0}", GSTypeName(value)));
            continue;
        }
        bool known = false;
        for (const char* name : accepted) known = known || key == name;
        if (!known) {
            Log::Error(Fmt("Unknown currency type in GS Currency: {0}", key));
            continue;
        }
        result->SetValue(key, *amount);
    }
    return result;
}

// ---- Operators over shared sets ----

bool operator==(const CurrenciesPtr& a, const CurrenciesPtr& b) {
    if (!a || !b) return !a && !b;
    // Compares contents, not addresses, so two separate sets with the same amounts are equal.
    return a->Equals(*b);
}

CurrenciesPtr operator-(const CurrenciesPtr& c) {
    if (!c) return nullptr;
    auto result = std::make_shared<Currencies>();
    for (const auto& name : c->Keys()) result->SetValue(name, WrappingNeg(c->GetValue(name)));
    return result;
}

CurrenciesPtr operator+(const CurrenciesPtr& a, const CurrenciesPtr& b) {
    // With one side absent the other operand is returned itself, not a copy, so changing the
    // result would change that operand too. Two absent sets give null.
    if (!a) return b;
    if (!b) return a;
    auto result = std::make_shared<Currencies>(*a);
    // Names new to the copy start from 0 and are appended after those of a: {Cash 5} + {Gold 3,
    // Cash 1} gives {Cash 6, Gold 3}.
    for (const auto& name : b->Keys()) result->SetValue(name, WrappingAdd(result->GetValue(name), b->GetValue(name)));
    return result;
}

CurrenciesPtr operator+(const CurrenciesPtr& a, const Currency& b) {
    std::string_view name = b.Name ? std::string_view(*b.Name) : std::string_view();
    // An absent set counts as empty, so the result is a new set with one entry. A nameless b
    // raises ArgumentError here and in the path below.
    if (!a) return std::make_shared<Currencies>(name, b.Value);
    auto result = std::make_shared<Currencies>(*a);
    result->SetValue(name, WrappingAdd(result->GetValue(name), b.Value));
    return result;
}

CurrenciesPtr operator-(const CurrenciesPtr& a, const CurrenciesPtr& b) {
    // Subtracting from an absent set negates b into a new set, while an absent b returns a itself.
    if (!a) return -b;
    if (!b) return a;
    auto result = std::make_shared<Currencies>(*a);
    // Results may go below 0, even for names a does not hold: {Cash 5} - {Gold 3} gives {Cash 5,
    // Gold -3}. ContainsNegative can detect this afterwards.
    for (const auto& name : b->Keys()) result->SetValue(name, WrappingSub(result->GetValue(name), b->GetValue(name)));
    return result;
}

CurrenciesPtr operator-(const CurrenciesPtr& a, const Currency& b) {
    std::string_view name = b.Name ? std::string_view(*b.Name) : std::string_view();
    if (!a) return std::make_shared<Currencies>(name, WrappingNeg(b.Value));
    auto result = std::make_shared<Currencies>(*a);
    result->SetValue(name, WrappingSub(result->GetValue(name), b.Value));
    return result;
}

// Each amount is rounded and clamped on its own, so the total of the result can differ from the
// rounded product of the total.
CurrenciesPtr operator*(const CurrenciesPtr& c, const Decimal& multiplier) {
    if (!c) return nullptr;
    auto result = std::make_shared<Currencies>();
    for (const auto& name : c->Keys())
        result->SetValue(name, Currency::MultiplyPrice(c->GetValue(name), multiplier, RoundingMethod::Nearest));
    return result;
}

CurrenciesPtr operator*(const Decimal& multiplier, const CurrenciesPtr& c) { return c * multiplier; }

CurrenciesPtr operator/(const CurrenciesPtr& c, const Decimal& division) {
    if (!c) return nullptr;
    auto result = std::make_shared<Currencies>();
    // Each quotient is rounded down separately, so fractions are lost per entry: {Cash 5, Gold 5}
    // / 2 gives {Cash 2, Gold 2}.
    for (const auto& name : c->Keys()) result->SetValue(name, Currency::Divide(c->GetValue(name), division));
    return result;
}

// The dictionary's currency readers live with the currency, so the save
// codec below needs nothing of the economy.
std::shared_ptr<Currencies> StorageDictionary::GetCurrencies(std::string_view key) const {
    // A missing key gives a new empty set, not null, so callers can use the result without a null
    // check.
    if (!Contains(key)) return std::make_shared<Currencies>();
    return std::make_shared<Currencies>(GetStorageDict(key));
}

Currency StorageDictionary::GetCurrency(std::string_view key) const {
    // A missing key gives the same result as a stored currency without name and amount, so the two
    // cannot be told apart from the return value.
    if (!Contains(key)) return Currency::Invalid;
    return Currency(GetStorageDict(key));
}

}  // namespace Korv
