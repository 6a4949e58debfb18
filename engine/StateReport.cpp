/*
 * Collects named JSON sections from registered callbacks, which run anew at each Collect, so a
 * provider must stay callable until its id is removed.
 */
#include "engine/StateReport.h"

#include <algorithm>

namespace engine {

int StateReport::Add(std::string name, Provider provider) {
    int id = _nextId++;
    _entries.push_back({id, std::move(name), std::move(provider)});
    return id;
}

void StateReport::Remove(int id) {
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

std::string StateReport::Line() const {
    return Collect().dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json StateReport::Collect() const {
    Json out = Json::object();
    // Goes in order of adding, so removing a later namesake uncovers the earlier section.
    for (const Entry& e : _entries)
        out[e.name] = e.provider();
    return out;
}

}  // namespace engine
