/*
 * Reads template and scene JSON into a flat list of nodes and makes object trees from it. Includes
 * and overrides are worked in while reading, so the list holds the merged result; templates are
 * cached, scenes and parsed text are not. Making takes two passes: all objects and components
 * first, then their settings, since a setting may refer to an object anywhere in the tree.
 * Building ends, and handlers may run, only after both passes succeed. Parts and overrides
 * remember the file and root they were written under, for messages and for resolving paths.
 */
#include "engine/scene/Prototype.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/MathUtil.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace vorthane {
namespace {

/// Includes deeper than this are taken for a loop.
constexpr int MAX_INCLUDE_DEPTH = 16;

/// The object settings come first: overrides may set those seven.
constexpr std::string_view OBJECT_KEYS[] = {"name",  "tag",        "layer",    "active",  "position", "euler",
                                            "scale", "components", "children", "include", "override", "model"};
// Must equal the number of leading keys from "name" to "scale", because applyOverride searches
// only that far. A new overridable key goes before "components" and raises this count.
constexpr size_t OVERRIDABLE_KEYS = 7;

// An entry keeps the document beside the prototype built from it, so `get` can tell by pointer
// whether the file has been loaded anew. The transparent comparison allows lookup by string_view
// without making a string.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::pair<std::shared_ptr<const Value>, std::shared_ptr<const Prototype>>, std::less<>>
        entries;
};

// The cache is never deleted, so it can still be used while other static objects are being
// destroyed.
Cache& cache() {
    static auto* instance = new Cache();
    return *instance;
}

// Empty until setModelMaker is called; until then, making a node that has a model throws.
Prototype::ModelMaker& modelMaker() {
    static Prototype::ModelMaker maker;
    return maker;
}

// Takes exactly three numbers. The FieldError names only the key; callers add the file and the
// object path.
glm::vec3 vec3(const Value& value, std::string_view key) {
    if (!value.isArray() || value.size() != 3 || !value[0].isNumber() || !value[1].isNumber() || !value[2].isNumber())
        throw FieldError(fmt::format("'{}' must be a list of 3 numbers", key));
    return {value[0].asFloat(), value[1].asFloat(), value[2].asFloat()};
}

/// How many objects of a document include a template: the files that reading it will open, about.
int countIncludes(const Value& node) {
    int count = node.contains("include") ? 1 : 0;
    for (const Value& child : node["children"].items())
        count += countIncludes(child);
    return count;
}

// Accepts a whole number from 0 to below Layers::COUNT, or a layer name. A number out of range is
// not a string, so it becomes -1 and throws like an unknown name.
int layerOf(const Value& value) {
    if (value.isWhole() && value.asInt() >= 0 && value.asInt() < Layers::COUNT)
        return value.asInt();
    const int layer = value.isString() ? Layers::byName(value.asString()) : -1;
    if (layer < 0)
        throw FieldError(fmt::format("unknown layer {}", value.dump()));
    return layer;
}

} // namespace

/// Expands a file into prototype nodes.
class PrototypeBuilder {
public:
    // `included` is called after each included file has been expanded; scene loading counts its
    // progress with it.
    explicit PrototypeBuilder(Prototype& prototype, std::function<void()> included = {})
        : mPrototype(prototype), mIncluded(std::move(included)) {}

    /// `node` is the root of its file.
    static constexpr int NEW_FILE = -1;

