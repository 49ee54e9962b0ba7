/*
 * Loads the player's stat ranges from a JSON template and hands out one shared copy. The first
 * call of PlayerStats::of for index 0 reads the component whose type is "Player"; later calls
 * return the same pointer, which the static cache owns, so callers must not delete it. Other
 * indices have no template and give null.
 */
#include "battle/actors/PlayerStats.h"

#include <memory>

#include "engine/core/Value.h"
#include "engine/resources/Resources.h"

namespace vorthane {

std::string_view PlayerStats::templatePath(int playerIdx) {
    return playerIdx == 0 ? "Templates/Battle/Player/PLAYER_1" : "";
}

const PlayerStats* PlayerStats::of(int playerIdx) {
    static std::unique_ptr<PlayerStats> cached;
    static bool read = false;
    if (playerIdx != 0)
        return nullptr;
    if (read)
        return cached.get();
    // Set before loading, so a failure is remembered too: if the file is absent, later calls
    // return null without trying again.
    read = true;
    const std::string path(templatePath(playerIdx));
    if (!Resources::exists(path, {".json"}))
        return nullptr;
    const auto document = Resources::json(path);
    const Value* components = document->find("components");
    if (!components || !components->isArray())
        return nullptr;
    for (const Value& component : components->items()) {
        const Value* type = component.find("type");
        if (!type || !type->isString() || type->asString() != "Player")
            continue;
        auto stats = std::make_unique<PlayerStats>();
        // A missing key leaves that end of the range at its StatRange default, so a template may
        // give just one end.
        const auto range = [&](const char* minKey, const char* maxKey, StatRange& stat) {
            if (const Value* v = component.find(minKey))
                stat.min = v->asFloat();
            if (const Value* v = component.find(maxKey))
                stat.max = v->asFloat();
        };
        range("attackMin", "attackMax", stats->attack);
        range("defenseMin", "defenseMax", stats->defense);
        range("hpMin", "hpMax", stats->hp);
        range("recoveryMin", "recoveryMax", stats->recovery);
        range("resistanceMin", "resistanceMax", stats->resistance);
        range("criticalMin", "criticalMax", stats->critical);
        range("pierceMin", "pierceMax", stats->pierce);
        range("expUpMin", "expUpMax", stats->expUp);
        range("scoreUpMin", "scoreUpMax", stats->scoreUp);
        range("grenadeMin", "grenadeMax", stats->grenade);
        range("bulletTimeMin", "bulletTimeMax", stats->bulletTime);
        range("shieldMin", "shieldMax", stats->shield);
        if (const Value* v = component.find("maxLevel"))
            stats->maxLevel = v->asInt();
        // The loop goes on after a match, so with several "Player" components the last one is
        // kept.
        cached = std::move(stats);
    }
    return cached.get();
}

} // namespace vorthane
