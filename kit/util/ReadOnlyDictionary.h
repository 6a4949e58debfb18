// A read-only view of a dictionary (std::map or std::unordered_map) owned elsewhere: lookups
// pass through, every mutation throws std::logic_error("This dictionary is read-only").
// The view holds a reference: do not let it outlive the dictionary.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ZRKit {

template <class K, class V, class Map = std::map<K, V>>
class ReadOnlyDictionary {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    const Map& dictionary() const { return *_dictionary; }

    bool ContainsKey(const K& key) const { return _dictionary->find(key) != _dictionary->end(); }
    // Copies the value of `key` into `value`; false (and `value` untouched) when absent.
    bool TryGetValue(const K& key, V& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // The value of `key`, or null when absent.
    const V* Find(const K& key) const {
        auto it = _dictionary->find(key);
        return it == _dictionary->end() ? nullptr : &it->second;
    }
    // The value of `key`; throws std::out_of_range when absent.
    const V& operator[](const K& key) const { return _dictionary->at(key); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_dictionary->size());
        for (const auto& entry : *_dictionary)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(_dictionary->size());
        for (const auto& entry : *_dictionary)
            values.push_back(entry.second);
        return values;
    }
    std::size_t Count() const { return _dictionary->size(); }
    // Whether the dictionary holds `entry.first` with a value equal to `entry.second`.
    bool Contains(const std::pair<const K, V>& entry) const {
        auto it = _dictionary->find(entry.first);
        return it != _dictionary->end() && it->second == entry.second;
    }
    // Copies every entry into `out` from `index` on; throws std::out_of_range when `out` is too
    // short.
    void CopyTo(std::vector<std::pair<K, V>>& out, std::size_t index) const {
        if (index > out.size() || out.size() - index < _dictionary->size())
            throw std::out_of_range("CopyTo: the destination is too short");
        for (const auto& entry : *_dictionary)
            out[index++] = {entry.first, entry.second};
    }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }
    static constexpr bool IsReadOnly() { return true; }

    // Mutations: each throws std::logic_error("This dictionary is read-only").
    [[noreturn]] void Add(const K&, const V&) { Refuse(); }
    [[noreturn]] void Add(const std::pair<const K, V>&) { Refuse(); }
    [[noreturn]] bool Remove(const K&) { Refuse(); }
    [[noreturn]] bool Remove(const std::pair<const K, V>&) { Refuse(); }
    // The indexer's write.
    [[noreturn]] void Set(const K&, const V&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

  private:
    [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

    const Map* _dictionary;
};

// ReadOnlyDictionary view(someUnorderedMap) picks the map type by itself.
template <class Map>
ReadOnlyDictionary(const Map&)
    -> ReadOnlyDictionary<typename Map::key_type, typename Map::mapped_type, Map>;

}  // namespace ZRKit
