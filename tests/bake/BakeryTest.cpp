#include "bake/BakeFixture.h"

#include <map>

namespace vorthane::bake {
namespace {

/// Two jobs as the bakers make them: one copies a file, one lists a folder; each counts its runs.
class BakeryTest : public BakeFixture {
protected:
    std::vector<std::string> bakeAgain(bool withCopy = true) {
        Bakery bakery(content(), resources(), ledger());
        if (withCopy)
            bakery.add("copy", [this](Job& job) {
                ++mRuns["copy"];
                job.write("Out/a.txt", job.read("a.txt"));
            });
        bakery.add("list", [this](Job& job) {
            ++mRuns["list"];
            std::string names;
            for (const std::filesystem::path& file : job.list("list", ".txt"))
                names += file.filename().string() + ' ';
            job.write("Out/list.txt", names);
        });
        bakery.add("broken", [this](Job& job) {
            ++mRuns["broken"];
            const std::string text = job.read("broken.txt");
            if (text.starts_with("bad"))
                throw ContentError("broken.txt", 3, "not good");
            job.write("Out/broken.txt", text);
        });
        return bakery.run();
    }
    std::filesystem::path ledger() const { return content().parent_path() / "ledger.txt"; }
    /// The runs since the last call. Each job counts under its own key, which exists before the jobs run in parallel.
    std::map<std::string, int> runs() { return std::exchange(mRuns, none()); }
    static std::map<std::string, int> none() { return {{"copy", 0}, {"list", 0}, {"broken", 0}}; }

    std::map<std::string, int> mRuns = none();
};

TEST_F(BakeryTest, RunsOnlyTheJobsWhoseFilesChangedAndRemovesWhatNoJobMakes) {
    using Runs = std::map<std::string, int>;
    write("a.txt", "one");
    write("list/x.txt", "");
    write("broken.txt", "good");
    EXPECT_EQ(bakeAgain(), std::vector<std::string>{});
    EXPECT_EQ(runs(), (Runs{{"copy", 1}, {"list", 1}, {"broken", 1}}));
    EXPECT_EQ(resource("Out/a.txt"), "one");

    EXPECT_EQ(bakeAgain(), std::vector<std::string>{});
    EXPECT_EQ(runs(), (Runs{{"copy", 0}, {"list", 0}, {"broken", 0}})) << "nothing changed";

    write("a.txt", "two");
    write("list/sub/y.txt", "");
    write("list/z.png", "");
    bakeAgain();
    EXPECT_EQ(runs(), (Runs{{"copy", 1}, {"list", 1}, {"broken", 0}}));
    EXPECT_EQ(resource("Out/a.txt"), "two");
    EXPECT_EQ(resource("Out/list.txt"), "y.txt x.txt ");

    std::filesystem::remove(resources() / "Out/a.txt");
    bakeAgain();
    EXPECT_EQ(runs(), (Runs{{"copy", 1}, {"list", 0}, {"broken", 0}})) << "a lost resource is made again";

    // A broken file stops its job with its name and line, and leaves no stale resource behind; the job runs again
    // on every bake until the file is mended.
    write("broken.txt", "bad");
    EXPECT_EQ(bakeAgain(), std::vector<std::string>{"broken.txt:3: not good"});
    EXPECT_FALSE(std::filesystem::exists(resources() / "Out/broken.txt"));
    EXPECT_EQ(bakeAgain().size(), 1u);
    EXPECT_EQ(runs(), (Runs{{"copy", 0}, {"list", 0}, {"broken", 2}}));
    write("broken.txt", "good again");
    EXPECT_EQ(bakeAgain(), std::vector<std::string>{});
    EXPECT_EQ(resource("Out/broken.txt"), "good again");

    // A job that is no longer planned, as when its source is deleted, takes its resources with it.
    runs();
    bakeAgain(false);
    EXPECT_FALSE(std::filesystem::exists(resources() / "Out/a.txt"));
    EXPECT_TRUE(std::filesystem::exists(resources() / "Out/list.txt"));
    EXPECT_EQ(runs(), (Runs{{"copy", 0}, {"list", 0}, {"broken", 0}}));
}

} // namespace
} // namespace vorthane::bake
