/*
 * Gives the shared progressor a way to turn each kind of value into a 64-bit number. The base does
 * the following, storing and adding; these classes supply ParseValue and call Start from their
 * constructors. If the stored last value is 40 and the statistic now stands at 55, Start adds 15
 * to the progress.
 */
#pragma once
// The quest progressors over the three kinds of tracked counter.
#include <cstdint>
#include <string>

#include "quests/TrackedPropertyProgressor.h"

namespace Korv {

class TrackedIntPropertyProgressor : public TrackedPropertyProgressor<std::int32_t> {
public:
    TrackedIntPropertyProgressor(StorageDictionary storage, const TrackedPropertyReadOnly<std::int32_t>& property,
                                 std::int64_t startProgress, std::int32_t currentStateValue)
        : TrackedPropertyProgressor(std::move(storage), property, startProgress, currentStateValue) {
        // Called in this body because the object is now of this class, so the virtual ParseValue
        // call inside Start finds the override.
        Start();
    }

protected:
    // Widened to 64 bits before the base subtracts, so even the step from the lowest to the
    // highest 32-bit value, 4294967295, fits.
    std::int64_t ParseValue(const std::int32_t& value) const override { return value; }
};

class TrackedLongPropertyProgressor : public TrackedPropertyProgressor<std::int64_t> {
public:
    TrackedLongPropertyProgressor(StorageDictionary storage, const TrackedPropertyReadOnly<std::int64_t>& property,
                                  std::int64_t startProgress, std::int64_t currentStateValue)
        : TrackedPropertyProgressor(std::move(storage), property, startProgress, currentStateValue) {
        Start();
    }

protected:
    std::int64_t ParseValue(const std::int64_t& value) const override { return value; }
};

// Counts one currency of a tracked set (0 while the set lacks it).
class TrackedCurrenciesPropertyProgressor : public TrackedPropertyProgressor<CurrenciesPtr> {
public:
    TrackedCurrenciesPropertyProgressor(StorageDictionary storage, const TrackedPropertyReadOnly<CurrenciesPtr>& property,
                                        std::int64_t startProgress, CurrenciesPtr currentStateValue,
                                        std::string currencyType)
        : TrackedPropertyProgressor(std::move(storage), property, startProgress, std::move(currentStateValue)),
          currencyType(std::move(currencyType)) {
        // Start reads the currency through ParseValue, so currencyType has to be initialised
        // before this call.
        Start();
    }

protected:
    std::int64_t ParseValue(const CurrenciesPtr& value) const override {
        // A null set counts as 0, so the first set that arrives afterwards adds its whole amount.
        return value ? value->GetValue(currencyType) : 0;
    }

private:
    // Chosen once at construction; changes to other currencies in the set give a difference of 0.
    std::string currencyType;
};

}  // namespace Korv