    /// `fileRoot` is the node whose file wrote `node` (NEW_FILE: `node` is that root itself), or SCENE_ROOT.
    int expand(const Value& node, const std::string& file, int parent, int fileRoot, int depth) {
        // The order is the rule here. An include is expanded first and supplies the node; this
        // file's settings, components and children are then laid over that same node, and
        // overrides come last. An including object therefore adds no node of its own, and the
        // returned index is that of the included root.
        if (!node.isObject())
            fail(file, parent, "an object must be a JSON object");
        for (const auto& [key, value] : node.members())
            if (std::find(std::begin(OBJECT_KEYS), std::end(OBJECT_KEYS), key) == std::end(OBJECT_KEYS))
                fail(file, parent, fmt::format("unknown object setting '{}'", key));
        int index;
        int overrideRoot;
        if (const Value* include = node.find("include")) {
            if (!include->isString())
                fail(file, parent, "'include' must be a template path");
            // Depth grows with includes only, not with children. Sixteen nested includes are
            // accepted and the next one fails, so a file that includes itself ends here instead of
            // recursing without end.
            if (depth >= MAX_INCLUDE_DEPTH)
                fail(file, parent, fmt::format("includes nest too deep at {} (a loop?)", include->asString()));
            std::shared_ptr<const Value> document;
            try {
                document = Resources::json(include->asString());
            } catch (const std::exception& error) {
                fail(file, parent, fmt::format("cannot include {}: {}", include->asString(), error.what()));
            }
            // Parts point into this document, so the prototype must hold it for as long as they
            // are in use.
            mPrototype.mDocuments.push_back(document);
            index = expand(*document, include->asString() + ".json", parent, NEW_FILE, depth + 1);
            if (mIncluded)
                mIncluded();
            // Paths start at the root of the file that wrote them. If a file with root 0 has a
            // child that includes another file whose root becomes node 3, the included components
            // resolve from 3, while components and overrides written beside the include resolve
            // from 0. In a scene's own file SCENE_ROOT is passed down instead.
            overrideRoot = fileRoot == NEW_FILE ? index : fileRoot;
        } else {
            // Nodes are addressed by index because adding one may move the whole vector; a
            // reference to a node must not be kept across a call to expand.
            index = static_cast<int>(mPrototype.mNodes.size());
            mPrototype.mNodes.emplace_back();
            mPrototype.mNodes[static_cast<size_t>(index)].parent = parent;
            mPrototype.mNodes[static_cast<size_t>(index)].file = file;
            if (parent >= 0)
                mPrototype.mNodes[static_cast<size_t>(parent)].children.push_back(index);
            overrideRoot = fileRoot == NEW_FILE ? index : fileRoot;
        }
        const int partsRoot = overrideRoot;
        // For an included node this overwrites just the settings named beside the include. The
        // FieldError lacks a place, so the file and path are added here.
        try {
            readObject(node, index);
        } catch (const FieldError& error) {
            fail(file, index, error.what());
        }
        if (const Value* model = node.find("model")) {
            if (!model->isString() || model->asString().empty())
                fail(file, index, "'model' must be a model path");
            // Checked while reading, so a missing model fails before an object has been made.
            if (!Resources::exists(model->asString(), {".glb"}))
                fail(file, index, fmt::format("missing model {}", model->asString()));
            mPrototype.mNodes[static_cast<size_t>(index)].model = model->asString();
        }
        if (const Value* components = node.find("components")) {
            if (!components->isArray())
                fail(file, index, "'components' must be a list");
            for (const Value& component : components->items())
                addPart(component, file, index, partsRoot);
        }
        if (const Value* children = node.find("children")) {
            if (!children->isArray())
                fail(file, index, "'children' must be a list");
            for (const Value& child : children->items())
                expand(child, file, index, partsRoot, depth);
        }
        // Applied after the children, so an override path can also reach a child added beside the
        // include.
        if (const Value* overrides = node.find("override")) {
            if (!node.contains("include"))
                fail(file, index, "'override' needs an 'include'");
            if (!overrides->isObject())
                fail(file, index, "'override' must be an object");
            for (const auto& [key, value] : overrides->members())
                applyOverride(file, index, overrideRoot, key, value);
        }
        return index;
    }

