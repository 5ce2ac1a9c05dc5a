#include "runtime/core/object.h"

#include <QCoreApplication>

namespace perivane {

void Object::on(const QString& event, std::function<void()> handler) {
    events_[event.toLower()] = std::move(handler);
}

bool Object::trigger(const QString& event) {
    const auto found = events_.find(event.toLower());
    if (found == events_.end() || !is_live()) return false;
    found->second();
    return true;
}

void Object::post(const QString& event) {
    post_call([this, event] { trigger(event); });
}

void Object::post_call(std::function<void()> call) {
    const auto deliver = [life = std::weak_ptr(life_), call = std::move(call)] {
        if (!life.expired()) run_script(call);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
}

}  // namespace perivane
