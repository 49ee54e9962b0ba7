#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/common/Bakery.h"
#include "bake/model/Model.h"

namespace vorthane::bake {

class TomlFields;

/// Reads a model file and the files it includes, through the job so that a change to any of them rebakes it, and
/// unfolds its mirrors, repeats and includes into one flat model.
class ModelReader {
public:
    explicit ModelReader(Job& job) : mJob(job) {}

    /// A model by its name below content/models, without the extension: "test/figure".
    Model read(const std::string& name);

    static std::filesystem::path sourceOf(const std::string& name);

private:
    /// Where a setting was written, for the error that names it.
    struct Place {
        std::filesystem::path file;
        int line = 0;
    };
    struct PendingBone {
        Bone bone;
        std::string parent;
        Place place;
    };
    struct PendingShape {
        Shape shape;
        std::string bone;
        std::string color;
        std::map<std::string, std::string> groupColors;
        std::vector<std::string> bands;
        Place place;
        /// A mirror image made by `mirror`: it moves to the other side's bone where there is one.
        bool mirrorImage = false;
        /// Set by `one_side`: the mirrored chain leaves it on its own side's bone.
        bool oneSide = false;
    };
    /// A file's bones and shapes, with names not yet resolved, so that an includer can still recolour and move them.
    struct Pending {
        std::vector<PendingBone> bones;
        std::vector<PendingShape> shapes;
        std::map<std::string, std::string> palette;
    };

    Pending load(const std::string& name, std::vector<std::string>& including, Model* top);
    void include(TomlFields& entry, const std::string& name, std::vector<std::string>& including, Pending& pending);
    static void readShape(TomlFields& entry, Pending& pending);
    /// Adds the mirror image of a bone and everything below it: the bones and the shapes they hold.
    static void mirrorChain(const std::string& root, Pending& pending);

    Job& mJob;
};

/// A colour "#rrggbb" (as a person picks it, in sRGB) in linear RGB; none when the text is not one.
std::optional<glm::vec3> parseColor(std::string_view text);

} // namespace vorthane::bake
