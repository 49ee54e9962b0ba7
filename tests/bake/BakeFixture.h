#pragma once

#include "bake/common/Bakery.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace vorthane::bake {

/// A content folder and a resource folder of the test's own, with a bakery over them.
class BakeFixture : public ::testing::Test {
protected:
    BakeFixture() {
        mRoot =
            std::filesystem::temp_directory_path() / ("vorthane-bake-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(content());
    }
    ~BakeFixture() override { std::filesystem::remove_all(mRoot); }

    std::filesystem::path content() const { return mRoot / "content"; }
    std::filesystem::path resources() const { return mRoot / "resources"; }

    void write(const std::filesystem::path& file, std::string_view text) const {
        std::filesystem::create_directories((content() / file).parent_path());
        std::ofstream(content() / file, std::ios::binary) << text;
    }
    std::string resource(const std::filesystem::path& file) const {
        std::ifstream in(resources() / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }

    /// Runs every job that `plan` adds; returns their error messages.
    template <typename Plan>
    std::vector<std::string> bake(Plan plan) const {
        Bakery bakery(content(), resources());
        plan(bakery);
        return bakery.run();
    }

    /// Bakes and expects one error, which starts with `error` (the file, line and message); `context` names the case.
    template <typename Plan>
    void expectOneError(Plan plan, std::string_view error, std::string_view context) const {
        const std::vector<std::string> errors = bake(plan);
        ASSERT_EQ(errors.size(), 1u) << context;
        EXPECT_TRUE(errors[0].starts_with(error)) << errors[0];
    }

private:
    std::filesystem::path mRoot;
};

} // namespace vorthane::bake
