/*
 * Reads a model's TOML source and unfolds its repeats, mirrors and includes into one flat Model.
 * load turns a file into a Pending, where bones, parents and colours are still names, and goes
 * through include into load again for an included model. Names are kept that long because
 * prefixes, mirroring and recolouring still change them. Once everything is gathered, read sorts
 * the bones parents first, swaps names for indices and linear colours, and fits the bones'
 * colliders to their shapes. Each pending bone and shape carries its file and line, so late errors
 * can still point at the source.
 */
#include "bake/model/ModelReader.h"

#include "bake/model/Solid.h"
#include "bake/model/TomlFields.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

namespace vorthane::bake {
namespace {

// Multiplied from the left, this mirrors a shape after its own placement, so it crosses the x = 0
// plane of its bone and not its own middle.
const glm::mat4 MIRROR = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));

glm::mat4 placement(TomlFields& fields) {
    const glm::vec3 at = fields.vec3("at", glm::vec3(0));
    const glm::quat rotation = eulerDegrees(fields.vec3("rotate", glm::vec3(0)));
    const glm::vec3 scale = fields.scale("scale");
    // Scale acts first, then the rotation, then the move, the same order as in Bone::local.
    return glm::translate(glm::mat4(1), at) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
}

std::optional<Collider> readCollider(TomlFields& fields) {
    std::optional<TomlFields> table = fields.subtable("collider");
    if (!table)
        return std::nullopt;
    Collider collider;
    const std::string shape = table->text("shape", "box");
    if (shape == "box" && table->flag("fit", false)) {
        // A fitted box cannot be measured yet, since the shapes are still unread. For a bone, read
        // fills in the centre and size at its end; until then they hold their defaults.
        collider.fit = static_cast<float>(table->number("pad", 0));
    } else if (shape == "box") {
        collider.center = table->vec3("center", glm::vec3(0));
        collider.size = table->vec3("size", glm::vec3(1));
        if (glm::any(glm::lessThanEqual(collider.size, glm::vec3(0))))
            table->fail("size", "must be above zero in each direction");
    } else if (shape == "mesh") {
        collider.shape = Collider::Shape::Mesh;
    } else {
        table->fail("shape", "must be \"box\" or \"mesh\"");
    }
    table->finish();
    return collider;
}

void readKind(TomlFields& fields, Shape& shape) {
    // Each `has` counts as 0 or 1, so the sum is the number of kinds given; none fails just as two
    // do.
    const int kinds = fields.has("box") + fields.has("extrude") + fields.has("lathe");
    if (kinds != 1)
        fields.fail(nullptr, "a shape needs exactly one of box, extrude and lathe");
    if (fields.has("box")) {
        shape.kind = ShapeKind::Box;
        shape.size = fields.vec3("box", glm::vec3(1));
        if (glm::any(glm::lessThanEqual(shape.size, glm::vec3(0))))
            fields.fail("box", "must be above zero in each direction");
        shape.bevel = static_cast<float>(fields.number("bevel", 0));
        // The taper may be one number for both directions or a pair: 0.5 means (0.5, 0.5). Without
        // it the sides stay straight, and zero is allowed, which draws the top in to a line or a
        // point.
        const toml::node* taper = fields.table().get("taper");
        shape.taper = taper && taper->is_number() ? glm::vec2(static_cast<float>(*fields.number("taper")))
                                                  : fields.vec2("taper", glm::vec2(1));
        if (glm::any(glm::lessThan(shape.taper, glm::vec2(0))))
            fields.fail("taper", "cannot be below zero");
        shape.shift = fields.vec2("shift", glm::vec2(0));
    } else if (fields.has("extrude")) {
        shape.kind = ShapeKind::Extrude;
        shape.outline = fields.points("extrude", 3);
        shape.round = static_cast<float>(fields.number("round", 0));
        shape.roundSteps = fields.integer("round_steps", 2, 1, 8);
        if (shape.round < 0)
            fields.fail("round", "cannot be below zero");
        shape.depth = static_cast<float>(fields.number("depth", 0.1));
        if (shape.depth <= 0)
            fields.fail("depth", "must be above zero");
        shape.bevel = static_cast<float>(fields.number("bevel", 0));
        const std::string axis = fields.text("axis", "z");
        // The length is tested first, so an empty text fails before its first character is looked
        // at. The letters are consecutive, which makes "z" axis 2 below.
        if (axis.size() != 1 || axis[0] < 'x' || axis[0] > 'z')
            fields.fail("axis", "must be \"x\", \"y\" or \"z\"");
        shape.axis = axis[0] - 'x';
    } else {
        shape.kind = ShapeKind::Lathe;
        shape.profile = fields.points("lathe", 2);
        shape.segments = fields.integer("segments", 8, 3, 64);
        // Zero is allowed, so that a profile can close on the axis.
        for (const glm::vec2& point : shape.profile)
            if (point.x < 0)
                fields.fail("lathe", "a radius cannot be below zero");
    }
    // Box and extrude share this check; a lathe does not read a bevel and keeps the default of
    // zero.
    if (shape.bevel < 0)
        fields.fail("bevel", "cannot be below zero");
}

