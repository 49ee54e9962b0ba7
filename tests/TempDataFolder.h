#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Environment.h"

namespace vorthane::testing {

/// A fresh data folder for one test, made the game's data folder while it lives.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        mPath = std::filesystem::temp_directory_path() /
                ("vorthane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
        environment().dataDir = mPath;
    }
    ~TempDataFolder() {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace vorthane::testing
