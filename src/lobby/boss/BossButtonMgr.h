#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class BossHandler;
class ImageView;
class Label;

/// The main menu's boss button: the boss's remaining health, the time left in the running fight and the tickets.
/// It ends a fight whose 30 minutes have run out.
class BossButtonMgr : public Component {
public:
    void set();

    void onCreate() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<ImageView> HpBar;
    Handle<Label> BossTime, BossCount;
    BossHandler* mBossHandler = nullptr;
    int iBossCount = 0;
};

/// The main menu's left group, which stands only while a boss fight can be played. Its template makes it inactive,
/// so that it first wakes when a fight becomes available.
class LeftButtonMgr : public Component {
public:
    void setBossIconActive(bool state);

    void describe(Fields& fields) override;

private:
    Handle<Object> mBossButton;
};

} // namespace vorthane
