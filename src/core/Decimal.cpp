/*
 * Arithmetic, conversion, text and hashing for a decimal held as a 96-bit integer mantissa, a
 * power-of-ten scale of 0 to 28 and a sign. Most public methods are thin: they call DecimalCalc,
 * which unpacks the operands, tries a 128-bit path first and falls back to U192 when an aligned or
 * multiplied value may not fit. Results wider than 96 bits or finer than 28 decimals go through
 * Reduce, which rounds half-even once; division does its own rounding. Scales are kept rather than
 * normalised, so 1.5 and 1.50 are stored differently, and Compare and Hash must treat them as
 * equal. The tables are built at compile time and no mutable state is shared.
 */
#include "core/Decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ostream>

namespace Korv {

using u128 = unsigned __int128;

namespace {

// Largest mantissa, 79228162514264337593543950335: 29 digits, but not every 29-digit number fits.
constexpr u128 Max96 = (u128{1} << 96) - 1;

// 10^38 is the largest power of ten below 2^128, so the table stops at 39 entries.
constexpr std::array<u128, 39> MakePow10() {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto Pow10 = MakePow10();

// Largest q with q * 10^k <= Max96.
constexpr std::array<u128, 29> MakeMaxBeforeScale() {
    std::array<u128, 29> m{};
    for (int i = 0; i < 29; ++i) m[i] = Max96 / Pow10[i];
    return m;
}
constexpr auto MaxBeforeScale = MakeMaxBeforeScale();

// Indexed by scale or by a digit shift, both at most 28. Powers up to 1e22 are exact doubles, the
// later ones are the nearest double.
constexpr double DoublePow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                  1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Bits needed for v, 0 for v == 0. Two lengths adding up to at most 127 prove that the product is
// below 2^127, which is how callers choose the 128-bit path.
int BitLength(u128 v) {
    std::uint64_t hi = static_cast<std::uint64_t>(v >> 64);
    if (hi) return 128 - std::countl_zero(hi);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// Unsigned 192-bit integer for intermediate results (products, aligned sums).
struct U192 {
    std::uint64_t w[3] = {0, 0, 0};  // least significant first

    static U192 From(u128 v) {
        U192 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool FitsU128() const { return w[2] == 0; }
    bool Fits96() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    u128 Low128() const { return (u128{w[1]} << 64) | w[0]; }
    bool IsZero() const { return (w[0] | w[1] | w[2]) == 0; }
    int BitLength() const {
        for (int i = 2; i >= 0; --i) {
            if (w[i]) return i * 64 + 64 - std::countl_zero(w[i]);
        }
        return 0;
    }

    // The carry out of the top limb is dropped, so the caller must keep the product below 2^192.
    // The widest uses here stay under it: a 96-bit mantissa times 10^28 is about 7.9e56, and 2^192
    // is about 6.3e57.
    void MulSmall(std::uint64_t m) {
        u128 carry = 0;
        for (auto& limb : w) {
            u128 t = u128{limb} * m + carry;
            limb = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
    // 10^19 is the largest power of ten that fits a 64-bit factor, so larger powers go in steps:
    // 10^28 is applied as 10^19, then 10^9.
    void MulPow10(int n) {
        while (n > 0) {
            int c = std::min(n, 19);
            MulSmall(static_cast<std::uint64_t>(Pow10[c]));
            n -= c;
        }
    }
    // Divides in place; returns the remainder.
    std::uint64_t DivSmall(std::uint64_t d) {
        // Long division from the top limb down. rem stays below d, so each partial quotient fits
        // 64 bits; d must not be zero.
        u128 rem = 0;
        for (int i = 2; i >= 0; --i) {
            u128 cur = (rem << 64) | w[i];
            w[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }
    void Add(const U192& o) {
        u128 carry = 0;
        for (int i = 0; i < 3; ++i) {
            u128 t = u128{w[i]} + o.w[i] + carry;
            w[i] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
    void Sub(const U192& o) {  // requires *this >= o
        std::uint64_t borrow = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint64_t a = w[i], b = o.w[i];
            std::uint64_t d = a - b - borrow;
            // With equal limbs a pending borrow still has to move on, as a - b - 1 wraps around.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
            w[i] = d;
        }
    }
    void Increment() {
        for (auto& limb : w) {
            // A limb that wraps to zero passes the carry up; the first one that doesn't ends it.
            if (++limb != 0) break;
        }
    }
    void ShiftLeft1() {
        w[2] = (w[2] << 1) | (w[1] >> 63);
        w[1] = (w[1] << 1) | (w[0] >> 63);
        w[0] <<= 1;
    }
    bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
    friend int Compare(const U192& a, const U192& b) {
        for (int i = 2; i >= 0; --i) {
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        }
        return 0;
    }
};

U192 Mul(u128 a, u128 b) {  // both below 2^96
    std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    u128 p00 = u128{a0} * b0;
    u128 mid = u128{a0} * b1 + u128{a1} * b0;  // each below 2^96: no overflow
    u128 p11 = u128{a1} * b1;
    U192 r;
    r.w[0] = static_cast<std::uint64_t>(p00);
    u128 t = (p00 >> 64) + static_cast<std::uint64_t>(mid);
    r.w[1] = static_cast<std::uint64_t>(t);
    // The full product is below 2^192, so this last sum fits the top limb and the cast loses
    // nothing.
    u128 t2 = (t >> 64) + (mid >> 64) + p11;
    r.w[2] = static_cast<std::uint64_t>(t2);
    return r;
}

// Remainder of a / b for 192-bit values, by shift and subtract (rare path).
U192 Mod(const U192& a, const U192& b) {
    // Before each shift r is below b, so the shifted value is below 2b and one subtraction
    // restores the rule. b must be non-zero, and 2b must fit 192 bits.
    U192 r;
    for (int i = a.BitLength() - 1; i >= 0; --i) {
        r.ShiftLeft1();
        if (a.Bit(i)) r.w[0] |= 1;
        if (Compare(r, b) >= 0) r.Sub(b);
    }
    return r;
}

// Removes n low decimal digits; `last` receives the most significant of them
// and `sticky` whether any other digit dropped so far was non-zero.
void DropDigits(U192& q, int n, std::uint64_t& last, bool& sticky) {
    if (n <= 0) return;
    // A digit left by an earlier call now ranks below the new ones, so it can only count as
    // "something non-zero was dropped". Example: q = 12345 with n = 3 divides by 100 (remainder 45
    // sets sticky), then by 10, leaving q = 12 and last = 3.
    sticky |= last != 0;
    int low = n - 1;
    while (low > 0) {
        int c = std::min(low, 19);
        sticky |= q.DivSmall(static_cast<std::uint64_t>(Pow10[c])) != 0;
        low -= c;
    }
    last = q.DivSmall(10);
}

[[noreturn]] void ThrowOverflow() { throw OverflowError("Value was either too large or too small for a Decimal."); }

}  // namespace

// Private access for the arithmetic below.
struct DecimalCalc {
    // Magnitude only: sign and scale must be handled by the caller.
    static u128 Mantissa(const Decimal& d) { return (u128{d.hi_} << 64) | d.lo64_; }

    // Checks nothing. m must be below 2^96, as higher bits are cut off by the cast, and scale must
    // lie in 0..28, since it is later used as a table index.
    static Decimal Make(u128 m, int scale, bool negative) {
        return Decimal(static_cast<std::uint64_t>(m), static_cast<std::uint32_t>(m >> 64),
                       (static_cast<std::uint32_t>(scale) << 16) | (negative ? Decimal::SignMask : 0u), 0);
    }

    // Rounds an exact value v * 10^-scale (plus the digits already dropped,
    // described by last and sticky) half-even to the finest scale <= 28 whose
    // mantissa fits 96 bits.
    static Decimal Reduce(U192 v, int scale, bool negative, std::uint64_t last = 0, bool sticky = false) {
        // Counts the digits removed, which is how far the scale must come down in the end.
        // Rounding waits until all digits are dropped; rounding after each drop could round twice
        // and give a wrong last digit.
        int dropped = 0;
        if (scale > Decimal::MaxScale) {
            dropped = scale - Decimal::MaxScale;
            DropDigits(v, dropped, last, sticky);
        }
        // 77/256 is slightly less than log10(2), so the estimate errs low and the loop finishes
        // the rest. At 97 bits it yields 0, and the minimum of 1 keeps the loop moving.
        while (!v.Fits96()) {
            // Dropping (bits - 97) * log10(2) digits never overshoots.
            int n = std::max(1, ((v.BitLength() - 97) * 77) >> 8);
            DropDigits(v, n, last, sticky);
            dropped += n;
        }
        // A last digit of 5 is an exact tie only when sticky is clear; then the mantissa goes to
        // even. With sticky set the value lies above the middle and rounds up.
        if (last > 5 || (last == 5 && (sticky || (v.w[0] & 1)))) {
            v.Increment();
            if (!v.Fits96()) {  // rounded up to 2^96: one digit more
                // The value is now exactly 2^96, so the old rounding digits are spent. Dropping
                // its final 6 and adding one gives 7922816251426433759354395034.
                last = 0;
                sticky = false;
                DropDigits(v, 1, last, sticky);
                ++dropped;
                v.Increment();  // 2^96 ends in ...6
            }
        }
        int newScale = scale - dropped;
        // A negative scale means integer digits were lost. Example: Max96 + 0.5 has scale 1;
        // dropping the 5 leaves an odd mantissa, which rounds up to 2^96 and needs a second drop,
        // so the scale would be -1.
        if (newScale < 0) ThrowOverflow();
        return Make(v.Low128(), newScale, negative);
    }

    // Magnitude of a aligned to b's larger scale etc.: compares |a| and |b|.
    static int CompareMagnitude(const Decimal& a, const Decimal& b) {
        u128 ma = Mantissa(a), mb = Mantissa(b);
        int sa = a.Scale(), sb = b.Scale();
        if (sa == sb) return ma == mb ? 0 : (ma < mb ? -1 : 1);
        // Afterwards ma belongs to the operand with the smaller scale, the one to multiply up; the
        // result is negated at the end to undo the exchange. Example: 1.5 against 1.50 compares 15
        // * 10 with 150 and gives 0.
        bool swap = sa > sb;
        if (swap) {
            std::swap(ma, mb);
            std::swap(sa, sb);
        }
        int d = sb - sa;  // scale ma up by 10^d
        int r;
        if (ma == 0) {
            r = mb == 0 ? 0 : -1;
        } else if (BitLength(ma) + BitLength(Pow10[d]) <= 127) {
            u128 x = ma * Pow10[d];
            r = x == mb ? 0 : (x < mb ? -1 : 1);
        } else {
            U192 x = U192::From(ma);
            x.MulPow10(d);
            r = Compare(x, U192::From(mb));
        }
        return swap ? -r : r;
    }

    // The sign of b comes as an argument so that Subtract can use the same code with the sign
    // flipped. b's own sign must not be read in here.
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
        bool aNegative = a.IsNegative();
        u128 ma = Mantissa(a), mb = Mantissa(b);
        int sa = a.Scale(), sb = b.Scale();
        if (sa == sb) {
            if (aNegative == bNegative) {
                u128 sum = ma + mb;
                if (sum <= Max96) return Make(sum, sa, aNegative);
                return Reduce(U192::From(sum), sa, aNegative);
            }
            // Equal magnitudes land here too, so a zero result takes a's sign and -1 + 1 is a
            // negative zero. ToString, Compare and Hash ignore that sign.
            if (ma >= mb) return Make(ma - mb, sa, aNegative);
            return Make(mb - ma, sa, bNegative);
        }
        int scale = std::max(sa, sb);
        int d = scale - std::min(sa, sb);
        // A reference, so the scaling below changes ma or mb itself. Example: 1.5 + 0.25 turns 15
        // into 150, adds 25 and gives 175 at scale 2.
        u128& small = sa < sb ? ma : mb;  // the operand with fewer decimals
        if (small == 0 || BitLength(small) + BitLength(Pow10[d]) <= 127) {
            small *= Pow10[d];
            if (aNegative == bNegative) {
                u128 sum = ma + mb;  // below 2^128: one term below 2^127, the other 2^96
                if (sum <= Max96) return Make(sum, scale, aNegative);
                return Reduce(U192::From(sum), scale, aNegative);
            }
            bool aLarger = ma >= mb;
            u128 diff = aLarger ? ma - mb : mb - ma;
            bool neg = aLarger ? aNegative : bNegative;
            if (diff <= Max96) return Make(diff, scale, neg);
            return Reduce(U192::From(diff), scale, neg);
        }
        // The aligned operand may exceed 128 bits here, so the exact sum or difference is formed
        // in 192 bits and rounded once by Reduce.
        U192 x = U192::From(ma), y = U192::From(mb);
        (sa < sb ? x : y).MulPow10(d);
        if (aNegative == bNegative) {
            x.Add(y);
            return Reduce(x, scale, aNegative);
        }
        if (Compare(x, y) >= 0) {
            x.Sub(y);
            return Reduce(x, scale, aNegative);
        }
        y.Sub(x);
        return Reduce(y, scale, bNegative);
    }

    static Decimal Multiply(const Decimal& a, const Decimal& b) {
        bool negative = a.IsNegative() != b.IsNegative();
        // May reach 56, hence the scale checks before the direct results. Trailing zeros stay:
        // 1.20 * 0.5 is 600 at scale 3, that is 0.600.
        int scale = a.Scale() + b.Scale();
        if (a.hi_ == 0 && b.hi_ == 0) {
            u128 p = u128{a.lo64_} * b.lo64_;
            if (p <= Max96 && scale <= Decimal::MaxScale) return Make(p, scale, negative);
            return Reduce(U192::From(p), scale, negative);
        }
        U192 p = Mul(Mantissa(a), Mantissa(b));
        if (p.Fits96() && scale <= Decimal::MaxScale) return Make(p.Low128(), scale, negative);
        return Reduce(p, scale, negative);
    }

    static Decimal Divide(const Decimal& a, const Decimal& b) {
        if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
        bool negative = a.IsNegative() != b.IsNegative();
        // The scale the quotient has if the mantissas divide evenly, from -28 to 28.
        int s = a.Scale() - b.Scale();
        u128 n = Mantissa(a), d = Mantissa(b);
        if (n == 0) return Make(0, std::max(s, 0), negative);
        // Digits per step such that remainder * 10^step stays below 2^128.
        const int maxStep = (d >> 64) == 0 ? 19 : 9;
        // r is below d, which makes the steps safe from overflow: below 2^64 it can take a factor
        // of 10^19, and below 2^96 a factor of 10^9. Each step appends that many quotient digits.
        u128 q = n / d, r = n % d;
        int t = s;
        if (t < 0) {
            // The divisor has more decimals: the quotient needs scale 0 at least.
            int k = -t;
            while (k > 0) {
                int step = std::min(k, maxStep);
                // Tests before multiplying, since q * 10^step could otherwise pass 96 bits. These
                // digits belong to the integer part, so they can't be rounded away. Example: 6 /
                // 0.25 starts with q = 0 and r = 6 at scale -2; one step of 2 gives 600 / 25 = 24.
                if (q > MaxBeforeScale[step]) ThrowOverflow();
                u128 rp = r * Pow10[step];
                q = q * Pow10[step] + rp / d;
                r = rp % d;
                if (q > Max96) ThrowOverflow();
                k -= step;
            }
            t = 0;
        }
        // Zeros up to this scale come from the operands and are kept: 1.00 / 1 stays 1.00. Only
        // those added beyond it are stripped, so 1 / 4 becomes 2500000000000000000 at scale 19 and
        // then 25 at scale 2.
        const int natural = t;
        while (r != 0 && t < Decimal::MaxScale) {
            int step = std::min(Decimal::MaxScale - t, maxStep);
            while (step > 0 && q > MaxBeforeScale[step]) --step;
            // The mantissa is full: not even one more digit fits, so the remainder is left to the
            // rounding below.
            if (step == 0) break;
            u128 rp = r * Pow10[step];
            u128 nq = q * Pow10[step] + rp / d;
            if (nq > Max96) {
                // The new digits overflow at this step; one digit fewer always fits.
                if (--step == 0) break;
                rp = r * Pow10[step];
                nq = q * Pow10[step] + rp / d;
            }
            q = nq;
            r = rp % d;
            t += step;
        }
        if (r != 0) {
            // Compares the remainder with half the divisor, half-even. 1 / 3 ends with 28 threes
            // and r = 1; twice that is below 3, so nothing is added.
            u128 twice = r * 2;  // r < d < 2^96
            if (twice > d || (twice == d && (q & 1))) {
                if (++q > Max96) {  // q == 2^96
                    if (t == 0) ThrowOverflow();
                    q = q / 10 + 1;  // 2^96 = ...336: rounds up
                    --t;
                }
            }
        } else {
            // Exact: drop the zeros that scaling added past the natural scale.
            while (t > natural) {
                if ((q >> 64) == 0) {
                    std::uint64_t q64 = static_cast<std::uint64_t>(q);
                    if (q64 % 10 != 0) break;
                    q = q64 / 10;
                } else {
                    if (q % 10 != 0) break;
                    q /= 10;
                }
                --t;
            }
        }
        return Make(q, t, negative);
    }

    static Decimal Remainder(const Decimal& a, const Decimal& b) {
        if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
        // A zero dividend, or one smaller than the divisor, comes back unchanged with its own
        // scale. Otherwise the result takes the larger scale.
        if (a.IsZero()) return a;
        int cmp = CompareMagnitude(a, b);
        if (cmp < 0) return a;
        int scale = std::max(a.Scale(), b.Scale());
        if (cmp == 0) return Make(0, scale, a.IsNegative());
        u128 ma = Mantissa(a), mb = Mantissa(b);
        int da = scale - a.Scale(), db = scale - b.Scale();
        if (BitLength(ma) + BitLength(Pow10[da]) <= 127 && BitLength(mb) + BitLength(Pow10[db]) <= 127) {
            // The sign follows the dividend, as in truncating division: -7.5 % 2 aligns to 75 % 20
            // = 15, giving -1.5.
            return Make((ma * Pow10[da]) % (mb * Pow10[db]), scale, a.IsNegative());
        }
        U192 x = U192::From(ma), y = U192::From(mb);
        x.MulPow10(da);
        y.MulPow10(db);
        // At least one of da and db is 0, so x or y is still a 96-bit mantissa. The remainder is
        // no larger than x and below y, so it fits 96 bits.
        return Make(Mod(x, y).Low128(), scale, a.IsNegative());
    }

    // Takes mant * 10^-power, already rounded by the caller. A power of zero or more becomes the
    // scale; a negative one stands for missing integer zeros, as a scale can't be negative.
    static Decimal FromBinaryFloat(double dbl, bool negative, int power, std::uint64_t mant, int maxStrip) {
        (void)dbl;
        if (mant == 0) return Decimal();
        if (power < 0) {
            // Multiply out the missing factors of ten.
            U192 v = U192::From(mant);
            v.MulPow10(-power);
            if (!v.Fits96()) ThrowOverflow();
            return Make(v.Low128(), 0, negative);
        }
        // Drop trailing zeros the scaling introduced.
        int lmax = std::min(power, maxStrip);
        // Bounded by power so that the scale can't go below 0, and by maxStrip, the most trailing
        // zeros the caller's digit count allows.
        while (lmax > 0 && mant % 10 == 0) {
            mant /= 10;
            --power;
            --lmax;
        }
        return Make(mant, power, negative);
    }
};

// ---- construction and raw access ---------------------------------------------

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale) {
    // The scale is checked because it indexes the power tables; any 96-bit mantissa is valid.
    if (scale < 0 || scale > MaxScale) throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
    return Decimal((std::uint64_t{mid} << 32) | lo, hi, (static_cast<std::uint32_t>(scale) << 16) | (negative ? SignMask : 0u), 0);
}

Decimal Decimal::FromBits(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, std::uint32_t flags) {
    // Refuses flag bits outside sign and scale, so stored data can't bring in a scale beyond the
    // tables. Accepted flags are kept as they are, including the sign of a zero.
    if ((flags & ~(SignMask | ScaleMask)) != 0 || ((flags & ScaleMask) >> 16) > MaxScale) {
        throw std::invalid_argument(
            "Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
    }
    return Decimal((std::uint64_t{mid} << 32) | lo, hi, flags, 0);
}

namespace {
// Most significant byte first, whatever the byte order of the device. GetWord must stay its exact
// inverse.
void PutWord(std::uint8_t* out, std::uint32_t w) {
    out[0] = static_cast<std::uint8_t>(w >> 24);
    out[1] = static_cast<std::uint8_t>(w >> 16);
    out[2] = static_cast<std::uint8_t>(w >> 8);
    out[3] = static_cast<std::uint8_t>(w);
}
std::uint32_t GetWord(const std::uint8_t* in) {
    return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) | in[3];
}
}  // namespace

// Writes 16 bytes in the order low, middle, high, flags; out must have room for them. FromBytes
// reads the same layout and gets no length to check.
void Decimal::WriteBytes(std::uint8_t* out) const noexcept {
    PutWord(out, Lo());
    PutWord(out + 4, Mid());
    PutWord(out + 8, Hi());
    PutWord(out + 12, Flags());
}

std::array<std::uint8_t, Decimal::ByteSize> Decimal::ToBytes() const noexcept {
    std::array<std::uint8_t, ByteSize> bytes;
    WriteBytes(bytes.data());
    return bytes;
}

Decimal Decimal::FromBytes(const std::uint8_t* bytes) {
    return FromBits(GetWord(bytes), GetWord(bytes + 4), GetWord(bytes + 8), GetWord(bytes + 12));
}

// ---- floating point ------------------------------------------------------------

Decimal Decimal::FromDouble(double input) {
    // The runtime's double conversion: scale to a 15-digit integer, round
    // half-even, then strip the zeros the scaling added.
    std::uint64_t bits;
    std::memcpy(&bits, &input, sizeof bits);
    // Chosen so that |input| lies in [2^(exp-1), 2^exp) for normal values; 1.0 gives exp = 1.
    int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    // Below 2^-95, about 2.5e-29, everything rounds to zero at 28 decimals. Zero and subnormal
    // inputs leave here as well.
    if (exp < -94) return Decimal();
    if (exp > 96) ThrowOverflow();  // NaN and infinities too
    bool negative = (bits >> 63) != 0;
    double dbl = std::fabs(input);
    // 19728/65536 approximates log10(2), so this estimates the shift that leaves 15 integer
    // digits. For 0.1, exp is -3 and power 15; the scaled value is 1e14, and stripping 14 zeros
    // leaves 1 at scale 1.
    int power = 14 - ((exp * 19728) >> 16);
    if (power >= 0) {
        if (power > MaxScale) power = MaxScale;
        dbl *= DoublePow10[power];
    } else {
        // At power -1 a value below 1e15 already has at most 15 integer digits; dividing it by ten
        // would lose one.
        if (power != -1 || dbl >= 1e15) {
            dbl /= DoublePow10[-power];
        } else {
            power = 0;
        }
    }
    // The estimate can be one digit short, which shows as fewer than 15 digits; one more factor of
    // ten makes up for it, unless the scale is at its limit.
    if (dbl < 1e14 && power < MaxScale) {
        dbl *= 10;
        ++power;
    }
    // nearbyint follows the current rounding mode; half-even depends on the default mode being in
    // force.
    std::uint64_t mant = static_cast<std::uint64_t>(std::nearbyint(dbl));
    return DecimalCalc::FromBinaryFloat(dbl, negative, power, mant, 14);
}

Decimal Decimal::FromFloat(float input) {
    // As FromDouble with 7 significant digits.
    std::uint32_t bits;
    std::memcpy(&bits, &input, sizeof bits);
    int exp = static_cast<int>((bits >> 23) & 0xFF) - 126;
    if (exp < -94) return Decimal();
    if (exp > 96) ThrowOverflow();
    bool negative = (bits >> 31) != 0;
    double dbl = std::fabs(static_cast<double>(input));
    // Same estimate for 7 digits. 0.1f widens to about 0.100000001490; times 10^7 it rounds to
    // 1000000, which strips to 0.1, so the float's noise is gone.
    int power = 6 - ((exp * 19728) >> 16);
    if (power >= 0) {
        if (power > MaxScale) power = MaxScale;
        dbl *= DoublePow10[power];
    } else {
        if (power != -1 || dbl >= 1e7) {
            dbl /= DoublePow10[-power];
        } else {
            power = 0;
        }
    }
    if (dbl < 1e6 && power < MaxScale) {
        dbl *= 10;
        ++power;
    }
    std::uint64_t mant = static_cast<std::uint64_t>(std::nearbyint(dbl));
    return DecimalCalc::FromBinaryFloat(dbl, negative, power, mant, 6);
}

double Decimal::ToDouble() const noexcept {
    // Joins the two mantissa parts, the high one weighted by 2^64, before dividing by the scale.
    // The steps are done in double, so digits beyond its precision are lost.
    double d = (static_cast<double>(lo64_) + static_cast<double>(hi_) * 18446744073709551616.0) / DoublePow10[Scale()];
    return IsNegative() ? -d : d;
}

float Decimal::ToFloat() const noexcept { return static_cast<float>(ToDouble()); }

std::int64_t Decimal::ToInt64() const {
    // Integer division discards the fraction, so conversion truncates toward zero: 2.9 gives 2 and
    // -2.9 gives -2.
    u128 m = DecimalCalc::Mantissa(*this) / Pow10[Scale()];
    if (IsNegative()) {
        // The negative side allows one more, 2^63 itself, for INT64_MIN. The negation is done
        // unsigned because that magnitude has no positive signed counterpart.
        if (m > (u128{1} << 63)) throw OverflowError("Value was either too large or too small for an Int64.");
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(m));
    }
    if (m > static_cast<u128>(INT64_MAX)) throw OverflowError("Value was either too large or too small for an Int64.");
    return static_cast<std::int64_t>(m);
}

std::int32_t Decimal::ToInt32() const {
    u128 m = DecimalCalc::Mantissa(*this) / Pow10[Scale()];
    if (IsNegative()) {
        if (m > (u128{1} << 31)) throw OverflowError("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(0 - static_cast<std::uint32_t>(m));
    }
    if (m > static_cast<u128>(INT32_MAX)) throw OverflowError("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(m);
}

std::uint64_t Decimal::ToUInt64() const {
    u128 m = DecimalCalc::Mantissa(*this) / Pow10[Scale()];
    // The test follows truncation, so -0.5 gives 0 while -1 raises OverflowError.
    if ((IsNegative() && m != 0) || m > UINT64_MAX) {
        throw OverflowError("Value was either too large or too small for a UInt64.");
    }
    return static_cast<std::uint64_t>(m);
}

// ---- text -----------------------------------------------------------------------

std::string Decimal::ToString() const {
    char digits[40];
    int n = 0;
    u128 m = DecimalCalc::Mantissa(*this);
    // Digits are collected lowest first. A chunk always yields 19 digits, as its leading zeros are
    // inner zeros of the number.
    while (m > UINT64_MAX) {
        std::uint64_t chunk = static_cast<std::uint64_t>(m % Pow10[19]);
        m /= Pow10[19];
        for (int i = 0; i < 19; ++i) {
            digits[n++] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    std::uint64_t rest = static_cast<std::uint64_t>(m);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // Pads until at least one digit stands before the point: 5 at scale 2 becomes 500 in the
    // reversed buffer and prints as 0.05. The scale decides the decimals, so 1.50 keeps its zero.
    int scale = Scale();
    while (n <= scale) digits[n++] = '0';  // a leading zero before the point
    std::string out;
    out.reserve(static_cast<std::size_t>(n) + 2);
    if (IsNegative() && !IsZero()) out.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        if (i == scale && scale > 0) out.push_back('.');
    }
    return out;
}

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

enum class ParseResult { Ok, Format, Overflow };

// Accepts white space around the number, one sign before or after it, commas in the integer part
// and a single point. result is written only on Ok.
ParseResult ParseDecimal(std::string_view s, Decimal& result) {
    std::size_t i = 0, n = s.size();
    while (i < n && IsWhite(s[i])) ++i;
    bool negative = false, signSeen = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        signSeen = true;
        ++i;
    }
    // Digits: the integer part (group separators allowed after its first
    // digit) and the fraction.
    U192 v;
    int intDigits = 0;    // significant integer digits
    int keptFrac = 0;     // fraction digits in v
    bool anyDigit = false, point = false;
    std::uint64_t last = 0;
    // Once 28 fraction digits are in v, the next goes to last and later non-zero ones set sticky,
    // the form Reduce expects. With at most 29 integer digits v stays below 10^57, which fits 192
    // bits.
    bool sticky = false, pastKept = false;
    for (; i < n; ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            int digit = c - '0';
            if (!point) {
                // Leading zeros don't count toward the 29-digit limit, so a long run of them is no
                // overflow.
                if (intDigits == 0 && digit == 0) continue;  // leading zero
                if (++intDigits > 29) return ParseResult::Overflow;
                v.MulSmall(10);
                v.Add(U192::From(static_cast<u128>(digit)));
            } else {
                if (keptFrac < Decimal::MaxScale) {
                    ++keptFrac;
                    v.MulSmall(10);
                    v.Add(U192::From(static_cast<u128>(digit)));
                } else if (!pastKept) {
                    pastKept = true;
                    last = static_cast<std::uint64_t>(digit);
                } else if (digit != 0) {
                    sticky = true;
                }
            }
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && anyDigit && !point) {
            continue;
        } else {
            break;
        }
    }
    // A digit on either side of the point is enough: ".5" and "5." pass, "." and "-" don't.
    if (!anyDigit) return ParseResult::Format;
    while (i < n && IsWhite(s[i])) ++i;
    // A trailing sign counts only without a leading one: "5-" is -5, "-5-" is a format error.
    if (!signSeen && i < n && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
        while (i < n && IsWhite(s[i])) ++i;
    }
    if (i != n) return ParseResult::Format;
    // A 29-digit integer can still exceed Max96, which only Reduce finds out. The exception must
    // be turned into a result here, because the TryParse callers are noexcept and would otherwise
    // end the program.
    try {
        result = DecimalCalc::Reduce(v, keptFrac, negative, last, sticky);
    } catch (const OverflowError&) {
        return ParseResult::Overflow;
    }
    return ParseResult::Ok;
}

}  // namespace

Decimal Decimal::Parse(std::string_view text) {
    Decimal d;
    switch (ParseDecimal(text, d)) {
        case ParseResult::Ok:
            return d;
        case ParseResult::Overflow:
            // Doesn't return, so control can't fall into the format case.
            ThrowOverflow();
        case ParseResult::Format:
        default:
            throw std::invalid_argument("Input string was not in a correct format.");
    }
}

bool Decimal::TryParse(std::string_view text, Decimal& result) noexcept {
    Decimal d;
    // Parses into a local, so the caller's result is left untouched on failure.
    if (ParseDecimal(text, d) != ParseResult::Ok) return false;
    result = d;
    return true;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) noexcept {
    Decimal d;
    if (ParseDecimal(text, d) != ParseResult::Ok) return std::nullopt;
    return d;
}

// ---- rounding -----------------------------------------------------------------

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MaxScale) {
        throw std::out_of_range("Decimal can only round to between 0 and 28 digits of precision.");
    }
    if (mode != MidpointRounding::ToEven && mode != MidpointRounding::AwayFromZero) {
        throw std::invalid_argument("The value is not a valid MidpointRounding mode.");
    }
    int scale = d.Scale();
    // Already short enough: the value is returned as is, without padding zeros to the requested
    // count.
    if (scale <= decimals) return d;
    u128 p = Pow10[scale - decimals];
    u128 m = DecimalCalc::Mantissa(d);
    u128 q = m / p, r = m % p, half = p / 2;
    // p is at least 10 and even, so half is exact. 2.345 to two decimals gives q = 234 and r = 5:
    // ToEven keeps 2.34, AwayFromZero gives 2.35.
    bool up = mode == MidpointRounding::AwayFromZero ? r >= half : (r > half || (r == half && (q & 1)));
    if (up) ++q;  // cannot overflow: q < 2^96 / 10
    return DecimalCalc::Make(q, decimals, d.IsNegative());
}

Decimal Decimal::Truncate(const Decimal& d) {
    return DecimalCalc::Make(DecimalCalc::Mantissa(d) / Pow10[d.Scale()], 0, d.IsNegative());
}

Decimal Decimal::Floor(const Decimal& d) {
    u128 p = Pow10[d.Scale()];
    u128 m = DecimalCalc::Mantissa(d);
    u128 q = m / p;
    // Truncation moves a negative value up, so a dropped fraction needs one more in magnitude:
    // -1.5 gives -2, 1.5 gives 1.
    if (d.IsNegative() && m % p != 0) ++q;
    return DecimalCalc::Make(q, 0, d.IsNegative());
}

Decimal Decimal::Ceiling(const Decimal& d) {
    u128 p = Pow10[d.Scale()];
    u128 m = DecimalCalc::Mantissa(d);
    u128 q = m / p;
    // The mirror of Floor: 1.5 gives 2, while -1.5 is already rounded up by truncation to -1.
    if (!d.IsNegative() && m % p != 0) ++q;
    return DecimalCalc::Make(q, 0, d.IsNegative());
}

Decimal Decimal::Abs(const Decimal& d) noexcept {
    Decimal r = d;
    r.flags_ &= ~SignMask;
    return r;
}

// ---- arithmetic and comparison ----------------------------------------------------

Decimal Decimal::Add(const Decimal& a, const Decimal& b) { return DecimalCalc::AddSigned(a, b, b.IsNegative()); }
Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) { return DecimalCalc::AddSigned(a, b, !b.IsNegative()); }
Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) { return DecimalCalc::Multiply(a, b); }
Decimal Decimal::Divide(const Decimal& a, const Decimal& b) { return DecimalCalc::Divide(a, b); }
Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) { return DecimalCalc::Remainder(a, b); }

int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    // Zeros are settled first, because a stored zero may carry a sign and any scale and must equal
    // every other zero.
    bool az = a.IsZero(), bz = b.IsZero();
    if (az && bz) return 0;
    bool an = a.IsNegative() && !az, bn = b.IsNegative() && !bz;
    if (an != bn) return an ? -1 : 1;
    if (az) return bn ? 1 : -1;
    if (bz) return an ? -1 : 1;
    int m = DecimalCalc::CompareMagnitude(a, b);
    // For two negative values the larger magnitude is the smaller number, so the order is
    // reversed.
    return an ? -m : m;
}

