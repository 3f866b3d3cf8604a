#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

// Everyday questions to a container. A test or projection may be a pointer to a member, also where the elements are
// handles or pointers.

namespace detail
{
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& handle) {
    handle.GetObject();
    handle.Get();
};
} // namespace detail

/// The first element that passes: the element itself where it is a handle or pointer, else its address. Null for none.
template <class Range, class Test>
[[nodiscard]] auto FindFirst(Range&& range, Test test)
{
    using Element = std::ranges::range_value_t<Range>;
    const auto found = std::ranges::find_if(range, test);
    if constexpr (detail::PointerLike<Element>)
        return found == std::ranges::end(range) ? Element() : *found;
    else
    {
        static_assert(std::is_lvalue_reference_v<Range>, "The address would dangle");
        return found == std::ranges::end(range) ? nullptr : std::addressof(*found);
    }
}

/// As in `FindBy(m_Mines, &MineLogic::Id, id)`.
template <class Range, class Projection, class Key>
[[nodiscard]] auto FindBy(Range&& range, Projection projection, const Key& key)
{
    return FindFirst(std::forward<Range>(range),
                     [&](const auto& element) { return std::invoke(projection, element) == key; });
}

template <class Range, class Element>
[[nodiscard]] bool Contains(const Range& range, const Element& element)
{
    return std::find(std::begin(range), std::end(range), element) != std::end(range);
}

/// -1 when it is not there.
template <class Range, class Element>
[[nodiscard]] int IndexOf(const Range& range, const Element& element)
{
    const auto found = std::find(std::begin(range), std::end(range), element);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range>
[[nodiscard]] int CountOf(const Range& range)
{
    return static_cast<int>(std::size(range));
}

/// Copies of the elements that pass.
template <class Range, class Test>
[[nodiscard]] auto Filtered(const Range& range, Test test)
{
    std::vector<std::ranges::range_value_t<Range>> passed;
    for (const auto& element : range)
        if (std::invoke(test, element))
            passed.push_back(element);
    return passed;
}

template <class Range, class Projection>
[[nodiscard]] auto Mapped(const Range& range, Projection projection)
{
    std::vector<std::decay_t<std::invoke_result_t<Projection&, std::ranges::range_reference_t<const Range>>>> results;
    if constexpr (std::ranges::sized_range<const Range>)
        results.reserve(std::ranges::size(range));
    for (const auto& element : range)
        results.push_back(std::invoke(projection, element));
    return results;
}

template <class Range, class Projection>
[[nodiscard]] auto SumOf(const Range& range, Projection projection)
{
    std::decay_t<std::invoke_result_t<Projection&, std::ranges::range_reference_t<const Range>>> sum{};
    for (const auto& element : range)
        sum += std::invoke(projection, element);
    return sum;
}
