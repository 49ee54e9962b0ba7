/*
 * Builds a binary glTF file in memory. Each add method appends its bytes to one shared buffer
 * through addView, describes them with addAccessor, and returns the accessor's index, by which the
 * rest of the document refers to the data. finish then packs the JSON and the buffer into one
 * string. The static helpers convert transforms and lay out vectors and quaternions for the JSON.
 */
#include "bake/model/GlbWriter.h"

#include <cstring>
#include <limits>

namespace vorthane::bake {
namespace {

constexpr int UNSIGNED_BYTE = 5121;
constexpr int UNSIGNED_SHORT = 5123;
constexpr int UNSIGNED_INT = 5125;
constexpr int FLOAT = 5126;

size_t componentsOf(std::string_view type) {
    return type == "SCALAR" ? 1 : type == "VEC2" ? 2 : type == "VEC3" ? 3 : type == "VEC4" ? 4 : 16;
}

// Writes the lowest byte first whatever the machine's byte order, as the format asks; 0x46546C67
// comes out as the letters g, l, T, F.
void appendWord(std::string& out, uint32_t word) {
    for (int byte = 0; byte < 4; ++byte)
        out += static_cast<char>((word >> (8 * byte)) & 0xff);
}

} // namespace

GlbWriter::GlbWriter() {
    mDocument["asset"] = {{"version", "2.0"}, {"generator", "Vorthane bake-model"}};
}

int GlbWriter::addView(const void* data, size_t bytes, Target target) {
    // Every view starts on a four-byte boundary, which suits each component type used here.
    mBuffer.resize((mBuffer.size() + 3) & ~size_t(3), 0);
    // The offset is read after the padding: with 5 bytes in the buffer, the next view starts at 8.
    nlohmann::json view = {{"buffer", 0}, {"byteOffset", mBuffer.size()}, {"byteLength", bytes}};
    if (target != Target::None)
        view["target"] = static_cast<int>(target);
    const size_t offset = mBuffer.size();
    mBuffer.resize(offset + bytes);
    std::memcpy(mBuffer.data() + offset, data, bytes);
    mDocument["bufferViews"].push_back(view);
    return static_cast<int>(mDocument["bufferViews"].size()) - 1;
}

int GlbWriter::addAccessor(int view, int componentType, size_t count, const char* type) {
    mDocument["accessors"].push_back(
        {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return static_cast<int>(mDocument["accessors"].size()) - 1;
}

int GlbWriter::addFloats(std::span<const float> values, const char* type, Target target, bool minMax) {
    const size_t components = componentsOf(type);
    // The count is in elements, not floats: 12 floats of type VEC3 make 4.
    const int accessor =
        addAccessor(addView(values.data(), values.size_bytes(), target), FLOAT, values.size() / components, type);
    if (minMax) {
        std::vector<float> low(components, std::numeric_limits<float>::max());
        std::vector<float> high(components, std::numeric_limits<float>::lowest());
        for (size_t index = 0; index < values.size(); ++index) {
            low[index % components] = std::min(low[index % components], values[index]);
            high[index % components] = std::max(high[index % components], values[index]);
        }
        mDocument["accessors"][static_cast<size_t>(accessor)]["min"] = low;
        mDocument["accessors"][static_cast<size_t>(accessor)]["max"] = high;
    }
    return accessor;
}

int GlbWriter::addIndices(std::span<const uint32_t> indices) {
    const uint32_t largest = indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
    // glTF forbids the index 65535 in 16-bit data, where it is the primitive restart value, so
    // 65534 is the largest that still fits in shorts.
    if (largest < 65535) {
        const std::vector<uint16_t> shorts(indices.begin(), indices.end());
        return addAccessor(addView(shorts.data(), shorts.size() * 2, Target::Indices), UNSIGNED_SHORT, indices.size(),
                           "SCALAR");
    }
    return addAccessor(addView(indices.data(), indices.size_bytes(), Target::Indices), UNSIGNED_INT, indices.size(),
                       "SCALAR");
}

int GlbWriter::addBytes(std::span<const uint8_t> values, const char* type, Target target) {
    return addAccessor(addView(values.data(), values.size(), target), UNSIGNED_BYTE, values.size() / componentsOf(type),
                       type);
}

std::string GlbWriter::finish() const {
    // Padding goes into copies, so the writer itself stays unchanged and can be added to and
    // finished again.
    nlohmann::json document = mDocument;
    std::vector<uint8_t> buffer = mBuffer;
    buffer.resize((buffer.size() + 3) & ~size_t(3), 0);
    if (!buffer.empty())
        document["buffers"] = {{{"byteLength", buffer.size()}}};
    std::string json = document.dump();
    // Chunks must end on a four-byte boundary. JSON is padded with spaces, which a parser skips,
    // where the binary chunk takes zeros.
    json.resize((json.size() + 3) & ~size_t(3), ' ');

    std::string out;
    const size_t binary = buffer.empty() ? 0 : 8 + buffer.size();
    appendWord(out, 0x46546C67); // "glTF"
    appendWord(out, 2);
    // The total counts the 12-byte file header and 8 bytes of header per chunk: 100 bytes of JSON
    // and 40 of buffer give 12 + 8 + 100 + 48 = 168.
    appendWord(out, static_cast<uint32_t>(12 + 8 + json.size() + binary));
    appendWord(out, static_cast<uint32_t>(json.size()));
    appendWord(out, 0x4E4F534A); // "JSON"
    out += json;
    if (!buffer.empty()) {
        appendWord(out, static_cast<uint32_t>(buffer.size()));
        appendWord(out, 0x004E4942); // "BIN"
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    }
    return out;
}

glm::mat4 GlbWriter::matrix(const glm::mat4& game) {
    const glm::mat4 mirror(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    // The mirror is its own inverse, so applying it on both sides re-expresses the same transform
    // in glTF's space; a translation of (1, 2, 3) becomes (-1, 2, 3).
    return mirror * game * mirror;
}

nlohmann::json GlbWriter::array(glm::vec3 value) {
    return {value.x, value.y, value.z};
}

nlohmann::json GlbWriter::array(glm::quat value) {
    // glTF stores w last, whereas the glm constructor used in rotation takes it first.
    return {value.x, value.y, value.z, value.w};
}

} // namespace vorthane::bake
