#pragma once

#include "session/overloaded.h"
#include "window/requests.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace fringolab {

// Whether every kind of request is taken by exactly one of the handlers, and
// every handler takes exactly one kind.
template <class Variant, class... Handlers>
struct HandlesEachRequestOnce;

template <class... Kinds, class... Handlers>
struct HandlesEachRequestOnce<std::variant<Kinds...>, Handlers...> {
    template <class Kind>
    static constexpr int handlersOf = (0 + ... + int(std::is_invocable_v<Handlers&, Kind&>));
    template <class Handler>
    static constexpr int kindsOf = (0 + ... + int(std::is_invocable_v<Handler&, Kinds&>));

    static constexpr bool value = ((handlersOf<Kinds> == 1) && ...) && ((kindsOf<Handlers> == 1) && ...);
};

template <class... Handlers>
inline constexpr bool handlesEachRequestOnce = HandlesEachRequestOnce<Request, Handlers...>::value;

// Carries out the requests in order, each by the handler for its kind. A front
// end gives one handler per kind of request, so that a new kind that it does
// not handle stops its build, as does a handler that would take any kind.
template <class... Handlers>
void carryOut(Requests requests, Handlers&&... handlers)
{
    static_assert(handlesEachRequestOnce<Handlers...>,
                  "give carryOut exactly one handler for each kind of Request, and nothing that takes every kind");
    Overloaded<std::decay_t<Handlers>...> handler{std::forward<Handlers>(handlers)...};
    for (Request& request : requests)
        std::visit(handler, request);
}

} // namespace fringolab
