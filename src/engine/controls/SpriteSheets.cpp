/*
 * Loads sprite sheets on demand and shares them through one process-wide store. A lookup tries the
 * kept sheets, then released ones still in use, and only then the files. A sprite holds a shared
 * pointer to its sheet, so its frame pointer and texture outlive a release. Failures are
 * remembered too: the sheet is stored as null and its message logged once.
 */
#include "engine/controls/SpriteSheets.h"

#include <set>
#include <unordered_map>

#include "engine/core/Logging.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vorthane {
namespace {

struct SheetStore {
    // Kept sheets, and released ones that images still show (found again rather than loaded twice).
    std::unordered_map<std::string, std::shared_ptr<const SpriteSheet>> sheets;
    std::unordered_map<std::string, std::weak_ptr<const SpriteSheet>> released;
    // Holds sheet paths such as "Sprites/Common" and sprite paths such as "Common/panel".
    std::set<std::string, std::less<>> reported;
};

SheetStore& store() {
    static SheetStore sheets;
    return sheets;
}

// Each missing thing is logged once, not every frame that asks for it.
void reportOnce(const std::string& what, const std::string& message) {
    if (store().reported.insert(what).second)
        logWarning("{}", message);
}

// Gives null on any failure. All its reports use the path as their key, the same one release
// erases so that a later failure is logged again.
std::shared_ptr<const SpriteSheet> load(const std::string& name) {
    std::string path = "Sprites/" + name;
    auto png = Resources::file(path, {".png"});
    auto json = Resources::file(path, {".json"});
    if (!png || !json) {
        reportOnce(path, fmt::format("No sprite sheet {}", path));
        return nullptr;
    }
    std::string error;
    auto atlas = SpriteAtlas::parse(Resources::bytes(path + ".json"), &error);
    if (!atlas) {
        reportOnce(path, fmt::format("Sprite sheet {}.json is broken: {}", path, error));
        return nullptr;
    }
    auto texture = Texture::fromFile(*png);
    if (!texture) {
        reportOnce(path, fmt::format("Sprite sheet {}.png cannot be read", path));
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name = name;
    sheet->atlas = std::move(*atlas);
    sheet->texture = std::move(texture);
    return sheet;
}

} // namespace

// The sheet counts rows from the top and texture coordinates from the bottom, so v is flipped. In
// a sheet 256 high, a sprite at y 64 with height 32 gets v0 = 1 - 96 / 256 = 0.625 and v1 = 0.75.
// Without a sprite the whole texture is used.
glm::vec4 Sprite::uv() const {
    if (!*this)
        return {0, 0, 1, 1};
    glm::vec2 size = sheet->atlas.size;
    glm::vec2 position = frame->position;
    glm::vec2 extent = frame->size;
    return {position.x / size.x, 1 - (position.y + extent.y) / size.y, (position.x + extent.x) / size.x,
            1 - position.y / size.y};
}

// A sprite 200 pixels wide in a sheet of scale 2 is 100 units wide.
glm::vec2 Sprite::naturalSize() const {
    return *this ? glm::vec2(frame->size) / sheet->atlas.scale : glm::vec2(0);
}

std::shared_ptr<const SpriteSheet> SpriteSheets::sheet(std::string_view name) {
    auto& sheets = store().sheets;
    std::string key(name);
    if (auto found = sheets.find(key); found != sheets.end())
        return found->second;
    auto& released = store().released;
    std::shared_ptr<const SpriteSheet> loaded;
    if (auto found = released.find(key); found != released.end()) {
        // Null when the last user has gone. The entry is dropped either way, as the sheet is about
        // to be kept again or loaded anew.
        loaded = found->second.lock();
        released.erase(found);
    }
    if (!loaded)
        loaded = load(key);
    // A failed load is stored as well, so images asking every frame do not go back to the files
    // until the sheet is released.
    sheets.emplace(key, loaded);
    return loaded;
}

Sprite SpriteSheets::find(std::string_view path) {
    // The last slash divides the path, so a sheet name may contain slashes itself:
    // "Menu/Common/panel" is "panel" in "Menu/Common".
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        reportOnce(std::string(path), fmt::format("Sprite '{}' names no sheet (Sheet/name)", path));
        return {};
    }
    auto found = sheet(path.substr(0, slash));
    if (!found)
        return {};
    const SpriteFrame* frame = found->atlas.find(path.substr(slash + 1));
    if (!frame) {
        reportOnce(std::string(path),
                   fmt::format("Sprite sheet {} has no sprite '{}'", found->name, path.substr(slash + 1)));
        return {};
    }
    return {found, frame};
}

void SpriteSheets::release(std::string_view name) {
    SheetStore& all = store();
    auto found = all.sheets.find(std::string(name));
    if (found == all.sheets.end())
        return;
    // The weak reference is taken while the store still owns the sheet; after the erase there
    // might be nothing left to refer to. A failed sheet is null and leaves nothing to remember.
    if (found->second)
        all.released[found->first] = found->second;
    all.sheets.erase(found);
    // A sheet that failed to load may be there by now.
    all.reported.erase("Sprites/" + std::string(name));
}

// Sprites in use keep their sheets alive, but the store forgets them, so the next request loads a
// second copy.
void SpriteSheets::clear() {
    store().sheets.clear();
    store().released.clear();
    store().reported.clear();
}

} // namespace vorthane