/// The copies that `repeat` asks for: each step applies the step's placement once more.
std::vector<glm::mat4> repeats(TomlFields& fields, glm::mat4 transform) {
    std::vector<glm::mat4> copies = {transform};
    for (TomlFields& step : fields.tables("repeat")) {
        // The count includes the original, so 1 adds nothing.
        const int count = step.integer("count", 2, 1, 256);
        const glm::mat4 delta = placement(step);
        step.finish();
        std::vector<glm::mat4> more;
        for (const glm::mat4& copy : copies) {
            glm::mat4 moved = copy;
            // The step is applied from the left, in the bone's space: a shape at x = 1 with a step
            // of 2 along x and a count of 3 lands at 1, 3 and 5. A step that rotates therefore
            // turns the copies about the bone's origin, and eight steps of 45 degrees make a ring.
            for (int index = 0; index < count; ++index, moved = delta * moved)
                more.push_back(moved);
        }
        // The next step repeats everything made so far, so counts multiply: 3 and then 2 give a
        // grid of 6.
        copies = std::move(more);
    }
    return copies;
}

} // namespace

std::optional<glm::vec3> parseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    glm::vec3 color;
    for (int channel = 0; channel < 3; ++channel) {
        unsigned value = 0;
        // Channel 1 takes the two digits from position 3. In "#ff8000" these are "80", which gives
        // 8 * 16 + 0 = 128.
        for (char digit : text.substr(1 + 2 * static_cast<size_t>(channel), 2)) {
            const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                               : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                               : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                              : -1;
            if (nibble < 0)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(nibble);
        }
        const float srgb = static_cast<float>(value) / 255.0f;
        // Undoes the sRGB curve, whose darkest part is a straight line: bytes up to 10 take the
        // division and the rest the power. 128 is about 0.502 in sRGB and 0.216 in linear light.
        color[channel] = srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
    }
    return color;
}

std::filesystem::path ModelReader::sourceOf(const std::string& name) {
    return std::filesystem::path("models") / (name + ".toml");
}

