#pragma once

#include <optional>
#include <span>
#include <string>

#include "battle/pvp/PvPPacket.h"

namespace vorthane::pvp {

/// One side's standing in a match, as its versus panel shows it.
enum class STATUS { READY = 0, CONNECTING = 1, DISCONNECTED = 2, WIN = 3, LOSE = 4 };

/// The receiving side of a match and its outcome: which of the opponent's messages the battle acts on, when the match
/// ends and what each side then gets. The battle's controller drives it and shows what it decides.
class PvPMatch {
public:
    struct Outcome {
        STATUS mine = STATUS::READY, opponent = STATUS::READY;
        bool operator==(const Outcome&) const = default;
    };
    /// What an ended match gives: the coins each panel shows and the room's new win rating.
    struct Result {
        Outcome outcome;
        int myCoins = 0, opponentCoins = 0;
        float winRate = 0;
    };

    static constexpr float WIN_RATE_COST = 20, WIN_RATE_GAIN = 40, WIN_RATE_MAX = 100;

    /// The room's win rating once a match in it has begun: every match counts as lost until it is won.
    static float winRateAtStart(float winRate);

    /// Reads a whole packet from the opponent. A message that fails its checks, or a stage info that is not the
    /// first or comes after the race began, is dropped and logged. A stage or player info that fails before the race
    /// leaves the match unable to start, and so ends it as the opponent's disconnection (`takePendingOutcome`).
    std::optional<Message> receive(DataQueue& packet);
    /// A stream from the opponent that can no longer be read ends the match as its disconnection.
    void opponentUnreadable();

    /// The versus countdown ended and the race is on.
    void startRace() { mRaceStarted = true; }
    bool raceStarted() const { return mRaceStarted; }

    /// The outcome that a message of the opponent decides, from this side: its win is our loss, and so on.
    static std::optional<Outcome> outcomeOf(PACKET type);
    /// Who dropped out when the room reports peers disconnected.
    static Outcome outcomeOfDisconnection(const std::string& myId, std::span<const std::string> gone);
    /// An outcome that `receive` decided and the controller is yet to apply.
    std::optional<Outcome> takePendingOutcome();

    /// Ends the match, once: the first outcome holds and later ones give none. `myFee` and `opponentFee` are the
    /// coins each side put in; a winner gets twice its fee back.
    std::optional<Result> end(Outcome outcome, int myFee, int opponentFee, float winRate);
    bool ended() const { return mEnded; }
    /// How the match ended, once it has.
    const std::optional<Outcome>& outcome() const { return mOutcome; }

private:
    bool mRaceStarted = false;
    bool mStageInfoTaken = false;
    bool mEnded = false;
    std::optional<Outcome> mPendingOutcome;
    std::optional<Outcome> mOutcome;
};

} // namespace vorthane::pvp
