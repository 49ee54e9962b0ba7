#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/Environment.h"

namespace vorthane::testing {

/// A fresh data folder for one test, made the game's data folder while it lives; the one before comes back after.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        mPath = std::filesystem::temp_directory_path() /
                ("vorthane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
        mPrevious = std::exchange(environment().dataDir, mPath);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    ~TempDataFolder() {
        if (environment().dataDir == mPath) {
            environment().dataDir = mPrevious;
        }
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    const std::filesystem::path& path() const { return mPath; }
    /// Removes what earlier runs left in the folder.
    void empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(mPath)) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    std::filesystem::path mPath;
    std::filesystem::path mPrevious;
};

} // namespace vorthane::testing