// `top` is given for the model that read was asked for and is null for an included one, whose
// skinning, material, collider and shading are read but not passed on. `including` holds the names
// of the models whose includes led here, outermost first.
ModelReader::Pending ModelReader::load(const std::string& name, std::vector<std::string>& including, Model* top) {
    const std::filesystem::path file = sourceOf(name);
    const toml::table table = parseToml(mJob.read(file), file);
    TomlFields fields(table, file);
    Pending pending;

    const bool skinned = fields.flag("skinned", false);
    const std::string material = fields.text("material", "");
    std::optional<Collider> collider = readCollider(fields);
    Shading shading;
    if (std::optional<TomlFields> settings = fields.subtable("shading")) {
        shading.occlusion = static_cast<float>(settings->number("occlusion", shading.occlusion));
        shading.occlusionDistance = static_cast<float>(settings->number("distance", shading.occlusionDistance));
        shading.gradient = settings->flag("gradient", shading.gradient);
        shading.gradientBottom = static_cast<float>(settings->number("bottom", shading.gradientBottom));
        if (std::optional<double> height = settings->number("top"))
            shading.gradientTop = static_cast<float>(*height);
        settings->finish();
    }
    if (top) {
        top->skinned = skinned;
        top->material = material;
        top->collider = collider;
        top->shading = shading;
    }

    if (std::optional<TomlFields> palette = fields.subtable("palette")) {
        for (const auto& [key, value] : palette->table()) {
            const std::string colorName(key.str());
            const std::optional<std::string> text = palette->text(colorName);
            // The value is checked here but kept as text, since colours stay text until read
            // resolves them. As it must be a hex colour, one palette entry cannot refer to
            // another, and one lookup is enough later.
            if (!parseColor(*text))
                palette->fail(colorName, "must be a colour \"#rrggbb\"");
            pending.palette[colorName] = *text;
        }
    }

    std::set<std::string> mirroredBones;
    for (TomlFields& entry : fields.tables("bone")) {
        PendingBone bone;
        bone.place = {file, entry.line()};
        bone.bone.name = entry.text("name", "");
        if (bone.bone.name.empty())
            entry.fail(nullptr, "a bone needs a name");
        bone.parent = entry.text("parent", "");
        bone.bone.position = entry.vec3("at", glm::vec3(0));
        bone.bone.rotation = eulerDegrees(entry.vec3("rotate", glm::vec3(0)));
        bone.bone.scale = entry.scale("scale");
        bone.bone.collider = readCollider(entry);
        bone.bone.separate = entry.flag("separate", false);
        if (entry.flag("mirror", false)) {
            if (!otherSide(bone.bone.name))
                entry.fail("mirror", "the bone's name needs Left or Right in it, to name its mirror image");
            // The copying waits until the shapes and includes are in, as they may add to the
            // chain. Mark the top bone alone: a marked bone inside another's chain would be copied
            // twice and fail as a second bone of that name.
            mirroredBones.insert(bone.bone.name);
        }
        entry.finish();
        pending.bones.push_back(std::move(bone));
    }

    for (TomlFields& entry : fields.tables("shape"))
        readShape(entry, pending);
    for (TomlFields& entry : fields.tables("include"))
        include(entry, name, including, pending);
    fields.finish();

    // This must follow the includes, so that bones and shapes they hang on the chain are mirrored
    // with it, and must precede the loop below, since it makes the other side's bones that the
    // loop looks for.
    for (const std::string& root : mirroredBones)
        mirrorChain(root, pending);

    // A mirror image lies across its bone's x = 0 plane; on a bone of one side it goes to the other side's bone.
    for (PendingShape& shape : pending.shapes) {
        if (!shape.mirrorImage)
            continue;
        // Cleared once handled: if this file is itself included, the outer load runs the same loop
        // over the shape and would move it back to the first side.
        shape.mirrorImage = false;
        // A mirror image on "HandLeft" moves to "HandRight" if there is such a bone. On a bone
        // such as "Chest", which has no side, it stays on the same bone.
        if (const std::optional<std::string> other = otherSide(shape.bone))
            if (std::any_of(pending.bones.begin(), pending.bones.end(),
                            [&](const PendingBone& bone) { return bone.bone.name == *other; }))
                shape.bone = *other;
    }

    // Checked after mirrors and includes, which both bring in new names. Bones are found by name
    // from here on, and findBone would stop at the first of two.
    std::map<std::string, const PendingBone*> names;
    for (const PendingBone& bone : pending.bones)
        if (!names.emplace(bone.bone.name, &bone).second)
            throw ContentError(bone.place.file, bone.place.line,
                               fmt::format("a second bone named '{}'", bone.bone.name));
    return pending;
}

void ModelReader::readShape(TomlFields& entry, Pending& pending) {
    PendingShape shape;
    shape.place = {entry.file(), entry.line()};
    shape.shape.line = shape.place.line;
    shape.shape.name = entry.text("name", "");
    shape.bone = entry.text("bone", "");
    readKind(entry, shape.shape);
    shape.color = entry.text("color", "#ffffff");
    if (std::optional<TomlFields> groups = entry.subtable("colors")) {
        for (const auto& [key, value] : groups->table())
            shape.groupColors[std::string(key.str())] = *groups->text(key.str());
        // A group that the kind does not have is an error and not ignored, so a misspelt name
        // shows up. A lathe has no named groups, as it takes `bands` instead.
        static const std::map<ShapeKind, std::set<std::string>> GROUPS = {
            {ShapeKind::Box, {"right", "left", "top", "bottom", "front", "back"}},
            {ShapeKind::Extrude, {"caps", "sides"}},
            {ShapeKind::Lathe, {}}};
        for (const auto& [group, color] : shape.groupColors)
            if (!GROUPS.at(shape.shape.kind).contains(group))
                groups->fail(group, "is no face group of this kind of shape");
    }
    shape.shape.glow = entry.flag("glow", false);
    shape.bands = entry.texts("bands");
    if (!shape.bands.empty() && shape.shape.kind != ShapeKind::Lathe)
        entry.fail("bands", "only a lathe has bands");
    const bool mirror = entry.flag("mirror", false);
    shape.oneSide = entry.flag("one_side", false);
    if (mirror && shape.oneSide)
        entry.fail("one_side", "a shape cannot be both mirrored and kept to one side");
    // The copies share all that was read above and differ in their transform. With `mirror` each
    // one also gets an image, so a repeat of 3 makes 6 shapes.
    for (const glm::mat4& transform : repeats(entry, placement(entry))) {
        shape.shape.transform = transform;
        pending.shapes.push_back(shape);
        if (mirror) {
            PendingShape copy = shape;
            // A name without a side is kept, so the shape and its image share it, and an include
            // that drops that name drops both.
            copy.shape.name = otherSide(shape.shape.name).value_or(shape.shape.name);
            copy.shape.transform = MIRROR * transform;
            // Which bone the image belongs to is settled in load, once the bones from includes and
            // mirrored chains are known.
            copy.mirrorImage = true;
            pending.shapes.push_back(std::move(copy));
        }
    }
    entry.finish();
}

