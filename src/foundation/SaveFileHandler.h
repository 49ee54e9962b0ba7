/*
 * Forwards static calls one to one to the save-file functions and adds no state, checks or
 * logging, so both sets of names work on the same files.
 */
#pragma once

#include "foundation/SaveFile.h"

namespace vorthane::Vandrel::Menu {

/// The serialised-file helpers under the names that the maker module and the consent step use.
struct SaveFileHandler {
    // The length goes through unchanged, so it may be shorter or longer than the span: the array
    // is then cut or zero-filled.
    static bool SaveFile(std::string_view name, std::span<const uint8_t> bytes, int len) {
        return vorthane::SaveFile::saveFile(name, bytes, len);
    }
    // A missing file and a malformed one both arrive here as none.
    static std::optional<std::vector<uint8_t>> LoadFile(std::string_view name) {
        return vorthane::SaveFile::loadFile(name);
    }
    static int64_t GetFileSize(std::string_view name) { return vorthane::SaveFile::getFileSize(name); }
    static void DeleteFile(std::string_view name) { vorthane::SaveFile::deleteFile(name); }
    static int GetFileCount(std::string_view start, std::string_view end) {
        return vorthane::SaveFile::getFileCount(start, end);
    }
    static std::optional<std::string> GetFileNameByIndex(int index, std::string_view start, std::string_view end) {
        return vorthane::SaveFile::getFileNameByIndex(index, start, end);
    }
};

} // namespace vorthane::Vandrel::Menu
