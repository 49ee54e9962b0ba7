/*
 * Converts match messages to bytes and back. `writeMessage` puts the type first and then the
 * fields, in the order in which the readers take them, so the two halves must change together.
 * Reading goes from `readPacket` past the header to `readMessage`, which picks the fields by type.
 * All reads share one `Reader`, whose first fault sticks, so that a single check at the end
 * accepts or drops the message.
 */
#include "battle/pvp/PvPPacket.h"

#include <cmath>

#include "data/records/CardDefine.h"
#include "engine/core/Logging.h"
#include "platform/social/MultiplayPlayer.h"

namespace vorthane::pvp {
namespace {

/// Reads a payload field by field, failing at the first field that is missing or out of its range; the first
/// failure names itself for the log.
class Reader {
public:
    // Holds only a reference: reads move the queue's own offset, and the queue must outlive the
    // reader.
    explicit Reader(DataQueue& payload) : mPayload(payload) {}

    bool ok() const { return mFault == nullptr; }
    const char* fault() const { return mFault; }

    // After a fault this returns 0 without touching the queue, so callers can read field after
    // field and check once. A 0 therefore means a real value only while `ok()` holds.
    int32_t integer(const char* name, int32_t min, int32_t max) {
        if (!ok())
            return 0;
        if (mPayload.GetDataSize() < 4)
            return fail(name), 0;
        const int32_t value = mPayload.GetInt();
        if (value < min || value > max)
            return fail(name), 0;
        return value;
    }

    float number(const char* name) {
        if (!ok())
            return 0;
        if (mPayload.GetDataSize() < 4)
            return fail(name), 0.0f;
        const float value = mPayload.GetFloat();
        // Not-a-number has to be refused here: it compares false with everything and would slip
        // through the later check of boss health against its maximum.
        if (!std::isfinite(value))
            return fail(name), 0.0f;
        return value;
    }

    /// A text of at most `maxBytes` as written, zero included, that ends in its zero and is UTF-8.
    std::string text(const char* name, int maxBytes) {
        if (!ok())
            return {};
        // Remembered because reading the length moves the offset. "Bob" is written as the length
        // 4, three letters and a zero, so the next field begins at `start` + 8.
        const int start = mPayload.GetGetOffset();
        const int32_t bytes = integer(name, 1, maxBytes);
        if (!ok())
            return {};
        if (mPayload.GetDataSize() < bytes)
            return fail(name), std::string();
        // `start` counts from the beginning of the buffer, as `GetData` does, so this also works
        // behind a packet header. The length is at least 1, which `data.back()` needs.
        const auto data = mPayload.GetData().subspan(static_cast<size_t>(start) + 4, static_cast<size_t>(bytes));
        if (data.back() != 0)
            return fail(name), std::string();
        std::string value(data.begin(), data.end() - 1);
        // The closing zero is already cut off, so a zero found here lies inside the text and would
        // end it early for anything that reads it as a C string.
        if (value.find('\0') != std::string::npos || !validUtf8(value))
            return fail(name), std::string();
        mPayload.SetGetOffset(start + 4 + bytes);
        return value;
    }

    // Called after the last field. If a read has already failed, the leftover bytes are not
    // reported, and the log names the original cause.
    void end() {
        if (ok() && mPayload.GetDataSize() != 0)
            fail("length");
    }