void ModelReader::include(TomlFields& entry, const std::string& name, std::vector<std::string>& including,
                          Pending& pending) {
    const std::string child = entry.text("model", "");
    if (child.empty())
        entry.fail(nullptr, "an include needs a model");
    // The list holds the models above this one and not yet this one, so a model that names itself
    // directly is caught one level down, when its name is already in the list.
    if (std::find(including.begin(), including.end(), child) != including.end())
        entry.fail("model", "includes itself");
    const std::string bone = entry.text("bone", "");
    const glm::vec3 at = entry.vec3("at", glm::vec3(0));
    const glm::quat rotation = eulerDegrees(entry.vec3("rotate", glm::vec3(0)));
    // One factor for all directions lets the placement fold into a root bone's position, rotation
    // and scale. An uneven scale under a rotation would shear, which those three cannot express.
    const float scale = static_cast<float>(entry.number("scale", 1));
    if (scale <= 0)
        entry.fail("scale", "must be above zero");
    const glm::mat4 transform =
        glm::translate(glm::mat4(1), at) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), glm::vec3(scale));
    // Keys are colour texts as the included file writes them, a palette name or a hex value; the
    // replacement may be a name from the includer's palette.
    std::map<std::string, std::string> recolor;
    if (std::optional<TomlFields> palette = entry.subtable("palette"))
        for (const auto& [key, value] : palette->table())
            recolor[std::string(key.str())] = *palette->text(key.str());
    std::vector<std::string> drop = entry.texts("drop");
    // A model included twice, such as a prop placed about a stage, needs its bones named apart.
    const std::string prefix = entry.text("prefix", "");
    // A shared skeleton: its bones and colliders without its shapes, so that models of one rig share its clips.
    const bool shapes = entry.flag("shapes", true);
    entry.finish();

    // On the list just while its child loads, so that the same model may be included several times
    // side by side but not inside itself.
    including.push_back(name);
    Pending inner = load(child, including, nullptr);
    including.pop_back();

    for (PendingBone& innerBone : inner.bones) {
        innerBone.bone.name = prefix + innerBone.bone.name;
        if (!innerBone.parent.empty())
            innerBone.parent = prefix + innerBone.parent;
        // Root bones alone take the include's placement; those below are relative to their parents
        // and follow. With `at` (0, 1, 0), scale 2 and no rotation, a root at height 0.5 goes to 1
        // + 2 * 0.5 = 2 and doubles its scale. The new parent is a name of the includer's, so it
        // gets no prefix; when empty, the bone stays a root.
        if (innerBone.parent.empty()) {
            innerBone.parent = bone;
            innerBone.bone.position = at + rotation * (scale * innerBone.bone.position);
            innerBone.bone.rotation = rotation * innerBone.bone.rotation;
            innerBone.bone.scale *= scale;
        }
        pending.bones.push_back(std::move(innerBone));
    }
    // A name that matches nothing is an error, so a shape renamed in the included file cannot
    // quietly come back. The test must run before the loop below moves the shapes out.
    for (const std::string& dropped : drop)
        if (std::none_of(inner.shapes.begin(), inner.shapes.end(),
                         [&](const PendingShape& shape) { return shape.shape.name == dropped; }))
            entry.fail("drop", fmt::format("{} has no shape named '{}'", child, dropped));
    for (PendingShape& innerShape : inner.shapes) {
        if (!shapes || std::find(drop.begin(), drop.end(), innerShape.shape.name) != drop.end())
            continue;
        if (!innerShape.bone.empty())
            innerShape.bone = prefix + innerShape.bone;
        // A shape on a bone gets the placement through that bone, and applying it here as well
        // would move it twice. A shape without one has to carry the placement itself.
        if (innerShape.bone.empty()) {
            innerShape.bone = bone;
            innerShape.shape.transform = transform * innerShape.shape.transform;
        }
        // A colour is looked up once and its replacement is not looked up again, so red to blue
        // together with blue to red swaps the two.
        const auto rename = [&](std::string& color) {
            if (const auto found = recolor.find(color); found != recolor.end())
                color = found->second;
        };
        rename(innerShape.color);
        for (auto& [group, color] : innerShape.groupColors)
            rename(color);
        for (std::string& color : innerShape.bands)
            rename(color);
        pending.shapes.push_back(std::move(innerShape));
    }
    // The includer's own colours win over those of the same name in the included file.
    pending.palette.insert(inner.palette.begin(), inner.palette.end());
}

