// Replays a corpus folder through a fuzz target, without libFuzzer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

// Defined by the fuzz target that this main is linked with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        // The result is not looked at: a target reports a failure by ending the process.
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    fmt::print("{} inputs replayed\n", replayed);
    // An empty folder counts as a failure, so a replay that checked nothing cannot pass.
    return replayed > 0 ? 0 : 1;
}
