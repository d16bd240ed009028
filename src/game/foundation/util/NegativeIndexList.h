#pragma once

#include <span>
#include <vector>

namespace game {

/// A view of a list in which -1 is the first element, -2 the second, and so on: the way floors are numbered.
template <class T>
class NegativeIndexList {
public:
    NegativeIndexList() = default;
    explicit NegativeIndexList(const std::vector<T>& list) : list(&list) {}

    /// An empty value for an index from 0 up. Throws for one below the last floor.
    T Item(int index) const { return index < 0 && list ? list->at(static_cast<std::size_t>(~index)) : T{}; }
    T operator[](int index) const { return Item(index); }
    int Count() const { return static_cast<int>(CombinedList().size()); }

    std::span<const T> CombinedList() const { return list ? std::span<const T>(*list) : std::span<const T>(); }
    auto begin() const { return CombinedList().begin(); }
    auto end() const { return CombinedList().end(); }

private:
    const std::vector<T>* list = nullptr;
};

} // namespace game
