#pragma once

#include <QStringList>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "runtime/core/object.h"

namespace perivane {

template <class Signature>
class GlobalFunction;

/// Everything that the libraries offer each other, by name: classes, global functions, definitions and structures.
/// Names match without regard to case. Asking for one that nobody registered throws a `ScriptError`.
class Registry {
public:
    static Registry& instance();

    template <std::derived_from<Object> Class>
    void add_class(const QString& name) {
        add(name, Factory([] { return std::make_unique<Class>(); }));
    }

    template <class Signature>
    void add_function(const GlobalFunction<Signature>& declaration, std::type_identity_t<Signature>* function) {
        add(declaration.name(), function);
    }

    /// Registers a grid definition. `make` is called for each use, so every grid changes only its own copy.
    template <class Definition>
    void add_definition(const QString& name, Definition (*make)()) {
        add(name, make);
    }

    template <class Structure>
    void add_structure(const QString& name) {
        add(name, Structure{});
    }

    bool contains(const QString& name) const { return entries_.contains(name.toLower()); }
    QStringList names() const;

    /// A new object of the class registered as `name`, seen as `Interface`.
    template <class Interface>
    std::unique_ptr<Interface> create(const QString& name) const {
        std::unique_ptr<Object> object = find<Factory>(name)();
        object->class_name_ = name.toLower();
        auto* wanted = dynamic_cast<Interface*>(object.get());
        if (!wanted) throw wrong_kind(name);
        static_cast<void>(object.release());
        return std::unique_ptr<Interface>(wanted);
    }

    template <class Entry>
    const Entry& find(const QString& name) const {
        const auto* entry = std::any_cast<Entry>(&find_any(name));
        if (!entry) throw wrong_kind(name);
        return *entry;
    }

private:
    using Factory = std::function<std::unique_ptr<Object>()>;

    void add(const QString& name, std::any entry);
    const std::any& find_any(const QString& name) const;
    static ScriptError wrong_kind(const QString& name);

    std::map<QString, std::any> entries_;
};

template <class Interface>
std::unique_ptr<Interface> create_object(const QString& name) {
    return Registry::instance().create<Interface>(name);
}

/// The declaration of a function that some library registers. It is called like the function itself.
template <class Result, class... Arguments>
class GlobalFunction<Result(Arguments...)> {
public:
    constexpr explicit GlobalFunction(const char* name) : name_(name) {}

    constexpr const char* name() const { return name_; }

    Result operator()(Arguments... arguments) const {
        return Registry::instance().find<Result (*)(Arguments...)>(name_)(std::forward<Arguments>(arguments)...);
    }

private:
    const char* name_;
};

}  // namespace perivane

/// The one entry point of every library: it adds the library's objects to the registry.
extern "C" void perivane_register(perivane::Registry& registry);
