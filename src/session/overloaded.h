#pragma once

namespace fringolab {

// One callable made of several, for std::visit: each alternative goes to the
// one that takes it.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace fringolab
