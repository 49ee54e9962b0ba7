/*
 * Plans one job for each source file in a fixed set of folders, which reads the file and writes
 * its bytes on unchanged.
 */
#include "bake/copy/CopyBaker.h"

#include <nlohmann/json.hpp>

namespace vorthane::bake {

void planCopies(Bakery& bakery) {
    for (const char* folder : {"Scenes", "Templates", "Controllers", "Materials", "Shaders", "Pages", "Settings"})
        for (const std::filesystem::path& source : bakery.sources(folder, ""))
            bakery.add(source.string(), [source](Job& job) {
                const std::string bytes = job.read(source);
                // Comments are allowed; a syntax error throws before anything is written.
                if (source.extension() == ".json")
                    std::ignore = nlohmann::json::parse(bytes, nullptr, true, true);
                job.write(source, bytes);
            });
}

} // namespace vorthane::bake
