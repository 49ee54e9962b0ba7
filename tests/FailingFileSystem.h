#pragma once

#include "foundation/FileSystem.h"

namespace vorthane::testing {

// Fails the n-th step of every replace, the write as a full disk would: part of the bytes, then an error.
class FailingFileSystem : public FileSystem {
public:
    explicit FailingFileSystem(int failAt) : mFailAt(failAt) {}
    int create(const Path& path) override { return step() ? FileSystem::create(path) : -1; }
    bool write(int file, std::span<const uint8_t> bytes) override {
        if (step())
            return FileSystem::write(file, bytes);
        FileSystem::write(file, bytes.first(bytes.size() / 2));
        return false;
    }
    bool sync(int file) override { return step() && FileSystem::sync(file); }
    bool close(int file) override { return FileSystem::close(file) && step(); }
    bool rename(const Path& from, const Path& to) override { return step() && FileSystem::rename(from, to); }
    bool syncFolder(const Path& folder) override { return step() && FileSystem::syncFolder(folder); }
    int steps() const { return mStep; }

private:
    bool step() { return ++mStep != mFailAt; }
    int mFailAt;
    int mStep = 0;
};

} // namespace vorthane::testing