    // A negative node leaves the object path out, as for the root of a file or the scene itself.
    [[noreturn]] void fail(const std::string& file, int node, std::string_view what) const {
        const std::string where = node >= 0 ? mPrototype.nodePath(node) : std::string();
        throw LoadError(where.empty() ? fmt::format("{}: {}", file, what)
                                      : fmt::format("{}: {}: {}", file, where, what));
    }

private:
    // Writes only the settings that are present. Both including and overriding rely on this: what
    // they do not mention keeps the value from the included file.
    void readObject(const Value& node, int index) {
        Prototype::Node& target = mPrototype.mNodes[static_cast<size_t>(index)];
        if (const Value* name = node.find("name"))
            target.name = name->asString();
        if (const Value* tag = node.find("tag"))
            target.tag = tag->asString();
        if (const Value* layer = node.find("layer"))
            target.layer = layerOf(*layer);
        if (const Value* active = node.find("active")) {
            if (!active->isBool())
                throw FieldError("'active' must be true or false");
            target.active = active->asBool();
        }
        if (const Value* position = node.find("position"))
            target.position = vec3(*position, "position");
        if (const Value* euler = node.find("euler"))
            target.rotation = eulerToQuat(vec3(*euler, "euler"));
        if (const Value* scale = node.find("scale"))
            target.scale = vec3(*scale, "scale");
    }

    void addPart(const Value& component, const std::string& file, int index, int root) {
        const Value* type = component.find("type");
        if (!component.isObject() || !type || !type->isString())
            fail(file, index, "a component needs a \"type\"");
        const ComponentType* found = Registry::find(type->asString());
        if (!found)
            fail(file, index, fmt::format("unknown component {}", type->asString()));
        Prototype::Part part;
        part.type = found;
        // Points into a document kept in mDocuments and copies nothing, so `component` must not be
        // a temporary.
        part.settings = &component;
        part.root = root;
        part.file = file;
        mPrototype.mNodes[static_cast<size_t>(index)].parts.push_back(std::move(part));
    }

    /// "Path/Below/Component.setting" or "Path/Below/active" (object settings); no path for the included root.
    void applyOverride(const std::string& file, int index, int root, const std::string& key, const Value& value) {
        // "Panel/Title/Label.text" splits at the last slash into the path "Panel/Title" and
        // "Label.text", which the first dot later splits into component and setting. A last part
        // without a dot, such as "active", is an object setting.
        const size_t slash = key.rfind('/');
        const std::string_view path =
            slash == std::string::npos ? std::string_view() : std::string_view(key).substr(0, slash);
        const std::string_view last =
            slash == std::string::npos ? std::string_view(key) : std::string_view(key).substr(slash + 1);
        int target = index;
        // For "A/B" the first round reads A from 0 to 1 and moves to 2, the second reads B up to
        // 3, and start 4 ends the loop. An empty path skips it, leaving the included root as the
        // target. Among children of the same name the first is taken.
        for (size_t start = 0; !path.empty() && start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string_view name = path.substr(start, end - start);
            int next = -1;
            for (int child : mPrototype.mNodes[static_cast<size_t>(target)].children)
                if (mPrototype.mNodes[static_cast<size_t>(child)].name == name) {
                    next = child;
                    break;
                }
            if (next < 0)
                fail(file, index, fmt::format("override '{}': no object '{}'", key, name));
            target = next;
            start = end + 1;
        }
        const size_t dot = last.find('.');
        if (dot == std::string_view::npos) {
            if (std::find(std::begin(OBJECT_KEYS), std::begin(OBJECT_KEYS) + OVERRIDABLE_KEYS, last) ==
                std::begin(OBJECT_KEYS) + OVERRIDABLE_KEYS)
                fail(file, index, fmt::format("override '{}': not an object setting", key));
            // Wrapping the value as an object with one key sends it through the same checks as a
            // setting in a file, and leaves the node's others alone.
            Value object = Value::object();
            object.set(last, value);
            try {
                readObject(object, target);
            } catch (const FieldError& error) {
                fail(file, index, fmt::format("override '{}': {}", key, error.what()));
            }
            return;
        }
        const std::string_view typeName = last.substr(0, dot);
        const std::string_view setting = last.substr(dot + 1);
        // Only the first component of that type is reached; further ones of the same type on the
        // object cannot be overridden this way.
        for (Prototype::Part& part : mPrototype.mNodes[static_cast<size_t>(target)].parts)
            if (part.type->name == typeName) {
                // Included files are expanded before the files that include them, so the outermost
                // override is appended last and wins when the list is searched from the back.
                part.overrides.push_back({std::string(setting), value, root, file});
                return;
            }
        fail(file, index, fmt::format("override '{}': the object has no {}", key, typeName));
    }

