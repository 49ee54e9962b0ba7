/*
 * Runs the handshake that decides whether two players in a room play each other. `newRoom` rearms
 * `roomReady`, which gives the request to send; `receive` then turns the opponent's request into
 * the verdict `bPvPMatchingResult` and weighs its answer against that verdict.
 */
#include "battle/pvp/PvPMatching.h"

#include "data/records/PvPMatchingCheck.h"
#include "engine/core/Logging.h"

namespace vorthane {

void PvPMatching::newRoom() {
    bSendUserID = false;
    mStarted = false;
}

std::optional<pvp::MatchingMessage> PvPMatching::roomReady(const std::string& ownId) {
    if (bSendUserID)
        return std::nullopt;
    bSendUserID = true;
    return pvp::MatchingMessage{pvp::MatchingMessage::REQUEST, false, ownId};
}

PvPMatching::Step PvPMatching::receive(DataQueue& packet, const std::string& ownId, const std::string& senderId,
                                       PvPMatchingCheck& guard, int64_t now) {
    Step step;
    if (mStarted)
        return step;
    const std::optional<pvp::MatchingMessage> message = pvp::MatchingMessage::readPacket(packet);
    if (!message)
        return step;
    if (message->playerId != senderId) {
        logWarning("A matching message was dropped: it speaks for another player than its sender");
        return step;
    }
    if (message->type == pvp::MatchingMessage::REQUEST) {
        // Kept for the answer: one that arrives while this verdict is still no starts nothing.
        bPvPMatchingResult = guard.checkMatching(message->playerId, now);
        step.answer = pvp::MatchingMessage{pvp::MatchingMessage::ANSWER, bPvPMatchingResult, ownId};
    } else if (bPvPMatchingResult && message->verdict) {
        // The meeting is recorded only when the match starts; a refusal by either side never gets
        // this far.
        guard.addMatching(message->playerId, now);
        mStarted = step.start = true;
    }
    return step;
}

} // namespace vorthane
