#pragma once

#include "base/Ranges.h"

#include <functional>
#include <stdexcept>

/// A stack that also takes an element at its bottom. It is walked from the bottom up.
template <class T>
class DoubleStack
{
public:
    void Push(T element) { m_Elements.push_back(std::move(element)); }
    void PushBack(T element) { m_Elements.insert(m_Elements.begin(), std::move(element)); }
    /// Like Pop(), it throws when the stack is empty.
    [[nodiscard]] const T& Peek() const { return m_Elements.at(m_Elements.size() - 1); }
    T Pop()
    {
        T top = Peek();
        m_Elements.pop_back();
        return top;
    }
    [[nodiscard]] int Count() const { return CountOf(m_Elements); }
    void Clear() { m_Elements.clear(); }

    auto begin() const { return m_Elements.begin(); }
    auto end() const { return m_Elements.end(); }

private:
    std::vector<T> m_Elements;
};

namespace QuickSortExtension
{
/// Sorts by the first of the comparisons (negative, zero or positive) that tells two elements apart.
template <class T>
void QuickSort(std::vector<T>& list,
               std::initializer_list<std::function<int(const std::type_identity_t<T>&, const std::type_identity_t<T>&)>>
                   comparisons)
{
    std::ranges::stable_sort(list, [&](const T& a, const T& b) {
        for (const auto& compare : comparisons)
            if (const int order = compare(a, b); order != 0)
                return order < 0;
        return false;
    });
}
} // namespace QuickSortExtension

namespace SequenceUtility
{
/// A view of the elements up to and including the first for which `goesOn` is false.
template <class Range, class Test>
[[nodiscard]] auto TakeUntil(const Range& source, Test goesOn)
{
    const auto last = std::ranges::find_if_not(source, goesOn);
    return std::ranges::subrange(std::begin(source), std::ranges::next(last, 1, std::end(source)));
}
} // namespace SequenceUtility
