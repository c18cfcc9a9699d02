/*
 * Holds either a T (variant index 0) or an E (index 1), so a function returning Expected can
 * return a plain value or unexpected(err). hasValue() and the bool conversion test the index;
 * value() or error() on the other alternative throws std::bad_variant_access from std::get.
 */
#pragma once
// A value or the error that prevented it; the engines' checks return this instead of showing text.

#include <utility>
#include <variant>

namespace varnelle {

template <class E>
struct Unexpected
{
    E error;
};

// std::decay_t strips references and const, so the wrapper stores the error by value even when it
// is built from an lvalue.
template <class E>
Unexpected<std::decay_t<E>> unexpected(E &&error)
{
    return {std::forward<E>(error)};
}

template <class T, class E>
class Expected
{
public:
    // The alternatives are chosen by index, not by type, so T and E may be the same type.
    Expected(const T &value) : m_v(std::in_place_index<0>, value) {}
    Expected(T &&value) : m_v(std::in_place_index<0>, std::move(value)) {}
    // Templated on G so that an Unexpected of another type converts into E; for example,
    // Unexpected<const char *> can initialise Expected<T, QString>.
    template <class G>
    Expected(Unexpected<G> error) : m_v(std::in_place_index<1>, std::move(error.error))
    {
    }

    bool hasValue() const { return m_v.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    T &value() & { return std::get<0>(m_v); }
    const T &value() const & { return std::get<0>(m_v); }
    // On an rvalue Expected the value is moved out rather than copied.
    T &&value() && { return std::get<0>(std::move(m_v)); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }

    E &error() & { return std::get<1>(m_v); }
    const E &error() const & { return std::get<1>(m_v); }

private:
    std::variant<T, E> m_v;
};

} // namespace varnelle
