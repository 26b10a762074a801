/*
 * Holds one maker for the whole program in a function-local static, created at its first use, so
 * SetMaker works even during static initialization.
 */
#include "shop/CurrencyFluttering.h"

#include <utility>

namespace Korv {

namespace {
CurrencyFluttering::Maker& TheCurrencyFlutteringMaker() {
    static CurrencyFluttering::Maker maker;
    return maker;
}
}  // namespace

void CurrencyFluttering::SetMaker(Maker maker) { TheCurrencyFlutteringMaker() = std::move(maker); }

CurrencyFluttering* CurrencyFluttering::Make(GameObject* parent, Timing* timing) {
    return TheCurrencyFlutteringMaker() ? TheCurrencyFlutteringMaker()(parent, timing) : nullptr;
}

}  // namespace Korv
