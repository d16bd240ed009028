#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that is walked in the order in which its keys were added. It searches in a line, so it suits the few dozen
/// entries of a game table. Adding and erasing move the entries, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> first) {
        for (const auto& [key, value] : first)
            set(key, value);
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool contains(const Key& key) const { return indexOf(key) < size(); }
    /// The value, or null.
    Value* find(const Key& key) { return valueAt(*this, indexOf(key)); }
    const Value* find(const Key& key) const { return valueAt(*this, indexOf(key)); }
    /// Throws std::out_of_range if the key is missing.
    Value& at(const Key& key) { return required(find(key)); }
    const Value& at(const Key& key) const { return required(find(key)); }
    Value valueOr(const Key& key, Value fallback) const {
        const Value* found = find(key);
        return found ? *found : fallback;
    }
    const value_type& entryAt(std::size_t position) const { return entries.at(position); }

    /// Adds the key with a default value if it is missing.
    Value& operator[](const Key& key) {
        if (Value* found = find(key)) return *found;
        return entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    void set(const Key& key, Value value) {
        if (Value* found = find(key)) {
            *found = std::move(value);
        } else {
            entries.emplace_back(key, std::move(value));
        }
    }

    bool erase(const Key& key) {
        const std::size_t index = indexOf(key);
        if (index == size()) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::size_t indexOf(const Key& key) const {
        std::size_t index = 0;
        while (index < size() && !(entries[index].first == key))
            ++index;
        return index;
    }

    static auto* valueAt(auto& map, std::size_t index) {
        return index < map.size() ? &map.entries[index].second : nullptr;
    }

    static auto& required(auto* value) {
        if (!value) throw std::out_of_range("the map has no such key");
        return *value;
    }

    std::vector<value_type> entries;
};

} // namespace engine
