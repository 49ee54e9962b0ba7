#pragma once

#include "lobby/rewards/MailCellMgr.h"
#include "ui/table/TableViewController.h"

namespace vorthane {

class Label;
class MailSaveData;

/// The list of the mailbox, one row a mail, and the receiving of one mail or all of them.
class MailScrollViewMgr : public TableViewController<MailCellData>, public MailCellListener {
public:
    void OnCreate() override;
    void OnStart() override;
    Object* getCellObject(int) override { return Cell.get(); }
    float CellWidthAtIndex(int) override { return CellWidth; }
    float CellHeightAtIndex(int) override { return CellHeight; }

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

    Handle<Object> Cell, ReceiveAllButton;
    Handle<Label> NoMailLabel;
    float CellWidth = MailCellMgr::CELL_WIDTH, CellHeight = MailCellMgr::CELL_HEIGHT;
    MailSaveData* mMailSaveData = nullptr;
    int iCurrentIndex = 0;
    int iReceivedCount = 0;
};

} // namespace vorthane
