#pragma once

#include <functional>

namespace vorthane {

/// The cross-promotion list behind the top bar's more-games button.
class MoreGames {
public:
    virtual ~MoreGames() = default;
    /// Fetches the list (or finds it fetched) and calls back on the main thread with whether it has entries.
    virtual void download(std::function<void(bool hasEntries)> done) { done(false); }
    /// The maker's page in the platform's store, for when the list is empty.
    virtual void openStorePage() {}
    /// Queues the page of the maker's other games; it goes, and frees its slot, when it is closed.
    virtual void showPage() {}
};

} // namespace vorthane