// Copies a bone marked `mirror`, the bones below it and their shapes to the other side. The chain
// maps each old name to its new one; load has made sure that the root's name has a side.
void ModelReader::mirrorChain(const std::string& root, Pending& pending) {
    std::map<std::string, std::string> chain = {{root, *otherSide(root)}};
    // A child may be written before its parent, so the passes go on until one adds nothing. With a
    // finger listed before its hand, the first pass finds the hand and the second the finger.
    for (bool grew = true; grew;) {
        grew = false;
        for (const PendingBone& bone : pending.bones)
            if (chain.contains(bone.parent) && !chain.contains(bone.bone.name)) {
                const std::optional<std::string> other = otherSide(bone.bone.name);
                if (!other)
                    throw ContentError(bone.place.file, bone.place.line,
                                       fmt::format("'{}' lies in the mirrored chain of '{}' and needs Left or "
                                                   "Right in its name",
                                                   bone.bone.name, root));
                chain[bone.bone.name] = *other;
                grew = true;
            }
    }
    // The count is fixed beforehand, because the loop appends to the list that it walks and must
    // not copy its own copies.
    const size_t bones = pending.bones.size();
    for (size_t index = 0; index < bones; ++index) {
        if (!chain.contains(pending.bones[index].bone.name))
            continue;
        PendingBone copy = pending.bones[index];
        copy.bone.name = chain.at(copy.bone.name);
        // Inside the chain a copy hangs from its parent's copy. The root's parent lies outside and
        // stays the same: with "ArmLeft" on "Chest", "ArmRight" hangs from "Chest" too.
        if (const auto parent = chain.find(copy.parent); parent != chain.end())
            copy.parent = parent->second;
        // Negating x and mirroring the rotation gives the local transform with a mirror on both
        // sides of it. Down the chain the inner mirrors cancel, so each bone needs just its own
        // change, and the scale stays as it is.
        copy.bone.position.x = -copy.bone.position.x;
        copy.bone.rotation = mirrored(copy.bone.rotation);
        // A box is symmetric about its centre, so its size needs no change.
        if (copy.bone.collider)
            copy.bone.collider->center.x = -copy.bone.collider->center.x;
        pending.bones.push_back(std::move(copy));
    }
    // A shape of the chain that asks for its own mirror image gets it from the chain already.
    std::erase_if(pending.shapes,
                  [&](const PendingShape& shape) { return shape.mirrorImage && chain.contains(shape.bone); });
    // Counted after the erasing above and before the copies are added.
    const size_t shapes = pending.shapes.size();
    for (size_t index = 0; index < shapes; ++index) {
        // `one_side` keeps a shape from being copied with its chain, such as a watch worn on one
        // wrist.
        if (!chain.contains(pending.shapes[index].bone) || pending.shapes[index].oneSide)
            continue;
        PendingShape copy = pending.shapes[index];
        copy.bone = chain.at(copy.bone);
        copy.shape.name = otherSide(copy.shape.name).value_or(copy.shape.name);
        // The mirror on the left cancels the one that the copied bone carries on its right, which
        // leaves the shape reflected as a whole: at x = 0.3 in its bone it goes to -0.3 in the
        // copy.
        copy.shape.transform = MIRROR * copy.shape.transform;
        pending.shapes.push_back(std::move(copy));
    }
}