    Prototype& mPrototype;
    std::function<void()> mIncluded;
};

/// Settings of one component for the field reader: overrides first, the newest winning, then the file's own.
class PrototypeSource : public FieldSource {
public:
    PrototypeSource(const Prototype& prototype, const Prototype::Part& part, const std::vector<Object*>& made)
        : mPrototype(prototype), mPart(part), mMade(made) {}

    // Besides finding the value, this sets mRoot to the root of whoever wrote it. An object path
    // in an override thus starts in the overriding file, not in the file that wrote the component.
    const Value* find(std::string_view key) override {
        for (auto it = mPart.overrides.rbegin(); it != mPart.overrides.rend(); ++it)
            if (it->key == key) {
                mRoot = it->root;
                return &it->value;
            }
        mRoot = mPart.root;
        if (key == "type")
            return nullptr;
        return mPart.settings->find(key);
    }

    Object& resolve(std::string_view key, std::string_view path) override {
        // The key was looked up just before; its layer decides where the path starts.
        find(key);
        return mPrototype.resolve(mMade, mRoot, path, key);
    }

    // Must run after describe, which is what fills `used`. A setting that the component did not
    // ask for is an error, so a misspelt key does not pass unnoticed; for an override the message
    // also names the file it came from.
    void checkAllUsed(std::span<const std::string_view> used) override {
        const auto known = [&](std::string_view key) { return std::find(used.begin(), used.end(), key) != used.end(); };
        for (const auto& [key, value] : mPart.settings->members())
            if (key != "type" && !known(key))
                throw FieldError(fmt::format("{} has no setting '{}'", mPart.type->name, key));
        for (const auto& override : mPart.overrides)
            if (!known(override.key))
                throw FieldError(fmt::format("{} has no setting '{}' (overridden in {})", mPart.type->name,
                                             override.key, override.file));
    }

private:
    // These refer to the caller's data, so a source must not outlive the prototype or the list of
    // made objects.
    const Prototype& mPrototype;
    const Prototype::Part& mPart;
    const std::vector<Object*>& mMade;
    // Belongs to the key looked up last; resolve repeats the lookup so that it fits the key at
    // hand.
    int mRoot = 0;
};

std::shared_ptr<const Prototype> Prototype::get(std::string_view path) {
    std::shared_ptr<const Value> document = Resources::json(path);
    Cache& all = cache();
    {
        // A hit needs the same document pointer as well as the same path, so a reloaded file is
        // expanded again. The lock is released before expanding: two threads may build the same
        // template at once, and the later one replaces the entry while both results stay usable.
        std::lock_guard lock(all.mutex);
        if (const auto it = all.entries.find(path); it != all.entries.end() && it->second.first == document)
            return it->second.second;
    }
    auto prototype = std::make_shared<Prototype>();
    prototype->mFile = std::string(path) + ".json";
    prototype->mDocuments.push_back(document);
    PrototypeBuilder builder(*prototype);
    prototype->mRoots.push_back(builder.expand(*document, prototype->mFile, -1, PrototypeBuilder::NEW_FILE, 0));
    std::lock_guard lock(all.mutex);
    all.entries[std::string(path)] = {document, prototype};
    return prototype;
}

