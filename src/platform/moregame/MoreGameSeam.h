#pragma once

#include "ui/seams/MoreGames.h"

namespace vorthane {

/// The top bar's more-games button through the cross-promotion manager and its page.
class MoreGameSeam final : public MoreGames {
public:
    void download(std::function<void(bool hasEntries)> done) override;
    void openStorePage() override;
    void showPage() override;
};

} // namespace vorthane
