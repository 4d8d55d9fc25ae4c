#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvex {

/// A dictionary that enumerates in the order in which its keys were first added.
/// As with a vector, adding or removing an entry invalidates iterators and references.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> source) : OrderedDictionary(source.begin(), source.end()) {}

    template <class Iterator>
    OrderedDictionary(Iterator first, Iterator last) {
        for (; first != last; ++first)
            Add(first->first, first->second);
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool ContainsKey(const Key& key) const { return positions.contains(key); }

    /// The position of the key, or Count() when it is absent.
    int IndexOf(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? Count() : found->second;
    }

    /// Throws std::out_of_range for an absent key: use Set to insert.
    Value& operator[](const Key& key) { return entries[PositionOf(key)].second; }
    const Value& operator[](const Key& key) const { return entries[PositionOf(key)].second; }

    /// Null for an absent key.
    Value* TryGetValue(const Key& key) { return ContainsKey(key) ? &(*this)[key] : nullptr; }
    const Value* TryGetValue(const Key& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }

    Value GetOr(const Key& key, Value fallback) const { return ContainsKey(key) ? (*this)[key] : fallback; }

    /// Throws std::invalid_argument when the key is already present.
    void Add(const Key& key, Value value) {
        if (!positions.emplace(key, Count()).second) throw std::invalid_argument("Duplicate key " + Describe(key));
        entries.emplace_back(key, std::move(value));
    }

    /// A present key keeps its position; a new one goes to the end.
    void Set(const Key& key, Value value) {
        if (ContainsKey(key)) {
            (*this)[key] = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool Remove(const Key& key) {
        const int removed = IndexOf(key);
        if (removed == Count()) return false;
        positions.erase(key);
        entries.erase(entries.begin() + removed);
        for (int position = removed; position < Count(); ++position)
            positions[entries[position].first] = position;
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

private:
    static std::string Describe(const Key& key) {
        if constexpr (std::is_convertible_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    }

    int PositionOf(const Key& key) const {
        const int position = IndexOf(key);
        if (position == Count()) throw std::out_of_range("Cannot find key " + Describe(key));
        return position;
    }

    template <class T>
    std::vector<T> Column(T Entry::* member) const {
        std::vector<T> column;
        column.reserve(entries.size());
        for (const Entry& entry : entries)
            column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> entries;
    std::unordered_map<Key, int> positions;
};

} // namespace Quorvex
