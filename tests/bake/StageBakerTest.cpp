#include "bake/stages/StageBaker.h"

#include "bake/BakeFixture.h"

#include <cstdint>

namespace vorthane::bake {
namespace {

std::string words(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (const int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xff);
    return bytes;
}

class StageBakerTest : public BakeFixture {};

TEST_F(StageBakerTest, WritesTheLittleEndianLayoutOfTheGame) {
    const auto area = [](int count) {
        return fmt::format(R"([[stage]]
note = "grenade lesson"
waves = [
  [{{ kind = "acider", count = 5, level = 1 }}],
  [{{ kind = "boomer", count = 10, level = 3 }}, {{ kind = "tank", count = 1, level = 99 }}],
]
[[stage]]
waves = [[{{ kind = "fast_runner", count = {}, level = 2 }}], [{{ kind = "quartermaster", count = 1, level = 1 }}]]
)",
                           count);
    };
    write("stages/area2.toml", area(300));
    expectOneError(planStages, "stages/area2.toml:8: 'count' is 300, outside 1 to 100", "count 300");
    write("stages/area2.toml", area(30));
    ASSERT_EQ(bake(planStages), std::vector<std::string>{});
    // Version, 2 stages; stage 1: 2 waves, 1 entry, 1 entry + 1 entry; stage 2: 2 waves of 1 entry.
    EXPECT_EQ(resource("StageData/StageData2.bin"),
              words({1, 2, 2, 1, 0, 5, 1, 2, 8, 10, 3, 7, 1, 99, 2, 1, 1, 30, 2, 1, 5, 1, 1}));
}

TEST_F(StageBakerTest, RefusesBadWavesWithTheirLine) {
    struct Case {
        const char* area;
        const char* error;
    };
    const Case cases[] = {
        {"[[stage]]\nwaves = [\n [{ kind = \"acider\", count = 1, level = 1 }],\n [{ kind = \"walker\", count = 1, "
         "level = 1 }],\n]\n",
         "stages/area1.toml:4: 'walker' is no zombie kind"},
        {"[[stage]]\nwaves = [[{ kind = \"acider\", count = 1, level = 0 }], [{ kind = \"medic\", count = 1, level = 1 "
         "}]]\n",
         "stages/area1.toml:2: 'level' is 0, outside 1 to 99"},
        {"[[stage]]\nwaves = [[{ kind = \"acider\", count = 1, level = 1 }]]\n",
         "stages/area1.toml:2: a stage has 2 to 5 waves, not 1"},
        {"[[stage]]\nwaves = [[{ kind = \"acider\", count = 1, level = 1 }], []]\n",
         "stages/area1.toml:2: a wave is a list of zombies"},
        {"[[stage]]\nwaves = [[{ kind = \"acider\", count = 1 }], [{ kind = \"acider\", count = 1, level = 1 }]]\n",
         "stages/area1.toml:2: each zombie of a wave needs a count and a level"},
        {"[[stage]]\nwaves = [[{ kind = \"acider\", count = 1, level = 1, speed = 2 }], [{ kind = \"acider\", count = "
         "1, level = 1 }]]\n",
         "stages/area1.toml:2: unknown setting 'speed'"},
        {"[[stage]]\nwaves = [[{ kind = \"medic\", count = 1, level = 1 }, { kind = \"medic\", count = 2, level = 1 "
         "}], [{ kind = \"acider\", count = 1, level = 1 }]]\n",
         "stages/area1.toml:2: 'medic' stands twice in one wave"},
        {"[[stage]]\nwave = []\n", "stages/area1.toml:2: unknown setting 'wave'"},
        {"[[stage]\n", "stages/area1.toml:1: "},
    };
    for (const Case& test : cases) {
        write("stages/area1.toml", test.area);
        expectOneError(planStages, test.error, test.area);
    }
}

TEST_F(StageBakerTest, RefusesAFileOfNoArea) {
    write("stages/area7.toml", "");
    expectOneError(planStages, "stages/area7.toml: an area file is named area1.toml to area6.toml", "area7");
}

} // namespace
} // namespace vorthane::bake
