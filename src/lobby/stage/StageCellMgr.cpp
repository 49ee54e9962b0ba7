/*
 * Draws one place of an area's list and passes on its press. UpdateContent shows exactly one of
 * three faces, open, closed or reward, and fills in the open or reward face from the row. It also
 * keeps a copy of the row, which onCellClick reads to tell the enclosing StageTableViewController
 * which stage was chosen.
 */
#include "lobby/stage/StageCellMgr.h"

#include <fmt/format.h>

#include "data/records/StageSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "lobby/stage/StageTableViewController.h"

namespace vorthane {
namespace {

void setText(Object& root, std::string_view name, const std::string& text) {
    if (Object* found = root.findDescendant(name, true))
        if (auto* label = found->getComponent<Label>())
            label->setText(text);
}

void show(Object& root, std::string_view name, bool on) {
    // setActive is called only on a real change, so refreshing a cell with the same kind of row
    // does not switch its faces off and on.
    if (Object* found = root.findDescendant(name, true); found && found->activeSelf() != on)
        found->setActive(on);
}

/// The best rank as a letter, in the order the record keeps them (1 A .. 4 D, 5 S).
std::string rankLetter(int rank) {
    // The record's rank is used directly as the index; slot 0 stands for no rank. Anything outside
    // 1 to 5 gives an empty string.
    static constexpr const char* LETTERS[] = {"", "A", "B", "C", "D", "S"};
    return rank >= 1 && rank <= 5 ? LETTERS[rank] : "";
}

} // namespace

void StageCellMgr::onCreate() {
    // Every copy of the cell answers its own open face's press.
    if (Object* face = object().findDescendant("OpenCell", true))
        if (auto* button = face->getComponent<Button>())
            button->onClick.add(*this, [this] { onCellClick(); });
}

void StageCellMgr::UpdateContent(const StageCellData& row) {
    mCellData = row;
    // A reward row's getStageIndex is -1, so its object is named "StageCell_-1".
    object().setName("StageCell_" + std::to_string(row.getStageIndex()));
    const bool reward = row.iCellType == StageCellData::TYPE_REWARD;
    const bool open = !reward && row.iState == 0;
    show(object(), "OpenCell", open);
    show(object(), "CloseCell", !reward && !open);
    show(object(), "RewardCell", reward);
    if (open)
        if (Object* face = object().findDescendant("OpenCell", true))
            fillOpen(*face, row);
    if (reward)
        if (Object* face = object().findDescendant("RewardCell", true))
            fillReward(*face, row);
}

void StageCellMgr::fillOpen(Object& face, const StageCellData& row) {
    // The stored index starts at 0 and the title at 1, so index 0 reads "STAGE 01".
    setText(face, "titleLabel", fmt::format("STAGE {:02}", row.iStageIndex + 1));
    // A stage with a rank shows its letter on a darker back; one without shows the reward count
    // instead.
    const bool ranked = row.iRank != 0;
    if (Object* back = face.findDescendant("BackImage", true))
        if (auto* image = back->getComponent<ImageView>())
            image->setColor(ranked ? glm::vec4(1.0f, 166 / 255.0f, 55 / 255.0f, 1)
                                   : glm::vec4(1.0f, 208 / 255.0f, 2 / 255.0f, 1));
    show(face, "rankImage", ranked);
    show(face, "priceImage", !ranked);
    show(face, "priceLabel", !ranked);
    if (ranked)
        setText(face, "rankImage", rankLetter(row.iRank));
    else
        setText(face, "priceLabel", fmt::format("x {}", StageDefine::getRewardCount(row.iAreaIndex, row.iStageIndex)));
}

void StageCellMgr::fillReward(Object& face, const StageCellData& row) {
    // For a reward the index already counts stages from 1, so 8 gives "STAGE 5~8", the group of
    // four ending there.
    setText(face, "titleLabel", fmt::format("STAGE {}~{}", row.iStageIndex - 3, row.iStageIndex));
    setText(face, "priceLabel", fmt::format("x {}", StageDefine::getStageRewardCount(row.iAreaIndex, row.iStageIndex)));
    show(face, "completeImage", row.iState == 2);
}

void StageCellMgr::onCellClick() {
    // mCellData starts as an open stage and is replaced by each UpdateContent, so the test follows
    // the row now shown. Rewards and closed stages ignore the press.
    if (mCellData.iCellType != StageCellData::TYPE_STAGE || mCellData.iState != 0)
        return;
    if (auto* list = object().getComponentInParent<StageTableViewController>())
        list->clickStage(mCellData.iAreaIndex, mCellData.iStageIndex);
}

} // namespace vorthane
