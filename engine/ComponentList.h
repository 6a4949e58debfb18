// The components one per-frame call goes to (Start, Update), in the order they were created,
// kept up to date as components come and go so that a frame visits only those with something
// to do. It may change while it is walked: a component removed is skipped, one added after the
// walk's position is reached in the same walk, one added before it waits for the next walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
  public:
    // Adds `component` (created as the `sequence`-th) if it is not in the list.
    void Add(Component& component, std::uint64_t sequence);
    // Removes it if it is in the list.
    void Remove(const Component& component, std::uint64_t sequence);
    bool Contains(const Component& component, std::uint64_t sequence) const;
    // The components in the list.
    std::size_t size() const { return _entries.size() - _holes; }

    // Calls `visit(component)` for every component in the list, in creation order.
    template <class Visit>
    void ForEach(Visit&& visit) {
        Walk walk(*this);
        for (_cursor = 0; _cursor < _entries.size(); ++_cursor)
            if (Component* c = _entries[_cursor].component) visit(*c);
    }

  private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;  // null: removed, dropped when no walk runs
    };
    // Marks a walk; the removed entries are dropped when it ends (also by an exception).
    struct Walk {
        ComponentList& list;
        explicit Walk(ComponentList& l) : list(l) { ++list._walks; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    std::vector<Entry>::iterator Find(std::uint64_t sequence);
    std::vector<Entry>::const_iterator Find(std::uint64_t sequence) const;
    void DropRemoved();

    std::vector<Entry> _entries;  // by sequence
    std::size_t _holes = 0;       // entries removed and not yet dropped
    std::size_t _cursor = 0;      // the entry a walk is at
    int _walks = 0;
};

}  // namespace engine
