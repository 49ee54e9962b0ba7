/*
 * Runs baking jobs on a pool of threads and skips those that still match the ledger of the last
 * run. Jobs are queued first; a run then loads the old ledger, compares digests and calls the work
 * of each stale job with a Job that notes what passes through it. Once the threads have joined,
 * the notes become the new ledger, and recorded outputs that no job claims any longer are deleted.
 */
#include "bake/common/Bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

/// The baker is an input of all its jobs: a new baker may make new bytes.
constexpr const char* BAKER = "/proc/self/exe";

/// What a job read, with a digest of each, and what it wrote.
struct Record {
    // Empty when the job failed, which is what makes it run again next time.
    std::map<std::string, size_t> inputs;
    std::vector<std::string> outputs;
};
using Ledger = std::map<std::string, Record>;

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<fs::path> filesBelow(const fs::path& root, const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(root / folder))
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
                files.push_back(entry.path().lexically_relative(root));
    // Directory iteration has no set order; without the sort, the digest of an unchanged folder
    // could differ between runs.
    std::sort(files.begin(), files.end());
    return files;
}

size_t digest(const fs::path& contentDir, const std::string& input) {
    if (input == BAKER) {
        // Hashed once per run. Initialising a local static is thread-safe, so several workers can
        // arrive here together.
        static const size_t baker = std::hash<std::string>{}(readFile(BAKER).value_or(""));
        return baker;
    }
    if (!fs::is_directory(contentDir / input))
        return std::hash<std::optional<std::string>>{}(readFile(contentDir / input));
    // A folder counts by the names below it, not by their bytes: for a.wav and b.wav in sounds,
    // the text hashed is sounds/a.wav and sounds/b.wav, each with a newline. A rename changes the
    // digest but an edit does not, so a job must also read the files it depends on.
    std::string names;
    for (const fs::path& file : filesBelow(contentDir, input, ""))
        names += file.string() + '\n';
    return std::hash<std::string>{}(names);
}

// A ledger that cannot be opened gives an empty result, so no job counts as fresh.
Ledger readLedger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    std::string job, kind, name;
    while (file >> std::quoted(job) >> kind >> std::quoted(name)) {
        if (kind == "reads")
            file >> ledger[job].inputs[name];
        else
            ledger[job].outputs.push_back(name);
    }
    return ledger;
}

void writeLedger(const fs::path& path, const Ledger& ledger) {
    std::ofstream file(path);
    for (const auto& [job, record] : ledger) {
        for (const auto& [name, value] : record.inputs)
            file << std::quoted(job) << " reads " << std::quoted(name) << ' ' << value << '\n';
        for (const std::string& name : record.outputs)
            file << std::quoted(job) << " writes " << std::quoted(name) << '\n';
    }
}

// Compares bytes, not file times, so touching a file causes no rerun. Outputs are checked just for
// being there.
bool isFresh(const Record& record, const fs::path& contentDir, const fs::path& resourceDir) {
    const auto unchanged = [&](const auto& input) { return digest(contentDir, input.first) == input.second; };
    const auto present = [&](const std::string& output) { return fs::exists(resourceDir / output); };
    return !record.inputs.empty() && std::all_of(record.inputs.begin(), record.inputs.end(), unchanged) &&
           std::all_of(record.outputs.begin(), record.outputs.end(), present);
}

// Gathers the wanted names over all jobs first, so a file that moved from one job to another is
// kept. Files that the old ledger does not name are left alone.
void removeOrphans(const Ledger& before, const Ledger& after, const fs::path& resourceDir) {
    std::set<std::string> wanted;
    for (const auto& [job, record] : after)
        wanted.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [job, record] : before)
        for (const std::string& output : record.outputs)
            if (!wanted.contains(output))
                fs::remove(resourceDir / output);
}

} // namespace