    void fail(const char* name) {
        if (ok())
            mFault = name;
    }

private:
    // Decodes each character from its lead byte and the bytes that follow. For C3 A9 the lead
    // gives 3 and one byte to follow, which adds 0x29: 3 * 64 + 0x29 is 0xE9, the letter é.
    static bool validUtf8(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const auto lead = static_cast<uint8_t>(text[i]);
            int follow = 0;
            uint32_t code = 0;
            if (lead < 0x80)
                follow = 0, code = lead;
            else if ((lead & 0xE0) == 0xC0)
                follow = 1, code = lead & 0x1Fu;
            else if ((lead & 0xF0) == 0xE0)
                follow = 2, code = lead & 0x0Fu;
            else if ((lead & 0xF8) == 0xF0)
                follow = 3, code = lead & 0x07u;
            else
                return false;
            // The lead byte itself counts among the remaining bytes, hence `<=`: a two-byte
            // character needs two left, and with one left the loop below would read past the end.
            if (text.size() - i <= static_cast<size_t>(follow))
                return false;
            for (int k = 1; k <= follow; ++k) {
                const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
                if ((next & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (next & 0x3Fu);
            }
            // Indexed by the number of following bytes. It refuses characters written longer than
            // needed: C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach. Surrogates
            // and codes above 0x10FFFF are no characters either.
            static constexpr uint32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
            if (code < SMALLEST[follow] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
            i += 1 + static_cast<size_t>(follow);
        }
        return true;
    }

    DataQueue& mPayload;
    const char* mFault = nullptr;
};

using L = PacketLimits;

StageInfo readStageInfo(Reader& in) {
    StageInfo info;
    info.area = in.integer("area", L::MIN_AREA, L::MAX_AREA);
    info.stage = in.integer("stage", L::MIN_STAGE, L::MAX_STAGE);
    // Lower and upper bound are the same, so exactly one level is accepted.
    info.bossLevel = in.integer("boss level", L::BOSS_LEVEL, L::BOSS_LEVEL);
    const int count = in.integer("weapon count", 1, L::MAX_WEAPONS);
    // A bad count comes back as 0 and skips the loop; a bad weapon ends it. The list may then hold
    // a zeroed entry, but `readMessage` discards the whole message.
    for (int i = 0; i < count && in.ok(); ++i) {
        StageInfo::Weapon weapon;
        weapon.id = in.integer("weapon id", L::MIN_WEAPON, L::MAX_WEAPON);
        weapon.level = in.integer("weapon level", L::MIN_WEAPON_LEVEL, L::MAX_WEAPON_LEVEL);
        info.weapons.push_back(weapon);
    }
    return info;
}

PlayerInfo readPlayerInfo(Reader& in) {
    PlayerInfo info;
    info.name = in.text("name", L::MAX_NAME_BYTES);
    info.country = in.text("country", L::MAX_COUNTRY_BYTES);
    info.fee = in.integer("fee", 0, L::MAX_FEE);
    const int count = in.integer("card count", 0, L::MAX_CARDS);
    for (int i = 0; i < count && in.ok(); ++i) {
        PlayerInfo::Card card;
        card.id = in.integer("card id", CardDefine::MIN_ID, CardDefine::MAX_ID);
        card.classLevel = in.integer("card class", CardDefine::CLASS_D, CardDefine::CLASS_S);
        // The upper bound depends on the class just read. The outer maximum keeps the range from
        // being empty, so level 1 is accepted for any valid class.
        card.level = in.integer("card level", 1, std::max(1, CardDefine::getMaxLevel(card.classLevel)));
        info.cards.push_back(card);
    }
    return info;
}

} // namespace

// The visitor needs an overload for each alternative, so a new kind of message does not compile
// until it is given a type here.
PACKET typeOf(const Message& message) {
    struct Visitor {
        PACKET operator()(const Signal& m) const { return m.type; }
        PACKET operator()(const StageInfo&) const { return PACKET::STAGE_INFO; }
        PACKET operator()(const PlayerInfo&) const { return PACKET::PLAYER_INFO; }
        PACKET operator()(const EnemyCount&) const { return PACKET::ENEMY_COUNT; }
        PACKET operator()(const BossHp&) const { return PACKET::BOSS_HP; }
        PACKET operator()(const WaveProgress&) const { return PACKET::WAVE_PROGRESS; }
    };
    return std::visit(Visitor{}, message);
}

// Ranges are not checked on this side; a value outside them is dropped by the reader. A stage info
// with two weapons becomes nine integers: the type, three stage fields, the count and two pairs.
void writeMessage(DataQueue& buffer, const Message& message) {
    buffer.Clear();
    buffer.Add(static_cast<int32_t>(typeOf(message)));
    struct Writer {
        DataQueue& out;
        void operator()(const Signal&) const {}
        void operator()(const StageInfo& m) const {
            out.Add(m.area);
            out.Add(m.stage);
            out.Add(m.bossLevel);
            out.Add(static_cast<int32_t>(m.weapons.size()));
            for (const auto& weapon : m.weapons) {
                out.Add(weapon.id);
                out.Add(weapon.level);
            }
        }
        void operator()(const PlayerInfo& m) const {
            out.Add(m.name);
            out.Add(m.country);
            out.Add(m.fee);
            out.Add(static_cast<int32_t>(m.cards.size()));
            for (const auto& card : m.cards) {
                out.Add(card.id);
                out.Add(card.classLevel);
                out.Add(card.level);
            }
        }
        void operator()(const EnemyCount& m) const {
            out.Add(m.killed);
            out.Add(m.total);
        }
        void operator()(const BossHp& m) const {
            out.Add(m.hp);
            out.Add(m.maxHp);
        }
        void operator()(const WaveProgress& m) const {
            out.Add(m.wave);
            out.Add(m.waveCount);
            // The reader accepts nothing but 0 at this place.
            out.Add(int32_t{0});
            out.Add(m.total);
        }
    };
    std::visit(Writer{buffer}, message);
}

std::optional<Message> readMessage(DataQueue& payload) {
    Reader in(payload);
    // The range check comes before the cast below, so that the cast yields one of the named types.
    const int32_t type =
        in.integer("type", static_cast<int32_t>(PACKET::READY), static_cast<int32_t>(PACKET::DISCONNECTED));
    std::optional<Message> message;
    if (in.ok()) {
        switch (static_cast<PACKET>(type)) {
        case PACKET::STAGE_INFO:
            message = readStageInfo(in);
            break;
        case PACKET::PLAYER_INFO:
            message = readPlayerInfo(in);
            break;
        case PACKET::ENEMY_COUNT: {
            EnemyCount count;
            count.killed = in.integer("kill count", 0, L::MAX_WAVE_ENEMIES);
            // The kill count is the lower bound, so 12 killed of 10 is refused.
            count.total = in.integer("wave enemies", count.killed, L::MAX_WAVE_ENEMIES);
            message = count;
            break;
        }
        case PACKET::BOSS_HP: {
            BossHp hp;
            hp.hp = in.number("boss health");
            hp.maxHp = in.number("boss maximum health");
            // A maximum of zero or less would make the health ratio meaningless. Health itself may
            // be zero or below.
            if (in.ok() && (hp.maxHp <= 0 || hp.hp > hp.maxHp))
                in.fail("boss health");
            message = hp;
            break;
        }
        case PACKET::WAVE_PROGRESS: {
            WaveProgress progress;
            progress.wave = in.integer("wave", 1, L::MAX_WAVES);
            progress.waveCount = in.integer("wave count", progress.wave, L::MAX_WAVES);
            in.integer("wave progress padding", 0, 0);
            progress.total = in.integer("wave enemies", 0, L::MAX_WAVE_ENEMIES);
            message = progress;
            break;
        }
        default:
            // The remaining types carry no fields, so `end` below refuses any byte after the type.
            message = Signal{static_cast<PACKET>(type)};
            break;
        }
    }
    in.end();
    if (!in.ok()) {
        logWarning("A match message was dropped: its {} is missing or out of range", in.fault());
        return std::nullopt;
    }
    return message;
}

std::optional<Message> readPacket(DataQueue& packet) {
    if (packet.GetDataSize() < MultiplayPlayer::HEADER_SIZE) {
        logWarning("A match message was dropped: its header is cut short");
        return std::nullopt;
    }
    // Only moves the offset to the type; the values are not used.
    packet.GetInt();
    packet.GetInt();
    return readMessage(packet);
}

} // namespace vorthane::pvp