// The result is not cached, and `file` is taken as it stands, without an added ".json".
std::shared_ptr<const Prototype> Prototype::parse(std::string_view text, std::string_view file) {
    auto document = std::make_shared<const Value>(Value::parse(text, file));
    auto prototype = std::make_shared<Prototype>();
    prototype->mFile = std::string(file);
    prototype->mDocuments.push_back(document);
    PrototypeBuilder builder(*prototype);
    prototype->mRoots.push_back(builder.expand(*document, prototype->mFile, -1, PrototypeBuilder::NEW_FILE, 0));
    return prototype;
}

std::shared_ptr<const Prototype> Prototype::scene(std::string_view path, const std::function<void(float)>& progress) {
    std::shared_ptr<const Value> document = Resources::json(path);
    auto prototype = std::make_shared<Prototype>();
    prototype->mFile = std::string(path) + ".json";
    prototype->mDocuments.push_back(document);
    // The scene's own file counts as one; included files found below its own includes push past the estimate, so
    // the fraction is held just under the end until the whole scene is read.
    int expected = 1;
    for (const Value& object : (*document)["objects"].items())
        expected += countIncludes(object);
    int read = 1;
    if (progress)
        progress(1.0f / static_cast<float>(expected));
    PrototypeBuilder builder(*prototype, [&] {
        // With two including objects `expected` is 3, so the reports are 1/3, 2/3 and then 0.99 in
        // place of 3/3. The final 1 is left to the caller.
        ++read;
        if (progress)
            progress(std::min(static_cast<float>(read) / static_cast<float>(expected), 0.99f));
    });
    if (!document->isObject())
        builder.fail(prototype->mFile, -1, "a scene must be a JSON object");
    for (const auto& [key, value] : document->members())
        if (key != "objects")
            builder.fail(prototype->mFile, -1, fmt::format("unknown scene setting '{}'", key));
    const Value& objects = (*document)["objects"];
    if (!objects.isArray())
        builder.fail(prototype->mFile, -1, "a scene needs a list of \"objects\"");
    // SCENE_ROOT makes paths written in the scene file start with the name of a scene root, so one
    // object can refer to another tree of the scene.
    for (const Value& object : objects.items())
        prototype->mRoots.push_back(builder.expand(object, prototype->mFile, -1, SCENE_ROOT, 0));
    return prototype;
}

void Prototype::setModelMaker(ModelMaker maker) {
    modelMaker() = std::move(maker);
}

// Prototypes still held elsewhere live on through their shared pointers; the next `get` builds a
// new one.
void Prototype::clearCache() {
    Cache& all = cache();
    std::lock_guard lock(all.mutex);
    all.entries.clear();
}

// Climbs the parent links and puts each name in front: C under B under A gives "A/B/C". A negative
// index gives an empty path.
std::string Prototype::nodePath(int index) const {
    std::string path;
    for (int step = index; step >= 0; step = mNodes[static_cast<size_t>(step)].parent)
        path =
            path.empty() ? mNodes[static_cast<size_t>(step)].name : mNodes[static_cast<size_t>(step)].name + "/" + path;
    return path;
}

// Makes the node and all below it in the building state, without settings. `made` must have a
// place for every node, as settings and references later find objects by node index.
Object& Prototype::make(int index, Transform* parent, Scene* scene, std::vector<Object*>& made) const {
    const Node& node = mNodes[static_cast<size_t>(index)];
    Object& object = Lifecycle::makeObject(node.name, parent, scene, true);
    made[static_cast<size_t>(index)] = &object;
    object.setTag(node.tag);
    object.setLayer(node.layer);
    object.setActive(node.active);
    object.transform().setLocalPose(node.position, node.rotation, node.scale);
    // Components are added in the order of the parts and before the model maker runs, because
    // readSettings pairs the two lists by position. Anything put in front of them would send
    // settings to the wrong component.
    for (const Part& part : node.parts)
        if (!object.addComponent(*part.type))
            throw LoadError(fmt::format("{}: {}: component {} cannot be made from a file", node.file, nodePath(index),
                                        part.type->name));
    if (!node.model.empty()) {
        if (!modelMaker())
            throw LoadError(fmt::format("{}: {}: models need the renderer", node.file, nodePath(index)));
        try {
            modelMaker()(node.model, object.transform());
        } catch (const std::exception& error) {
            throw LoadError(fmt::format("{}: {}: {}", node.file, nodePath(index), error.what()));
        }
    }
    for (int child : node.children)
        make(child, &object.transform(), scene, made);
    return object;
}

