/*
 * Selects an overload by the exact type of the first argument, a std::function or an Event, and
 * passes the remaining arguments on to it. Nothing is stored here, so one call has no effect on
 * the next.
 */
#pragma once
// Null-safe invocation of optional callbacks and events: an unset callback
// does nothing (or answers the default given), an event with no
// subscribers does nothing.
#include <functional>
#include <type_traits>

#include "core/Event.h"

namespace Korv {

class EventTools {
public:
    static void Fire(const std::function<void()>& action) {
        if (action) action();
    }
    // Only the callback fixes T0: type_identity_t keeps the value out of deduction, so a literal 5
    // converts to a std::int64_t parameter instead of clashing with it.
    template <typename T0>
    static void Fire(const std::function<void(T0)>& action, std::type_identity_t<T0> value0) {
        if (action) action(value0);
    }
    template <typename T0, typename T1>
    static void Fire(const std::function<void(T0, T1)>& action, std::type_identity_t<T0> value0,
                     std::type_identity_t<T1> value1) {
        if (action) action(value0, value1);
    }

    // The caller builds the default in either case, even when the function is set.
    template <typename TResult>
    static TResult Fire(const std::function<TResult()>& function, std::type_identity_t<TResult> defaultValue) {
        return function ? function() : defaultValue;
    }
    template <typename T0, typename TResult>
    static TResult Fire(const std::function<TResult(T0)>& function, std::type_identity_t<T0> value0,
                        std::type_identity_t<TResult> defaultValue) {
        return function ? function(value0) : defaultValue;
    }
    template <typename T0, typename T1, typename TResult>
    static TResult Fire(const std::function<TResult(T0, T1)>& function, std::type_identity_t<T0> value0,
                        std::type_identity_t<T1> value1, std::type_identity_t<TResult> defaultValue) {
        return function ? function(value0, value1) : defaultValue;
    }

    // Every subscriber, in subscription order.
    template <typename... Args>
    static void Fire(const Event<Args...>& event, std::type_identity_t<Args>... values) {
        // Passed on as lvalues, so nothing is moved out before the next subscriber's turn.
        event.Fire(values...);
    }
};

}  // namespace Korv
