// Shortcuts on std::vector: emptiness, ends, stack and queue removal, and an in-place shuffle
// drawn from the run's one seedable generator (engine::Random::Global()).
//
// A "missing list" is a null pointer: the pointer overloads accept one.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace ZRKit::ListEx {

// Whether the list is missing or has no elements.
template <class T>
bool IsEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}
template <class T>
bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}
template <class T>
bool IsNotEmpty(const std::vector<T>* list) {
    return !IsEmpty(list);
}
template <class T>
bool IsNotEmpty(const std::vector<T>& list) {
    return !list.empty();
}

// The first / last element, or null for an empty list. Do not keep the pointer across a change
// of the list.
template <class T>
T* First(std::vector<T>& list) {
    return list.empty() ? nullptr : &list.front();
}
template <class T>
const T* First(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.front();
}
template <class T>
T* Last(std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
}
template <class T>
const T* Last(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
}

namespace detail {
// A null element (null pointer, empty handle) is "missing": Pop and Shift leave it in place.
template <class T>
bool IsMissing(const T& element) {
    if constexpr (requires { element == nullptr; })
        return element == nullptr;
    else
        return false;
}
}  // namespace detail

// Removes and returns the last element; nothing, and no change, when the list is empty or the
// last element is missing.
template <class T>
std::optional<T> Pop(std::vector<T>& list) {
    if (list.empty() || detail::IsMissing(list.back())) return std::nullopt;
    std::optional<T> element(std::move(list.back()));
    list.pop_back();
    return element;
}

// Removes and returns the first element; nothing, and no change, when the list is empty or the
// first element is missing.
template <class T>
std::optional<T> Shift(std::vector<T>& list) {
    if (list.empty() || detail::IsMissing(list.front())) return std::nullopt;
    std::optional<T> element(std::move(list.front()));
    list.erase(list.begin());
    return element;
}

// Shuffles in place (Fisher-Yates: for n from the count down to 2, swap element n - 1 with an
// element picked uniformly in [0, n)) and returns the list.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    auto& random = engine::Random::Global();
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        int j = random.Range(0, n);
        using std::swap;
        swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n - 1)]);
    }
    return list;
}

}  // namespace ZRKit::ListEx
