/*
 * Stores what the libraries register in one map keyed by the lower-cased name. Entries are
 * `std::any`, so the templates in the header must ask for the exact type that was stored.
 */
#include "runtime/core/registry.h"

namespace perivane {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

QStringList Registry::names() const {
    QStringList names;
    for (const auto& [name, entry] : entries_) names << name;
    return names;
}

void Registry::add(const QString& name, std::any entry) {
    // `emplace` leaves the first entry untouched, so a repeated name throws without changing the
    // map.
    if (!entries_.emplace(name.toLower(), std::move(entry)).second) {
        throw ScriptError('"' + name + "\" is registered twice");
    }
}

const std::any& Registry::find_any(const QString& name) const {
    const auto found = entries_.find(name.toLower());
    if (found == entries_.end()) throw ScriptError("no library has registered \"" + name + '"');
    return found->second;
}

ScriptError Registry::wrong_kind(const QString& name) {
    return ScriptError('"' + name + "\" is registered as another kind of object");
}

}  // namespace perivane
