// Decimal arithmetic on the shapes money code uses: whole amounts times small
// multipliers, sums at mixed scales, and the occasional full-precision division.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Decimal.h"

using Korv::Decimal;

namespace {

// Five of the benchmarks here walk a table of 256 whole amounts, 1237 up to 316672, built before
// the timed loop, and pair the next amount with a fixed operand; the other two repeat fixed
// values. The table's length is a power of two, so masking the running index with 255 wraps it
// without a division. Results go through DoNotOptimize, or the compiler could drop the arithmetic
// as unused.
std::vector<Decimal> Amounts() {
    std::vector<Decimal> v;
    for (int i = 1; i <= 256; ++i) v.push_back(Decimal(static_cast<long long>(i) * 1237));
    return v;
}

void BM_MultiplyAmountByMultiplier(benchmark::State& state) {
    auto amounts = Amounts();
    const Decimal multiplier = Decimal::Parse("1.25");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amounts[i++ & 255] * multiplier);
    }
}
BENCHMARK(BM_MultiplyAmountByMultiplier);

void BM_AddMixedScales(benchmark::State& state) {
    auto amounts = Amounts();
    const Decimal fraction = Decimal::Parse("0.005");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amounts[i++ & 255] + fraction);
    }
}
BENCHMARK(BM_AddMixedScales);

void BM_RoundMultipliedAmount(benchmark::State& state) {
    auto amounts = Amounts();
    const Decimal multiplier = Decimal::Parse("1.15");
    std::size_t i = 0;
    for (auto _ : state) {
        // The product has a fraction to round away: 1237 * 1.15 = 1422.55. Every twentieth amount
        // from the tenth on gives a tie, such as 12370 * 1.15 = 14225.5.
        benchmark::DoNotOptimize(Decimal::Round(amounts[i++ & 255] * multiplier));
    }
}
BENCHMARK(BM_RoundMultipliedAmount);

void BM_DivideFullPrecision(benchmark::State& state) {
    auto amounts = Amounts();
    const Decimal three(3);
    std::size_t i = 0;
    for (auto _ : state) {
        // 1237 / 3 never terminates, while every third amount, such as 3711, divides evenly.
        benchmark::DoNotOptimize(amounts[i++ & 255] / three);
    }
}
BENCHMARK(BM_DivideFullPrecision);

void BM_MultiplyWide(benchmark::State& state) {
    // The exact product would need 14 + 25 = 39 decimal places.
    const Decimal a = Decimal::Parse("248893030842043.99250933985407");
    const Decimal b = Decimal::Parse("-492.0595440023126109718620505");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_MultiplyWide);

void BM_CompareMixedScales(benchmark::State& state) {
    auto amounts = Amounts();
    // 121 * 1237 = 149677 is below this and 122 * 1237 = 150914 above, so both outcomes occur.
    const Decimal limit = Decimal::Parse("150000.50");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amounts[i++ & 255] < limit);
    }
}
BENCHMARK(BM_CompareMixedScales);

void BM_ToStringAndParse(benchmark::State& state) {
    const Decimal value = Decimal::Parse("-12345.6789");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decimal::Parse(value.ToString()));
    }
}
BENCHMARK(BM_ToStringAndParse);

}  // namespace
