#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vorthane::test {

/// Builds a .glb from a JSON text and the bytes of its one buffer, as a model baker would write it.
inline std::vector<uint8_t> makeGlb(std::string json, std::vector<uint8_t> bin) {
    while (json.size() % 4)
        json += ' ';
    while (bin.size() % 4)
        bin.push_back(0);
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    u32(0x46546C67); // "glTF"
    u32(2);
    u32(static_cast<uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size())));
    u32(static_cast<uint32_t>(json.size()));
    u32(0x4E4F534A); // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    if (!bin.empty()) {
        u32(static_cast<uint32_t>(bin.size()));
        u32(0x004E4942); // "BIN\0"
        out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
}

/// Appends plain values to a byte buffer.
template <class T>
void append(std::vector<uint8_t>& bytes, std::initializer_list<T> values) {
    for (const T& v : values) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }
}

} // namespace vorthane::test
