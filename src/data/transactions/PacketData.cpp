/*
 * Writes the outcome of a lobby transaction into its stream. A transaction hands calPrice's result
 * to answerPayment, continues only on true, and appends its details behind the success code.
 */
#include "data/transactions/PacketData.h"

#include "data/defines/AssetDefine.h"
#include "data/seams/DataSeams.h"

namespace vorthane {

void PacketData::sendError(DataQueue& stream, const std::string& message) {
    sendError(&stream, PacketDefine::ERROR_DEFAULT, message);
}

void PacketData::sendError(DataQueue* stream, int code, const std::string& message) {
    if (!stream)
        return;
    // Clearing drops a success code written earlier, so the error stands alone.
    stream->Clear();
    stream->Add(static_cast<int32_t>(code));
    stream->Add(message);
}

std::string PacketData::dialog(int line) {
    return dataSeams().texts->line("Dialog", line);
}

// Anything but diamonds, tickets included, reports the coin shortage.
int PacketData::shortageCode(int priceType) {
    return priceType == AssetDefine::TYPE_DIAMOND ? PacketDefine::ERROR_SHORTAGE_DIAMOND
                                                  : PacketDefine::ERROR_SHORTAGE_COIN;
}

bool PacketData::answerPayment(DataQueue* stream, int paid, int shortage) {
    if (stream)
        stream->Clear();
    // The messages of the two shortages are the first two lines of the dialog texts.
    if (paid == 0)
        sendError(stream, shortage, dialog(shortage == PacketDefine::ERROR_SHORTAGE_DIAMOND ? 0 : 1));
    else if (paid == 1 && stream)
        stream->Add(int32_t{PacketDefine::SUCCESS});
    // A refused price, neither 0 nor 1, leaves the stream empty.
    return paid == 1;
}

} // namespace vorthane
