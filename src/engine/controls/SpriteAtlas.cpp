/*
 * Builds a sprite atlas from JSON text and looks sprites up by name. Parsing is all or nothing: a
 * missing required key, a wrong type or a failed check throws, and the single catch turns that
 * into an empty result with the reason in the error string.
 */
#include "engine/controls/SpriteAtlas.h"

#include <nlohmann/json.hpp>

namespace vorthane {

// The pointer refers into the map, so it lasts only as long as this atlas keeps the entry.
const SpriteFrame* SpriteAtlas::find(std::string_view name) const {
    auto found = sprites.find(std::string(name));
    return found == sprites.end() ? nullptr : &found->second;
}

std::optional<SpriteAtlas> SpriteAtlas::parse(std::string_view json, std::string* error) {
    try {
        auto document = nlohmann::json::parse(json);
        SpriteAtlas atlas;
        atlas.image = document.at("image").get<std::string>();
        atlas.size = {document.at("width").get<int>(), document.at("height").get<int>()};
        atlas.scale = document.value("scale", 1.f);
        // Sprite sizes are later divided by the scale, so zero must not get through.
        if (atlas.scale <= 0)
            throw std::runtime_error("the scale must be above 0");
        for (const auto& [name, entry] : document.at("sprites").items()) {
            SpriteFrame frame;
            frame.position = {entry.at("x").get<int>(), entry.at("y").get<int>()};
            frame.size = {entry.at("width").get<int>(), entry.at("height").get<int>()};
            // On a sheet 128 wide, x 100 with width 30 ends at 130 and is refused; width 28 ends
            // exactly at the edge and passes. An empty sprite is allowed.
            if (frame.position.x < 0 || frame.position.y < 0 || frame.size.x < 0 || frame.size.y < 0 ||
                frame.position.x + frame.size.x > atlas.size.x || frame.position.y + frame.size.y > atlas.size.y)
                throw std::runtime_error("sprite '" + name + "' lies outside the sheet");
            // Border, pivot and clear cells are optional. A side left out of the border is 0, and
            // a pivot coordinate left out is the middle.
            if (auto border = entry.find("border"); border != entry.end()) {
                frame.border = {border->value("left", 0.f), border->value("bottom", 0.f), border->value("right", 0.f),
                                border->value("top", 0.f)};
            }
            if (auto pivot = entry.find("pivot"); pivot != entry.end())
                frame.pivot = {pivot->value("x", 0.5f), pivot->value("y", 0.5f)};
            if (auto clear = entry.find("clear"); clear != entry.end()) {
                if (!clear->is_array() || clear->size() != frame.clear.size())
                    throw std::runtime_error("the clear cells of sprite '" + name + "' are not 16 rows");
                for (size_t row = 0; row < frame.clear.size(); ++row) {
                    const auto& bits = (*clear)[row];
                    // Checked before the cast, which would quietly cut 0x10000 down to 0. Negative
                    // and fractional numbers fail the unsigned test.
                    if (!bits.is_number_unsigned() || bits.get<uint64_t>() > 0xffff)
                        throw std::runtime_error("the clear cells of sprite '" + name + "' are not 16 rows of bits");
                    frame.clear[row] = static_cast<uint16_t>(bits.get<uint64_t>());
                }
            }
            atlas.sprites.emplace(name, frame);
        }
        return atlas;
    } catch (const std::exception& fault) {
        // Callers that do not want the reason pass null.
        if (error)
            *error = fault.what();
        return std::nullopt;
    }
}

} // namespace vorthane
