#pragma once

#include <chrono>

#include "TempDataFolder.h"
#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "engine/core/Environment.h"
#include "foundation/Times.h"

namespace vorthane::testing {

/// A new game at a fixed moment (2026-03-02 09:00 local) on an English desktop, with every seam at its default.
/// Saves go to a data folder of the test's own, unless it set one.
inline void newGame() {
    if (environment().dataDir.empty()) {
        static TempDataFolder folder;
    }
    environment().scriptedTime = std::chrono::seconds(1772442000);
    environment().locale = "en_US";
    environment().random = RandomGenerator(7);
    resetDataSeams();
    DataStoreHandler::destory();
    ChargeData::init();
    GlobalData::Init();
}

} // namespace vorthane::testing
