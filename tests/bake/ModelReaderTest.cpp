#include "bake/model/ModelReader.h"
#include "bake/BakedFile.h"

#include <gtest/gtest.h>

#include <set>

namespace vorthane::bake {
namespace {

using test::TemporaryFolder;

glm::vec3 worldOf(const Model& model, const Shape& shape) {
    return glm::vec3(model.restWorld()[static_cast<size_t>(shape.bone)] * shape.transform * glm::vec4(0, 0, 0, 1));
}

const Shape& shapeNamed(const Model& model, const std::string& name, const std::string& bone) {
    for (const Shape& shape : model.shapes)
        if (shape.name == name && model.bones[static_cast<size_t>(shape.bone)].name == bone)
            return shape;
    throw std::runtime_error("no shape " + name + " on " + bone);
}

// A coat over a base body: the include brings the body's bones and shapes, recoloured and less its shirt, and the
// coat's own sleeve is mirrored onto the other arm.
TEST(ModelReader, IncludesRecoloursAndMirrors) {
    TemporaryFolder content;
    content.write("models/body.toml", R"(skinned = true
[palette]
cloth = "#ff0000"
[[bone]]
name = "Chest"
at = [0, 1.5, 0]
[[bone]]
name = "Arm_Left"
parent = "Chest"
at = [-0.4, 0.2, 0]
rotate = [0, 0, -10]
mirror = true
[[bone]]
name = "Hand_Left"
parent = "Arm_Left"
at = [0, -0.5, 0]
[[shape]]
name = "Shirt"
bone = "Chest"
box = [0.6, 0.5, 0.4]
color = "cloth"
[[shape]]
name = "Hand"
bone = "Hand_Left"
box = [0.1, 0.1, 0.1]
at = [0.05, -0.05, 0]
color = "cloth"
)");
    content.write("models/coat.toml", R"(skinned = true
[[include]]
model = "body"
palette = { cloth = "#00ff00" }
drop = ["Shirt"]
[[shape]]
name = "Sleeve"
bone = "Arm_Left"
box = [0.2, 0.4, 0.2]
at = [-0.03, -0.2, 0.05]
rotate = [0, 20, 0]
mirror = true
)");
    Job job(content.path(), content.path() / "out");
    const Model model = ModelReader(job).read("coat");

    std::vector<std::string> bones;
    for (const Bone& bone : model.bones)
        bones.push_back(bone.name);
    EXPECT_EQ(bones, (std::vector<std::string>{"Chest", "Arm_Left", "Hand_Left", "Arm_Right", "Hand_Right"}));
    EXPECT_EQ(model.bones[4].parent, 3);
    EXPECT_EQ(model.shapes.size(), 4u);
    for (const Shape& shape : model.shapes)
        EXPECT_NE(shape.name, "Shirt");

    // Each right-hand piece is its left twin's mirror image in the model's space.
    for (const auto& [name, left, right] :
         {std::tuple{"Hand", "Hand_Left", "Hand_Right"}, std::tuple{"Sleeve", "Arm_Left", "Arm_Right"}}) {
        SCOPED_TRACE(name);
        const glm::vec3 a = worldOf(model, shapeNamed(model, name, left));
        const glm::vec3 b = worldOf(model, shapeNamed(model, name, right));
        EXPECT_NEAR(a.x, -b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
        EXPECT_LT(a.x, -0.3f);
    }
    // The include's palette wins over the body's own.
    EXPECT_EQ(shapeNamed(model, "Hand", "Hand_Right").color, glm::vec3(0, 1, 0));
}

// A gunner whose hands differ: the mirrored chain copies the grip onto the right hand, but the support hand that
// is kept to one side stays on the left alone, and a piece written on the right bone stays there.
TEST(ModelReader, OneSideShapesStayOffTheMirroredChain) {
    TemporaryFolder content;
    content.write("models/gunner.toml", R"(skinned = true
[[bone]]
name = "Arm_Left"
at = [-0.4, 1.5, 0]
mirror = true
[[bone]]
name = "Hand_Left"
parent = "Arm_Left"
at = [0, -0.5, 0]
[[shape]]
name = "Glove"
bone = "Hand_Left"
box = [0.1, 0.1, 0.1]
[[shape]]
name = "Support"
bone = "Hand_Left"
box = [0.1, 0.1, 0.1]
one_side = true
[[shape]]
name = "Trigger"
bone = "Hand_Right"
box = [0.05, 0.05, 0.05]
)");
    Job job(content.path(), content.path() / "out");
    const Model model = ModelReader(job).read("gunner");
    std::multiset<std::string> placed;
    for (const Shape& shape : model.shapes)
        placed.insert(shape.name + "@" + model.bones[static_cast<size_t>(shape.bone)].name);
    EXPECT_EQ(placed, (std::multiset<std::string>{"Glove@Hand_Left", "Glove@Hand_Right", "Support@Hand_Left",
                                                  "Trigger@Hand_Right"}));
}

TEST(ModelReader, PrefixNamesTheBonesOfEachCopyApart) {
    TemporaryFolder content;
    content.write("models/barrel.toml", R"([[bone]]
name = "Lid"
at = [0, 1, 0]
[[shape]]
bone = "Lid"
lathe = [[0.4, 0], [0.4, 0.1]]
)");
    content.write("models/street.toml", R"([[include]]
model = "barrel"
prefix = "West_"
at = [-3, 0, 0]
[[include]]
model = "barrel"
prefix = "East_"
at = [3, 0, 0]
)");
    Job job(content.path(), content.path() / "out");
    const Model model = ModelReader(job).read("street");
    ASSERT_EQ(model.bones.size(), 2u);
    EXPECT_EQ(model.bones[0].name, "West_Lid");
    EXPECT_EQ(model.bones[1].name, "East_Lid");
    ASSERT_EQ(model.shapes.size(), 2u);
    EXPECT_NEAR(worldOf(model, model.shapes[1]).x, 3, 1e-5f);
}

} // namespace
} // namespace vorthane::bake
