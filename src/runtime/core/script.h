#pragma once

#include <QObject>
#include <QScopedValueRollback>
#include <QString>
#include <functional>
#include <stdexcept>
#include <utility>

namespace perivane {

/// A mistake in the program, such as a name that nobody registered. It ends the running script, not the program.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// Sets who is told of an exception that ended a script.
void set_script_error_handler(std::function<void(const QString& reason)> handler);
void report_script_error(const std::exception& error);

/// Marks the time in which code of a window is on the stack; see `dispose`.
class ScriptScope {
public:
    ScriptScope();
    ~ScriptScope();
    Q_DISABLE_COPY_MOVE(ScriptScope)
};

/// Deletes `object` from the event loop, once no script is running. Unlike `deleteLater`, this is safe while a script
/// of the object waits in a message box, so a window may be closed at any moment.
void dispose(QObject* object);
/// Like `dispose`, for an object that held much memory: once it has been deleted, the heap that it freed goes back to
/// the system, where the allocator would otherwise keep it for the process.
void dispose_and_give_memory_back(QObject* object);

/// Runs an event handler so that no exception reaches Qt. A handler that throws gives the default result.
template <class Handler>
auto run_script(Handler&& handler) -> decltype(handler()) {
    const ScriptScope scope;
    try {
        return std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        report_script_error(error);
        return decltype(handler())();
    }
}

template <class Signature>
class Script;

/// The handler of one event. Assigning replaces the handler that was there.
///
/// A handler that is still running, waiting in a message box say, is not entered again: the event is dropped and gives
/// the default result, as it does when there is no handler.
template <class Result, class... Arguments>
class Script<Result(Arguments...)> {
public:
    Script& operator=(std::function<Result(Arguments...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

    Result operator()(Arguments... arguments) {
        if (!handler_ || running_) return Result();
        const QScopedValueRollback running(running_, true);
        return run_script([&] { return handler_(arguments...); });
    }

private:
    std::function<Result(Arguments...)> handler_;
    bool running_ = false;
};

}  // namespace perivane
