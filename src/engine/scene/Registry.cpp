/*
 * Keeps one process-wide set of component types and handler methods and looks them up by name. A
 * type is first interned by its C++ type, then given its file name by add, and only then can
 * handlers be attached to it. Lookups return nullptr for an unknown name.
 */
#include "engine/scene/Registry.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace vorthane {
namespace {

// byType owns the types, while byName and ordered only point at them, so an entry must stay in
// byType as long as the others name it.
struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::vector<const ComponentType*> ordered;
    std::map<std::string, std::unique_ptr<HandlerMethod>, std::less<>> handlers;
};

Tables& tables() {
    static Tables instance;
    return instance;
}

} // namespace

// The slot is filled on the first request for a type, and later calls return the same object.
// Until add runs, name holds the text from type_info.
ComponentType& ComponentType::intern(const std::type_info& info, std::unique_ptr<Component> (*create)()) {
    auto& slot = tables().byType[std::type_index(info)];
    if (!slot) {
        slot = std::make_unique<ComponentType>();
        slot->name = info.name();
        slot->create = create;
    }
    return *slot;
}

// Repeating a registration under the same name does nothing. Both conflicts throw before a table
// is changed.
void Registry::add(ComponentType& type, std::string name) {
    Tables& all = tables();
    if (type.registered) {
        if (type.name != name)
            throw std::logic_error(fmt::format("component {} registered again as {}", type.name, name));
        return;
    }
    if (all.byName.count(name))
        throw std::logic_error(fmt::format("two components registered as {}", name));
    type.name = std::move(name);
    type.registered = true;
    all.byName.emplace(type.name, &type);
    all.ordered.push_back(&type);
}

void Registry::addHandler(const ComponentType& type, std::string_view name, HandlerMethod::Takes takes,
                          std::function<void(Component&, const HandlerArg&)> invoke) {
    // The key is built from the type's registered name, so type "Door" and method "open" give
    // "Door.open".
    if (!type.registered)
        throw std::logic_error(fmt::format("handler {} of an unregistered component", name));
    auto method = std::make_unique<HandlerMethod>();
    method->owner = &type;
    method->name = fmt::format("{}.{}", type.name, name);
    method->takes = takes;
    method->invoke = std::move(invoke);
    std::string key = method->name;
    tables().handlers[key] = std::move(method);
}

const ComponentType* Registry::find(std::string_view name) {
    const auto& byName = tables().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const HandlerMethod* Registry::findHandler(std::string_view qualifiedName) {
    const auto& handlers = tables().handlers;
    const auto it = handlers.find(qualifiedName);
    return it == handlers.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> Registry::components() {
    return tables().ordered;
}

} // namespace vorthane
