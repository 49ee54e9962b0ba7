#pragma once

#include <chrono>
#include <optional>

#include "TempDataFolder.h"
#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/MailSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "engine/core/Environment.h"
#include "foundation/Times.h"

namespace vorthane::testing {

/// A new game keeps the mailbox, the last connect time and the user name; a test that follows another in the same
/// process starts without them.
inline void forgetWhatANewGameKeeps() {
    GlobalData::getMailData().clear();
    GlobalData::setConnectTime(0);
    GlobalData::setUserID(std::nullopt);
}

/// A new game at a fixed moment (2026-03-02 09:00 local) on an English desktop, with every seam at its default.
/// Saves go to a data folder of the test's own, emptied for each new game, unless the test set one.
inline void newGame() {
    // The environment is made first, so that it outlives the folder, which hands the data folder back to it.
    Environment& env = environment();
    static std::optional<TempDataFolder> ownFolder;
    if (env.dataDir.empty()) {
        ownFolder.emplace();
    }
    if (ownFolder && env.dataDir == ownFolder->path()) {
        ownFolder->empty();
    }
    env.scriptedTime = std::chrono::seconds(1772442000);
    env.locale = "en_US";
    env.random = RandomGenerator(7);
    resetDataSeams();
    DataStoreHandler::destory();
    ChargeData::init();
    GlobalData::Init();
    forgetWhatANewGameKeeps();
}

} // namespace vorthane::testing
