#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

/// The cross-promotion list document, read and filtered: which games a player of a country sees, and the skin.
struct MoreGameList {
    struct Entry {
        std::string aosPackage;
        std::string iosAppID;
        std::string imageURL;
        std::string allow;
        std::string deny;
    };

    std::string denyAppIds;
    int rate = 0;
    std::string background, gotIt, iconBack, more, start, close;
    std::vector<Entry> packages;

    /// None when the text is not such a document: not JSON, a key missing, or a value of another type.
    static std::optional<MoreGameList> parse(std::string_view json);
    /// Whether an entry is shown to a player of that country: a match in its allow list takes it, else a match in
    /// its deny list drops it, else it is taken.
    static bool shownIn(const Entry& entry, std::string_view countryCode);
    /// The cache file's name for an image address: what follows its last '/', when that is a plain file name that
    /// stays inside the picture folder; none otherwise.
    static std::optional<std::string> cacheName(std::string_view address);
    /// Only http and https addresses are fetched.
    static bool fetchable(std::string_view address);
};

} // namespace vorthane
