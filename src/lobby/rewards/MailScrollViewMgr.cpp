/*
 * Shows the mailbox as rows and moves mails out of it into the player's record. Each row holds its
 * mail's index and this list as listener, so a press arrives in onRecvMail(); the receive-all
 * button takes mails from index 0. Both go through receive() and then reload the rows, because the
 * stored indices no longer fit once a mail is removed.
 */
#include "lobby/rewards/MailScrollViewMgr.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "data/records/CardSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbySound.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int CARD_REWARD = 101;

} // namespace

void MailScrollViewMgr::describeList(Fields& fields) {
    UniformTableViewController::describeList(fields);
    fields.ref("ReceiveAllButton", ReceiveAllButton);
    fields.ref("NoMailLabel", NoMailLabel);
}

void MailScrollViewMgr::OnCreate() {
    UniformTableViewController::OnCreate();
    mMailSaveData = &GlobalData::getMailData();
}

void MailScrollViewMgr::LoadData() {
    if (!mMailSaveData)
        mMailSaveData = &GlobalData::getMailData();
    tableData.clear();
    const int count = mMailSaveData->getCount();
    for (int i = 0; i < count; ++i)
        tableData.emplace_back(i, *mMailSaveData->get(i), this);
    // iCurrentIndex may lie past the end after a removal: 4 with 3 mails left centres on 2. An
    // empty mailbox has no row to centre on.
    if (count > 0) {
        setScrollCenterByCellIndex(std::min(iCurrentIndex, count - 1));
        UpdateContents();
    }
    if (ReceiveAllButton)
        ReceiveAllButton->setActive(count > 0);
    setNoLabelText();
}

void MailScrollViewMgr::reLoadData() {
    destoryAllCells();
    tableData.clear();
    LoadData();
}

void MailScrollViewMgr::setNoLabelText() {
    if (!NoMailLabel)
        return;
    const bool empty = !mMailSaveData || mMailSaveData->getCount() == 0;
    NoMailLabel->object().setActive(empty);
    if (empty)
        NoMailLabel->setText(MenuString::loadSourceText(MenuString::MAIL, 4).value_or(""));
}

// False leaves the mail in the box: there is no such index, or it is a card that the deck has no
// room for. The reward is read and granted before the removal, since `mail` comes from the
// mailbox. Saving is left to the caller, which lets recvAll() save once.
bool MailScrollViewMgr::receive(int index) {
    MailDataUnit* mail = mMailSaveData ? mMailSaveData->get(index) : nullptr;
    if (!mail)
        return false;
    if (mail->getRewardType() == CARD_REWARD && !GlobalData::getCardData().isPossible())
        return false;
    RewardSaveData::saveReward(mail->getRewardType(), mail->getRewardCount(), mail->getRewardCardType(),
                               mail->getRewardCardClassLevel(), mail->getRewardCardLevel());
    mMailSaveData->remove(index);
    ++iReceivedCount;
    return true;
}

void MailScrollViewMgr::onRecvMail(int index) {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (receive(index)) {
        DataStoreHandler::save();
        lobbyWindow::refreshTopBar();
    }
    // Keeps the view near the taken mail: index 3 centres on 2, and index 0 stays at 0. This and
    // the reload also happen when the mail was refused.
    iCurrentIndex = std::max(index - 1, 0);
    reLoadData();
}

void MailScrollViewMgr::onReceiveAllButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    recvAll();
}

void MailScrollViewMgr::recvAll() {
    if (!mMailSaveData || mMailSaveData->getCount() == 0)
        return;
    // Mail is taken from the top; the first card that the deck cannot hold stops the run and stays in the mailbox
    // with everything after it, so that no card is lost to a full deck.
    int received = 0;
    while (mMailSaveData->getCount() > 0 && receive(0))
        ++received;
    // Nothing taken means nothing to save; otherwise one save covers the whole run.
    if (received == 0)
        return;
    iCurrentIndex = 0;
    reLoadData();
    DataStoreHandler::save();
    lobbyWindow::refreshTopBar();
}

} // namespace vorthane