// Needs every entry of `made` filled, since a reference may lead to any node of the tree. Field
// errors become LoadErrors that name the file which wrote the component and the object's path.
void Prototype::readSettings(const std::vector<Object*>& made) const {
    for (size_t index = 0; index < mNodes.size(); ++index) {
        const Node& node = mNodes[index];
        const auto components = made[index]->components();
        for (size_t i = 0; i < node.parts.size(); ++i) {
            const Part& part = node.parts[i];
            PrototypeSource source(*this, part, made);
            Fields fields = Fields::reader(source);
            try {
                components[i]->describe(fields);
                source.checkAllUsed(fields.used());
            } catch (const FieldError& error) {
                throw LoadError(fmt::format("{}: {}: {}", part.file, nodePath(static_cast<int>(index)), error.what()));
            }
        }
    }
}

Object& Prototype::resolve(const std::vector<Object*>& made, int root, std::string_view path,
                           std::string_view key) const {
    Object* found = nullptr;
    if (root == SCENE_ROOT) {
        // "UI/Panel/Close" finds the first scene root named UI and then follows "Panel/Close"
        // below it; a path without a slash means the root itself.
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (int index : mRoots)
            if (made[static_cast<size_t>(index)]->name() == first) {
                found = made[static_cast<size_t>(index)];
                break;
            }
        if (found && slash != std::string_view::npos)
            found = found->findChild(path.substr(slash + 1));
    } else {
        Object* start = made[static_cast<size_t>(root)];
        // An empty path or "." means the root object of the file that wrote the reference.
        found = path.empty() || path == "." ? start : start->findChild(path);
    }
    if (!found)
        throw FieldError(fmt::format("'{}' refers to '{}', which is not there", key, path));
    return *found;
}

// Tries out making and settings in a scratch scene without ending the building state, so creation
// handlers do not run. An error is held back until the gathered roots have been destroyed and
// freed, which has to happen before `scratch` goes out of scope.
void Prototype::check() const {
    Scene scratch("check");
    std::vector<Object*> made(mNodes.size(), nullptr);
    std::vector<Object*> roots;
    std::exception_ptr fault;
    try {
        for (int root : mRoots)
            roots.push_back(&make(root, nullptr, &scratch, made));
        readSettings(made);
    } catch (...) {
        fault = std::current_exception();
    }
    for (Object* root : roots)
        Lifecycle::destroy(*root, 0);
    Lifecycle::freeDestroyed();
    if (fault)
        std::rethrow_exception(fault);
}

Object* Prototype::instantiate(Transform* parent, Scene* scene, const std::optional<Pose>& pose) const {
    std::vector<Object*> made(mNodes.size(), nullptr);
    std::vector<Object*> roots;
    try {
        for (int root : mRoots)
            roots.push_back(&make(root, parent, scene, made));
        // The pose is in world space and replaces the file's position and rotation once the object
        // hangs under its parent; scale is kept. Only the first root is moved.
        if (pose && !roots.empty()) {
            roots.front()->transform().setPosition(pose->position);
            roots.front()->transform().setRotation(pose->rotation);
        }
        readSettings(made);
    } catch (...) {
        // Nothing of the tree has run yet; it goes at the end of the frame without a handler call.
        for (Object* root : roots)
            Lifecycle::destroy(*root, 0);
        throw;
    }
    // Starts only when all roots have their settings, so the first handler to run already finds
    // the other trees complete. A scene with no objects yields null.
    for (Object* root : roots)
        Lifecycle::finishBuilding(*root);
    return roots.empty() ? nullptr : roots.front();
}

} // namespace vorthane
