/*
 * Keeps one cached record and mirrors it to a single file. A saveFile() overload loads the record
 * if none is cached, changes the field its index names and rewrites the whole record, so the other
 * fields survive. The getters do not load.
 */
#include "platform/maker/QuorvelSave.h"

#include "foundation/SaveFile.h"

namespace vorthane {

void QuorvelSave::loadFile() {
    const std::optional<std::vector<uint8_t>> bytes = SaveFile::loadFile(FILE_NAME);
    mData = bytes ? QuorvelSaveData(std::span<const uint8_t>(*bytes)) : QuorvelSaveData();
}

// A bare string literal would convert to bool and land here, so a UUID must be passed as
// std::string.
void QuorvelSave::saveFile(int index, bool value) {
    if (!mData)
        loadFile();
    if (index == QuorvelSaveData::AGREE_TERMS)
        mData->isAgreeTerms = value;
    else if (index == QuorvelSaveData::AGREE_GDPR)
        mData->isAgreeGDPR = value;
    else if (index == QuorvelSaveData::IS_EU_COUNTRY)
        mData->isEUCountry = value;
    write();
}

void QuorvelSave::saveFile(int index, const std::string& value) {
    if (!mData)
        loadFile();
    if (index == QuorvelSaveData::UUID)
        mData->strUUID = value;
    write();
}

void QuorvelSave::saveFile(int index, int32_t value) {
    if (!mData)
        loadFile();
    if (index == QuorvelSaveData::TITLE_SHOW_COUNT)
        mData->iTitleShowCount = value;
    write();
}

void QuorvelSave::addTitleShowCount() {
    // With no cached record nothing is counted or written.
    if (mData)
        saveFile(QuorvelSaveData::TITLE_SHOW_COUNT, mData->iTitleShowCount + 1);
}

void QuorvelSave::deleteSignInFile() {
    // The cached record stays until forget() or loadFile().
    SaveFile::deleteFile(FILE_NAME);
}

void QuorvelSave::write() {
    const DataQueue record = mData->getData();
    SaveFile::saveFile(FILE_NAME, record.GetData());
}

} // namespace vorthane
