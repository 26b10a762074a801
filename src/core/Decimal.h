#pragma once
// 128-bit decimal number with the arithmetic of the C# decimal the game's
// balancing and money code was written against: a 96-bit unsigned mantissa,
// a power-of-ten scale 0..28 and a sign. Results keep the scale the C# type
// gives them (1.0 * 1.00 == 1.000, 1 / 4 == 0.25) and are rounded half-even
// when they do not fit 96 bits; anything beyond +-79228162514264337593543950335
// raises OverflowError. Negative zero exists but equals zero everywhere.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korv {

// Arithmetic result outside the representable range (decimal, time span).
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Division or remainder by zero.
class DivideByZeroError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// How a value exactly halfway between two results is rounded.
enum class MidpointRounding : int {
    ToEven = 0,
    AwayFromZero = 1,
};

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;
    constexpr Decimal(int value) noexcept { SetSigned(value); }
    constexpr Decimal(long value) noexcept { SetSigned(value); }
    constexpr Decimal(long long value) noexcept { SetSigned(value); }
    constexpr Decimal(unsigned value) noexcept : lo64_(value) {}
    constexpr Decimal(unsigned long value) noexcept : lo64_(value) {}
    constexpr Decimal(unsigned long long value) noexcept : lo64_(value) {}
    // Floating-point values convert only through FromFloat/FromDouble, which
    // round to the precision the value really carries.
    Decimal(float) = delete;
    Decimal(double) = delete;

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;  //  79228162514264337593543950335
    static const Decimal MinValue;  // -79228162514264337593543950335

    // Raw parts; scale above 28 raises std::out_of_range.
    static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);
    // The four 32-bit words (low, middle, high, flags) as stored; flags hold
    // the scale in bits 16..23 and the sign in bit 31, every other bit zero.
    // Invalid flags raise std::invalid_argument.
    static Decimal FromBits(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, std::uint32_t flags);
    std::array<std::uint32_t, 4> GetBits() const noexcept { return {Lo(), Mid(), Hi(), Flags()}; }

    // The 16-byte stored form: low, middle, high and flags words in that
    // order, each big-endian. Invalid flags raise std::invalid_argument.
    static constexpr std::size_t ByteSize = 16;
    std::array<std::uint8_t, ByteSize> ToBytes() const noexcept;
    void WriteBytes(std::uint8_t* out) const noexcept;  // writes ByteSize bytes
    static Decimal FromBytes(const std::uint8_t* bytes);  // reads ByteSize bytes
    static Decimal FromBytes(const std::array<std::uint8_t, ByteSize>& bytes) { return FromBytes(bytes.data()); }

    constexpr std::uint32_t Lo() const noexcept { return static_cast<std::uint32_t>(lo64_); }
    constexpr std::uint32_t Mid() const noexcept { return static_cast<std::uint32_t>(lo64_ >> 32); }
    constexpr std::uint32_t Hi() const noexcept { return hi_; }
    constexpr std::uint64_t Low64() const noexcept { return lo64_; }
    constexpr std::uint32_t Flags() const noexcept { return flags_; }
    constexpr int Scale() const noexcept { return static_cast<int>((flags_ >> 16) & 0xFF); }
    // True for negative values, negative zero included.
    constexpr bool IsNegative() const noexcept { return (flags_ & SignMask) != 0; }
    constexpr bool IsZero() const noexcept { return lo64_ == 0 && hi_ == 0; }

    // Floating-point conversions as the C# casts: a float keeps 7 significant
    // digits, a double 15; magnitudes below the smallest scale give zero;
    // NaN, infinities and values beyond MaxValue raise OverflowError.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);
    double ToDouble() const noexcept;
    float ToFloat() const noexcept;
    // Truncating conversions; OverflowError when the integer part does not fit.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;
    std::uint64_t ToUInt64() const;

    // Invariant text keeping the scale: "1.50", "-0.001", "12". Zero never
    // carries a minus sign.
    std::string ToString() const;
    // Invariant number text: optional white space around, one sign before or
    // after the digits, digits with "," group separators before an optional
    // "." and fraction. No exponent. Digits beyond what fits are rounded
    // half-even. Bad text raises std::invalid_argument, a too large value
    // OverflowError.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result) noexcept;
    static std::optional<Decimal> TryParse(std::string_view text) noexcept;

    // Rounding to a number of decimals (0..28, else std::out_of_range); a
    // value with fewer decimals is returned unchanged.
    static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
    // Integer results with scale 0.
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Truncate(const Decimal& d);
    static Decimal Negate(const Decimal& d) noexcept { return -d; }
    static Decimal Abs(const Decimal& d) noexcept;
    // -1, 0 or 1.
    static int Compare(const Decimal& a, const Decimal& b) noexcept;

    static Decimal Add(const Decimal& a, const Decimal& b);
    static Decimal Subtract(const Decimal& a, const Decimal& b);
    static Decimal Multiply(const Decimal& a, const Decimal& b);
    static Decimal Divide(const Decimal& a, const Decimal& b);
    // a - b * truncate(a / b), computed exactly; sign of a, scale of the
    // finer operand.
    static Decimal Remainder(const Decimal& a, const Decimal& b);

    // Equal values hash equally whatever their scale (1.0 and 1.00).
    std::size_t Hash() const noexcept;

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return Add(a, b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return Subtract(a, b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return Multiply(a, b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return Divide(a, b); }
    friend Decimal operator%(const Decimal& a, const Decimal& b) { return Remainder(a, b); }
    friend constexpr Decimal operator-(const Decimal& a) noexcept {
        Decimal r = a;
        r.flags_ ^= SignMask;
        return r;
    }
    friend constexpr Decimal operator+(const Decimal& a) noexcept { return a; }
    Decimal& operator+=(const Decimal& b) { return *this = Add(*this, b); }
    Decimal& operator-=(const Decimal& b) { return *this = Subtract(*this, b); }
    Decimal& operator*=(const Decimal& b) { return *this = Multiply(*this, b); }
    Decimal& operator/=(const Decimal& b) { return *this = Divide(*this, b); }
    Decimal& operator%=(const Decimal& b) { return *this = Remainder(*this, b); }
    Decimal& operator++() { return *this = Add(*this, One); }
    Decimal& operator--() { return *this = Subtract(*this, One); }

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        return Compare(a, b) <=> 0;
    }

    // Bit-for-bit identity (sign and scale included), for round-trip checks.
    bool IdenticalTo(const Decimal& other) const noexcept {
        return lo64_ == other.lo64_ && hi_ == other.hi_ && flags_ == other.flags_;
    }

private:
    static constexpr std::uint32_t SignMask = 0x80000000u;
    static constexpr std::uint32_t ScaleMask = 0x00FF0000u;

    constexpr Decimal(std::uint64_t lo64, std::uint32_t hi, std::uint32_t flags, int /*raw*/) noexcept
        : lo64_(lo64), hi_(hi), flags_(flags) {}

    template <typename T>
    constexpr void SetSigned(T value) noexcept {
        if (value < 0) {
            lo64_ = static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value);
            flags_ = SignMask;
        } else {
            lo64_ = static_cast<std::uint64_t>(value);
        }
    }

    friend struct DecimalCalc;

    std::uint64_t lo64_ = 0;  // low and middle words
    std::uint32_t hi_ = 0;
    std::uint32_t flags_ = 0;
};

inline constexpr const Decimal Decimal::Zero{};
// Spelled out in raw words: clang evaluates these before the class's member
// templates are usable in constant expressions.
inline constexpr const Decimal Decimal::One{1u, 0u, 0u, 0};
inline constexpr const Decimal Decimal::MinusOne{1u, 0u, 0x80000000u, 0};
inline constexpr const Decimal Decimal::MaxValue{~std::uint64_t{0}, 0xFFFFFFFFu, 0u, 0};
inline constexpr const Decimal Decimal::MinValue{~std::uint64_t{0}, 0xFFFFFFFFu, 0x80000000u, 0};

// Writes ToString(), for log texts (Fmt) and test messages.
std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace Korv

template <>
struct std::hash<Korv::Decimal> {
    std::size_t operator()(const Korv::Decimal& d) const noexcept { return d.Hash(); }
};
