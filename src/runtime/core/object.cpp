/*
 * Keeps each object's event handlers under lower-case names, so case never matters in a lookup,
 * and runs them at once or through Qt's event queue.
 */
#include "runtime/core/object.h"

#include <QCoreApplication>
#include <set>

namespace perivane {
namespace {

/// Every event that some object has had a handler for, in lower case.
std::set<QString>& handled_events() {
    // Made on first use, so it is ready even for handlers set during static initialisation.
    static std::set<QString> events;
    return events;
}

}  // namespace

void Object::on(UserEvent event, std::function<void()> handler) {
    const QString name = QString::fromLatin1(event.name()).toLower();
    handled_events().insert(name);
    events_[name] = std::move(handler);
}

bool Object::trigger(UserEvent event) {
    const auto found = events_.find(QString::fromLatin1(event.name()).toLower());
    // A retired object keeps its handlers in the map, but none runs any more.
    if (found == events_.end() || !is_live()) return false;
    found->second();
    return true;
}

void Object::post(UserEvent event) {
    post_call([this, event] { trigger(event); });
}

bool Object::is_handled_anywhere(UserEvent event) {
    return handled_events().contains(QString::fromLatin1(event.name()).toLower());
}

void Object::post_call(std::function<void()> call) {
    // The queued call holds only a weak reference to the object's life. It is checked on delivery,
    // before `call` can touch a `this` that may be gone.
    const auto deliver = [life = std::weak_ptr(life_), call = std::move(call)] {
        if (!life.expired()) run_script(call);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
}

}  // namespace perivane
