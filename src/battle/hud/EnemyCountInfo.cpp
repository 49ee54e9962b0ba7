/*
 * Shows progress as a text and as a row of blocks. The gauge clones its blocks from a template
 * once, and afterwards only shows, hides and fills them. The info piece keeps the numbers, and its
 * setters for kills and health rewrite the text through refresh, while wave progress goes to the
 * gauge alone.
 */
#include "battle/hud/EnemyCountInfo.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

void EnemyCountBlock::describe(Fields& fields) {
    fields.ref("emptyBlock", mEmptyBlock);
    fields.ref("fillBlock", mFillBlock);
}

void EnemyCountBlock::OnOff(bool on) {
    if (mFillBlock)
        mFillBlock->setActive(on);
    if (mEmptyBlock)
        mEmptyBlock->setActive(!on);
}

void EnemyCountGauge::describe(Fields& fields) {
    fields.ref("blockTemplate", mBlockTemplate);
}

void EnemyCountGauge::onCreate() {
    if (!mBlockTemplate)
        return;
    // Without a RectTransform the width is taken as 40; at scale 1 the blocks then stand 48 apart,
    // a fifth of a width between them.
    const glm::vec3 start = mBlockTemplate->transform().localPosition();
    const RectTransform* rect = mBlockTemplate->getComponent<RectTransform>();
    const float width = rect ? rect->size().x : 40;
    mBlockTemplate->setActive(false);
    for (int i = 0; i < BLOCK_COUNT; ++i) {
        Object& block = clone(*mBlockTemplate, &transform());
        // The template was switched off above, so each copy is switched on explicitly.
        block.setActive(true);
        const float scale = mBlockTemplate->transform().localScale().x;
        block.transform().setLocalPosition({start.x + float(i) * width * scale * 1.2f, start.y, 0});
        if (EnemyCountBlock* b = block.getComponent<EnemyCountBlock>())
            mEnemyCountBlockList.push_back(b);
    }
    // Until SetWaveProgress is called, the gauge stands at one filled block of three.
    SetMaxBlockCount(3);
    BlockOn(1);
}

void EnemyCountGauge::SetMaxBlockCount(int n) {
    mMaxBlockCount = std::min(n, BLOCK_COUNT);
    for (int i = 0; i < int(mEnemyCountBlockList.size()); ++i)
        if (auto& block = mEnemyCountBlockList[size_t(i)])
            block->object().setActive(i < mMaxBlockCount);
}

void EnemyCountGauge::BlockOn(int n) {
    // Blocks beyond the maximum are skipped and keep their old state.
    for (int i = 0; i < mMaxBlockCount && i < int(mEnemyCountBlockList.size()); ++i)
        if (auto& block = mEnemyCountBlockList[size_t(i)])
            block->OnOff(i < n);
}

void EnemyCountInfo::describe(Fields& fields) {
    fields.ref("count", mCount);
    fields.ref("gauge", mGauge);
}

void EnemyCountInfo::SetType(TYPE type) {
    mType = type;
    // Both of these types put the text at the same fixed height; others leave it where the scene
    // has it.
    if ((type == COUNT || type == BOSSHP) && mCount) {
        glm::vec3 p = mCount->transform().localPosition();
        p.y = -49.1f;
        mCount->transform().setLocalPosition(p);
    }
    refresh();
}

void EnemyCountInfo::InitEnemyCount(int killed, int total) {
    mEnemyCount = killed;
    mEnemyTotalCount = total;
    refresh();
}

void EnemyCountInfo::AddEnemyCount(int n) {
    mEnemyCount += n;
    refresh();
}

void EnemyCountInfo::AddEnemyTotalCount(int n) {
    mEnemyTotalCount += n;
    refresh();
}

void EnemyCountInfo::SetHp(float hp) {
    mHp = hp;
    refresh();
}

void EnemyCountInfo::SetWaveProgress(int wave, int total) {
    mWaveNum = wave;
    mTotalWave = total;
    if (mGauge) {
        // The maximum comes first, because BlockOn reaches only the blocks within it. Wave 2 of 3
        // shows three blocks with the first two filled.
        mGauge->SetMaxBlockCount(total);
        mGauge->BlockOn(wave);
    }
}

void EnemyCountInfo::refresh() {
    if (!mCount)
        return;
    // The cast drops the fraction, so a health of 0.6 reads as 0.
    if (mType == BOSSHP)
        mCount->setText(fmt::format("{}", int(mHp)));
    else
        mCount->setText(fmt::format("{} / {}", mEnemyCount, mEnemyTotalCount));
}

} // namespace vorthane