ContentError::ContentError(const fs::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

ContentError::ContentError(const fs::path& file, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", file.string(), what)) {}

Job::Job(fs::path contentDir, fs::path resourceDir)
    : mContentDir(std::move(contentDir)), mResourceDir(std::move(resourceDir)) {}

std::string Job::read(const fs::path& source) {
    std::optional<std::string> bytes = readFile(mContentDir / source);
    if (!bytes)
        throw ContentError(source, "cannot be read");
    // Hashed in the same form as in digest(), and from the very bytes the job gets, so that a
    // later edit shows as a change.
    mInputs[source.string()] = std::hash<std::optional<std::string>>{}(bytes);
    return std::move(*bytes);
}

std::vector<fs::path> Job::list(const fs::path& folder, std::string_view extension) {
    // The digest covers names of every extension, so a new file of another kind also reruns the
    // job.
    mInputs[folder.string()] = digest(mContentDir, folder.string());
    return filesBelow(mContentDir, folder, extension);
}

void Job::write(const fs::path& resource, std::string_view bytes) {
    const fs::path path = mResourceDir / resource;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush makes a full disk show here; the destructor would swallow the error.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        throw ContentError(path, "cannot be written");
    mOutputs.push_back(resource.string());
}

Bakery::Bakery(fs::path contentDir, fs::path resourceDir, fs::path ledger)
    : mContentDir(std::move(contentDir)), mResourceDir(std::move(resourceDir)), mLedger(std::move(ledger)) {}

std::vector<fs::path> Bakery::sources(const fs::path& folder, std::string_view extension) const {
    return filesBelow(mContentDir, folder, extension);
}

std::string Bakery::read(const fs::path& source) const {
    std::optional<std::string> bytes = readFile(mContentDir / source);
    if (!bytes)
        throw ContentError(source, "cannot be read");
    return std::move(*bytes);
}

// Nothing runs yet. The name is the key in the ledger and must be unique. The work may run beside
// other jobs, in no fixed order, so it must not count on their outputs.
void Bakery::add(std::string name, std::function<void(Job&)> work) {
    mJobs.emplace_back(std::move(name), std::move(work));
}

std::vector<std::string> Bakery::run() {
    const Ledger before = readLedger(mLedger);
    std::vector<Record> records(mJobs.size());
    std::vector<std::string> errors(mJobs.size());

    const auto runJob = [&](size_t index) {
        const auto& [name, work] = mJobs[index];
        if (const auto old = before.find(name);
            old != before.end() && isFresh(old->second, mContentDir, mResourceDir)) {
            // Carried over because the ledger is rewritten whole and these outputs must still
            // count as wanted.
            records[index] = old->second;
            return;
        }
        Job job(mContentDir, mResourceDir);
        try {
            work(job);
            // Reached only when the work did not throw, so a job that succeeded has at least this
            // input.
            job.mInputs[BAKER] = digest(mContentDir, BAKER);
            records[index].inputs = std::move(job.mInputs);
        } catch (const ContentError& error) {
            errors[index] = error.what();
        } catch (const std::exception& error) {
            errors[index] = fmt::format("{}: {}", name, error.what());
        }
        // Kept after a failure too, so that files already written stay known to the ledger and can
        // be removed later.
        records[index].outputs = std::move(job.mOutputs);
    };
    {
        // Declared before the threads so that it outlives them: the vector joins them at the
        // closing brace, before the records are read.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread([&] {
                for (size_t index = next++; index < mJobs.size(); index = next++)
                    runJob(index);
            });
    }

    Ledger after;
    for (size_t index = 0; index < mJobs.size(); ++index)
        after[mJobs[index].first] = std::move(records[index]);
    removeOrphans(before, after, mResourceDir);
    writeLedger(mLedger, after);
    // An empty message marks success; the rest stay in the order the jobs were added.
    std::erase(errors, "");
    return errors;
}

int Bakery::main(int argc, char** argv, const std::function<void(Bakery&)>& plan) {
    if (argc != 4) {
        fmt::print(stderr, "usage: {} CONTENT_DIR RESOURCE_DIR LEDGER_FILE\n", argv[0]);
        return 2;
    }
    Bakery bakery(argv[1], argv[2], argv[3]);
    plan(bakery);
    const std::vector<std::string> errors = bakery.run();
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
}

} // namespace vorthane::bake
