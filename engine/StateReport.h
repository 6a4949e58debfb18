// What a running game reports about itself as JSON (the script command `state`): each module
// adds a named section while it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

class Engine;

class StateReport {
  public:
    explicit StateReport(Engine&) {}
    using Provider = std::function<Json()>;

    // Adds the section `name`; returns an id for Remove. A later Add of the same name wins.
    int Add(std::string name, Provider provider);
    void Remove(int id);
    // Every section, by name.
    Json Collect() const;
    // Collect() as one line of JSON; text that is not valid UTF-8 (bytes quoted from a damaged
    // file) shows as U+FFFD.
    std::string Line() const;

  private:
    struct Entry {
        int id;
        std::string name;
        Provider provider;
    };
    std::vector<Entry> _entries;
    int _nextId = 1;
};

}  // namespace engine
