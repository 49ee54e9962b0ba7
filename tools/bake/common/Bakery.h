#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane::bake {

/// A fault in a content file. It stops the bake with the file's name and the place in it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, std::string_view what);
    ContentError(const std::filesystem::path& file, std::string_view what);
};

/// One unit of baking. What it reads and writes through here is remembered, so that it runs again only when needed.
class Job {
public:
    Job(std::filesystem::path contentDir, std::filesystem::path resourceDir);

    /// The bytes of a file, by its path below the content folder (or an absolute one).
    std::string read(const std::filesystem::path& source);
    /// The files below a content folder that have this extension, sorted. Adding or removing one reruns the job.
    std::vector<std::filesystem::path> list(const std::filesystem::path& folder, std::string_view extension);
    /// Writes a file, by its path below the resource folder.
    void write(const std::filesystem::path& resource, std::string_view bytes);

private:
    friend class Bakery;

    std::filesystem::path mContentDir;
    std::filesystem::path mResourceDir;
    std::map<std::string, size_t> mInputs;
    std::vector<std::string> mOutputs;
};

/// Runs the jobs that are out of date, on all cores, and removes the resources whose source has gone.
class Bakery {
public:
    /// With no ledger, every job runs.
    Bakery(std::filesystem::path contentDir, std::filesystem::path resourceDir, std::filesystem::path ledger = {});

    /// The files below a content folder that have this extension (any, when it is empty), sorted.
    std::vector<std::filesystem::path> sources(const std::filesystem::path& folder, std::string_view extension) const;
    /// The bytes of a content file that decides which jobs there are. Each job that depends on it reads it again.
    std::string read(const std::filesystem::path& source) const;
    void add(std::string name, std::function<void(Job&)> work);
    /// Returns one message for each job that failed.
    std::vector<std::string> run();

    /// The whole of a baker's main: `plan` adds the jobs.
    static int main(int argc, char** argv, const std::function<void(Bakery&)>& plan);

private:
    std::filesystem::path mContentDir;
    std::filesystem::path mResourceDir;
    std::filesystem::path mLedger;
    std::vector<std::pair<std::string, std::function<void(Job&)>>> mJobs;
};

} // namespace vorthane::bake
