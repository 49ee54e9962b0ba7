/*
 * Turns the opponent's packets into messages and settles how a match ends. `receive` filters each
 * packet and may leave an outcome pending; the controller takes it with `takePendingOutcome` and
 * hands it to `end`, which works out the coins and the win rating. Once `mEnded` is set, no new
 * outcome is left pending.
 */
#include "battle/pvp/PvPMatch.h"

#include <algorithm>

#include "engine/core/Logging.h"

namespace vorthane::pvp {

// A rating of 50 drops to 30, and one of 15 stops at 0 instead of going negative.
float PvPMatch::winRateAtStart(float winRate) {
    return std::max(0.0f, winRate - WIN_RATE_COST);
}

std::optional<Message> PvPMatch::receive(DataQueue& packet) {
    // The type, when there is one, says whether the match can start without this message.
    const int start = packet.GetGetOffset();
    // The type follows the two four-byte header integers. The offset is put back afterwards
    // because `readPacket` must start at the header.
    packet.SetGetOffset(start + 8);
    const int32_t type = packet.GetDataSize() >= 4 ? packet.GetInt() : -1;
    packet.SetGetOffset(start);
    const bool neededToStart =
        type == static_cast<int32_t>(PACKET::STAGE_INFO) || type == static_cast<int32_t>(PACKET::PLAYER_INFO);

    auto message = readPacket(packet);
    // Once the race is on, an unreadable info is only dropped. An outcome already pending is not
    // replaced.
    if (!message && neededToStart && !mRaceStarted && !mEnded && !mPendingOutcome)
        mPendingOutcome = Outcome{STATUS::WIN, STATUS::DISCONNECTED};
    if (message && typeOf(*message) == PACKET::STAGE_INFO) {
        if (mStageInfoTaken || mRaceStarted) {
            logWarning("A match message was dropped: a stage info {}", mRaceStarted ? "after the start" : "twice");
            message.reset();
        } else {
            mStageInfoTaken = true;
        }
    }
    return message;
}

void PvPMatch::opponentUnreadable() {
    if (!mEnded && !mPendingOutcome)
        mPendingOutcome = Outcome{STATUS::WIN, STATUS::DISCONNECTED};
}

std::optional<PvPMatch::Outcome> PvPMatch::takePendingOutcome() {
    auto outcome = mPendingOutcome;
    mPendingOutcome.reset();
    return outcome;
}

std::optional<PvPMatch::Outcome> PvPMatch::outcomeOf(PACKET type) {
    switch (type) {
    case PACKET::GAMECLEAR:
        return Outcome{STATUS::LOSE, STATUS::WIN};
    case PACKET::GAMEOVER:
        return Outcome{STATUS::WIN, STATUS::LOSE};
    case PACKET::DISCONNECTED:
        return Outcome{STATUS::WIN, STATUS::DISCONNECTED};
    default:
        return std::nullopt;
    }
}

PvPMatch::Outcome PvPMatch::outcomeOfDisconnection(const std::string& myId, std::span<const std::string> gone) {
    const bool me = std::find(gone.begin(), gone.end(), myId) != gone.end();
    const bool other = std::any_of(gone.begin(), gone.end(), [&](const std::string& id) { return id != myId; });
    return {me ? STATUS::DISCONNECTED : STATUS::WIN, other ? STATUS::DISCONNECTED : STATUS::WIN};
}

std::optional<PvPMatch::Result> PvPMatch::end(Outcome outcome, int myFee, int opponentFee, float winRate) {
    if (mEnded)
        return std::nullopt;
    mEnded = true;
    // An outcome still pending would otherwise be handed out after the match is over.
    mPendingOutcome.reset();
    mOutcome = outcome;
    Result result;
    result.outcome = outcome;
    const bool won = outcome.mine == STATUS::WIN;
    result.myCoins = won ? myFee * 2 : 0;
    result.opponentCoins = outcome.opponent == STATUS::WIN ? opponentFee * 2 : 0;
    // A rating of 30 becomes 70, and 80 is capped at 100. A match not won keeps the rating passed
    // in.
    result.winRate = won ? std::min(WIN_RATE_MAX, winRate + WIN_RATE_GAIN) : winRate;
    return result;
}

} // namespace vorthane::pvp
