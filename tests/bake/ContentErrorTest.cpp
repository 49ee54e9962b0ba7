/*
 * Bakes one faulty content file at a time and checks that the first error names the file and the
 * line at fault. A table gives each case its file, its text and the parts expected in the message,
 * and a single test walks through it. Every round gets fresh folders with a good rig beside the
 * faulty file, then plans the models, runs the bakery and compares the first error with the table.
 */
#include "bake/BakedFile.h"
#include "bake/common/Bakery.h"
#include "bake/model/ModelBaker.h"

#include <gtest/gtest.h>

namespace vorthane::bake {
namespace {

using test::TemporaryFolder;

/// A small good rig, that each case breaks in one place.
const char* RIG = R"(skinned = true
[[bone]]
name = "Hips"
[[bone]]
name = "Leg_Left"
parent = "Hips"
at = [-0.2, 0, 0]
mirror = true
[[shape]]
bone = "Leg_Left"
box = [0.2, 1, 0.2]
)";

struct Case {
    const char* name;
    // The path below the content folder. For a clip, the folder names the model it moves:
    // clips/rig/bad.toml needs models/rig.toml.
    const char* file;
    const char* text;
    /// The start of the message: the file and line at fault.
    const char* place;
    // Words that must appear somewhere in the same message, so the wording around them may change
    // without breaking the case.
    const char* what;
};

// The line expected is not always that of the wrong word. A misspelt setting is reported at its
// own line, 3, but a bad colour at the line of its [[shape]]: the text starts with a blank line,
// so that is 2, although the colour stands on 4.
const Case CASES[] = {
    {"syntax", "models/bad.toml", "[[bone]]\nname = \"A\"\nat = [0, 1\n", "models/bad.toml:3:", ""},
    {"misspelt setting", "models/bad.toml", "[[shape]]\nbox = [1, 1, 1]\ncolour = \"#ffffff\"\n",
     "models/bad.toml:3:", "unknown setting 'colour'"},
    {"bad colour", "models/bad.toml", "\n[[shape]]\nbox = [1, 1, 1]\ncolor = \"skin\"\n",
     "models/bad.toml:2:", "'skin' is neither"},
    {"two kinds", "models/bad.toml", "[[shape]]\nbox = [1, 1, 1]\nlathe = [[0, 0], [1, 1]]\n",
     "models/bad.toml:1:", "exactly one of"},
    {"unknown bone", "models/bad.toml", "[[bone]]\nname = \"A\"\n[[shape]]\nbone = \"B\"\nbox = [1, 1, 1]\n",
     "models/bad.toml:3:", "no bone named 'B'"},
    {"unknown parent", "models/bad.toml", "[[bone]]\nname = \"A\"\n\n[[bone]]\nname = \"C\"\nparent = \"B\"\n",
     "models/bad.toml:4:", "no bone named 'B'"},
    {"mirror without a side", "models/bad.toml", "[[bone]]\nname = \"Arm\"\nmirror = true\n",
     "models/bad.toml:3:", "Left or Right"},
    {"mirrored and one-sided", "models/bad.toml", "[[shape]]\nbox = [1, 1, 1]\nmirror = true\none_side = true\n",
     "models/bad.toml:4:", "both mirrored"},
    {"negative size", "models/bad.toml", "[[shape]]\nbox = [1, -1, 1]\n", "models/bad.toml:2:", "above zero"},
    {"include loop", "models/bad.toml", "[[include]]\nmodel = \"loop\"\n", "models/loop.toml:3:", "includes itself"},
    {"error in an include", "models/bad.toml", "[[include]]\nmodel = \"broken\"\n",
     "models/broken.toml:1:", "exactly one of box"},
    {"unknown face group", "models/bad.toml", "[[shape]]\nbox = [1, 1, 1]\ncolors = { face = \"#ffffff\" }\n",
     "models/bad.toml:3:", "no face group"},
    {"shape without bone in a skin", "models/bad.toml",
     "skinned = true\n[[bone]]\nname = \"A\"\n[[shape]]\nbox = [1, 1, 1]\n", "models/bad.toml:4:", "needs a bone"},
    {"fitted collider with nothing to fit", "models/bad.toml", "[[bone]]\nname = \"A\"\ncollider = { fit = true }\n",
     "models/bad.toml: ", "has none"},
    {"clip of an unknown bone", "clips/rig/bad.toml", "[[key]]\nframe = 0\nLeg_Left = [0, 0, 0]\nArm = [1, 0, 0]\n",
     "clips/rig/bad.toml:4:", "no bone named 'Arm'"},
    {"clip key without time", "clips/rig/bad.toml", "[[key]]\nLeg_Left = [10, 0, 0]\n",
     "clips/rig/bad.toml:1:", "a frame or a time"},
    {"clip mirroring a missing key", "clips/rig/bad.toml", "[[key]]\nframe = 0\n[[key]]\nframe = 8\nmirror_of = 4\n",
     "clips/rig/bad.toml:5:", "no earlier key"},
    {"clip without its rig", "clips/nobody/bad.toml", "[[key]]\nframe = 0\n",
     "clips/nobody/bad.toml:", "no model 'nobody'"},
};

TEST(ContentError, NamesTheFileAndLine) {
    for (const Case& item : CASES) {
        SCOPED_TRACE(item.name);
        // New folders for each case, since a faulty file left from the case before would add its
        // own errors.
        TemporaryFolder content, resources;
        content.write("models/rig.toml", RIG);
        content.write(item.file, item.text);
        // Comparing through string_view compares the characters; two plain const char pointers
        // would compare addresses.
        if (std::string_view(item.name) == "include loop")
            content.write("models/loop.toml", "# A loop of includes.\n[[include]]\nmodel = \"bad\"\n");
        if (std::string_view(item.name) == "error in an include")
            content.write("models/broken.toml", "[[shape]]\nboxx = [1, 1, 1]\n");
        Bakery bakery(content.path(), resources.path());
        planModels(bakery);
        const std::vector<std::string> errors = bakery.run();
        // The included file fails on its own as well.
        ASSERT_FALSE(errors.empty());
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(errors[0].rfind(item.place, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(item.what), std::string::npos) << errors[0];
        EXPECT_FALSE(std::filesystem::exists(resources.path() / "Models/bad.glb"));
    }
}

} // namespace
} // namespace vorthane::bake