Model ModelReader::read(const std::string& name) {
    Model model;
    // The folder is dropped: "props/crate" makes a model named "crate".
    model.name = std::filesystem::path(name).filename().string();
    std::vector<std::string> including;
    Pending pending = load(name, including, &model);

    // Parents come before their children, in the order the bones were written otherwise.
    std::vector<bool> placed(pending.bones.size(), false);
    // Each pass takes the bones whose parent is already in the model. If C under B, B under A, and
    // A are written in that order, the three passes place A, then B, then C. Model::restWorld
    // relies on parents having the lower index.
    while (model.bones.size() < pending.bones.size()) {
        bool progress = false;
        for (size_t index = 0; index < pending.bones.size(); ++index) {
            if (placed[index])
                continue;
            const PendingBone& bone = pending.bones[index];
            const int parent = bone.parent.empty() ? -1 : model.findBone(bone.parent);
            // A parent that is nowhere among the bones is an error; one that is merely not placed
            // yet leaves the bone to a later pass.
            if (!bone.parent.empty() && parent < 0) {
                if (std::none_of(pending.bones.begin(), pending.bones.end(),
                                 [&](const PendingBone& other) { return other.bone.name == bone.parent; }))
                    throw ContentError(
                        bone.place.file, bone.place.line,
                        fmt::format("no bone named '{}' to hang '{}' from", bone.parent, bone.bone.name));
                continue;
            }
            model.bones.push_back(bone.bone);
            model.bones.back().parent = parent;
            placed[index] = true;
            progress = true;
        }
        // A pass that places nothing means that the bones left wait for each other, and without
        // this the loop would not end.
        if (!progress) {
            const auto loop = std::find(placed.begin(), placed.end(), false) - placed.begin();
            const PendingBone& bone = pending.bones[static_cast<size_t>(loop)];
            throw ContentError(bone.place.file, bone.place.line,
                               fmt::format("'{}' hangs from itself through its parents", bone.bone.name));
        }
    }

    for (PendingShape& pendingShape : pending.shapes) {
        // Just the geometry is moved out; the place, the bone's name and the colour texts stay in
        // pendingShape and are still used below.
        Shape shape = std::move(pendingShape.shape);
        const Place& place = pendingShape.place;
        // Bone indices are final by now. Without a bone the shape keeps -1 and belongs to the
        // model itself, which a skinned model rules out, since its vertices each need a joint.
        if (!pendingShape.bone.empty()) {
            shape.bone = model.findBone(pendingShape.bone);
            if (shape.bone < 0)
                throw ContentError(place.file, place.line, fmt::format("no bone named '{}'", pendingShape.bone));
        } else if (model.skinned) {
            throw ContentError(place.file, place.line, "in a skinned model every shape needs a bone");
        }
        const auto color = [&](const std::string& text) {
            const auto named = pending.palette.find(text);
            // The palette is asked first and a text not found there must be a hex colour. The
            // palette merges those of the includes, so their shapes find their names here too.
            const std::optional<glm::vec3> value = parseColor(named == pending.palette.end() ? text : named->second);
            if (!value)
                throw ContentError(place.file, place.line,
                                   fmt::format("'{}' is neither a colour \"#rrggbb\" nor one of the palette", text));
            return *value;
        };
        shape.color = color(pendingShape.color);
        for (const auto& [group, text] : pendingShape.groupColors)
            shape.groupColors[group] = color(text);
        for (const std::string& text : pendingShape.bands)
            shape.bands.push_back(color(text));
        model.shapes.push_back(std::move(shape));
    }
    for (size_t index = 0; index < model.bones.size(); ++index) {
        std::optional<Collider>& collider = model.bones[index].collider;
        if (!collider || !collider->fit)
            continue;
        // Starting with low above high means that the first point sets both, and that a bone
        // without shapes can be told by low staying above high.
        glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Shape& shape : model.shapes)
            if (shape.bone == static_cast<int>(index))
                for (const glm::vec3& point : buildSolid(shape).points) {
                    // The shape's transform brings its points into the bone's space, the one in
                    // which the collider's box is written.
                    const glm::vec3 placed(shape.transform * glm::vec4(point, 1));
                    low = glm::min(low, placed);
                    high = glm::max(high, placed);
                }
        if (low.x > high.x)
            throw ContentError(sourceOf(name), fmt::format("'{}' fits its collider to its shapes, and has none",
                                                           model.bones[index].name));
        collider->center = (low + high) / 2.0f;
        // The padding counts once for each side: points from 0 to 2 with a pad of 0.1 give a
        // centre of 1 and a size of 2.2.
        collider->size = high - low + 2 * *collider->fit;
    }
    // A skinned model with shapes but no bones has failed above already; this catches one that has
    // neither.
    if (model.skinned && model.bones.empty())
        throw ContentError(sourceOf(name), "a skinned model needs bones");
    return model;
}

} // namespace vorthane::bake
