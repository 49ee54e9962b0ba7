/*
 * Answers questions about a Linux desktop from the locale, the kernel's routing table and the
 * desktop entry files, and opens web addresses by running another program. `openUrl` starts that
 * program without waiting for it and remembers its process id; later calls and the destructor
 * collect the children that have ended.
 */
#include "services/Device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "host/Ascii.h"
#include "host/Identity.h"

extern char** environ;

namespace vorthane::services {
namespace {

constexpr size_t MAX_URL_BYTES = 2048;

// Requiring the scheme at the very front also means that the opener cannot take the address for an
// option starting with "-".
bool openable(const std::string& url) {
    const std::string lower = host::ascii::lower(url.substr(0, 8));
    if (url.size() > MAX_URL_BYTES || !(lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0))
        return false;
    // Nothing that a terminal or a desktop entry could read as more than one address.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The order is the precedence: the user's own folder comes first, because `installedApplications`
// keeps the first entry it meets for an id.
std::vector<std::filesystem::path> xdgApplicationDirs() {
    std::vector<std::filesystem::path> dirs;
    const char* home = std::getenv("XDG_DATA_HOME");
    const char* user = std::getenv("HOME");
    if (home && *home)
        dirs.emplace_back(std::filesystem::path(home) / "applications");
    else if (user && *user)
        dirs.emplace_back(std::filesystem::path(user) / ".local/share/applications");
    const char* shared = std::getenv("XDG_DATA_DIRS");
    std::string list = shared && *shared ? shared : "/usr/local/share:/usr/share";
    size_t start = 0;
    // For "/a::/b" the parts are [0,2), an empty one at 3 that is skipped, and [4,6); `start` then
    // becomes 7, past the size of 6, and the loop ends.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            dirs.emplace_back(std::filesystem::path(list.substr(start, end - start)) / "applications");
        start = end + 1;
    }
    return dirs;
}

// A desktop entry that the desktop would offer to launch.
bool launchable(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    bool inEntry = false;
    bool application = false;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.front() == '[') {
            // Other groups, such as those of desktop actions, have keys of their own that must not
            // count here.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        if (line == "Hidden=true")
            return false;
        if (line == "Type=Application")
            application = true;
    }
    return application;
}

} // namespace

DesktopDevice::DesktopDevice(std::string opener, std::vector<std::filesystem::path> applicationDirs)
    : mOpener(std::move(opener)), mApplicationDirs(std::move(applicationDirs)) {
    if (mApplicationDirs.empty())
        mApplicationDirs = xdgApplicationDirs();
}

DesktopDevice::~DesktopDevice() {
    reap(false);
}

std::string DesktopDevice::countryOfLocale(const std::string& locale) {
    // In "ko_KR.UTF-8" the underscore is at 2, so "KR" is taken and "kr" returned. "C" has no
    // underscore and "es_419" gives "41", so both yield an empty string.
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos || locale.size() < underscore + 3)
        return {};
    const std::string country = locale.substr(underscore + 1, 2);
    if (!std::all_of(country.begin(), country.end(), host::ascii::isLetter))
        return {};
    return host::ascii::lower(country);
}

std::string DesktopDevice::countryCode() const {
    return countryOfLocale(environment().locale);
}

bool DesktopDevice::openUrl(const std::string& url) {
    // A child that has ended stays a zombie until it is waited for, so earlier openers are
    // collected here.
    reap(false);
    if (!openable(url)) {
        logWarning("an address that is not a plain http or https address was not opened");
        return false;
    }
    std::string program = mOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        logWarning("cannot run {} to open an address", mOpener);
        return false;
    }
    // Success means that the opener was started; its exit status is not looked at.
    mChildren.push_back(child);
    return true;
}

void DesktopDevice::reap(bool wait) {
    // With WNOHANG, waitpid returns 0 for a child still running, which stays listed. The child's
    // id or -1 means there is nothing left to wait for, so the entry goes.
    std::erase_if(mChildren, [wait](pid_t child) { return waitpid(child, nullptr, wait ? 0 : WNOHANG) != 0; });
}

bool DesktopDevice::hasDefaultRoute(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    // The first line holds the column headings.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface;
        std::string destination;
        fields >> interface >> destination;
        if (destination == "00000000" && interface != "lo")
            return true;
    }
    return false;
}

std::string DesktopDevice::newIdentifier() const {
    // A version 4 identifier: random but for the version digit and the variant bits.
    std::string hex = host::ascii::upper(host::randomHex(16));
    hex[12] = '4';
    // Keeps two random bits of the digit: "E" is 14, 14 % 4 is 2, and the digit becomes "A".
    hex[16] = "89AB"[std::stoi(hex.substr(16, 1), nullptr, 16) % 4];
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

// If the file can't be read the table is empty, and the answer is false.
bool DesktopDevice::hasNetworkRoute() const {
    std::ifstream file("/proc/net/route");
    std::stringstream table;
    table << file.rdbuf();
    return hasDefaultRoute(table.str());
}

std::vector<std::string> DesktopDevice::installedApplications() const {
    // A desktop file id is its path below the folder with '/' turned into '-'; the first folder that has an id wins.
    std::set<std::string> seen;
    std::vector<std::string> ids;
    for (const std::filesystem::path& dir : mApplicationDirs) {
        std::error_code error;
        // A folder that does not exist sets `error`, so it is passed over without an exception.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error) || it->path().extension() != ".desktop")
                continue;
            std::string id = std::filesystem::relative(it->path(), dir, error).replace_extension().string();
            std::replace(id.begin(), id.end(), '/', '-');
            // The id is claimed before `launchable` is asked, so a user's entry with "Hidden=true"
            // also hides the shared entry of the same id.
            if (!seen.insert(id).second)
                continue;
            if (launchable(it->path()))
                ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace vorthane::services
