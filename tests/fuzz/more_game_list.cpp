// The cross-promotion list as a content host may serve it: whatever the bytes, reading ends without a fault, and
// every picture name that comes out of it stays a plain name inside the picture folder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/moregame/MoreGameList.h"

namespace {

void checkName(const std::string& address) {
    const std::optional<std::string> name = vorthane::MoreGameList::cacheName(address);
    if (name && (name->empty() || *name == "." || *name == ".." || name->find('/') != std::string::npos ||
                 name->find('\\') != std::string::npos))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkName(text);
    const std::optional<vorthane::MoreGameList> list = vorthane::MoreGameList::parse(text);
    if (!list)
        return 0;
    for (const std::string* address :
         {&list->background, &list->gotIt, &list->iconBack, &list->more, &list->start, &list->close})
        checkName(*address);
    for (const auto& entry : list->packages) {
        checkName(entry.imageURL);
        (void)vorthane::MoreGameList::shownIn(entry, "kr");
    }
    return 0;
}
