// Bytes from a peer in a match, cut into room messages at the points the input chooses, and every whole packet read
// both as a battle message and as a matching message: a packet either is dropped or reads back to a message that,
// written again, gives exactly the bytes that came in. The match's receiver takes at most one stage info, and none
// once the race has started (after the packet that the input's first byte picks). The lobby's handshake answers
// only requests, with the rematch guard's verdict, and starts a match at most once.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "battle/pvp/MatchingPacket.h"
#include "battle/pvp/PvPMatch.h"
#include "battle/pvp/PvPMatching.h"
#include "battle/pvp/PvPPacket.h"
#include "data/records/PvPMatchingCheck.h"
#include "platform/social/MultiplayPlayer.h"

namespace {

void mustEqualPayload(const vorthane::DataQueue& packet, const vorthane::DataQueue& written) {
    const auto in = packet.GetData().subspan(vorthane::MultiplayPlayer::HEADER_SIZE);
    const auto out = written.GetData();
    if (in.size() != out.size() || std::memcmp(in.data(), out.data(), in.size()) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    vorthane::MultiplayPlayer player("peer");
    vorthane::pvp::PvPMatch match;
    const int raceAfter = data[0] % 8;
    int packets = 0, stageInfos = 0, starts = 0;
    vorthane::PvPMatching handshake;
    vorthane::PvPMatchingCheck guard;
    guard.init();
    int64_t now = 1'000'000'000;
    size_t at = 1;
    while (at < size) {
        // The first byte of each chunk says how many of the following bytes arrive in this message.
        const size_t length = std::min<size_t>(data[at], size - at - 1);
        player.AddPacketData(std::span<const uint8_t>(data + at + 1, length));
        at += 1 + length;
        while (auto packet = player.GetPacketData()) {
            auto asReceived = packet->Clone();
            asReceived.InitGetPos();
            const bool racing = match.raceStarted();
            if (const auto message = match.receive(asReceived))
                if (vorthane::pvp::typeOf(*message) == vorthane::pvp::PACKET::STAGE_INFO &&
                    (racing || ++stageInfos > 1))
                    std::abort();
            if (++packets == raceAfter)
                match.startRace();
            auto asBattle = packet->Clone();
            asBattle.InitGetPos();
            if (const auto message = vorthane::pvp::readPacket(asBattle)) {
                vorthane::DataQueue written(vorthane::MultiplayPlayer::MAX_PACKET_SIZE);
                vorthane::pvp::writeMessage(written, *message);
                mustEqualPayload(*packet, written);
            }
            auto asMatching = packet->Clone();
            asMatching.InitGetPos();
            const auto message = vorthane::pvp::MatchingMessage::readPacket(asMatching);
            if (message) {
                vorthane::DataQueue written(vorthane::pvp::MatchingMessage::BUFFER_SIZE);
                message->write(written);
                mustEqualPayload(*packet, written);
            }
            auto asHandshake = packet->Clone();
            asHandshake.InitGetPos();
            now += 60'000;
            const bool started = handshake.started();
            // Half the inputs come from the player they name, so that the guard is reached as often as not.
            const std::string sender = message && data[0] & 8 ? message->playerId : std::string("peer");
            const auto step = handshake.receive(asHandshake, "me", sender, guard, now);
            if (step.answer && (!message || message->type != vorthane::pvp::MatchingMessage::REQUEST || started ||
                                message->playerId != sender || step.answer->verdict != handshake.verdict() ||
                                step.answer->playerId != "me"))
                std::abort();
            if (step.start && message && message->playerId != sender)
                std::abort();
            if (step.start && (++starts > 1 || !message || message->type != vorthane::pvp::MatchingMessage::ANSWER))
                std::abort();
        }
    }
    return 0;
}
