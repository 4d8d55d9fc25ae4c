/*
 * Gives nlohmann's basic_json a vector of pairs to hold an object's members, in place of its
 * default sorted map. JsonMembers adds the map-like calls on top of the vector, and lookup,
 * insertion and erasure by key all go through find. Since the members lie in one block, adding or
 * erasing one can invalidate iterators and references to others.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvex {

// The allocator arrives bound to pairs with a const key, while the vector stores pairs with a
// plain one. A vector's allocator must match its element type, hence the rebind.
template <class Key, class T, class Allocator>
using JsonMemberList =
    std::vector<std::pair<Key, T>, typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<Key, T>>>;

/// The members of a JSON object in the order in which they were added, found by a walk, as objects are small. A
/// member's key is not const, so that a growing object moves its members rather than copying each one's whole tree.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct JsonMembers : JsonMemberList<Key, T, Allocator> {
    using Container = JsonMemberList<Key, T, Allocator>;
    using key_type = Key;
    using mapped_type = T;
    using key_compare = std::equal_to<>;
    using typename Container::const_iterator;
    using typename Container::iterator;
    using typename Container::size_type;
    using typename Container::value_type;

    JsonMembers() = default;
    // Takes the members as they come, without the search that emplace makes, so the keys should
    // already differ: find would reach only the first of two equal ones.
    template <class It>
    JsonMembers(It first, It last) : Container(first, last) {}
    JsonMembers(std::initializer_list<value_type> members) : Container(members) {}

    // K can be anything that compares with Key, so a string literal is looked up without first
    // building a std::string.
    template <class K>
    iterator find(const K& key) {
        for (auto it = this->begin(); it != this->end(); ++it)
            if (it->first == key) return it;
        return this->end();
    }

    template <class K>
    const_iterator find(const K& key) const {
        for (auto it = this->begin(); it != this->end(); ++it)
            if (it->first == key) return it;
        return this->end();
    }

    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }

    // A key that is present keeps its value and its place: with a = 1 stored, emplacing a = 2
    // returns the old member and false. Nothing is forwarded before the search, so a refused call
    // leaves its arguments unmoved.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const auto found = find(key); found != this->end()) return {found, false};
        this->emplace_back(std::forward<K>(key), std::forward<V>(value));
        return {std::prev(this->end()), true};
    }

    template <class K>
    T& operator[](K&& key) {
        // A missing key is appended with a default T, which is null for Json. The reference holds
        // only until the vector next reallocates or shifts its members.
        return emplace(std::forward<K>(key), T()).first->second;
    }

    template <class K>
    const T& operator[](const K& key) const {
        // A const object can't gain a member, so a missing key throws here.
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        if (const auto found = find(key); found != this->end()) return found->second;
        throw std::out_of_range("key not found");
    }

    template <class K>
    const T& at(const K& key) const {
        if (const auto found = find(key); found != this->end()) return found->second;
        throw std::out_of_range("key not found");
    }

    iterator erase(const_iterator position) { return Container::erase(position); }
    iterator erase(const_iterator first, const_iterator last) { return Container::erase(first, last); }

    // Without this constraint a plain iterator would match the template exactly and win over the
    // overload that needs a conversion to const_iterator, and would then be compared with the
    // keys.
    template <class K>
        requires(!std::convertible_to<K, const_iterator>)
    size_type erase(const K& key) {
        const auto found = find(key);
        if (found == this->end()) return 0;
        Container::erase(found);
        return 1;
    }

    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(std::move(member.first), std::move(member.second));
    }

    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }

    // Each member passes through the single insert, so the first of two equal keys wins, and so
    // does one already stored.
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first)
            insert(*first);
    }
};

/// Key order carries meaning in the backend's documents. Source files include <nlohmann/json.hpp> for the definition.
using Json = nlohmann::basic_json<JsonMembers>;

/// A value handed over whole (core/SharedJson.h).
struct SharedJson;

} // namespace Quorvex
