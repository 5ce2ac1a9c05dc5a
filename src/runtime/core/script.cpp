/*
 * Counts the running scripts and holds disposed objects back until none is left. Both `dispose`
 * and the end of a `ScriptScope` try to queue the deletion, which runs from the event loop and
 * checks the count again.
 */
#include "runtime/core/script.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCoreApplication>
#include <QPointer>
#include <vector>

namespace perivane {
namespace {

std::function<void(const QString&)> error_handler;
int running_scripts = 0;
// A `QPointer` turns null when its object is destroyed elsewhere, for example by its parent, so
// nothing is deleted twice.
std::vector<QPointer<QObject>> disposed;
bool gives_memory_back = false;

void give_freed_heap_back() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void delete_disposed_soon() {
    if (running_scripts > 0 || disposed.empty()) return;
    const auto delete_all = [] {
        if (running_scripts > 0) return;  // the last of them to end asks again
        // The list is emptied first, because a destructor may call `dispose` and would otherwise
        // grow the vector during the loop.
        for (const auto& object : std::exchange(disposed, {})) delete object.data();
        if (std::exchange(gives_memory_back, false)) give_freed_heap_back();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), delete_all, Qt::QueuedConnection);
}

}  // namespace

void set_script_error_handler(std::function<void(const QString&)> handler) {
    error_handler = std::move(handler);
}

void report_script_error(const std::exception& error) {
    qCritical("script error: %s", error.what());
    if (error_handler) error_handler(QString::fromUtf8(error.what()));
}

ScriptScope::ScriptScope() {
    ++running_scripts;
}

ScriptScope::~ScriptScope() {
    --running_scripts;
    delete_disposed_soon();
}

void dispose(QObject* object) {
    disposed.emplace_back(object);
    delete_disposed_soon();
}

void dispose_and_give_memory_back(QObject* object) {
    gives_memory_back = true;
    dispose(object);
}

}  // namespace perivane
