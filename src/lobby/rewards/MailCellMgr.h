#pragma once

#include "data/records/MailSaveData.h"
#include "engine/scene/Handle.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

class ImageView;
class Label;

/// Told when the player presses a mail's receive button.
class MailCellListener {
public:
    virtual ~MailCellListener() = default;
    virtual void onRecvMail(int index) = 0;
};

/// A row of the mail list: the mail's place in the mailbox and the mail itself.
class MailCellData {
public:
    MailCellData(int index, MailDataUnit mail, MailCellListener* listener)
        : iMailIndex(index), mData(std::move(mail)), mListener(listener) {}
    int getIndex() const { return iMailIndex; }
    const MailDataUnit& getMailData() const { return mData; }
    MailCellListener* getMailCellListener() const { return mListener; }
    void setMailDataUnit(MailDataUnit mail) { mData = std::move(mail); }
    void SetMailCellListener(MailCellListener* listener) { mListener = listener; }

private:
    int iMailIndex;
    MailDataUnit mData;
    MailCellListener* mListener;
};

/// One mail on screen: its reward's icon, its title and content, and the time left before it expires.
class MailCellMgr : public TableViewCell<MailCellData> {
public:
    static constexpr float CELL_WIDTH = 740, CELL_HEIGHT = 90;

    void UpdateContent(const MailCellData& row) override;
    void onReceiveButtonClick();
    void describe(Fields& fields) override;

    /// The time-left text of an expiry, or none when it has none or has passed.
    static std::optional<std::string> timeLeftText(int64_t expireDate, int64_t now);

private:
    Handle<ImageView> mIconImage;
    Handle<Label> mTitleLabel, mContentLabel, mTimeLabel;
    std::optional<MailCellData> mMailCellData;
};

} // namespace vorthane
