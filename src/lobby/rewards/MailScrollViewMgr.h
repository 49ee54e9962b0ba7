#pragma once

#include "lobby/rewards/MailCellMgr.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class Label;
class MailSaveData;

/// The list of the mailbox, one row a mail, and the receiving of one mail or all of them.
class MailScrollViewMgr : public UniformTableViewController<MailCellData>, public MailCellListener {
public:
    MailScrollViewMgr() : UniformTableViewController(MailCellMgr::CELL_WIDTH, MailCellMgr::CELL_HEIGHT) {}
    void OnCreate() override;

    void LoadData();
    void reLoadData();
    void setNoLabelText();
    void onRecvMail(int index) override;
    void onReceiveAllButtonClick();
    int GetReceivedCount() const { return iReceivedCount; }

protected:
    void describeList(Fields& fields) override;

private:
    /// Grants the mail at the index and removes it; false when it is a card that the deck has no room for.
    bool receive(int index);
    void recvAll();

    Handle<Object> ReceiveAllButton;
    Handle<Label> NoMailLabel;
    MailSaveData* mMailSaveData = nullptr;
    int iCurrentIndex = 0;
    int iReceivedCount = 0;
};

} // namespace vorthane
