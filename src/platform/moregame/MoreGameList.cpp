/*
 * Turns the downloaded list text into a MoreGameList and answers the questions asked of it
 * afterwards. Parsing takes the whole document or nothing, so a caller never gets a half-filled
 * list. The other functions keep no state: one decides by country whether an entry is shown, and
 * two judge an address before it becomes a file name or a request.
 */
#include "platform/moregame/MoreGameList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace vorthane {
namespace {

// Splits at each '|' and keeps empty pieces: "KR||US" gives KR, an empty piece and US, and an
// empty text gives one empty piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            return out;
        start = bar + 1;
    }
}

// Empty pieces never match, so an empty country code is on no list. The match is exact, letter
// case included.
bool listed(std::string_view list, std::string_view code) {
    const std::vector<std::string_view> codes = pieces(list);
    return std::any_of(codes.begin(), codes.end(),
                       [&](std::string_view piece) { return !piece.empty() && piece == code; });
}

} // namespace

std::optional<MoreGameList> MoreGameList::parse(std::string_view json) {
    // With exceptions turned off, malformed JSON comes back as a discarded value instead of a
    // throw.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    auto text = [](const nlohmann::json& object, const char* key) -> std::optional<std::string> {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    };
    MoreGameList list;
    const auto rate = document.find("RATE");
    const auto packages = document.find("PACKAGE");
    // The rate must be a JSON integer: 30 is taken, while 30.0 or "30" refuses the document.
    if (rate == document.end() || !rate->is_number_integer() || packages == document.end() || !packages->is_array())
        return std::nullopt;
    list.rate = static_cast<int>(std::clamp<int64_t>(rate->get<int64_t>(), -1, 1000));
    const std::pair<const char*, std::string*> skins[] = {
        {"DENY_APPID", &list.denyAppIds}, {"BG_IMG_URL_ROW", &list.background},
        {"GOTIT_IMG_URL", &list.gotIt},   {"ICONBACK_IMG_URL", &list.iconBack},
        {"MORE_IMG_URL", &list.more},     {"START_IMG_URL", &list.start},
        {"X_IMG_URL", &list.close}};
    for (const auto& [key, field] : skins) {
        std::optional<std::string> value = text(document, key);
        if (!value)
            return std::nullopt;
        *field = std::move(*value);
    }
    // One malformed entry refuses the whole list, not just itself.
    for (const nlohmann::json& package : *packages) {
        if (!package.is_object())
            return std::nullopt;
        Entry entry;
        const std::pair<const char*, std::string*> fields[] = {{"AOS_PACKAGE", &entry.aosPackage},
                                                               {"iOS_APPID", &entry.iosAppID},
                                                               {"IMG_URL", &entry.imageURL},
                                                               {"AOS_ALLOW_CONTRY_CODE", &entry.allow},
                                                               {"AOS_DENY_CONTRY_CODE", &entry.deny}};
        for (const auto& [key, field] : fields) {
            std::optional<std::string> value = text(package, key);
            if (!value)
                return std::nullopt;
            *field = std::move(*value);
        }
        list.packages.push_back(std::move(entry));
    }
    return list;
}

// An allow list does not shut other countries out: with allow "KR" and an empty deny list, a
// player in JP still sees the entry.
bool MoreGameList::shownIn(const Entry& entry, std::string_view countryCode) {
    if (listed(entry.allow, countryCode))
        return true;
    return !listed(entry.deny, countryCode);
}

std::optional<std::string> MoreGameList::cacheName(std::string_view address) {
    const size_t slash = address.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    if (name.empty() || name.size() > 128 || name == "." || name == "..")
        return std::nullopt;
    // Characters such as '?' and '=' fall outside this set, so an address ending in "icon?v=2"
    // gives no name.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
    if (!plain)
        return std::nullopt;
    return std::string(name);
}

bool MoreGameList::fetchable(std::string_view address) {
    auto startsWith = [&](std::string_view prefix) {
        return address.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), address.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace vorthane