std::size_t Decimal::Hash() const noexcept {
    // Must agree with Compare: zeros of any sign or scale share one hash.
    if (IsZero()) return 0;
    u128 m = DecimalCalc::Mantissa(*this);
    int scale = Scale();
    // Equal values differ only in trailing zeros: hash the shortest form.
    while (scale > 0) {
        // Once the mantissa fits 64 bits the remaining zeros are stripped with the cheaper
        // division. 1.50 goes from 150 at scale 2 to 15 at scale 1, the same as 1.5.
        if ((m >> 64) == 0) {
            std::uint64_t m64 = static_cast<std::uint64_t>(m);
            while (scale > 0 && m64 % 10 == 0) {
                m64 /= 10;
                --scale;
            }
            m = m64;
            break;
        }
        if (m % 10 != 0) break;
        m /= 10;
        --scale;
    }
    std::uint64_t h = static_cast<std::uint64_t>(m) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(m >> 64) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    // Scale and sign are mixed in after the stripping, so 1.5, 15 and -1.5 feed different input to
    // the hash while equal values still match.
    h ^= static_cast<std::uint64_t>(scale) * 0xC2B2AE3D27D4EB4Full + (IsNegative() ? 0x165667B19E3779F9ull : 0);
    return static_cast<std::size_t>(h ^ (h >> 31));
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.ToString(); }

}  // namespace Korv
