#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class CardDataUnit;
class ImageView;
class Label;

/// One line of the reward list: the reward's picture, or its card, and what it is.
class RewardListCellMgr : public Component {
public:
    void set(int iconType, const std::string& message);
    void set(const CardDataUnit& card, const std::string& message);
    void describe(Fields& fields) override;

private:
    Handle<ImageView> IconImge;
    Handle<Label> TextMessage;
    Handle<Object> mCard;
};

/// Every reward waiting to be collected, collected together on confirm: the daily rewards of the attendance cards,
/// or the rewards of the complete missions.
class RewardListWindowMgr : public Component, public PopupClosingWindow {
public:
    static constexpr int TYPE_MISSION = 1, TYPE_ATTANDANCE = 2;
    static constexpr const char* TEMPLATE = "Templates/Window/RewardListWindow";
    using OnWindowClose = std::function<void()>;

    /// A new list of that type in front of everything else under `parent`, or none when its template is missing.
    static Object* open(Transform& parent, int windowId, int type, OnWindowClose callback);
    void set(int windowId, int type, OnWindowClose callback);
    void SetPopupWindowClose(std::function<void()> callback) { mPopupCallback = std::move(callback); }
    void setPopupClose(std::function<void()> onClose) override { SetPopupWindowClose(std::move(onClose)); }
    void onConfirmButtonClick();
    void recvAttandnaceReward();
    void recvMissionReward();
    int cellCount() const { return iCellCount; }

    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void fill();
    void fillMissions();
    void addCell(int iconType, const std::string& message);
    void close();

    Handle<Object> Cell;
    std::function<void()> mPopupCallback;
    OnWindowClose mCallback;
    int iWindowID = 0;
    int iType = TYPE_ATTANDANCE;
    int iCellCount = 0;
    bool bFilled = false;
};

} // namespace vorthane
