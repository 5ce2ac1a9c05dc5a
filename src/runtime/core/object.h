#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "runtime/core/script.h"

namespace perivane {

/// The name of a user event, such as "user_cunchu". The program makes each one once, as a constant, so that a misspelt
/// name does not compile.
class UserEvent {
public:
    constexpr explicit UserEvent(const char* name) : name_(name) {}
    constexpr const char* name() const { return name_; }

private:
    const char* name_;
};

/// Anything that can be registered under a name or addressed by the name of an event.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Q_DISABLE_COPY_MOVE(Object)

    /// The name under which the registry made this object; empty for one that was made directly.
    const QString& class_name() const { return class_name_; }

    /// Gives the user event `event` its handler, in place of the one that it had.
    void on(UserEvent event, std::function<void()> handler);
    /// Runs a user event now. False, and nothing happens, when the object has no such event.
    bool trigger(UserEvent event);
    /// Runs a user event after the current handler has returned, unless the object is gone by then.
    void post(UserEvent event);
    /// Whether any object made so far has given `event` a handler. For tests, which look for events that nobody has.
    static bool is_handled_anywhere(UserEvent event);
    /// Runs `call` after the current handler has returned, unless the object is gone by then.
    void post_call(std::function<void()> call);

    /// False once the object has been retired, though it may not have been deleted yet.
    bool is_live() const { return life_ != nullptr; }
    /// Ends the object's life for everybody else: references to it turn null and its events are dropped.
    virtual void retire() { life_.reset(); }

private:
    friend class Registry;
    template <class T>
    friend class Ref;

    QString class_name_;
    std::map<QString, Script<void()>> events_;
    std::shared_ptr<void> life_ = std::make_shared<bool>();
};

/// A reference that turns null when its object is retired or deleted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {  // NOLINT(google-explicit-constructor): assigned like a pointer
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw ScriptError("null object reference");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace perivane
