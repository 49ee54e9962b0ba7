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
    stream->Clear();
    stream->Add(static_cast<int32_t>(code));
    stream->Add(message);
}

std::string PacketData::dialog(int line) {
    return dataSeams().texts->line("Dialog", line);
}

void PacketData::sendShortage(DataQueue* stream, int priceType) {
    if (priceType == AssetDefine::TYPE_DIAMOND)
        sendError(stream, PacketDefine::ERROR_SHORTAGE_DIAMOND, dialog(0));
    else
        sendError(stream, PacketDefine::ERROR_SHORTAGE_COIN, dialog(1));
}

} // namespace vorthane
