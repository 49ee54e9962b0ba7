#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vorthane {

class Component;

/// What the engine knows of a kind of component: the name that scene files use and how to make a new one.
struct ComponentType {
    /// The registered name, or the compiler's name for a type that no file can name.
    std::string name;
    /// Makes a component of this type; null for a type without a default constructor, which cannot be cloned.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool registered = false;

    static ComponentType& intern(const std::type_info& info, std::unique_ptr<Component> (*create)());
};

template <class T>
ComponentType& componentType() {
    static ComponentType& type = ComponentType::intern(typeid(T), []() -> std::unique_ptr<Component> {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    });
    return type;
}

} // namespace vorthane
