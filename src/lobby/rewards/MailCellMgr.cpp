/*
 * Fills one mail row with icon, title, content and time left, and sends its receive button to the
 * listener in the row data. UpdateContent() must run before a press can have an effect, since it
 * stores the row that the button reads. Most wording comes from the mail lines of MenuString, with
 * marks in it replaced by amounts and names.
 */
#include "lobby/rewards/MailCellMgr.h"

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

void replaceAll(std::string& text, std::string_view mark, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // replaced again. The mark must not be empty.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

std::string mailLine(int line) {
    return MenuString::loadText(MenuString::MAIL, line).value_or("");
}

} // namespace

void MailCellMgr::describe(Fields& fields) {
    fields.ref("mIconImage", mIconImage);
    fields.ref("mTitleLabel", mTitleLabel);
    fields.ref("mContentLabel", mContentLabel);
    fields.ref("mTimeLabel", mTimeLabel);
}

// Picks the largest unit that the time left exceeds and rounds down: 36 hours read as 1 day. The
// comparisons are strict, so exactly one day falls to the hours line. An expiry of 0 stands for a
// mail that does not expire.
std::optional<std::string> MailCellMgr::timeLeftText(int64_t expireDate, int64_t now) {
    if (expireDate == 0 || expireDate <= now)
        return std::nullopt;
    const int64_t left = expireDate - now;
    int line;
    int64_t amount;
    if (left > Times::DAY_MILLISECOND) {
        line = 16;
        amount = left / Times::DAY_MILLISECOND;
    } else if (left > Times::HOUR_MILLISECOND) {
        line = 17;
        amount = left / Times::HOUR_MILLISECOND;
    } else if (left > Times::MINUTE_MILLISECOND) {
        line = 18;
        amount = left / Times::MINUTE_MILLISECOND;
    } else {
        line = 19;
        amount = left / Times::SECOND_MILLISECOND;
    }
    std::string text = mailLine(line);
    replaceAll(text, "%d", std::to_string(amount));
    return text;
}

void MailCellMgr::UpdateContent(const MailCellData& row) {
    // Kept as a copy, so the button does not depend on the list's row data, which a reload clears.
    mMailCellData = row;
    // Named by its place in the mailbox, so that scripts and testers can point at one mail.
    object().setName("MailCell_" + std::to_string(row.getIndex()));
    const MailDataUnit& mail = row.getMailData();
    const int type = mail.getRewardType();
    if (mIconImage)
        SpriteSheetManager::showOptional(*mIconImage, SpriteMgr::getAssetPath(type), SpriteMgr::getAssetName(type));
    if (mTitleLabel) {
        // -1 marks a mail with a text of its own; any other id is a line of the mail texts.
        if (mail.getTextID() == -1)
            mTitleLabel->setPlainText(mail.getText().value_or(""));
        else
            mTitleLabel->setText(mailLine(mail.getTextID()));
    }
    if (mContentLabel) {
        std::string content = mailLine(type == 10 ? 23 : 20);
        replaceAll(content, "*00", MenuString::getAssetTypeName(type).value_or(""));
        replaceAll(content, "*01", StaticTools::getNumberCommaString(mail.getRewardCount()));
        mContentLabel->setText(content);
    }
    if (mTimeLabel) {
        auto left = timeLeftText(mail.getExpireDate(), Times::getNowTime());
        mTimeLabel->object().setActive(left.has_value());
        if (left)
            mTimeLabel->setText(*left);
    }
}

void MailCellMgr::onReceiveButtonClick() {
    if (mMailCellData && mMailCellData->getMailCellListener())
        mMailCellData->getMailCellListener()->onRecvMail(mMailCellData->getIndex());
}

} // namespace vorthane
