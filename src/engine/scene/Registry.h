#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handler.h"

namespace vorthane {

/// Components and their handler methods by the names that scene and template files use. The app registers every
/// kind at start-up (registerEngineComponents and the game's own), before the first file is read.
class Registry {
public:
    template <class T>
    static void component(std::string name) {
        add(componentType<T>(), std::move(name));
    }
    /// A method that files can name as "TypeName.method"; register the component first.
    template <class T>
    static void handler(std::string_view name, void (T::*method)()) {
        addHandler(componentType<T>(), name, HandlerMethod::Takes::Nothing,
                   [method](Component& target, const HandlerArg&) { (static_cast<T&>(target).*method)(); });
    }
    template <class T>
    static void handler(std::string_view name, void (T::*method)(int)) {
        addHandler(componentType<T>(), name, HandlerMethod::Takes::Int,
                   [method](Component& target, const HandlerArg& arg) {
                       (static_cast<T&>(target).*method)(std::get<int>(arg));
                   });
    }
    template <class T>
    static void handler(std::string_view name, void (T::*method)(const std::string&)) {
        addHandler(componentType<T>(), name, HandlerMethod::Takes::Text,
                   [method](Component& target, const HandlerArg& arg) {
                       (static_cast<T&>(target).*method)(std::get<std::string>(arg));
                   });
    }

    static const ComponentType* find(std::string_view name);
    /// By "TypeName.method".
    static const HandlerMethod* findHandler(std::string_view qualifiedName);
    /// Every registered type, in the order of registration.
    static std::vector<const ComponentType*> components();

private:
    static void add(ComponentType& type, std::string name);
    static void addHandler(const ComponentType& type, std::string_view name, HandlerMethod::Takes takes,
                           std::function<void(Component&, const HandlerArg&)> invoke);
};

} // namespace vorthane
