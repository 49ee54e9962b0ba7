// The main of a suite whose tests each start the whole game. The game's state lives as long as its process, as it
// does for a player, so a test that follows another in one process would meet what the first left. Run by hand,
// such a binary therefore runs each selected test in a fresh process of its own, as ctest does, and sums them up.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* CHILD = "VORTHANE_ONE_TEST_PROCESS";

/// Runs this binary again with the arguments, and returns its exit status (1 when it could not run).
int runSelf(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    int pipeEnds[2] = {-1, -1};
    if (output && ::pipe(pipeEnds) != 0)
        return 1;
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        if (output) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::setenv(CHILD, "1", 1);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    if (output) {
        ::close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output->append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The full names of the tests that the arguments select, as the listing gives them.
std::vector<std::string> selectedTests(std::vector<std::string> arguments) {
    arguments.push_back("--gtest_list_tests");
    std::string listing;
    if (runSelf(arguments, &listing) != 0)
        return {};
    std::vector<std::string> names;
    std::string suite;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        // "Suite." lines, each followed by its "  Test" lines; either may end in a comment after spaces.
        const std::string line = listing.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const std::string name = line.substr(first, line.find(' ', first) - first);
        if (first == 0)
            suite = name;
        else
            names.push_back(suite + name);
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    bool plain = std::getenv(CHILD) != nullptr;
    for (const std::string& argument : arguments)
        plain = plain || argument.starts_with("--gtest_list_tests") ||
                argument.starts_with("--gtest_internal_run_death_test");
    if (!plain) {
        const std::vector<std::string> tests = selectedTests(arguments);
        if (tests.size() > 1) {
            std::vector<std::string> failed;
            for (const std::string& test : tests) {
                std::vector<std::string> one;
                for (const std::string& argument : arguments)
                    if (!argument.starts_with("--gtest_filter"))
                        one.push_back(argument);
                one.push_back("--gtest_filter=" + test);
                if (runSelf(one) != 0)
                    failed.push_back(test);
            }
            std::printf("\n%zu tests, each in a process of its own:\n", tests.size());
            for (const std::string& test : failed)
                std::printf("failed: %s\n", test.c_str());
            std::printf("%zu passed, %zu failed\n", tests.size() - failed.size(), failed.size());
            return failed.empty() ? 0 : 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
