/*
 * Keeps entries sorted by creation number, so a lookup is a binary search and a walk meets
 * components in creation order. During a walk Remove only nulls an entry, which keeps the other
 * positions fixed under the cursor. The last Walk to end drops the nulled entries.
 */
#include "engine/ComponentList.h"

#include <algorithm>

namespace engine {

ComponentList::Walk::~Walk() {
    if (--list._walks == 0) list.DropRemoved();
}

std::vector<ComponentList::Entry>::iterator ComponentList::Find(std::uint64_t sequence) {
    return std::lower_bound(_entries.begin(), _entries.end(), sequence,
                            [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
}

std::vector<ComponentList::Entry>::const_iterator ComponentList::Find(
    std::uint64_t sequence) const {
    return std::lower_bound(_entries.begin(), _entries.end(), sequence,
                            [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
}

void ComponentList::Add(Component& component, std::uint64_t sequence) {
    auto it = Find(sequence);
    if (it != _entries.end() && it->sequence == sequence) {
        if (!it->component) {
            it->component = &component;  // back in its old place
            --_holes;
        }
        return;
    }
    // Taken before the insert invalidates the iterator. With the cursor at 3, an insert at 2
    // shifts the visited entry to 4 and the cursor follows; an insert at 4 is still ahead and gets
    // visited.
    const auto at = static_cast<std::size_t>(it - _entries.begin());
    _entries.insert(it, {sequence, &component});
    // Inserted at or before the entry being visited: the walk goes on after that entry.
    if (_walks > 0 && at <= _cursor) ++_cursor;
}

void ComponentList::Remove(const Component& component, std::uint64_t sequence) {
    auto it = Find(sequence);
    // Comparing the pointer too keeps an already nulled entry from being counted in _holes twice.
    if (it == _entries.end() || it->sequence != sequence || it->component != &component) return;
    if (_walks == 0) {
        _entries.erase(it);
        return;
    }
    it->component = nullptr;
    ++_holes;
}

bool ComponentList::Contains(const Component& component, std::uint64_t sequence) const {
    auto it = Find(sequence);
    return it != _entries.end() && it->sequence == sequence && it->component == &component;
}

void ComponentList::DropRemoved() {
    if (_holes == 0) return;
    std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
    _holes = 0;
}

}  // namespace engine
