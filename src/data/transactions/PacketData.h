#pragma once

#include <string>

#include "foundation/DataQueue.h"

namespace vorthane {

struct PacketDefine {
    static constexpr int SUCCESS = 1;
    static constexpr int ERROR_DEFAULT = 2000;
    static constexpr int ERROR_SHORTAGE_DIAMOND = 2001;
    static constexpr int ERROR_SHORTAGE_COIN = 2002;
};

/// The base of the lobby's transactions: each checks and takes its price, changes the records, writes its outcome
/// into a stream that the caller made (1 and the details, or an error code and a message), and saves.
class PacketData {
public:
    /// Empties the stream and writes the general error with a message.
    static void sendError(DataQueue& stream, const std::string& message);
    static void sendError(DataQueue* stream, int code, const std::string& message);
    /// A line of the "Dialog" texts, the messages of refused actions.
    static std::string dialog(int line);
    /// The shortage error that a price type's 0 from `GlobalData::calPrice` stands for.
    static int shortageCode(int priceType);
    /// Empties the stream and answers what `GlobalData::calPrice` said: the shortage error with the code's message
    /// for 0, 1 for a paid price and nothing for a refused one. True when the price was paid.
    static bool answerPayment(DataQueue* stream, int paid, int shortage);
};

} // namespace vorthane
