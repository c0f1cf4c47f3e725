/*
 * Keeps key and value pairs in one vector, in the order in which they were added. Both at and
 * operator[] look a key up through find; a missing key makes at throw, while operator[] appends
 * it. No index has to be kept in step, so erase and clear touch the vector alone.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps insertion order. Lookup is linear, and adding a key moves the entries,
/// so a record that is referred to for long belongs in a `shared_ptr`.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Takes the pairs as they are: of two with the same key, both count in size and find returns
    // the first.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("the map has no such key");
        return entry->second;
    }

    // A missing key is appended with a value-initialized Value. The reference lasts until entries
    // are next added or erased.
    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries.emplace_back(key, Value{}).second;
    }

    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    // Order counts: {a, b} and {b, a} are unequal even with the same values.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
